#include "antenna/record_method_warnings.h"

#include <optional>

#include "antenna/element_numbering.h"
#include "antenna/method_warnings.h"
#include "antenna/record_codes.h"

namespace yagi {

std::vector<std::string> methodWarnings(const SharedBlock& r) {
  std::optional<DrivenElementSize> driven;
  const std::optional<Unit> unit = unitOf(r);
  auto holdsDriven = [](const BoundedArray& a) {
    return a.dimensions() == 1 && a.bounds(0).contains(kDrivenElement);
  };
  if (unit && holdsDriven(r.length) && holdsDriven(r.half_length) && holdsDriven(r.radius))
    driven = DrivenElementSize{*unit,
                               r.frequency,
                               r.length(kDrivenElement),
                               r.half_length(kDrivenElement),
                               r.radius(kDrivenElement),
                               r.boom_correction};
  return methodWarnings(driven, r.input_resistance);
}

}  // namespace yagi
