#pragma once
// The layouts of ".ANT" files: the current one and the two older ones.

namespace yagi {

// The layout a file was read in. The first item tells the current layout (0) from the
// older ones (the element count); which older layout a file has cannot be seen from the
// file, so the caller says which one to assume.
enum class AntennaLayout { kCurrent, kThreeRadius, kOneRadius };
enum class OlderLayout { kThreeRadius, kOneRadius };

}  // namespace yagi
