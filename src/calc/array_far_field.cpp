#include "calc/array_far_field.h"

#include <cmath>
#include <numbers>

#include "calc/analysis_constants.h"

namespace yagi::calc {

namespace {

using Complex = std::complex<double>;

// The element factors divide by cos theta, sin theta and 1 - 4 cos^2 theta; within this of
// a zero the power is taken as the mean of two directions just either side.
constexpr double kNearSingular = 1e-7;
constexpr double kNudge = 1e-6;  // radians

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

bool nearSingular(double c, double s) {
  return std::fabs(c) < kNearSingular || std::fabs(std::fabs(c) - 0.5) < kNearSingular ||
         std::fabs(s) < kNearSingular;
}

// u turned by `by` radians about the axis across x and z, away from the element axis.
Direction tilted(const Direction& u, double by) {
  const double across = std::hypot(u.x, u.y);
  const double theta = std::atan2(across, u.z) + by;
  const double cx = across > 0 ? u.x / across : 1, cy = across > 0 ? u.y / across : 0;
  return {std::sin(theta) * cx, std::sin(theta) * cy, std::cos(theta)};
}

}  // namespace

Direction inElementPlane(double degrees) {
  return {std::cos(radians(degrees)), 0, std::sin(radians(degrees))};
}

Direction inPerpendicularPlane(double degrees) {
  return {std::cos(radians(degrees)), std::sin(radians(degrees)), 0};
}

Reflection reflectionCoefficients(const GroundPlane& ground, double sinGrazing) {
  if (ground.perfect) return {1, 1};
  const Complex eps = ground.permittivity;
  const double s = sinGrazing, c2 = 1 - s * s;
  const Complex root = std::sqrt(eps - c2);
  const Complex rh = (s - root) / (s + root);
  const Complex rv = (eps * s - root) / (eps * s + root);
  return {-rh, rv};
}

ArrayFarField::ArrayFarField(const ArrayGeometry& g, const ArraySolution& s)
    : ground_(g.ground), input_power_(s.input_power) {
  for (std::size_t k = 0; k < g.elements.size(); ++k) {
    const WireElement& e = g.elements[k];
    const ElementSolution& x = s.elements.at(k);
    radiators_.push_back({e.x, e.y, e.half_length * kTwoPi, x.sine, x.cosine, x.half_wave});
  }
}

std::complex<double> ArrayFarField::sum(const Direction& u, double c, double s,
                                        double mirror) const {
  Complex total;
  for (const Radiator& r : radiators_) {
    const double kc = r.ke * c;
    const double sinKc = std::sin(kc), cosKc = std::cos(kc);
    const double half = r.ke / 2;
    const double f0 = (cosKc - std::cos(r.ke)) / s;
    const double g2 = (std::sin(r.ke) * cosKc * c - std::cos(r.ke) * sinKc) / (c * s);
    const double g1 = ((2 * cosKc * std::sin(half) - 4 * c * sinKc * std::cos(half)) / (1 - 4 * c * c) -
                       sinKc * std::cos(half) / c) *
                      s;
    const Complex p = r.sine * f0 + r.cosine * g2 + r.half_wave * g1;
    const double phase = kTwoPi * (r.x * u.x + mirror * r.y * u.y);
    total += p * Complex(std::cos(phase), std::sin(phase));
  }
  return mirror < 0 ? -total : total;
}

double ArrayFarField::regularPower(const Direction& u) const {
  const double c = u.z, s = std::sqrt(std::max(0.0, 1 - c * c));
  const Complex direct = sum(u, c, s, 1);
  if (!ground_) return std::norm(direct);
  const Complex image = sum(u, c, s, -1);
  const Reflection r = reflectionCoefficients(*ground_, u.y);
  // The field (along theta) split into the part across the plane of incidence and the
  // part in it: the share of the first is u_x^2 / (sin^2 theta (u_x^2 + u_z^2)).
  const double rho2 = u.x * u.x + u.z * u.z;
  const double across = rho2 > 0 && s > 0 ? u.x * u.x / (s * s * rho2) : 1;
  return across * std::norm(direct + r.te * image) +
         (1 - across) * std::norm(direct + r.tm * image);
}

double ArrayFarField::power(const Direction& u) const {
  if (ground_ && u.y < 0) return 0;
  const double s = std::hypot(u.x, u.y);
  if (!nearSingular(u.z, s)) return regularPower(u);
  return (regularPower(tilted(u, -kNudge)) + regularPower(tilted(u, kNudge))) / 2;
}

double ArrayFarField::gainDbiOf(double power) const {
  return 10 * std::log10(60 * power / input_power_);
}

double ArrayFarField::gainDbi(const Direction& u) const { return gainDbiOf(power(u)); }

}  // namespace yagi::calc
