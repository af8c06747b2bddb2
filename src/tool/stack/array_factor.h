#pragma once
// Identical bays fed in phase, in a line or in a square: the power factor of the array,
// the usual optimum spacing from one bay's beamwidth, and the array's layout. The power
// factor serves bays that are not coupled to each other (side by side along the
// elements): each radiates the pattern it has alone, and the factor multiplies it.

namespace yagi::tool::stack {

// Where the bays stand: `along_elements` bays in a line along the element axis (stacked
// in the plane of the elements, the E plane: side by side for horizontal elements) times
// `across` bays in a line perpendicular to the elements and the boom (stacked in the
// perpendicular plane, the H plane: one above the other for horizontal elements). Each
// line is `spacing_*` wavelengths from bay to bay.
struct BayLayout {
  int along_elements = 1;
  int across = 1;
  double spacing_along_elements = 0;  // wavelengths
  double spacing_across = 0;

  int bays() const { return along_elements * across; }
};

// |sum over n bays of exp(j 2 pi d n s)|^2: n bays d wavelengths apart in a line, s the
// cosine of the direction's angle to the line. n^2 where s d is a whole number.
double linePowerFactor(int bays, double spacingWavelengths, double cosine);

// The layout's power factor towards the direction with components y (across) and z
// (along the elements).
double arrayPowerFactor(const BayLayout& layout, double y, double z);

// The usual optimum stacking distance for a bay of -3 dB beamwidth B degrees in the
// stacking plane: D = lambda / (2 sin(B / 2)), in wavelengths. Two bays at D have the first
// null of their array factor on the -3 dB points of one bay.
double optimumSpacing(double beamwidthDegrees);

}  // namespace yagi::tool::stack
