#pragma once
// Integrals of the three current terms of every source element against the free-space
// kernel seen from the field element: the difference kernel at the element's centre and at
// the middle of its upper half, and the end-point kernel.

#include <vector>

#include "calc/independent/independent_geometry.h"

namespace yagi::independent {

struct KernelTables {
  int first = 1;
  int count = 0;
  // (field j, source i, term m = 1..3); m = 3 only for the driven element as source.
  std::vector<float> diff0_re, diff0_im, diffh_re, diffh_im, end_re, end_im;

  std::size_t cell(int j, int i, int m) const {
    return static_cast<std::size_t>(((j - first) * count + (i - first)) * 4 + m);
  }
};

// Number of sub-intervals of the near-pair rule for a pair at distance d (wavelengths).
int subIntervalCount(float d);

KernelTables computeKernelTables(const WaveGeometry& g);

}  // namespace yagi::independent
