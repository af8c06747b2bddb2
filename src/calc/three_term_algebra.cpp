#include "calc/three_term_algebra.h"

#include <cmath>
#include <vector>

#include "calc/analysis_constants.h"
#include "calc/block_view.h"
#include "calc/vector_math.h"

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

// One layer (real or imaginary) of the kernel integrals: difference kernel at the
// centre and at half the half length, end-point kernel.
struct Layer {
  ConstBlock p0, p1, end;
};

struct Results {
  Block inter1, inter2, coef1, coef2, coef3, coef4, interVector, rhs1, rhs2;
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
void sineTermColumn(const Results& out, int j, const MatchingTerms& t, double invDet,
                    double invSine, const Layer& l, int layer) {
  const double p0 = l.p0(j, 2, 3), p1 = l.p1(j, 2, 3);
  const float u = static_cast<float>((p0 * t.e - p1 * t.f) * invDet);
  out.interVector(j, layer) = u;
  if (j == 2) {
    out.rhs2(j, layer) = static_cast<float>((p1 * t.s1 - p0 * t.s2) * invSine);
    out.rhs1(j, layer) = l.end(j, 2, 3);
  } else {
    out.rhs2(j, layer) = static_cast<float>((p1 * t.g - p0 * t.q) * invDet);
    out.rhs1(j, layer) = static_cast<float>(l.end(j, 2, 3) - u * t.c1);
  }
}

// U and W of the cosine (term 2) and half-wave cosine (term 1) terms of source element i
// for every field element j (contiguous in the blocks, j varying fastest).
void cosineTermBlocks(const Results& out, int first, int i, const vec::MatchingColumns& t,
                      int n, const Layer& l, int layer) {
  const vec::CosineTermIntegrals in{&l.p0(first, i, 2), &l.p1(first, i, 2), &l.p0(first, i, 1),
                                    &l.p1(first, i, 1), &l.end(first, i, 2), &l.end(first, i, 1)};
  const vec::CosineTermCoefficients coefficients{
      &out.inter1(first, i, layer), &out.inter2(first, i, layer), &out.coef1(first, i, layer),
      &out.coef2(first, i, layer),  &out.coef3(first, i, layer),  &out.coef4(first, i, layer)};
  vec::cosineTermCoefficients(t, in, coefficients, n);
}

Layer layerOf(const SharedBlock& b, const AnalysisWork& w, int layer) {
  return layer == 1 ? Layer{ConstBlock(w.diff0_re), ConstBlock(w.diffh_re), ConstBlock(b.endpoint_re)}
                    : Layer{ConstBlock(w.diff0_im), ConstBlock(w.diffh_im), ConstBlock(b.endpoint_im)};
}

Results resultsOf(SharedBlock& b) {
  return {Block(b.inter_block_1), Block(b.inter_block_2), Block(b.coef_block_1),
          Block(b.coef_block_2),  Block(b.coef_block_3),  Block(b.coef_block_4),
          Block(b.inter_vector),  Block(b.rhs_block_1),   Block(b.rhs_block_2)};
}

}  // namespace

ThreeTermAlgebraSteps::Table& ThreeTermAlgebraSteps::threadTable() {
  thread_local Table table;
  return table;
}

ThreeTermAlgebraSteps::ThreeTermAlgebraSteps(SharedBlock& b, const AnalysisWork& w)
    : record_(b), work_(w), t_(threadTable()) {
  const ElementRange r = analysisElements(b);
  first_ = r.first;
  last_ = r.last;
  for (int layer = 1; layer <= kLayers; ++layer) {
    const Layer l = layerOf(b, w, layer);
    for (const ConstBlock* a : {&l.p0, &l.p1, &l.end})
      a->require(0, r.first, r.last).require(1, r.first, r.last).require(2, 1, 3);
  }
  const Results out = resultsOf(b);
  for (const Block* a : {&out.inter1, &out.inter2, &out.coef1, &out.coef2, &out.coef3, &out.coef4})
    a->require(0, r.first, r.last).require(1, r.first, r.last).require(2, 1, kLayers);
  for (const Block* a : {&out.interVector, &out.rhs1, &out.rhs2})
    a->require(0, r.first, r.last).require(1, 1, kLayers);
  const auto n = static_cast<std::size_t>(r.count());
  t_.terms.resize(n);
  for (std::vector<double>* v : {&t_.e, &t_.f, &t_.g, &t_.q, &t_.c1, &t_.invDet}) v->resize(n);
}

void ThreeTermAlgebraSteps::elementPrepared(int j) {
  const auto at = static_cast<std::size_t>(j - first_);
  const MatchingTerms& t = t_.terms[at] = matchingTerms(record_.half_length(j));
  t_.e[at] = t.e;
  t_.f[at] = t.f;
  t_.g[at] = t.g;
  t_.q[at] = t.q;
  t_.c1[at] = t.c1;
  t_.invDet[at] = 1 / t.detCosine;
}

void ThreeTermAlgebraSteps::columnsStored(int i) {
  const Results out = resultsOf(record_);
  const vec::MatchingColumns t{t_.e.data(), t_.f.data(), t_.g.data(),
                               t_.q.data(), t_.c1.data(), t_.invDet.data()};
  for (int layer = 1; layer <= kLayers; ++layer)
    cosineTermBlocks(out, first_, i, t, last_ - first_ + 1,
                     layerOf(record_, work_, layer), layer);
}

void ThreeTermAlgebraSteps::finish() {
  const Results out = resultsOf(record_);
  const Layer layers[kLayers] = {layerOf(record_, work_, 1), layerOf(record_, work_, 2)};
  for (int j = first_; j <= last_; ++j) {
    const auto at = static_cast<std::size_t>(j - first_);
    const MatchingTerms& t = t_.terms[at];
    const double invSine = 1 / t.detSine;
    if (j == 2) driveCoefficient(record_, t, invSine, layers[0], layers[1]);
    for (int layer = 1; layer <= kLayers; ++layer)
      sineTermColumn(out, j, t, t_.invDet[at], invSine, layers[layer - 1], layer);
  }
  record_.calc_field = static_cast<int16_t>(last_);
  record_.calc_inv_det = t_.invDet[static_cast<std::size_t>(last_ - first_)];
  record_.calc_source = static_cast<int16_t>(last_);
}

void ThreeTermAlgebra(SharedBlock& b, const AnalysisWork& w) {
  const ElementRange r = analysisElements(b);
  ThreeTermAlgebraSteps steps(b, w);
  for (int j = r.first; j <= r.last; ++j) steps.elementPrepared(j);
  for (int i = r.first; i <= r.last; ++i) steps.columnsStored(i);
  steps.finish();
}

}  // namespace yagi::calc
