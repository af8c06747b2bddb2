#include "support/sample_antennas.h"

namespace yagi::test {

SharedBlock threeElementAntenna(const std::string& name) {
  SharedBlock r;
  prepareRecordAtStart(r);
  r.reflector_type = "S";
  r.element_count = 3;
  r.antenna_name = name;
  r.unit = text::kUnitMm;
  r.frequency = 144;
  const float lengths[] = {1050, 980, 920};
  for (int i = 1; i <= 3; ++i) {
    r.length(i) = lengths[i - 1];
    r.half_length(i) = lengths[i - 1] / 2;
    r.radius(i) = 4;
  }
  r.distance(1, 2) = 420;
  r.distance(2, 3) = 310;
  r.reflector_geom_a = 420;
  return r;
}

}  // namespace yagi::test
