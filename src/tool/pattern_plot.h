#pragma once
// Both radiation patterns of an analysed antenna as polar plots in dB, the front upwards,
// with the figures of its summary beside them, as one SVG document.

#include <string>

#include "tool/antenna_analysis.h"

namespace yagi::tool {

std::string patternPlotSvg(const AnalysedAntenna& antenna);

}  // namespace yagi::tool
