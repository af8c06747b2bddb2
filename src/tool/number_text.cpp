#include "tool/number_text.h"

#include <charconv>
#include <cstdlib>

namespace yagi::tool {

std::string shortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

double shortestDouble(float value) { return std::strtod(shortestText(value).c_str(), nullptr); }

}  // namespace yagi::tool
