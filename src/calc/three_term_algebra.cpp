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

// The field elements' matching terms side by side, for the vector loops.
struct MatchingTable {
  std::vector<double> e, f, g, q, c1, invDet;
  vec::MatchingColumns columns() const {
    return {e.data(), f.data(), g.data(), q.data(), c1.data(), invDet.data()};
  }
};

// U and W of the cosine (term 2) and half-wave cosine (term 1) terms of source element i
// for every field element j (contiguous in the blocks, j varying fastest).
void cosineTermBlocks(const Results& out, int first, int i, const MatchingTable& t,
                      const Layer& l, int layer) {
  const vec::CosineTermIntegrals in{&l.p0(first, i, 2), &l.p1(first, i, 2), &l.p0(first, i, 1),
                                    &l.p1(first, i, 1), &l.end(first, i, 2), &l.end(first, i, 1)};
  const vec::CosineTermCoefficients coefficients{
      &out.inter1(first, i, layer), &out.inter2(first, i, layer), &out.coef1(first, i, layer),
      &out.coef2(first, i, layer),  &out.coef3(first, i, layer),  &out.coef4(first, i, layer)};
  vec::cosineTermCoefficients(t.columns(), in, coefficients, static_cast<int>(t.e.size()));
}

}  // namespace

void ThreeTermAlgebra(SharedBlock& b, const AnalysisWork& w) {
  const ElementRange r = analysisElements(b);
  const Layer layers[kLayers] = {
      {ConstBlock(w.diff0_re), ConstBlock(w.diffh_re), ConstBlock(b.endpoint_re)},
      {ConstBlock(w.diff0_im), ConstBlock(w.diffh_im), ConstBlock(b.endpoint_im)}};
  for (const Layer& l : layers)
    for (const ConstBlock* a : {&l.p0, &l.p1, &l.end})
      a->require(0, r.first, r.last).require(1, r.first, r.last).require(2, 1, 3);
  const Results out{Block(b.inter_block_1), Block(b.inter_block_2), Block(b.coef_block_1),
                    Block(b.coef_block_2),  Block(b.coef_block_3),  Block(b.coef_block_4),
                    Block(b.inter_vector),  Block(b.rhs_block_1),   Block(b.rhs_block_2)};
  for (const Block* a : {&out.inter1, &out.inter2, &out.coef1, &out.coef2, &out.coef3, &out.coef4})
    a->require(0, r.first, r.last).require(1, r.first, r.last).require(2, 1, kLayers);
  for (const Block* a : {&out.interVector, &out.rhs1, &out.rhs2})
    a->require(0, r.first, r.last).require(1, 1, kLayers);
  std::vector<MatchingTerms> terms;
  thread_local MatchingTable table;  // kept for this thread's next analysis
  std::vector<double>& invDet = table.invDet;
  for (std::vector<double>* v : {&table.e, &table.f, &table.g, &table.q, &table.c1, &invDet})
    v->clear();
  for (int j = r.first; j <= r.last; ++j) {
    const MatchingTerms& t = terms.emplace_back(matchingTerms(b.half_length(j)));
    table.e.push_back(t.e);
    table.f.push_back(t.f);
    table.g.push_back(t.g);
    table.q.push_back(t.q);
    table.c1.push_back(t.c1);
    invDet.push_back(1 / t.detCosine);
  }
  for (int j = r.first; j <= r.last; ++j) {
    const MatchingTerms& t = terms[j - r.first];
    const double invSine = 1 / t.detSine;
    if (j == 2) driveCoefficient(b, t, invSine, layers[0], layers[1]);
    for (int layer = 1; layer <= kLayers; ++layer)
      sineTermColumn(out, j, t, invDet[j - r.first], invSine, layers[layer - 1], layer);
  }
  // On this thread alone: the columns take a few microseconds in all, less than handing
  // them out to other threads costs, and the current system read next is built here.
  for (int i = r.first; i <= r.last; ++i)
    for (int layer = 1; layer <= kLayers; ++layer)
      cosineTermBlocks(out, r.first, i, table, layers[layer - 1], layer);
  b.calc_field = static_cast<int16_t>(r.last);
  b.calc_inv_det = invDet.back();
  b.calc_source = static_cast<int16_t>(r.last);
}

}  // namespace yagi::calc
