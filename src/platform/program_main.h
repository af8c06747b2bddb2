#pragma once
// The main() of every program of the suite: takes the record from the carrier (or starts a
// fresh one for the start program), runs the program on the real terminal, and gives the
// terminal back however the program ends.

#include <string>

#include "shared/program.h"

namespace yagi {

int runProgramMain(const std::string& name, const ProgramEntry& entry);

}  // namespace yagi
