#include "calc/antenna_geometry.h"

#include "antenna/electrical_antenna.h"
#include "calc/antenna_analysis.h"
#include "shared/runtime_error.h"

namespace yagi::calc {

double wavelengthOf(const Antenna& a) {
  return a.unit == Unit::kWavelength ? 1.0 : conversionWavelength(a.unit, a.frequency);
}

ArrayGeometry arrayGeometry(const Antenna& antenna) {
  const Antenna a = electricalAntenna(antenna);
  const double w = wavelengthOf(a);
  std::vector<ElementPosition> positions;
  try {
    positions = elementPositions(a);
  } catch (const RuntimeError& e) {
    throw AnalysisRefused(e.number(), "two elements of the arrangement stand at one place");
  }
  ArrayGeometry g;
  for (const ElementPosition& p : positions) {
    const AntennaElement& e = a.element(p.index);
    const double radius = a.radius(p.index) / w;
    WireElement x;
    x.x = p.along / w;
    x.y = p.side / w;
    x.half_length = e.half_length / w + kEndCorrectionHalf * radius;
    x.radius = radius;
    if (p.index == kDrivenElement) x.feed = {FeedKind::kVoltage, 1.0};
    g.elements.push_back(x);
  }
  return g;
}

}  // namespace yagi::calc
