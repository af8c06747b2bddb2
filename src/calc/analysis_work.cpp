#include "calc/analysis_work.h"

namespace yagi::calc {

void createIntegralStorage(SharedBlock& record, AnalysisWork& work, int n) {
  const Bounds e{-1, n};
  for (BoundedArray* a : {&work.diff0_re, &work.diff0_im, &work.diffh_re, &work.diffh_im})
    a->redim(e, e, {0, 3});
  dimensionAnalysisBlocks(record, n);
}

void createSolutionStorage(SharedBlock& record, AnalysisWork& work, int n) {
  const Bounds e{-1, n};
  for (BoundedArray* a : {&record.term2_re, &record.term2_im, &record.term1_re, &record.term1_im})
    a->redim(e);
  const Bounds u{-1, 2 * n + 4};
  for (BoundedArray* a : {&work.rhs_re, &work.rhs_im, &work.pivot_row}) a->redim(u);
}

}  // namespace yagi::calc
