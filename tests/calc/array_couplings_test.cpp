// The couplings of a whole array, formed with every source and image side by side, against
// the integrals of each pair on its own (array_integrals.h), with every version of the
// vector loops: near pairs with their Gauss rules, images straight below, beside and
// diagonally across, over perfect and over finite ground.

#include "calc/array_couplings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "antenna/record_adapter.h"
#include "calc/analysis_threads.h"
#include "calc/antenna_geometry.h"
#include "calc/array_solution.h"
#include "calc/vector_math.h"
#include "example_antennas.h"

namespace yagi::calc {
namespace {

using Complex = std::complex<double>;

// A T reflector (three reflectors in a line across the boom: pairs closer than 0.15
// wavelength) raised by `height`, its middle reflector 0.05 higher than the rest.
ArrayGeometry tAntenna(double height, std::optional<GroundPlane> ground) {
  ArrayGeometry g = arrayGeometry(antennaFromRecord(test::handBuiltAntenna("T", 3, 250, 420)));
  for (WireElement& e : g.elements) e.y += height;
  g.elements[1].y += 0.05;
  g.ground = ground;
  return g;
}

// Each part of a against b, to a share of the term's size (a difference kernel's integral
// may be much smaller than the kernel's).
void expectClose(const TermIntegrals& a, const TermIntegrals& b, const std::string& what) {
  const double size = std::abs(b.centre) + std::abs(b.upper) + std::abs(b.end);
  constexpr double kShare = 1e-12;
  EXPECT_LE(std::abs(a.centre - b.centre), kShare * size) << what << " centre";
  EXPECT_LE(std::abs(a.upper - b.upper), kShare * size) << what << " upper";
  EXPECT_LE(std::abs(a.end - b.end), kShare * size) << what << " end";
}

TermIntegrals sum(const TermIntegrals& a, const TermIntegrals& b) {
  return {a.centre + b.centre, a.upper + b.upper, a.end + b.end};
}

TEST(ArrayCouplings, EqualTheIntegralsOfEachPairOnItsOwn) {
  const struct {
    const char* name;
    ArrayGeometry geometry;
  } cases[] = {
      {"free space", tAntenna(0, std::nullopt)},
      {"perfect ground", tAntenna(0.12, GroundPlane{})},
      {"average ground", tAntenna(0.12, GroundPlane{false, {13, -0.62}})},
      {"sea water", tAntenna(0.3, GroundPlane{false, {80, -600}})},
  };
  for (const vec::VectorPath path : vec::availableVectorPaths())
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + vec::vectorPathName(path));
      const ArrayGeometry& g = c.geometry;
      const vec::VectorPath previous = vec::setVectorPath(path);
      const Couplings fast = arrayCouplings(g);
      vec::setVectorPath(previous);
      const std::size_t n = g.elements.size();
      for (std::size_t j = 0; j < n; ++j)
        for (std::size_t i = 0; i < n; ++i) {
          const WireElement &field = g.elements[j], &source = g.elements[i];
          const int terms = source.feed.kind == FeedKind::kNone ? 2 : 3;
          const double d =
              i == j ? source.radius : std::hypot(field.x - source.x, field.y - source.y);
          const PairIntegrals direct =
              directIntegrals(field.half_length, source.half_length, d, terms);
          PairIntegrals image{};
          if (g.ground) image = imageIntegrals(field, source, *g.ground, terms);
          for (int m = 0; m < terms; ++m) {
            const std::string pair =
                std::to_string(j) + " " + std::to_string(i) + " term " + std::to_string(m + 1);
            expectClose(fast.at(j, i).term[m], sum(direct.term[m], image.term[m]), pair);
            if (i == j && terms == 3) {
              expectClose(fast.selfSine[i], direct.term[2], pair + " own");
              expectClose(fast.selfImage[i].term[m], image.term[m], pair + " own image");
            }
          }
        }
    }
}

// The field elements and the sources' samples shared among threads give the same bits.
TEST(ArrayCouplings, AreTheSameOnAnyNumberOfThreads) {
  const ArrayGeometry g = tAntenna(0.12, GroundPlane{false, {13, -0.62}});
  const ArraySolution one = solveArray(g);
  for (const int threads : {2, 5}) {
    const ScopedAnalysisThreads scope(threads);
    const ArraySolution many = solveArray(g);
    ASSERT_EQ(many.elements.size(), one.elements.size());
    for (std::size_t k = 0; k < one.elements.size(); ++k)
      EXPECT_EQ(many.elements[k].centre_current, one.elements[k].centre_current) << threads;
    EXPECT_EQ(many.input_power, one.input_power) << threads;
  }
}

}  // namespace
}  // namespace yagi::calc
