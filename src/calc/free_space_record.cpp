#include "calc/free_space_record.h"

#include <utility>

#include "antenna/element_numbering.h"
#include "antenna/element_position.h"
#include "calc/three_term_algebra.h"

namespace yagi::calc {

ElementRange analysisElements(const SharedBlock& b) {
  return {firstElementIndex(b.reflector_type), b.element_count};
}

FreeSpaceInput freeSpaceInputOf(const SharedBlock& b) {
  FreeSpaceInput in;
  in.range = analysisElements(b);
  in.driven = kDrivenElement;
  const ElementRange r = in.range;
  in.elements.reserve(static_cast<std::size_t>(r.count()));
  for (int e = r.first; e <= r.last; ++e) {
    FreeSpaceElement& element = in.elements.emplace_back();
    element.length = b.length(e);
    element.half_length = b.half_length(e);
    // The driven element is the origin of the phases; the diagonal holds its radius.
    if (e == kDrivenElement) continue;
    const BoomPlacement p = boomPlacement(b, e);
    element.phase = {p.along, p.side, p.towards_front};
  }
  in.distances.reserve(static_cast<std::size_t>(r.count() * r.count()));
  for (int i = r.first; i <= r.last; ++i)
    for (int j = r.first; j <= r.last; ++j) in.distances.push_back(b.distance(j, i));
  return in;
}

void storeInRecord(const FreeSpaceInput& in, FreeSpaceOutput&& out, SharedBlock& b) {
  const int n = in.range.last;
  b.coef_block_1 = std::move(out.coef_block_1);
  b.coef_block_2 = std::move(out.coef_block_2);
  b.coef_block_3 = std::move(out.coef_block_3);
  b.coef_block_4 = std::move(out.coef_block_4);
  b.rhs_block_1 = std::move(out.rhs_block_1);
  b.rhs_block_2 = std::move(out.rhs_block_2);
  // The integrals and what the algebra formed from them stay with the analysis: the record
  // keeps these blocks cut down, zero.
  b.inter_block_1.redim({0, 1}, {0, 1}, {0, 2});
  b.inter_block_2.redim({0, 1}, {0, 1}, {0, 2});
  b.inter_vector.redim({0, 1}, {0, 2});
  b.endpoint_re.redim({0, 1}, {0, 1}, {0, 3});
  b.endpoint_im.redim({0, 1}, {0, 1}, {0, 3});
  b.term2_re = std::move(out.term2_re);
  b.term2_im = std::move(out.term2_im);
  b.term1_re = std::move(out.term1_re);
  b.term1_im = std::move(out.term1_im);
  b.drive_coef_re = out.drive_coef_re;
  b.drive_coef_im = out.drive_coef_im;
  for (int idx = 1; idx <= kPatternPoints; ++idx) {
    b.pattern_1(idx) = out.pattern_1[static_cast<std::size_t>(idx - 1)];
    b.pattern_2(idx) = out.pattern_2[static_cast<std::size_t>(idx - 1)];
  }
  b.input_resistance = out.input_resistance;
  b.input_reactance = out.input_reactance;
  b.gain = b.gain_copy = out.gain;
  // What the method's loops leave in the record's working fields: the last element's
  // squared distance to itself and reciprocal matching determinant, the driven element's
  // sine-term integral.
  const float d = in.distance(n, n);
  b.calc_b2 = d * d;
  b.calc_field = b.calc_source = static_cast<int16_t>(n);
  b.calc_inv_det = 1 / matchingTerms(in.element(n).half_length).detCosine;
  b.calc_drive_work = out.drive_sine_integral_re;
  // The phases count from the driven element: the record hands its diagonal entry (and
  // element 1's) on cleared.
  b.distance(1, 1) = 0;
  b.distance(2, 2) = 0;
}

}  // namespace yagi::calc
