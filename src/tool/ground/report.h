#pragma once
// Writers of an antenna analysed over ground: the analyse verb's summary with the lines of
// the ground after the free-space figures, and its JSON object, whose figures of the feed
// and the currents are those over ground, with the free-space ones beside them.

#include <nlohmann/json.hpp>
#include <string>

#include "tool/ground/analysis_over_ground.h"

namespace yagi::tool::ground {

// With `currents` the table of the centre currents over ground after it.
std::string formatGroundText(const GroundAnalysis& analysis, bool currents);
nlohmann::json groundJson(const GroundAnalysis& analysis, bool currents);

// {name, relative_permittivity, conductivity}, the constants null for perfect ground.
nlohmann::json groundObjectJson(const Ground& ground);

// The height in wavelengths, and in metres where the frequency gives them.
std::string heightWords(const ElevationPattern& pattern);
// The feed impedance over ground: "48.12 - j20.33 ohm".
std::string impedanceWords(const GroundAnalysis& analysis);

}  // namespace yagi::tool::ground
