#include "editor/analysis_preparation.h"

#include "editor/wavelength_conversion.h"

namespace yagi::editor {

ElementDistances prepareForAnalysis(SharedBlock& record) {
  const ElementDistances distances = ComputeElementDistances(record);
  if (!distances.complete) return distances;
  ToWavelengths(record);
  record.element_count =
      static_cast<int16_t>(record.element_count - extraReflectorCount(record.reflector_type));
  return distances;
}

}  // namespace yagi::editor
