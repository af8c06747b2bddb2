// The analysis gives the same figures with the four-lane loops and with the plain ones
// (processors without AVX2 run the plain ones).

#include <gtest/gtest.h>

#include "calc/analysis.h"
#include "calc/example_antennas.h"
#include "calc/vector_math.h"

namespace yagi::calc {
namespace {

SharedBlock analysedWith(bool vectorLoops, const SharedBlock& stored) {
  const bool previous = vec::setVectorised(vectorLoops);
  SharedBlock r = test::analysed(stored);
  vec::setVectorised(previous);
  return r;
}

void expectSame(const BoundedArray& a, const BoundedArray& b, const char* what) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k)
    ASSERT_FLOAT_EQ(a.data()[k], b.data()[k]) << what << " entry " << k;
}

TEST(VectorLoops, GiveThePlainLoopsFigures) {
  for (const SharedBlock& stored :
       {test::storedExample("12EL2M"), test::handBuiltAntenna("R", 5, 200, 150, 380)}) {
    const SharedBlock v = analysedWith(true, stored), p = analysedWith(false, stored);
    EXPECT_FLOAT_EQ(v.gain, p.gain);
    EXPECT_FLOAT_EQ(v.input_resistance, p.input_resistance);
    EXPECT_FLOAT_EQ(v.input_reactance, p.input_reactance);
    expectSame(v.term2_re, p.term2_re, "term2_re");
    expectSame(v.term1_im, p.term1_im, "term1_im");
    expectSame(v.pattern_1, p.pattern_1, "pattern_1");
    expectSame(v.pattern_2, p.pattern_2, "pattern_2");
  }
}

}  // namespace
}  // namespace yagi::calc
