#pragma once
// The editor's limits (antenna_limits.h) checked on a hand-off record as the start program
// holds it: lengths in the user's unit, element_count the total count.

#include <optional>
#include <string>

#include "shared/shared_block.h"

namespace yagi {

// The wavelength in the record's unit at its frequency (1 for "Wavel."), as the
// conversion to wavelengths takes it.
double wavelengthInUnit(const SharedBlock& record);

// The first limit the record's antenna breaks, in words; nothing when it keeps them all.
// Its codes are checked too.
std::optional<std::string> firstBrokenLimit(const SharedBlock& record);

}  // namespace yagi
