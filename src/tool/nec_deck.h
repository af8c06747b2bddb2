#pragma once
// An antenna as a NEC-2 card deck: one straight wire (GW) per element at its place, in
// free space, fed by a 1 V source on the centre segment of the driven element, at the
// antenna's frequency, with radiation patterns over both planes of the analysis.
//
// Geometry in metres: the elements lie along z, the boom along x with the directors
// towards +x, the driven element at the origin. The first RP card is the plane of the
// elements (phi 0, theta -180 to 180 degrees: theta 90 is the front), the second the
// plane perpendicular to them (theta 90, phi 0 to 360: phi 0 is the front).

#include <string>

#include "antenna/antenna.h"

namespace yagi::tool {

inline constexpr int kDefaultNecSegments = 21;

// Bays of the antenna one above the other, to check a stacking: `bays` copies `spacing`
// wavelengths apart along y (across the elements and the boom), centred about the
// antenna's own place, every bay's driven element fed with its own 1 V source.
struct NecStacking {
  int bays = 1;
  double spacing = 0;  // wavelengths
};

// The deck of an antenna as loaded, with `segments` (odd, so that there is a centre
// segment) per element. Throws InputError naming `source` for an antenna the analysis
// would refuse, or a "Wavel." antenna without a frequency.
std::string necDeck(const Antenna& loaded, const std::string& source,
                    int segments = kDefaultNecSegments, const NecStacking& stacking = {});

}  // namespace yagi::tool
