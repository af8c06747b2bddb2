#pragma once
// GRAFIK.FIL: the graphics adapter name and the data-disk drive prefix.

#include "shared/program.h"
#include "shared/sequential_file.h"

namespace yagi {

inline constexpr const char* kGraphicsSettingsFile = "GRAFIK.FIL";

// Reads the two items into graphics_name and data_drive. A missing or unreadable file is a
// run-time error (53, 62, ...) naming the file.
void readGraphicsSettings(ProgramContext& context);
// The same from an open file: the two items into the record.
void readGraphicsSettings(SequentialFile& file, SharedBlock& record);

}  // namespace yagi
