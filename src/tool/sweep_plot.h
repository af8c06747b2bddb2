#pragma once
// A frequency sweep as three charts over frequency, one above the other: gain (dBi),
// front-to-back ratio (dB) and SWR, as one SVG document. Points that were not evaluated
// leave gaps in the curves.

#include <string>
#include <vector>

#include "tool/frequency_sweep.h"
#include "tool/line_chart.h"

namespace yagi::tool {

std::string sweepPlotSvg(const std::string& antennaName, const SweepSettings& settings,
                         const std::vector<SweepPoint>& points);

}  // namespace yagi::tool
