#pragma once
// The checks F1 runs on the element-length and spacing screens before going on.

#include <optional>

#include "shared/shared_block.h"

namespace yagi::editor {

// The first element, from the lowest index up, shorter than 0.001 wavelengths ("Wavel.")
// or 0.9 of the unit ("mm", "Inch").
std::optional<int> firstTooShortElement(const SharedBlock& record);

// The first neighbour pair p (spacing p to p + 1, from the driven element on) closer than
// 0.01 of the unit.
std::optional<int> firstTooCloseNeighbours(const SharedBlock& record);

}  // namespace yagi::editor
