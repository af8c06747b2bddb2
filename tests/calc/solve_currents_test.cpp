// Elimination with partial pivoting in complex single precision.

#include <gtest/gtest.h>

#include "calc/analysis_work.h"
#include "calc/example_antennas.h"
#include "calc/free_space_record.h"
#include "calc/kernel_integrals.h"
#include "calc/solve_currents.h"
#include "calc/three_term_algebra.h"

namespace yagi::calc {
namespace {

void set(ComplexMatrix& a, int r, int c, float re, float im) {
  a.re[a.at(r, c)] = re;
  a.im[a.at(r, c)] = im;
}

TEST(Elimination, EqualMagnitudesPivotOnTheLaterRow) {
  // Column 0 holds 1, j and 1: all of magnitude 1; the last of them becomes the pivot.
  ComplexMatrix a(3);
  set(a, 0, 0, 1, 0), set(a, 0, 1, 2, 0), set(a, 0, 2, 0, 1);
  set(a, 1, 0, 0, 1), set(a, 1, 1, 1, 0), set(a, 1, 2, 3, 0);
  set(a, 2, 0, 1, 0), set(a, 2, 1, 0, 0), set(a, 2, 2, 1, 1);
  std::vector<int> pivot;
  eliminate(a, pivot);
  EXPECT_EQ(pivot[0], 2);
}

TEST(Elimination, SolvesAComplexSystem) {
  // x = (1 + j, 2, -j) for a regular matrix; the right-hand side is A x.
  const float are[3][3] = {{4, 1, 0}, {1, 3, 1}, {0, 2, 5}};
  const float aim[3][3] = {{1, 0, 1}, {0, -1, 0}, {2, 0, 1}};
  const float xre[3] = {1, 2, 0}, xim[3] = {1, 0, -1};
  ComplexMatrix a(3);
  std::vector<float> bre(3), bim(3);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      set(a, r, c, are[r][c], aim[r][c]);
      bre[r] += are[r][c] * xre[c] - aim[r][c] * xim[c];
      bim[r] += are[r][c] * xim[c] + aim[r][c] * xre[c];
    }
  }
  std::vector<int> pivot;
  eliminate(a, pivot);
  substitute(a, pivot, bre, bim);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(bre[k], xre[k], 1e-5);
    EXPECT_NEAR(bim[k], xim[k], 1e-5);
  }
}

TEST(SolveCurrents, ScalesTheDriveCoefficientAndFillsEveryElement) {
  const FreeSpaceInput in =
      freeSpaceInputOf(test::preparedForAnalysis(test::handBuiltAntenna("T", 1, 150, 400)));
  AnalysisWork w;
  FreeSpaceOutput out;
  createIntegralStorage(w, out, in.range.last);
  KernelIntegrals(in, w);
  ThreeTermAlgebra(in, w, out);
  const float aRe = out.drive_coef_re, aIm = out.drive_coef_im;
  createSolutionStorage(w, out, in.range.last);
  SilentObserver silent;
  SolveCurrents(in, w, out, silent);
  EXPECT_EQ(out.drive_coef_re, aRe * 0.024f + aRe);
  EXPECT_EQ(out.drive_coef_im, aIm * 0.032f + aIm);
  // "T" with 5 elements received as last index 3: unknowns -1 .. 8.
  for (int e = -1; e <= 3; ++e) {
    EXPECT_NE(out.term2_re(e), 0.0f) << e;
    EXPECT_NE(out.term1_im(e), 0.0f) << e;
  }
  EXPECT_NE(w.rhs_re(8), 0.0f);
}

}  // namespace
}  // namespace yagi::calc
