#include "calc/array_patterns.h"

#include <algorithm>
#include <cmath>

namespace yagi::calc {

namespace {

constexpr double kFloorDb = -50;

// Powers to dB below their largest, floor kFloorDb; returns the largest power.
double toDb(std::array<double, kArrayPatternPoints>& values) {
  const double largest = *std::max_element(values.begin(), values.end());
  for (double& v : values)
    v = v > 0 && largest > 0 ? std::max(10 * std::log10(v / largest), kFloorDb) : kFloorDb;
  return largest;
}

}  // namespace

ArrayPatterns arrayPatterns(const ArrayFarField& field) {
  ArrayPatterns p;
  for (int k = 0; k < kArrayPatternPoints; ++k) {
    const auto at = static_cast<std::size_t>(k);
    p.element_plane[at] = field.power(inElementPlane(k));
    p.perpendicular_plane[at] = field.power(inPerpendicularPlane(180 - k));
  }
  p.gain_dbi = field.gainDbiOf(toDb(p.element_plane));
  toDb(p.perpendicular_plane);
  return p;
}

}  // namespace yagi::calc
