#include "calc/analysis_on_boom.h"

#include "antenna/electrical_antenna.h"
#include "antenna/record_codes.h"
#include "calc/analysis.h"
#include "calc/convert_back.h"
#include "calc/free_space_record.h"

namespace yagi::calc {

void analyseOnBoom(SharedBlock& record, AnalysisObserver& observer) {
  const float correction = record.boom_correction;
  if (correction == 0) {
    analyse(record, observer);
    return;
  }
  // Kept whole rather than the correction added back: the lengths to cut come back exact.
  const BoundedArray cut = record.length, cutHalves = record.half_length;
  const ElementRange elements = analysisElements(record);
  for (int i = elements.first; i <= elements.last; ++i)
    takeOffBoomCorrection(record.length(i), record.half_length(i), correction);
  analyse(record, observer);
  record.length = cut;
  record.half_length = cutHalves;
  if (unitOf(record) == Unit::kWavelength) applyEndCorrection(record);
}

}  // namespace yagi::calc
