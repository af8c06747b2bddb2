#include "antenna/method_warnings.h"

#include <cmath>

#include "antenna/element_numbering.h"
#include "shared/number_text.h"

namespace yagi {

namespace {

// The driven element's full length as the analysis sees it: twice its half length in
// wavelengths with the end correction (0.95 radii) added.
std::optional<double> correctedDrivenLength(const DrivenElementSize& d) {
  const double w = d.unit == Unit::kWavelength ? 1.0 : conversionWavelength(d.unit, d.frequency);
  if (!(w > 0) || !std::isfinite(w)) return std::nullopt;
  return 2 * (static_cast<double>(d.half_length) / w +
              static_cast<double>(kEndCorrectionHalf) * d.radius / w);
}

}  // namespace

std::vector<std::string> methodWarnings(const std::optional<DrivenElementSize>& driven,
                                        float inputResistance) {
  const std::optional<double> drivenLength =
      driven ? correctedDrivenLength(*driven) : std::nullopt;
  std::vector<std::string> warnings;
  if (drivenLength && std::fabs(*drivenLength - 0.5) < kDrivenHalfWaveMargin)
    warnings.push_back("driven element end-corrected to " + fixedDecimals(*drivenLength, 6) +
                       " wavelengths: no valid figures");
  if (inputResistance <= 0)
    warnings.push_back("input resistance " + fixedDecimals(inputResistance, 2) +
                       " ohm, not above 0: no valid figures");
  return warnings;
}

std::vector<std::string> methodWarnings(const Antenna& antenna, const AnalysisResult& result) {
  std::optional<DrivenElementSize> driven;
  if (antenna.numbering().last() >= kDrivenElement)
    driven = DrivenElementSize{antenna.unit, antenna.frequency,
                               antenna.element(kDrivenElement).half_length,
                               antenna.radius(kDrivenElement)};
  return methodWarnings(driven, result.input_resistance);
}

}  // namespace yagi
