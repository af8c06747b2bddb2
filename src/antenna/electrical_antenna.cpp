#include "antenna/electrical_antenna.h"

#include <cmath>

namespace yagi {

std::optional<float> boomCorrectionLength(Unit unit, float frequency, float item) {
  if (unit == Unit::kWavelength) return item;
  if (!(std::isfinite(frequency) && frequency > 0)) return std::nullopt;
  return static_cast<float>(static_cast<double>(item) * conversionWavelength(unit, frequency));
}

std::optional<float> boomCorrectionLength(const Antenna& a) {
  return boomCorrectionLength(a.unit, a.frequency, a.boom_correction);
}

void takeOffBoomCorrection(float& length, float& halfLength, float correction) {
  length -= correction;
  halfLength -= correction / 2;
}

Antenna electricalAntenna(const Antenna& antenna) {
  if (antenna.boom_correction == 0) return antenna;
  const std::optional<float> correction = boomCorrectionLength(antenna);
  if (!correction) return antenna;
  Antenna a = antenna;
  for (AntennaElement& e : a.elements) takeOffBoomCorrection(e.length, e.half_length, *correction);
  a.boom_correction = 0;
  return a;
}

}  // namespace yagi
