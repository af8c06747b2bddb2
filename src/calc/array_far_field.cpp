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

void ArrayFarField::regularCone(double c, double s, const std::vector<double>& cosPhi,
                                const std::vector<double>& sinPhi,
                                std::vector<double>& powers) const {
  // Each element's far field towards the cone, before its phase.
  std::vector<Complex> factor;
  factor.reserve(radiators_.size());
  for (const Radiator& r : radiators_) {
    const double kc = r.ke * c;
    const double sinKc = std::sin(kc), cosKc = std::cos(kc);
    const double half = r.ke / 2;
    const double f0 = (cosKc - std::cos(r.ke)) / s;
    const double g2 = (std::sin(r.ke) * cosKc * c - std::cos(r.ke) * sinKc) / (c * s);
    const double g1 = ((2 * cosKc * std::sin(half) - 4 * c * sinKc * std::cos(half)) / (1 - 4 * c * c) -
                       sinKc * std::cos(half) / c) *
                      s;
    factor.push_back(r.sine * f0 + r.cosine * g2 + r.half_wave * g1);
  }
  for (std::size_t k = 0; k < cosPhi.size(); ++k) {
    const Direction u{s * cosPhi[k], s * sinPhi[k], c};
    if (ground_ && u.y < 0) {
      powers[k] = 0;
      continue;
    }
    // The elements' field, and their images' at -y with the opposite current.
    Complex direct, image;
    for (std::size_t e = 0; e < radiators_.size(); ++e) {
      const Radiator& r = radiators_[e];
      const double along = kTwoPi * r.x * u.x, across = kTwoPi * r.y * u.y;
      direct += factor[e] * Complex(std::cos(along + across), std::sin(along + across));
      if (ground_) image -= factor[e] * Complex(std::cos(along - across), std::sin(along - across));
    }
    if (!ground_) {
      powers[k] = std::norm(direct);
      continue;
    }
    const Reflection refl = reflectionCoefficients(*ground_, u.y);
    // The field (along theta) split into the part across the plane of incidence and the
    // part in it: the share of the first is u_x^2 / (sin^2 theta (u_x^2 + u_z^2)).
    const double rho2 = u.x * u.x + u.z * u.z;
    const double share = rho2 > 0 && s > 0 ? u.x * u.x / (s * s * rho2) : 1;
    powers[k] = share * std::norm(direct + refl.te * image) +
                (1 - share) * std::norm(direct + refl.tm * image);
  }
}

void ArrayFarField::coneOfPowers(double theta, const std::vector<double>& cosPhi,
                                 const std::vector<double>& sinPhi,
                                 std::vector<double>& powers) const {
  powers.assign(cosPhi.size(), 0.0);
  const double c = std::cos(theta), s = std::sin(theta);
  if (!nearSingular(c, s)) {
    regularCone(c, s, cosPhi, sinPhi, powers);
    return;
  }
  std::vector<double> other(powers.size());
  const double below = theta - kNudge, above = theta + kNudge;
  regularCone(std::cos(below), std::fabs(std::sin(below)), cosPhi, sinPhi, powers);
  regularCone(std::cos(above), std::fabs(std::sin(above)), cosPhi, sinPhi, other);
  for (std::size_t k = 0; k < powers.size(); ++k) powers[k] = (powers[k] + other[k]) / 2;
}

double ArrayFarField::power(const Direction& u) const {
  const double across = std::hypot(u.x, u.y);
  const std::vector<double> cosPhi{across > 0 ? u.x / across : 1.0};
  const std::vector<double> sinPhi{across > 0 ? u.y / across : 0.0};
  std::vector<double> powers;
  coneOfPowers(std::atan2(across, u.z), cosPhi, sinPhi, powers);
  return powers.front();
}

double ArrayFarField::gainDbiOf(double power) const {
  return 10 * std::log10(60 * power / input_power_);
}

double ArrayFarField::gainDbi(const Direction& u) const { return gainDbiOf(power(u)); }

}  // namespace yagi::calc
