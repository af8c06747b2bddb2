#pragma once
// Figures the analysis gives but that mean nothing, because the antenna lies outside what
// the method can describe:
// - a driven element whose end-corrected length on its boom (less the boom correction) is
//   within about 1e-5 wavelengths of half a wavelength: the drive coefficient grows as one
//   over the cosine of kh, which is near zero there (the editor's check looks at the
//   length without the end correction);
// - an input resistance of 0 or below (elements too thick for the method).
// Each warning is one short line in words (at most 70 characters).

#include <optional>
#include <string>
#include <vector>

#include "antenna/analysis_result.h"
#include "antenna/antenna.h"
#include "antenna/units.h"

namespace yagi {

// How near to half a wavelength the driven element's end-corrected length may come.
inline constexpr double kDrivenHalfWaveMargin = 1e-5;  // wavelengths

std::vector<std::string> methodWarnings(const Antenna& antenna, const AnalysisResult& result);

// What the warnings look at of the driven element: its lengths to cut (without the end
// correction) and radius in `unit` at `frequency` MHz, and the boom correction item
// (wavelengths) they carry.
struct DrivenElementSize {
  Unit unit = Unit::kMm;
  float frequency = 0;
  float length = 0;
  float half_length = 0;
  float radius = 0;
  float boom_correction = 0;
};
// The warnings for a driven element and an input resistance; nothing is said of a driven
// element that is not known. The other overloads (record_method_warnings.h for the
// record) read these from what they are given.
std::vector<std::string> methodWarnings(const std::optional<DrivenElementSize>& driven,
                                        float inputResistance);

}  // namespace yagi
