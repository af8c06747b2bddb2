#include "antenna/antenna_scaling.h"

#include <cmath>

#include "antenna/electrical_antenna.h"

namespace yagi {

void scaleDimensions(Antenna& a, float factor) {
  for (float& r : a.class_radius) r *= factor;
  for (float& g : a.reflector_geometry) g *= factor;
  for (AntennaElement& e : a.elements) {
    e.length *= factor;
    e.half_length *= factor;
    e.spacing_to_next *= factor;
  }
}

std::optional<Antenna> withPhysicalDimensions(const Antenna& antenna) {
  if (antenna.unit != Unit::kWavelength) return antenna;
  if (!(std::isfinite(antenna.frequency) && antenna.frequency > 0)) return std::nullopt;
  Antenna a = antenna;
  scaleDimensions(a, convertBackWavelength(Unit::kMm, a.frequency));
  a.unit = Unit::kMm;
  return a;
}

Antenna atFrequency(const Antenna& antenna, double f) {
  Antenna a = electricalAntenna(antenna);
  if (a.unit == Unit::kWavelength && a.frequency > 0)
    scaleDimensions(a, static_cast<float>(f / a.frequency));
  a.frequency = static_cast<float>(f);
  return a;
}

}  // namespace yagi
