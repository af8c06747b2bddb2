#include "start/graphics_settings.h"

#include "shared/sequential_file.h"

namespace yagi {

void readGraphicsSettings(ProgramContext& context) {
  SequentialFile file(context.pathInWorkDirectory(kGraphicsSettingsFile));
  context.record.graphics_name = file.readString();
  context.record.data_drive = file.readString();
}

}  // namespace yagi
