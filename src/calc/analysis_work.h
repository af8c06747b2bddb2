#pragma once
// Storage the analysis keeps for itself (not in the record): the difference-kernel
// integrals of the first phase and the right-hand side of the current system.

#include "calc/element_range.h"
#include "shared/bounded_array.h"

namespace yagi::calc {

struct AnalysisWork {
  // (-1..n, -1..n, 0..3): field element j, source element i, current term m.
  BoundedArray diff0_re, diff0_im;  // matching point at the element centre
  BoundedArray diffh_re, diffh_im;  // matching point in the middle of the upper half
  // (-1..2n+4): right-hand side, then solution, and the row exchanges of elimination.
  BoundedArray rhs_re, rhs_im, pivot_row;
};

// The integral arrays of the work storage and the eleven analysis blocks of the record,
// sized for last element n, all zero.
void createIntegralStorage(SharedBlock& record, AnalysisWork& work, int n);

// The four coefficient arrays of the record and the solution vectors, sized for n.
void createSolutionStorage(SharedBlock& record, AnalysisWork& work, int n);

}  // namespace yagi::calc
