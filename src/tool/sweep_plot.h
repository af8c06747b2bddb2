#pragma once
// A frequency sweep as three charts over frequency, one above the other: gain (dBi),
// front-to-back ratio (dB) and SWR, as one SVG document. Points that were not evaluated
// leave gaps in the curves.

#include <string>
#include <vector>

#include "tool/frequency_sweep.h"

namespace yagi::tool {

std::string sweepPlotSvg(const std::string& antennaName, const SweepSettings& settings,
                         const std::vector<SweepPoint>& points);

// Tick values for an axis from lo to hi: steps of 1, 2 or 5 times a power of ten, at most
// about `most` of them, covering [lo, hi].
std::vector<double> axisTicks(double lo, double hi, int most);

}  // namespace yagi::tool
