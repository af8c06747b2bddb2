#include "calc/free_space_input.h"

#include "shared/runtime_error.h"

namespace yagi::calc {

void checkInputShape(const FreeSpaceInput& in) {
  const ElementRange r = in.range;
  const auto count = static_cast<std::size_t>(r.count() > 0 ? r.count() : 0);
  if (r.first < -1 || r.first > 1 || in.driven < r.first || in.driven > r.last ||
      in.elements.size() != count || in.distances.size() != count * count)
    throw RuntimeError(err::kSubscriptOutOfRange, "analysis input does not fit its elements");
}

}  // namespace yagi::calc
