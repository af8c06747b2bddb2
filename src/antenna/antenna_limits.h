#pragma once
// The limits the element editor holds every antenna to, as one pure check on a whole
// antenna (lengths in the user's unit): the reflector and driven-element lengths outside
// the band from 0.499 to 0.501 wavelengths, no element longer than 1.25 wavelengths nor
// shorter than the editor takes, radii above 0 and below 0.1 wavelength, the reflector
// arrangement values above 0, and neighbour spacings from the driven element on of at
// least 0.01 in the user's unit. The wavelength is the one of the antenna's frequency.

#include <optional>
#include <string>

#include "antenna/antenna.h"

namespace yagi {

// The wavelength in the antenna's unit at its frequency (1 for "Wavel."), as the
// conversion to wavelengths takes it.
double wavelengthInUnit(const Antenna& antenna);

// The first limit the antenna breaks, in words; nothing when it keeps them all
// (record_limits.h checks a hand-off record).
std::optional<std::string> firstBrokenLimit(const Antenna& antenna);

}  // namespace yagi
