#pragma once
// The element editor: the new-antenna sequence (reflector type, reflector group, director
// lengths, spacings) and the way to the analysis, or the change menu for an existing
// antenna, chosen by `mode`.

#include "shared/program.h"

namespace yagi {

void runBedit(ProgramContext& context);

}  // namespace yagi
