#pragma once
// Far-field power patterns in the plane of the elements and in the plane perpendicular to
// them (181 angles each, dB relative to their maximum, floor -50), the input impedance of
// the driven element and the gain over an isotropic radiator.

#include <array>

#include "calc/independent/independent_solution.h"

namespace yagi::independent {

struct PatternFigures {
  float gain = 0;
  float input_resistance = 0;
  float input_reactance = 0;
  std::array<float, 182> pattern_1{};
  std::array<float, 182> pattern_2{};
};

PatternFigures computePatternFigures(const WaveGeometry& g, const CurrentCoefficients& c);

}  // namespace yagi::independent
