#include "shared/graphics_settings.h"

#include "shared/sequential_file.h"

namespace yagi {

void readGraphicsSettings(ProgramContext& context) {
  SequentialFile file(context.pathInWorkDirectory(kGraphicsSettingsFile));
  readGraphicsSettings(file, context.record);
}

void readGraphicsSettings(SequentialFile& file, SharedBlock& record) {
  record.graphics_name = file.readString();
  record.data_drive = file.readString();
}

}  // namespace yagi
