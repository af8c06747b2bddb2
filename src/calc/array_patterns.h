#pragma once
// The two radiation patterns of a solved array as the free-space analysis gives them: 181
// values each in dB below the plane's own maximum (floor -50), the plane of the elements
// from the front (value k at k degrees from it) and the perpendicular plane from the back
// (value k at 180 - k degrees from the front), and the gain as the largest of the first.

#include <array>

#include "calc/array_far_field.h"

namespace yagi::calc {

inline constexpr int kArrayPatternPoints = 181;

struct ArrayPatterns {
  std::array<double, kArrayPatternPoints> element_plane{}, perpendicular_plane{};
  double gain_dbi = 0;
};

ArrayPatterns arrayPatterns(const ArrayFarField& field);

}  // namespace yagi::calc
