#pragma once
// Turns the kernel integrals into the blocks of the current equations: each field
// element's difference integrals are represented by the cosine and half-wave cosine
// functions matched at its centre and at the middle of its upper half. Also gives the
// driven element's sine-term coefficient A for a generator of 1 V (unscaled).

#include <vector>

#include "calc/independent/independent_integrals.h"

namespace yagi::independent {

struct CoefficientBlocks {
  int first = 1;
  int count = 0;
  // (field j, source i), real and imaginary part: W of term 2, W of term 1,
  // E - c1 U of term 2 and of term 1.
  std::vector<float> w2_re, w2_im, w1_re, w1_im, e2_re, e2_im, e1_re, e1_im;
  // Per field element j: right-hand sides of the two matching rows.
  std::vector<float> rhs1_re, rhs1_im, rhs2_re, rhs2_im;
  float drive_re = 0, drive_im = 0;

  std::size_t cell(int j, int i) const {
    return static_cast<std::size_t>((j - first) * count + (i - first));
  }
  std::size_t row(int j) const { return static_cast<std::size_t>(j - first); }
};

CoefficientBlocks computeCoefficientBlocks(const WaveGeometry& g, const KernelTables& t);

}  // namespace yagi::independent
