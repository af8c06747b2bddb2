#include "editor/display_masks.h"

#include "shared/shared_block.h"

namespace yagi::editor {

std::string sizeMask(float v) {
  if (v < 1) return " .#####";
  if (v < 10) return " #.###";
  if (v < 100) return " ##.###";
  if (v < 1000) return " ###.###";
  if (v < 10000) return " ####.###";
  return " #####.###";
}

std::string unitMask(float v, const std::string& unit) {
  if (v < 1 && (unit == text::kUnitMm || unit == text::kUnitInch)) return " #.###";
  return sizeMask(v);
}

}  // namespace yagi::editor
