#pragma once
// Numbers for the tool's writers: the shortest decimal that reads back to the same single.

#include <string>

namespace yagi::tool {

std::string shortestText(float value);
// The same decimal as a double, for JSON writers that print doubles shortest.
double shortestDouble(float value);

}  // namespace yagi::tool
