#pragma once
// Two or four identical bays of an analysed antenna fed in phase: stacked in the plane of
// the elements (E), in the perpendicular plane (H), or two by two in both.
//
// Bays one above the other (H) are solved as one array, every element coupled to every
// other; their gain comes from the far field of all the currents and the input power of
// every feed. Bays side by side along the elements (E) are collinear, which the method's
// current terms, symmetric about each element's centre, cannot couple: each radiates the
// pattern it has alone (or, two by two, each coupled pair the pattern it has), and the
// gain is that pattern's times the ratio of the two directivities over the sphere with the
// array factor on it.

#include <array>
#include <complex>
#include <optional>
#include <vector>

#include "antenna/analysis_result.h"
#include "tool/antenna_analysis.h"
#include "tool/stack/array_factor.h"
#include "tool/stack/coupled_bays.h"

namespace yagi::tool::stack {

enum class StackPlane { kE, kH, kBoth };

struct StackRequest {
  int bays = 2;  // 2 or 4
  StackPlane plane = StackPlane::kH;
  std::optional<double> spacing;  // wavelengths, in each stacked plane; none: the optimum
  BayFeeding feeding = BayFeeding::kEqualVoltage;
};

// The farthest spacing taken, in wavelengths: the sphere's grid follows the array
// factor's lobes, whose number grows with the spacing.
inline constexpr double kLargestSpacing = 10;

using PlanePattern = std::array<double, kPatternPoints>;  // dB, degrees from the front

struct StackResult {
  StackRequest request;
  BayLayout layout;
  bool optimum_spacing = false;  // the spacing is the rule's
  bool coupled_across = false;   // the bays one above the other are solved together
  double gain_single = 0;        // dBi, the analysis's
  double gain_stacked = 0;       // dBi
  // -3 dB beamwidths (degrees) of one bay and of the array, in the plane of the elements
  // (E) and the perpendicular plane (H); NaN where the pattern has no -3 dB point.
  double beamwidth_single_e = 0, beamwidth_single_h = 0;
  double beamwidth_stacked_e = 0, beamwidth_stacked_h = 0;
  // One bay and the array in both planes, each in dB below its own maximum (floor -50),
  // value k at k degrees from the front.
  PlanePattern single_e{}, single_h{}, stacked_e{}, stacked_h{};
  // One bay alone, and every bay's feed in the array (1 V or 1 A as asked): two by two,
  // bays 1 and 2 are the lower and the upper one of the first pair, 3 and 4 of the second.
  std::complex<double> impedance_single;
  std::vector<BayFeed> bay_feeds;
};

// Throws InputError: four bays but one plane other than both, two bays in both planes, a
// spacing outside (0, kLargestSpacing], bays along the elements that overlap or touch, an
// optimum spacing for a plane whose pattern has no -3 dB point, or bays the analysis core
// cannot solve together.
StackResult stackBays(const AnalysedAntenna& bay, const StackRequest& request);

// The longest element of the antenna, wavelengths: bays along the elements must stand
// farther apart than this, or their elements overlap.
double longestElement(const Antenna& antenna);

}  // namespace yagi::tool::stack
