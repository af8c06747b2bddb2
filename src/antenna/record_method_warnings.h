#pragma once
// The method's warnings (method_warnings.h) for a hand-off record after an analysis:
// lengths in the user's unit; nothing is said of what the record does not hold.

#include <string>
#include <vector>

#include "shared/shared_block.h"

namespace yagi {

std::vector<std::string> methodWarnings(const SharedBlock& record);

}  // namespace yagi
