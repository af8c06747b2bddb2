#pragma once
// A spacing scan as three charts over the spacing, one above the other: the stacked gain
// with the best spacing marked, both -3 dB beamwidths, and the worst bay's SWR, as one SVG
// document.

#include <string>

#include "tool/stack/spacing_scan.h"

namespace yagi::tool::stack {

std::string scanPlotSvg(const AnalysedAntenna& bay, const ScanResult& scan);

}  // namespace yagi::tool::stack
