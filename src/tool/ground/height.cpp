#include "tool/ground/height.h"

#include <cmath>
#include <utility>

#include "antenna/units.h"
#include "shared/number_text.h"
#include "tool/antenna_analysis.h"

namespace yagi::tool::ground {

namespace {

// Millimetres per unit of each suffix; 0 for wavelengths.
constexpr std::pair<const char*, double> kSuffixes[] = {
    {"m", 1000}, {"cm", 10}, {"mm", 1}, {"ft", 304.8}, {"in", kMmPerInch}, {"wl", 0}};

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct HeightText {
  double value = 0;
  double mm_per_unit = 0;  // 0: the value is in wavelengths
  std::string unit;        // the unit's name, for messages
};

HeightText readHeight(const std::string& text, const Antenna& antenna) {
  const std::string what = "--height: \"" + text + "\" is not a height above 0 (a number in the file's unit, "
                           "or with m, cm, mm, ft, in or wl after it)";
  const DecimalRead read = readDecimal(trimmed(text));
  if (read.length == 0 || !(read.value > 0) || !std::isfinite(read.value)) throw InputError(what);
  const std::string suffix = trimmed(trimmed(text).substr(read.length));
  if (suffix.empty())
    return {read.value,
            antenna.unit == Unit::kMm     ? 1
            : antenna.unit == Unit::kInch ? kMmPerInch
                                          : 0,
            unitCode(antenna.unit)};
  for (const auto& [name, mm] : kSuffixes)
    if (suffix == name) return {read.value, mm, suffix};
  throw InputError(what);
}

double wavelengthMm(const Antenna& antenna, const HeightText& h, const std::string& need) {
  if (!(antenna.frequency > 0))
    throw InputError("--height: the antenna has no frequency, so a height in " + h.unit +
                     " has no " + need);
  return kWavelengthMmMhz / antenna.frequency;
}

}  // namespace

double heightInWavelengths(const std::string& text, const Antenna& antenna) {
  const HeightText h = readHeight(text, antenna);
  if (h.mm_per_unit == 0) return h.value;
  return h.value * h.mm_per_unit / wavelengthMm(antenna, h, "length in wavelengths");
}

double heightInMillimetres(const std::string& text, const Antenna& antenna) {
  const HeightText h = readHeight(text, antenna);
  if (h.mm_per_unit > 0) return h.value * h.mm_per_unit;
  return h.value * wavelengthMm(antenna, h, "length in millimetres");
}

}  // namespace yagi::tool::ground
