// The analysis core's figures held to the digits it gave before its loops were made fast:
// in free space, over perfect and over average ground, and with four feeds, with every
// version of the vector loops the processor has. A faster way of forming the same
// integrals moves them by rounding only.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "antenna/record_adapter.h"
#include "calc/antenna_geometry.h"
#include "calc/array_far_field.h"
#include "calc/array_solution.h"
#include "calc/vector_math.h"
#include "example_antennas.h"

namespace yagi::calc {
namespace {

using Complex = std::complex<double>;

ArrayGeometry exampleGeometry(const std::string& name) {
  return arrayGeometry(antennaFromRecord(test::storedExample(name)));
}

ArrayGeometry overGround(ArrayGeometry g, double height, GroundPlane ground) {
  for (WireElement& e : g.elements) e.y += height;
  g.ground = ground;
  return g;
}

// Four bays of the 12-element antenna 1.3 wavelengths apart across the boom, each fed with
// its own voltage so that the superposition of the feeds shows.
ArrayGeometry fourBays() {
  const ArrayGeometry bay = exampleGeometry("12EL2M");
  const Complex volts[] = {{1, 0}, {0, 1}, {-0.5, 0.25}, {0.8, -0.6}};
  ArrayGeometry g;
  for (int b = 0; b < 4; ++b)
    for (WireElement e : bay.elements) {
      e.y += 1.3 * b;
      if (e.feed.kind != FeedKind::kNone) e.feed.value = volts[b];
      g.elements.push_back(e);
    }
  return g;
}

struct Figures {
  std::vector<Complex> impedances;  // of every feed
  Complex first_cosine, first_half_wave, last_current;
  double input_power, gain_dbi;
};

Figures figuresOf(const ArrayGeometry& g, const Direction& towards) {
  const ArraySolution s = solveArray(g);
  Figures f{};
  for (const FeedPoint& p : s.feeds) f.impedances.push_back(p.impedance());
  f.first_cosine = s.elements.front().cosine;
  f.first_half_wave = s.elements.front().half_wave;
  f.last_current = s.elements.back().centre_current;
  f.input_power = s.input_power;
  f.gain_dbi = ArrayFarField(g, s).gainDbi(towards);
  return f;
}

constexpr double kRelative = 1e-9;

void expectClose(Complex actual, Complex pinned, const char* what) {
  EXPECT_LT(std::abs(actual - pinned), kRelative * std::abs(pinned))
      << what << ": " << actual << " against " << pinned;
}

struct Case {
  const char* name;
  ArrayGeometry geometry;
  Direction towards;
  Figures pinned;
};

const GroundPlane kAverageGround{false, {13, -0.62}};

TEST(ArrayCoreFigures, StayAsPinnedOnEveryVectorPath) {
  const Case cases[] = {
      {"42 elements, free space",
       exampleGeometry("42EL70CM"),
       inElementPlane(0),
       {{{57.377641704518901, -15.67859859101759}},
        {-0.0014599618317993634, 0.00036422170628107049},
        {-0.0050716098966048203, 0.026572277177756638},
        {-0.0038227181808914387, 0.0031547612558735895},
        0.0081087398961299691,
        20.791236918374686}},
      {"T reflector at 0.3 over perfect ground",
       overGround(arrayGeometry(antennaFromRecord(test::handBuiltAntenna("T", 4, 250, 420))), 0.3,
                  GroundPlane{}),
       inPerpendicularPlane(30),
       {{{24.919619278062029, 34.789304440991998}},
        {-0.00032425307510461322, 0.00090003435527679168},
        {-0.0010425196206808123, 0.012541536319963874},
        {0.010317462396531875, -0.016598569352095166},
        0.0068038685255437346,
        13.251461712836578}},
      {"12 elements at 0.15 over average ground",
       overGround(exampleGeometry("12EL2M"), 0.15, kAverageGround),
       inPerpendicularPlane(25),
       {{{47.136876896549381, -2.5842937027045654}},
        {-0.0019903198640335109, 0.00095989293128144546},
        {-0.009474288877968827, 0.026320137793225618},
        {0.00076323556388030987, 0.0011536777833929988},
        0.010575617852729455,
        8.7104758344797961}},
      {"four bays, four feeds",
       fourBays(),
       inElementPlane(0),
       {{{56.285571950435013, -20.542784634638725},
         {52.340930268222728, -16.820846754999181},
         {53.603016109778359, -14.82440161925895},
         {55.85698606560365, -17.213246494915637}},
        {-0.0016273180905488742, 0.0004896315754459367},
        {-0.0067801768433034641, 0.020819325741125709},
        {0.00030221894646520204, -0.0074286134015035029},
        0.027380481749185802,
        11.779161539148205}},
  };
  for (const vec::VectorPath path : vec::availableVectorPaths())
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + vec::vectorPathName(path));
      const vec::VectorPath previous = vec::setVectorPath(path);
      const Figures f = figuresOf(c.geometry, c.towards);
      vec::setVectorPath(previous);
      ASSERT_EQ(f.impedances.size(), c.pinned.impedances.size());
      for (std::size_t k = 0; k < f.impedances.size(); ++k)
        expectClose(f.impedances[k], c.pinned.impedances[k], "feed impedance");
      expectClose(f.first_cosine, c.pinned.first_cosine, "first element's cosine term");
      expectClose(f.first_half_wave, c.pinned.first_half_wave, "first element's half-wave term");
      expectClose(f.last_current, c.pinned.last_current, "last element's centre current");
      EXPECT_NEAR(f.input_power, c.pinned.input_power, kRelative * c.pinned.input_power);
      EXPECT_NEAR(f.gain_dbi, c.pinned.gain_dbi, kRelative * std::fabs(c.pinned.gain_dbi));
    }
}

}  // namespace
}  // namespace yagi::calc
