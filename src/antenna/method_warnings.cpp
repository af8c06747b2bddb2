#include "antenna/method_warnings.h"

#include <cmath>
#include <optional>

#include "antenna/electrical_antenna.h"
#include "antenna/element_numbering.h"
#include "antenna/record_codes.h"
#include "antenna/units.h"
#include "shared/number_text.h"

namespace yagi {

namespace {

// The driven element's full length as the analysis sees it: twice its half length on the
// boom (the boom correction `item` taken off) in wavelengths with the end correction (0.95
// radii) added.
std::optional<double> correctedDrivenLength(Unit unit, float frequency, float length,
                                            float halfLength, float radius, float item) {
  if (item != 0) {
    const std::optional<float> correction = boomCorrectionLength(unit, frequency, item);
    if (!correction) return std::nullopt;
    takeOffBoomCorrection(length, halfLength, *correction);
  }
  const double w = unit == Unit::kWavelength ? 1.0 : conversionWavelength(unit, frequency);
  if (!(w > 0) || !std::isfinite(w)) return std::nullopt;
  return 2 * (static_cast<double>(halfLength) / w +
              static_cast<double>(kEndCorrectionHalf) * radius / w);
}

std::vector<std::string> warningsFor(std::optional<double> drivenLength, float resistance) {
  std::vector<std::string> warnings;
  if (drivenLength && std::fabs(*drivenLength - 0.5) < kDrivenHalfWaveMargin)
    warnings.push_back("driven element end-corrected to " + fixedDecimals(*drivenLength, 6) +
                       " wavelengths: no valid figures");
  if (resistance <= 0)
    warnings.push_back("input resistance " + fixedDecimals(resistance, 2) +
                       " ohm, not above 0: no valid figures");
  return warnings;
}

}  // namespace

std::vector<std::string> methodWarnings(const Antenna& antenna, const AnalysisResult& result) {
  std::optional<double> driven;
  if (antenna.numbering().last() >= kDrivenElement)
    driven = correctedDrivenLength(antenna.unit, antenna.frequency,
                                   antenna.element(kDrivenElement).length,
                                   antenna.element(kDrivenElement).half_length,
                                   antenna.radius(kDrivenElement), antenna.boom_correction);
  return warningsFor(driven, result.input_resistance);
}

std::vector<std::string> methodWarnings(const SharedBlock& r) {
  std::optional<double> driven;
  const std::optional<Unit> unit = unitOf(r);
  auto holdsDriven = [](const BoundedArray& a) {
    return a.dimensions() == 1 && a.bounds(0).contains(kDrivenElement);
  };
  if (unit && holdsDriven(r.length) && holdsDriven(r.half_length) && holdsDriven(r.radius))
    driven = correctedDrivenLength(*unit, r.frequency, r.length(kDrivenElement),
                                   r.half_length(kDrivenElement), r.radius(kDrivenElement),
                                   r.boom_correction);
  return warningsFor(driven, r.input_resistance);
}

}  // namespace yagi
