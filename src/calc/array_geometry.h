#pragma once
// The geometry the analysis core solves: parallel straight elements along z, their centres
// in the plane z = 0, each at (x, y) in that plane, with its half length, its own radius
// and its feed; optionally a flat ground, the plane y = 0, below horizontal elements.
// Lengths are in wavelengths (the element lengths with their end correction).

#include <complex>
#include <optional>
#include <string>
#include <vector>

namespace yagi::calc {

// What drives an element at its centre: nothing, a generator of the given voltage (volts),
// or a source that forces the given current (amperes) there.
enum class FeedKind { kNone, kVoltage, kCurrent };
struct Feed {
  FeedKind kind = FeedKind::kNone;
  std::complex<double> value{1, 0};
};

struct WireElement {
  double x = 0;  // along the boom, towards the directors
  double y = 0;  // across the boom and the elements; over ground the height above it
  double half_length = 0;
  double radius = 0;
  Feed feed;
};

// The ground below the elements: a perfect conductor, or a half space of complex relative
// permittivity eps_r - j 60 lambda sigma (sigma in S/m, lambda in m).
struct GroundPlane {
  bool perfect = true;
  std::complex<double> permittivity{1, 0};
};

struct ArrayGeometry {
  std::vector<WireElement> elements;
  std::optional<GroundPlane> ground;
};

// Below this height (wavelengths) the images are too close for the reflection-coefficient
// approximation of a finite ground; a caller warns.
inline constexpr double kLowestReliableHeight = 0.1;

// What keeps the geometry from being solved, in words (elements numbered from 1 in the
// order given), or an empty text: no element or no feed, feeds of both kinds, a length,
// radius or position that is not a finite positive (or finite) number, two elements at the
// same place or closer than their radii, an element reaching below the ground.
std::string problemWithGeometry(const ArrayGeometry& geometry);

}  // namespace yagi::calc
