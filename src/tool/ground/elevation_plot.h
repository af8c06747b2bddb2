#pragma once
// The elevation pattern over ground as a quarter-circle polar plot in dB below the gain
// at the take-off angle, the horizon to the right and the zenith upwards, the take-off
// angle marked, with the figures beside it (free space's, then those over ground), as one
// SVG document.

#include <string>

#include "tool/ground/analysis_over_ground.h"

namespace yagi::tool::ground {

std::string elevationPlotSvg(const GroundAnalysis& analysis);

}  // namespace yagi::tool::ground
