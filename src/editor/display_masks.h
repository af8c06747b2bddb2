#pragma once
// The display masks of the editor's value fields, chosen by the size of the value.

#include <string>

namespace yagi::editor {

// " .#####" below 1, " #.###" below 10, " ##.###" below 100, and so on up to " #####.###".
std::string sizeMask(float value);

// As sizeMask, but a value below 1 in "mm" or "Inch" keeps its integer position: " #.###".
std::string unitMask(float value, const std::string& unit);

}  // namespace yagi::editor
