#pragma once
// Figures the analysis gives but that mean nothing, because the antenna lies outside what
// the method can describe:
// - a driven element whose end-corrected length on its boom (less the boom correction) is
//   within about 1e-5 wavelengths of half a wavelength: the drive coefficient grows as one
//   over the cosine of kh, which is near zero there (the editor's check looks at the
//   length without the end correction);
// - an input resistance of 0 or below (elements too thick for the method).
// Each warning is one short line in words (at most 70 characters).

#include <string>
#include <vector>

#include "antenna/analysis_result.h"
#include "antenna/antenna.h"
#include "shared/shared_block.h"

namespace yagi {

// How near to half a wavelength the driven element's end-corrected length may come.
inline constexpr double kDrivenHalfWaveMargin = 1e-5;  // wavelengths

std::vector<std::string> methodWarnings(const Antenna& antenna, const AnalysisResult& result);
// The same for a record after an analysis (lengths in the user's unit); nothing is said of
// what the record does not hold.
std::vector<std::string> methodWarnings(const SharedBlock& record);

}  // namespace yagi
