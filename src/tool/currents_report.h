#pragma once
// yagi analyse --currents: the current at the centre of every element relative to the
// driven element's, as a table for a person and as the JSON key "currents".

#include <nlohmann/json.hpp>
#include <string>

#include "tool/antenna_analysis.h"

namespace yagi::tool {

// One object per element from the rear: element (1 .. N), name, magnitude, phase_deg.
nlohmann::json currentsJson(const AnalysedAntenna& antenna);
// `where` names the setting in the title ("over ground"); empty for free space.
std::string formatCurrentsText(const AnalysedAntenna& antenna, const std::string& where = "");

}  // namespace yagi::tool
