#include "calc/kernel_integrals_reference.h"

#include "calc/kernel_integrand.h"
#include "calc/quadrature.h"
#include "calc/sub_intervals.h"

namespace yagi::calc {

namespace {

void directPair(const FreeSpaceInput& in, AnalysisWork& w, int j, int i) {
  const float d = in.distance(j, i);
  const float b2 = d * d;
  const PairGeometry g{b2, in.element(j).half_length, in.element(i).half_length};
  const float len = in.element(i).length;
  const int c = subIntervalCount(d);
  const SimpsonSamples s = simpsonSamplesOver(len);
  const int terms = i == in.driven ? 3 : 2;
  for (int m = 1; m <= terms; ++m) {
    auto integrand = [&](int p, Part part, Kernel kernel) {
      return [&, p, part, kernel](double z) {
        return static_cast<double>(kernelValue(g, z, p, part, kernel)) * currentTerm(m, z, g.hi);
      };
    };
    for (int p = 0; p <= 1; ++p) {
      BoundedArray& re = p == 0 ? w.diff0_re : w.diffh_re;
      BoundedArray& im = p == 0 ? w.diff0_im : w.diffh_im;
      if (c == 1) {
        re(j, i, m) = Simpson9(s.x, s.step, integrand(p, Part::kReal, Kernel::kDifference));
        if (p == 0)
          w.endpoint_re(j, i, m) =
              Simpson9(s.x, s.step, integrand(0, Part::kReal, Kernel::kEndPoint));
      } else {
        const float width = len / static_cast<float>(c);
        float covered = 0, diffSum = 0, endSum = 0;
        for (int sub = 1; sub <= c; ++sub) {
          covered += width;
          const float lo = (covered - width) - len / 2;
          const float hi = covered - len / 2;
          diffSum += Gauss32(lo, hi, integrand(p, Part::kReal, Kernel::kDifference));
          if (p == 0) endSum += Gauss32(lo, hi, integrand(0, Part::kReal, Kernel::kEndPoint));
        }
        re(j, i, m) = diffSum;
        if (p == 0) w.endpoint_re(j, i, m) = endSum;
      }
      im(j, i, m) = Simpson9(s.x, s.step, integrand(p, Part::kImaginary, Kernel::kDifference));
      if (p == 0)
        w.endpoint_im(j, i, m) =
            Simpson9(s.x, s.step, integrand(0, Part::kImaginary, Kernel::kEndPoint));
    }
  }
}

}  // namespace

void KernelIntegralsByDirectEvaluation(const FreeSpaceInput& input, AnalysisWork& work) {
  checkInputShape(input);
  const ElementRange r = input.range;
  for (int j = r.first; j <= r.last; ++j)
    for (int i = r.first; i <= r.last; ++i) directPair(input, work, j, i);
}

}  // namespace yagi::calc
