#pragma once
// How the reflector arrangement sets the element indices in use: reflectors 1, 0, -1 (as
// many as the arrangement has), the driven element 2, directors from 3 up.

#include "shared/shared_block.h"

namespace yagi::editor {

// Reflector elements plus the driven element: 2 for "S", 3 for "D", 4 for "T" and "R".
inline int nonDirectorCount(const std::string& reflectorType) {
  return 2 + extraReflectorCount(reflectorType);
}

// Reflector elements: 1, 2, 3, 3.
inline int reflectorCount(const std::string& reflectorType) {
  return 1 + extraReflectorCount(reflectorType);
}

// Index of the last element (the last director, or the driven element without directors)
// while element_count holds the total count.
inline int highestIndex(const SharedBlock& r) {
  return r.element_count - extraReflectorCount(r.reflector_type);
}

inline int directorCount(const SharedBlock& r) {
  return r.element_count - nonDirectorCount(r.reflector_type);
}

// The smallest total count with one director.
inline int minimumElementCount(const std::string& reflectorType) {
  return nonDirectorCount(reflectorType) + 1;
}

// The most elements a count may reach before an insert is refused: 40 directors.
inline constexpr int kLargestElementCount = 42;

}  // namespace yagi::editor
