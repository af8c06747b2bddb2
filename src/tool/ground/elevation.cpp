#include "tool/ground/elevation.h"

#include <algorithm>
#include <limits>

#include "calc/array_far_field.h"

namespace yagi::tool::ground {

namespace {
constexpr double kFloorDb = -50;
}  // namespace

ElevationPattern elevationPattern(const OverGround& over) {
  ElevationPattern p;
  p.ground = over.ground;
  p.height = over.height;
  p.frequency = over.frequency;
  const calc::ArrayFarField field(over.geometry, over.solution);
  auto gainTowards = [&](double degreesFromFront) {
    const double power = field.power(calc::inPerpendicularPlane(degreesFromFront));
    return power > 0 ? field.gainDbiOf(power) : -std::numeric_limits<double>::infinity();
  };
  int best = 0;
  for (int k = 0; k < kElevations; ++k) {
    const auto at = static_cast<std::size_t>(k);
    p.gain_dbi[at] = gainTowards(k * kElevationStep);
    if (p.gain_dbi[at] > p.gain_dbi[static_cast<std::size_t>(best)]) best = k;
  }
  p.takeoff_angle = best * kElevationStep;
  p.gain_at_takeoff = p.gain_dbi[static_cast<std::size_t>(best)];
  p.front_to_back = p.gain_at_takeoff - gainTowards(180 - p.takeoff_angle);
  for (std::size_t k = 0; k < p.gain_dbi.size(); ++k)
    p.relative_db[k] = std::max(p.gain_dbi[k] - p.gain_at_takeoff, kFloorDb);
  return p;
}

}  // namespace yagi::tool::ground
