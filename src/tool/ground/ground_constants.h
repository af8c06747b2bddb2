#pragma once
// The grounds an antenna may stand over, with their constants, and each as the analysis
// core's ground plane at a frequency.

#include <optional>
#include <string>

#include "calc/array_geometry.h"

namespace yagi::tool::ground {

enum class GroundKind { kPerfect, kAverage, kPoor, kSea };

struct Ground {
  GroundKind kind = GroundKind::kAverage;
  const char* name = "average";
  double relative_permittivity = 0;  // unused for perfect ground
  double conductivity = 0;           // S/m; unused for perfect ground
};

// perfect: a perfect conductor; average: relative permittivity 13, conductivity 0.005
// S/m; poor (dry, sandy or rocky): 5 and 0.001 S/m; sea: 81 and 5 S/m.
Ground groundOf(GroundKind kind);
// "perfect", "average", "poor" or "sea"; nothing for another name.
std::optional<Ground> groundNamed(const std::string& name);

// The ground in words: "average ground (relative permittivity 13, conductivity 0.005 S/m)".
std::string groundWords(const Ground& ground);

// The ground below the plane y = 0 of the core's geometry: a perfect conductor, or the
// complex relative permittivity eps_r - j 60 lambda sigma at the frequency (lambda in
// metres), which sets the Fresnel coefficients of its reflections.
calc::GroundPlane groundPlane(const Ground& ground, double frequencyMhz);

}  // namespace yagi::tool::ground
