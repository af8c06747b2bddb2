#pragma once
// An antenna in fixed physical dimensions, as a frequency sweep and a NEC-2 deck need it.
// Lengths in wavelengths ("Wavel.") stand for the physical lengths at the file's own
// frequency; here they become millimetres, so that a change of frequency leaves the
// metal as it is.

#include <string>
#include <vector>

#include "shared/shared_block.h"

namespace yagi::tool {

// The record as loaded (user's unit, total element count) with "Wavel." lengths turned
// into millimetres at its frequency; "mm" and "Inch" records come back as they are. The
// lengths are scaled without the end correction, which the analysis adds in either unit.
// Throws InputError naming `source` when a "Wavel." record has no positive frequency.
SharedBlock withPhysicalDimensions(SharedBlock record, const std::string& source);

// Where one element stands, in metres: x along the boom towards the directors with the
// driven element at the origin, y beside the boom (only the reflectors of the "D", "T"
// and "R" arrangements have one), half its length and its radius. The elements lie along
// z, the direction of their axes.
struct ElementPlacement {
  int element = 0;
  double x = 0, y = 0;
  double half_length = 0;
  double radius = 0;
};

// Every element in index order, from a physical record that passed checkLoadedRecord.
// The boom positions come from the distance table, the sideways offsets from the
// reflector arrangement, as the analysis places the elements for their phases.
std::vector<ElementPlacement> elementPlacements(const SharedBlock& physical,
                                                const std::string& source);

}  // namespace yagi::tool
