#include "calc/three_term_algebra.h"

#include <cmath>

#include "calc/analysis_constants.h"

namespace yagi::calc {

MatchingTerms matchingTerms(float halfLength) {
  const double kh = halfLength * kTwoPi;
  MatchingTerms t{};
  t.c1 = std::cos(kh);
  t.c2 = std::cos(kh / 2);
  t.c4 = std::cos(kh / 4);
  t.s1 = std::sin(kh);
  t.s2 = std::sin(kh / 2);
  t.e = t.c4 - t.c2;
  t.f = 1 - t.c2;
  t.g = 1 - t.c1;
  t.q = t.c2 - t.c1;
  t.detCosine = t.g * t.e - t.q * t.f;
  t.detSine = t.s1 * t.e - t.s2 * t.f;
  return t;
}

namespace {

constexpr int kLayers = 2;  // 1 real, 2 imaginary

struct Layer {
  const BoundedArray& p0;  // difference-kernel integral at the centre
  const BoundedArray& p1;  // the same at half the half length
  const BoundedArray& end;
};

// The drive coefficient A = j / (60 c1 (Ur + j Ui)) from the driven element's sine-basis U'.
void driveCoefficient(SharedBlock& b, const MatchingTerms& t, double invSine, const Layer& re,
                      const Layer& im) {
  const float ur = static_cast<float>((re.p0(2, 2, 3) * t.e - re.p1(2, 2, 3) * t.f) * invSine);
  const float ui = static_cast<float>((im.p0(2, 2, 3) * t.e - im.p1(2, 2, 3) * t.f) * invSine);
  b.calc_drive_work = ur;
  const double xr = ur * t.c1 * kFreeSpaceImpedance;
  const double xi = ui * t.c1 * kFreeSpaceImpedance;
  const double den = xr * xr + xi * xi;
  b.drive_coef_re = static_cast<float>(ui / den * t.c1 * kImpedanceTimesTwoPi);
  b.drive_coef_im = static_cast<float>(ur / den * t.c1 * kImpedanceTimesTwoPi);
}

// The sine term of the driven element seen by field element j.
void sineTermColumn(SharedBlock& b, int j, const MatchingTerms& t, double invDet, double invSine,
                    const Layer& l, int layer) {
  const double p0 = l.p0(j, 2, 3), p1 = l.p1(j, 2, 3);
  const float u = static_cast<float>((p0 * t.e - p1 * t.f) * invDet);
  b.inter_vector(j, layer) = u;
  if (j == 2) {
    b.rhs_block_2(j, layer) = static_cast<float>((p1 * t.s1 - p0 * t.s2) * invSine);
    b.rhs_block_1(j, layer) = l.end(j, 2, 3);
  } else {
    b.rhs_block_2(j, layer) = static_cast<float>((p1 * t.g - p0 * t.q) * invDet);
    b.rhs_block_1(j, layer) = static_cast<float>(l.end(j, 2, 3) - u * t.c1);
  }
}

// U and W of the cosine (term 2) and half-wave cosine (term 1) terms of source element i.
void cosineTermBlocks(SharedBlock& b, int j, int i, const MatchingTerms& t, double invDet,
                      const Layer& l, int layer) {
  const double p0c = l.p0(j, i, 2), p1c = l.p1(j, i, 2);
  const double p0h = l.p0(j, i, 1), p1h = l.p1(j, i, 1);
  const float u2 = static_cast<float>((p0c * t.e - p1c * t.f) * invDet);
  const float u1 = static_cast<float>((p0h * t.e - p1h * t.f) * invDet);
  b.inter_block_1(j, i, layer) = u2;
  b.coef_block_1(j, i, layer) = static_cast<float>((p1c * t.g - p0c * t.q) * invDet);
  b.inter_block_2(j, i, layer) = u1;
  b.coef_block_2(j, i, layer) = static_cast<float>((p1h * t.g - p0h * t.q) * invDet);
  b.coef_block_3(j, i, layer) = static_cast<float>(l.end(j, i, 2) - u2 * t.c1);
  b.coef_block_4(j, i, layer) = static_cast<float>(l.end(j, i, 1) - u1 * t.c1);
}

}  // namespace

void ThreeTermAlgebra(SharedBlock& b, const AnalysisWork& w) {
  const ElementRange r = analysisElements(b);
  const Layer layers[kLayers] = {{w.diff0_re, w.diffh_re, b.endpoint_re},
                                 {w.diff0_im, w.diffh_im, b.endpoint_im}};
  for (int j = r.first; j <= r.last; ++j) {
    const MatchingTerms t = matchingTerms(b.half_length(j));
    const double invDet = 1 / t.detCosine;
    const double invSine = 1 / t.detSine;
    b.calc_field = static_cast<int16_t>(j);
    b.calc_inv_det = invDet;
    for (int i = r.first; i <= r.last; ++i) {
      b.calc_source = static_cast<int16_t>(i);
      if (i == 2) {
        if (j == 2) driveCoefficient(b, t, invSine, layers[0], layers[1]);
        for (int layer = 1; layer <= kLayers; ++layer)
          sineTermColumn(b, j, t, invDet, invSine, layers[layer - 1], layer);
      }
      for (int layer = 1; layer <= kLayers; ++layer)
        cosineTermBlocks(b, j, i, t, invDet, layers[layer - 1], layer);
    }
  }
}

}  // namespace yagi::calc
