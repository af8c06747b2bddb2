#include "tool/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace yagi::tool {

std::string shortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

double shortestDouble(float value) { return std::strtod(shortestText(value).c_str(), nullptr); }

nlohmann::json jsonNumber(double value) {
  if (!std::isfinite(value)) return nullptr;
  return shortestDouble(static_cast<float>(value));
}

std::string fixedText(double value, int decimals) {
  if (!std::isfinite(value)) return value > 0 ? "infinite" : "none";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace yagi::tool
