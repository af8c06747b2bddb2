#include "antenna/antenna_limits.h"

#include "antenna/record_adapter.h"
#include "antenna/record_limits.h"

namespace yagi {

double wavelengthInUnit(const Antenna& antenna) {
  return conversionWavelength(antenna.unit, antenna.frequency);
}

std::optional<std::string> firstBrokenLimit(const Antenna& antenna) {
  try {
    return firstBrokenLimit(recordFromAntenna(antenna));
  } catch (const RecordNotAnAntenna& e) {
    return e.what();
  }
}

}  // namespace yagi
