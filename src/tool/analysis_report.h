#pragma once
// Writers of an analysed antenna: a readable summary for a person, and one JSON object
// whose keys are the record's field names.

#include <nlohmann/json.hpp>
#include <string>

#include "tool/antenna_analysis.h"

namespace yagi::tool {

std::string formatTextReport(const AnalysedAntenna& antenna);
nlohmann::json jsonReport(const AnalysedAntenna& antenna);

// Words for a reflector code ("S" single, ...).
std::string reflectorWords(const std::string& code);

}  // namespace yagi::tool
