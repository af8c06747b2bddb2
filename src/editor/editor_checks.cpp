#include "editor/editor_checks.h"

#include "editor/element_layout.h"

namespace yagi::editor {

std::optional<int> firstTooShortElement(const SharedBlock& r) {
  float minimum = 0;
  if (r.unit == text::kUnitWavel) minimum = 0.001f;
  else if (r.unit == text::kUnitMm || r.unit == text::kUnitInch) minimum = 0.9f;
  else return std::nullopt;
  for (int i = firstElementIndex(r.reflector_type); i <= highestIndex(r); ++i)
    if (r.length(i) < minimum) return i;
  return std::nullopt;
}

std::optional<int> firstTooCloseNeighbours(const SharedBlock& r) {
  const int last = r.element_count - reflectorCount(r.reflector_type);
  for (int p = 2; p <= last; ++p)
    if (r.distance(p, p + 1) < 0.01f) return p;
  return std::nullopt;
}

}  // namespace yagi::editor
