#pragma once
// The antenna-file screen: lists the ".ANT" files of the data folder, asks for a name and
// reads the file into the record.

#include "shared/program.h"
#include "start/bstart_state.h"

namespace yagi {

// Runs the screen until a file has been read (then returns). F1 leads back to the main
// menu; failures are run-time errors for the disk and file error handler.
void runAntennaFileScreen(ProgramContext& context, BstartState& state);

// Clears the screen, shows "WAIT", stores the steering strings and hands the record to
// the results program.
[[noreturn]] void handLoadedAntennaToPresent(ProgramContext& context, const std::string& mode);

// The file a typed path names: the path itself when it exists, else a file in the same
// folder whose name differs only in letter case (the old systems did not tell case apart).
std::string resolveIgnoringCase(const std::string& path);

}  // namespace yagi
