#pragma once
// A second, separately written evaluation of the whole antenna analysis: the editor's
// distance table and wavelength conversion followed by the kernel integrals, the
// three-term algebra, the current solution, the impedance, the gain and both patterns.
// It shares nothing with the analysis library but the record type, so the tests can hold
// the library's figures against it.

#include <array>
#include <vector>

#include "calc/independent/independent_algebra.h"
#include "shared/shared_block.h"

namespace yagi::independent {

struct IndependentResult {
  int first_element = 1;
  int last_element = 2;
  float gain = 0;
  float input_resistance = 0;
  float input_reactance = 0;
  float drive_coef_re = 0;  // scaled, as handed to the results program
  float drive_coef_im = 0;
  // Per-element coefficients, index e - first_element for elements first..last.
  std::vector<float> term2_re, term2_im, term1_re, term1_im;
  // Index 1..181 used, index 0 unused, in dB relative to the plane's maximum.
  std::array<float, 182> pattern_1{};
  std::array<float, 182> pattern_2{};
  // The blocks of the current equations, straight from the integrals: the closest view of
  // the integration (sub-intervals, rules, matching points).
  CoefficientBlocks blocks;

  float term2Re(int e) const { return term2_re.at(e - first_element); }
  float term2Im(int e) const { return term2_im.at(e - first_element); }
  float term1Re(int e) const { return term1_re.at(e - first_element); }
  float term1Im(int e) const { return term1_im.at(e - first_element); }
};

// Takes an antenna as the editor holds it before a computation: lengths, half lengths,
// neighbour spacings distance(i, i+1), arrangement distances and radii in the record's
// unit, element_count the total element count. Builds the full distance table, converts
// to wavelengths (with the end correction) and analyses. The record is not changed.
// Throws std::invalid_argument when the distance table meets a zero distance.
IndependentResult evaluateIndependently(const SharedBlock& antennaInUserUnits);

}  // namespace yagi::independent
