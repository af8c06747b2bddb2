#pragma once
// The element numbering of a hand-off record. Its element_count is the total count
// outside the analysis and the index of the last element inside it; an empty or unknown
// reflector code counts as a single reflector.

#include "antenna/element_numbering.h"
#include "shared/shared_block.h"

namespace yagi {

// A record outside the analysis (element_count the total count).
inline ElementNumbering numberingOfRecord(const SharedBlock& r) {
  return ElementNumbering::fromTotalCount(arrangementOrSingle(r.reflector_type), r.element_count);
}

// A record inside the analysis (element_count the last index).
inline ElementNumbering numberingOfAnalysisRecord(const SharedBlock& r) {
  return ElementNumbering::fromLastIndex(arrangementOrSingle(r.reflector_type), r.element_count);
}

}  // namespace yagi
