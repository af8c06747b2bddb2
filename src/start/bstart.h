#pragma once
// The start program: prepares the record, shows the title and main menu, and leads to the
// new-antenna entry, the antenna files or the exit.

#include "shared/program.h"

namespace yagi {

void runBstart(ProgramContext& context);

// Steps of the start program's dispatch loop, named by the traps that lead to them.
namespace bstart_step {
inline const std::string kMainMenu = "main menu";
inline const std::string kNewAntenna = "new antenna";
inline const std::string kAntennaFile = "antenna file";
inline const std::string kExit = "exit";
inline const std::string kOlderLayoutRetry = "older layout retry";
}  // namespace bstart_step

// The title, frame and menu (steps 1 to 7 of the menu), with the traps switched on.
void drawMainMenu(ProgramContext& context);

}  // namespace yagi
