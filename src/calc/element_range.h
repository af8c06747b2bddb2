#pragma once
// The elements the analysis works on: first (-1, 0 or 1, by reflector arrangement) to the
// last element index.

namespace yagi::calc {

struct ElementRange {
  int first = 1;
  int last = 0;
  int count() const { return last - first + 1; }
};

}  // namespace yagi::calc
