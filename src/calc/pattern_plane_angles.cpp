#include "calc/pattern_plane_angles.h"

#include <cmath>
#include <mutex>

#include "calc/analysis_constants.h"

namespace yagi::calc {

namespace {

// Angles of indices 181 down to 1 (position a = 181 - idx): (idx - offset) degrees.
void angleRadians(float offset, double* angles) {
  for (int a = 0; a < kPatternPoints; ++a)
    angles[a] = (static_cast<float>(kPatternPoints - a) - offset) * kPi / 180;
}

PatternPlaneAngles computedAngles() {
  PatternPlaneAngles t{};
  double angles[kPatternPoints], sines[kPatternPoints], cosines[kPatternPoints];
  angleRadians(kPlane1AngleOffset, angles);
  vec::sinCos(angles, sines, cosines, kPatternPoints);
  for (int a = 0; a < kPatternPoints; ++a) t.plane1.set(a, cosines[a], sines[a]);
  t.broadside.set(0, std::cos(kPlane2Theta), std::sin(kPlane2Theta));
  angleRadians(kPlane2AngleOffset, angles);
  vec::sinCos(angles, sines, cosines, kPatternPoints);
  for (int k = 0; k < kPatternPoints; ++k) {
    t.cosPsi[k] = static_cast<float>(cosines[k]);
    t.sinPsi[k] = static_cast<float>(sines[k]);
  }
  return t;
}

}  // namespace

void PatternPlaneAngles::Polar::set(int a, double cosTheta, double sinTheta) {
  const double c = static_cast<float>(cosTheta), s = static_cast<float>(sinTheta);
  ct[a] = c;
  st[a] = s;
  invCtSt[a] = 1 / (c * s);
  invQuadratic[a] = 1 / (1 - 4 * c * c);
  invCt[a] = 1 / c;
}

vec::PolarAngles PatternPlaneAngles::Polar::from(int first) const {
  return {ct + first, st + first, invCtSt + first, invQuadratic + first, invCt + first};
}

const PatternPlaneAngles& patternPlaneAngles() {
  static PatternPlaneAngles tables[2];
  static std::once_flag computed[2];
  const int way = vec::vectorised() ? 1 : 0;
  std::call_once(computed[way], [way] { tables[way] = computedAngles(); });
  return tables[way];
}

}  // namespace yagi::calc
