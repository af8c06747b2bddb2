#include "calc/analysis.h"

#include "antenna/record_codes.h"
#include "antenna/record_numbering.h"
#include "calc/analysis_work.h"
#include "calc/compute_patterns.h"
#include "calc/convert_back.h"
#include "calc/kernel_integrals.h"
#include "calc/solve_currents.h"
#include "calc/three_term_algebra.h"

namespace yagi::calc {

void analyse(SharedBlock& record, AnalysisObserver& observer) {
  const int n = record.element_count;
  AnalysisWork work;
  createIntegralStorage(record, work, n);
  observer.onEvent(AnalysisEvent::kStarted);
  if (unitOf(record) == Unit::kWavelength) applyEndCorrection(record);
  {
    // The algebra's matching terms and cosine-term blocks are formed along the way, by the
    // threads that prepare the elements and store their integrals.
    ThreeTermAlgebraSteps algebra(record, work);
    KernelIntegrals(record, work, &algebra);
    algebra.finish();
  }
  observer.onEvent(AnalysisEvent::kMatrixCalculation);
  createSolutionStorage(record, work, n);
  SolveCurrents(record, work, observer);
  ComputePatterns(record, observer);
  observer.onEvent(AnalysisEvent::kFinished);
}

void analyse(SharedBlock& record) {
  SilentObserver silent;
  analyse(record, silent);
}

void restoreUserRecord(SharedBlock& record) {
  record.element_count =
      static_cast<int16_t>(numberingOfAnalysisRecord(record).total());
  ConvertBack(record);
  shrinkEndpointAndInterBlocks(record);
}

}  // namespace yagi::calc
