#pragma once
// Numbers for the tool's writers: the shortest decimal that reads back to the same single.

#include <nlohmann/json.hpp>
#include <string>

namespace yagi::tool {

std::string shortestText(float value);
// The same decimal as a double, for JSON writers that print doubles shortest.
double shortestDouble(float value);
// The shortest decimal of the value as a single, or null where JSON has no number
// (infinity, NaN).
nlohmann::json jsonNumber(double value);
// A fixed number of decimals for a person; "infinite" or "none" where there is no number.
std::string fixedText(double value, int decimals);

}  // namespace yagi::tool
