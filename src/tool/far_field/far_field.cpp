#include "tool/far_field/far_field.h"

#include <cmath>
#include <numbers>

#include "antenna/electrical_antenna.h"
#include "antenna/units.h"

namespace yagi::tool {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The element factors divide by cos theta, sin theta and 1 - 4 cos^2 theta; within this
// of a zero the cone is taken as the mean of two cones just either side.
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

FarField::FarField(const AnalysedAntenna& analysed) {
  // Lengths in wavelengths as the analysis takes them: on the boom (less the boom
  // correction), with the end correction of 1.9 radii.
  const Antenna antenna = electricalAntenna(analysed.antenna);
  const AnalysisResult& r = analysed.result;
  const double w = antenna.unit == Unit::kWavelength
                       ? 1.0
                       : conversionWavelength(antenna.unit, antenna.frequency);
  const double a_re = r.drive_coef_re, a_im = r.drive_coef_im;
  const double a2 = a_re * a_re + a_im * a_im;
  const std::vector<ElementPosition> positions = elementPositions(antenna);
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const ElementPosition& p = positions[k];
    const double length = antenna.element(p.index).length / w +
                          kEndCorrectionFull * (antenna.radius(p.index) / w);
    const TermCoefficients& t = r.terms.at(k);
    Element e;
    e.x = p.along / w;
    e.y = p.side / w;
    e.ke = length / 2 * kTwoPi;
    e.b_re = (t.term2_re * a_re + t.term2_im * a_im) / a2;
    e.b_im = (t.term2_im * a_re - t.term2_re * a_im) / a2;
    e.d_re = (t.term1_re * a_re + t.term1_im * a_im) / a2;
    e.d_im = (t.term1_im * a_re - t.term1_re * a_im) / a2;
    if (p.index == kDrivenElement) {
      kh2_ = e.ke;
      // The feed current per unit drive: the sine term and both current terms at the centre.
      i0_re_ = std::sin(e.ke) + (1 - std::cos(e.ke)) * e.b_re + (1 - std::cos(e.ke / 2)) * e.d_re;
      i0_im_ = (1 - std::cos(e.ke)) * e.b_im + (1 - std::cos(e.ke / 2)) * e.d_im;
    }
    elements_.push_back(e);
  }
  input_resistance_ = r.input_resistance;
}

FarField::Factors FarField::factors(double ke, double c, double s) {
  const double kc = ke * c;
  const double sinKc = std::sin(kc), cosKc = std::cos(kc);
  const double half = ke / 2;
  Factors f;
  f.g2 = (std::sin(ke) * cosKc * c - std::cos(ke) * sinKc) / (c * s);
  f.g1 = ((2 * cosKc * std::sin(half) - 4 * c * sinKc * std::cos(half)) / (1 - 4 * c * c) -
          sinKc * std::cos(half) / c) *
         s;
  return f;
}

void FarField::regularCone(double c, double s, const std::vector<double>& cosPhi,
                           const std::vector<double>& sinPhi, std::vector<double>& powers) const {
  const std::size_t n = cosPhi.size();
  std::vector<double> re(n, 0.0), im(n, 0.0);
  for (const Element& e : elements_) {
    const Factors f = factors(e.ke, c, s);
    const double p_re = e.b_re * f.g2 + e.d_re * f.g1, p_im = e.b_im * f.g2 + e.d_im * f.g1;
    for (std::size_t k = 0; k < n; ++k) {
      const double phase = kTwoPi * s * (e.x * cosPhi[k] + e.y * sinPhi[k]);
      const double cp = std::cos(phase), sp = std::sin(phase);
      re[k] += cp * p_re - sp * p_im;
      im[k] += cp * p_im + sp * p_re;
    }
  }
  // The driven element's sine term, and the field per unit feed current.
  const double f0 = (std::cos(kh2_ * c) - std::cos(kh2_)) / s;
  const double i2 = i0_re_ * i0_re_ + i0_im_ * i0_im_;
  for (std::size_t k = 0; k < n; ++k) {
    const double s_re = re[k] + f0, s_im = im[k];
    const double q = (s_re * i0_re_ + s_im * i0_im_) / i2, p = (s_im * i0_re_ - s_re * i0_im_) / i2;
    powers[k] = q * q + p * p;
  }
}

void FarField::coneOfPowers(double theta, const std::vector<double>& cosPhi,
                            const std::vector<double>& sinPhi, std::vector<double>& powers) const {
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

double FarField::power(const Direction& u) const {
  const double across = std::hypot(u.x, u.y);
  const double theta = std::atan2(across, u.z);
  const std::vector<double> cosPhi{across > 0 ? u.x / across : 1.0};
  const std::vector<double> sinPhi{across > 0 ? u.y / across : 0.0};
  std::vector<double> powers;
  coneOfPowers(theta, cosPhi, sinPhi, powers);
  return powers.front();
}

double FarField::gainDbiOf(double power) const {
  return 10 * std::log10(120 * power / std::fabs(input_resistance_));
}

double FarField::gainDbi(const Direction& u) const { return gainDbiOf(power(u)); }

}  // namespace yagi::tool
