#pragma once
// The number of directors (0 to 36), typed in a field of digits of its own. The antenna
// keeps its reflectors and driven element; directors added at the end start empty, so the
// length screen that follows proposes the previous director's length for each of them.

#include "editor/editor_session.h"

namespace yagi::editor {

inline constexpr int kMostDirectors = 36;

// Sets element_count for the new number of directors, then opens the element-length
// screen when the antenna has more than two elements, else returns.
void EditDirectorCount(EditorSession& session);

// Empties the lengths of directors oldHighest + 1 .. newHighest (element indices) and the
// spacings from element oldHighest on: nothing left from an earlier, longer antenna.
void clearAddedDirectors(SharedBlock& record, int oldHighest, int newHighest);

}  // namespace yagi::editor
