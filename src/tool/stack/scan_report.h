#pragma once
// Writers of a spacing scan: a table for a person with the best spacing marked, and one
// JSON object.

#include <nlohmann/json.hpp>
#include <string>

#include "tool/stack/spacing_scan.h"

namespace yagi::tool::stack {

std::string formatScanText(const AnalysedAntenna& bay, const ScanResult& scan);
nlohmann::json scanJson(const AnalysedAntenna& bay, const ScanResult& scan);

// The largest SWR against 50 ohm of the bays' feeds at one spacing.
double worstSwr(const StackResult& point);

}  // namespace yagi::tool::stack
