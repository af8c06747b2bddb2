#include "calc/compute_patterns.h"

#include <cmath>
#include <vector>

#include "calc/analysis_constants.h"
#include "calc/element_range.h"
#include "calc/vector_math.h"

namespace yagi::calc {

namespace {

struct Complex {
  float re = 0, im = 0;
};

Complex divide(Complex a, Complex b) {
  const float mag = b.re * b.re + b.im * b.im;
  return {(a.re * b.re + a.im * b.im) / mag, (a.im * b.re - a.re * b.im) / mag};
}

// What the far-field factors need of an element: ke = k times half its length, and the
// sines and cosines of ke and ke / 2.
struct ElementShape {
  double ke = 0;
  double sinKe = 0, cosKe = 0, sinHalfKe = 0, cosHalfKe = 0;
};

ElementShape elementShape(float length) {
  const auto ke = static_cast<float>(length / 2 * kTwoPi);
  const float half = ke * 0.5f;
  return {ke, std::sin(static_cast<double>(ke)), std::cos(static_cast<double>(ke)),
          std::sin(static_cast<double>(half)), std::cos(static_cast<double>(half))};
}

// One polar angle: its cosine and sine (single) and the divisors of the factors. Inside the
// formulas double precision: near 60 degrees both the numerator and the denominator of the
// half-wave term vanish, and single-precision rounding there would leave little of their
// ratio.
struct PolarAngle {
  float ct = 0, st = 0;
  double invCtSt = 0, invQuadratic = 0, invCt = 0;
};

PolarAngle polarAngle(double cosTheta, double sinTheta) {
  PolarAngle a;
  a.ct = static_cast<float>(cosTheta);
  a.st = static_cast<float>(sinTheta);
  const double ct = a.ct, st = a.st;
  a.invCtSt = 1 / (ct * st);
  a.invQuadratic = 1 / (1 - 4 * ct * ct);
  a.invCt = 1 / ct;
  return a;
}

// Far-field factors of an element's cosine term (g2) and half-wave cosine term (g1).
struct ElementFactors {
  float g2 = 0, g1 = 0;
};

ElementFactors elementFactors(const ElementShape& s, const PolarAngle& a, double sinKc,
                              double cosKc) {
  const double ct = a.ct, st = a.st;
  ElementFactors f;
  f.g2 = static_cast<float>((s.sinKe * cosKc * ct - s.cosKe * sinKc) * a.invCtSt);
  f.g1 = static_cast<float>(((2 * cosKc * s.sinHalfKe - 4 * ct * sinKc * s.cosHalfKe) *
                                 a.invQuadratic -
                             sinKc * s.cosHalfKe * a.invCt) *
                            st);
  return f;
}

// Far field of the driven element's sine term per unit A.
float sineTermField(float kh2, float ct, float st) {
  const double kc = static_cast<double>(kh2) * ct;
  return static_cast<float>((std::cos(kc) - std::cos(static_cast<double>(kh2))) / st);
}

struct ElementTable {
  std::vector<Complex> b, d;  // coefficients relative to A
  std::vector<ElementShape> shape;
  std::vector<PhaseGeometry> phase;
};

ElementTable elementTable(const SharedBlock& rec, const ElementRange& r) {
  const Complex a{rec.drive_coef_re, rec.drive_coef_im};
  ElementTable t;
  for (int e = r.first; e <= r.last; ++e) {
    t.b.push_back(divide({rec.term2_re(e), rec.term2_im(e)}, a));
    t.d.push_back(divide({rec.term1_re(e), rec.term1_im(e)}, a));
    t.shape.push_back(elementShape(rec.length(e)));
    t.phase.push_back(phaseGeometry(rec, e));
  }
  return t;
}

// The pattern sums S of every angle, element by element in ascending order: S += P e^(j2pi x)
// with P = b G2 + d G1. factor(e, a) gives the factors, x(e, a) the phase position.
template <class Factors, class Position>
void sumElements(const ElementTable& t, int angles, Factors factor, Position x,
                 std::vector<Complex>& s) {
  const int n = static_cast<int>(t.b.size());
  std::vector<double> phase(static_cast<std::size_t>(angles)), sn(phase.size()), cs(phase.size());
  s.assign(phase.size(), Complex{});
  for (int e = 0; e < n; ++e) {
    for (int a = 0; a < angles; ++a) phase[static_cast<std::size_t>(a)] = kTwoPi * x(e, a);
    vec::sinCos(phase.data(), sn.data(), cs.data(), angles);
    const Complex b = t.b[static_cast<std::size_t>(e)], d = t.d[static_cast<std::size_t>(e)];
    for (int a = 0; a < angles; ++a) {
      const ElementFactors g = factor(e, a);
      const float pRe = b.re * g.g2 + d.re * g.g1;
      const float pIm = b.im * g.g2 + d.im * g.g1;
      const double c = cs[static_cast<std::size_t>(a)], si = sn[static_cast<std::size_t>(a)];
      Complex& sum = s[static_cast<std::size_t>(a)];
      sum.re = static_cast<float>(sum.re + c * pRe - si * pIm);
      sum.im = static_cast<float>((sum.im + c * pIm) + si * pRe);
    }
  }
}

// |S / I0|^2 with the sine-term field added to S.
float patternValue(Complex s, float f0, Complex i0) {
  s.re = f0 + s.re;
  const float mag = i0.re * i0.re + i0.im * i0.im;
  const float q = (s.re * i0.re + s.im * i0.im) / mag;
  const float p = (s.im * i0.re - s.re * i0.im) / mag;
  return q * q + p * p;
}

// Angles of indices 181 down to 1 (position a = 181 - idx): (idx - offset) degrees.
std::vector<double> angleRadians(float offset) {
  std::vector<double> angles;
  for (int idx = kPatternPoints; idx >= 1; --idx)
    angles.push_back((static_cast<float>(idx) - offset) * kPi / 180);
  return angles;
}

// Stores the values of positions a = 181 - idx and returns their maximum.
float storePattern(BoundedArray& pattern, const std::vector<float>& values) {
  float maximum = 0;
  for (int a = 0; a < kPatternPoints; ++a) {
    const float v = values[static_cast<std::size_t>(a)];
    pattern(kPatternPoints - a) = v;
    if (v > maximum) maximum = v;
  }
  return maximum;
}

}  // namespace

PhaseGeometry phaseGeometry(const SharedBlock& b, int e) {
  const std::string& type = b.reflector_type;
  const float ga = b.reflector_geom_a, gb = b.reflector_geom_b, gc = b.reflector_geom_c;
  PhaseGeometry p;
  p.negated = e > 2;
  if (e >= 2 || type == "S") {
    p.along = b.distance(2, e);
  } else if (type == "D") {
    p.along = gb;
    p.side = e == 0 ? -(ga / 2) : ga / 2;
  } else if (type == "T") {
    p.along = gb;
    p.side = e == -1 ? -ga : e == 0 ? ga : 0.0f;
  } else {  // "R"
    p.along = e == 1 ? gc : gb + gc;
    p.side = e == -1 ? -(ga / 2) : e == 0 ? ga / 2 : 0.0f;
  }
  return p;
}

void patternToDb(BoundedArray& pattern, float maximum) {
  for (int idx = 1; idx <= kPatternPoints; ++idx) {
    float v = pattern(idx);
    if (v == 0) v = kZeroPatternValue;
    const double ratio = static_cast<double>(std::fabs(v)) / maximum;
    const float db = static_cast<float>(10 * std::log(ratio) / std::log(10.0));
    pattern(idx) = db < kPatternFloorDb ? kPatternFloorDb : db;
  }
}

void ComputePatterns(SharedBlock& rec, AnalysisObserver& observer) {
  observer.onEvent(AnalysisEvent::kPatternsStarted);
  const ElementRange r = analysisElements(rec);
  rec.distance(1, 1) = 0;
  rec.distance(2, 2) = 0;  // the driven element is the origin of the phases
  const ElementTable t = elementTable(rec, r);
  const int n = r.count();
  constexpr int kAngles = kPatternPoints;

  const float h2 = rec.length(2) / 2;
  const auto kh2 = static_cast<float>(h2 * kTwoPi);
  const Complex b2 = t.b[static_cast<std::size_t>(2 - r.first)];
  const Complex d2 = t.d[static_cast<std::size_t>(2 - r.first)];
  const auto sinKh2 = static_cast<float>(std::sin(static_cast<double>(kh2)));
  const auto cosKh2 = static_cast<float>(std::cos(static_cast<double>(kh2)));
  const auto cosHalfKh2 = static_cast<float>(std::cos(static_cast<double>(kh2) / 2));
  const Complex i0{sinKh2 + (1 - cosKh2) * b2.re + (1 - cosHalfKh2) * d2.re,
                   (1 - cosKh2) * b2.im + (1 - cosHalfKh2) * d2.im};
  std::vector<Complex> s;
  std::vector<float> values(kAngles);

  // The plane of the elements and the boom (azimuth 0): the factors change with the angle.
  const std::vector<double> theta = angleRadians(kPlane1AngleOffset);
  std::vector<double> sinTheta(kAngles), cosTheta(kAngles);
  vec::sinCos(theta.data(), sinTheta.data(), cosTheta.data(), kAngles);
  std::vector<PolarAngle> polar;
  for (int a = 0; a < kAngles; ++a) polar.push_back(polarAngle(cosTheta[a], sinTheta[a]));
  std::vector<double> kc(static_cast<std::size_t>(n) * kAngles), sinKc(kc.size()), cosKc(kc.size());
  for (int e = 0; e < n; ++e)
    for (int a = 0; a < kAngles; ++a)
      kc[static_cast<std::size_t>(e * kAngles + a)] = t.shape[static_cast<std::size_t>(e)].ke * polar[static_cast<std::size_t>(a)].ct;
  vec::sinCos(kc.data(), sinKc.data(), cosKc.data(), static_cast<int>(kc.size()));
  sumElements(
      t, kAngles,
      [&](int e, int a) {
        const std::size_t k = static_cast<std::size_t>(e * kAngles + a);
        return elementFactors(t.shape[static_cast<std::size_t>(e)], polar[static_cast<std::size_t>(a)], sinKc[k], cosKc[k]);
      },
      [&](int e, int a) { return t.phase[static_cast<std::size_t>(e)].at(1.0f, 0.0f, polar[static_cast<std::size_t>(a)].st); }, s);
  for (int a = 0; a < kAngles; ++a) {
    const PolarAngle& p = polar[static_cast<std::size_t>(a)];
    values[static_cast<std::size_t>(a)] = patternValue(s[static_cast<std::size_t>(a)], sineTermField(kh2, p.ct, p.st), i0);
  }
  const float max1 = storePattern(rec.pattern_1, values);
  patternToDb(rec.pattern_1, max1);

  // Input impedance for a generator of 1 V, and the gain from the first plane's maximum.
  const Complex a{rec.drive_coef_re, rec.drive_coef_im};
  const float iRe = sinKh2 * a.re + (1 - cosKh2) * rec.term2_re(2) + (1 - cosHalfKh2) * rec.term1_re(2);
  const float iIm = sinKh2 * a.im + (1 - cosKh2) * rec.term2_im(2) + (1 - cosHalfKh2) * rec.term1_im(2);
  const float iMag = iRe * iRe + iIm * iIm;
  rec.input_resistance = iRe / iMag;
  rec.input_reactance = -iIm / iMag;
  rec.gain = static_cast<float>(
      10 * std::log((static_cast<double>(max1) / std::fabs(rec.input_resistance)) * kGainRadiationFactor) /
      std::log(10.0));
  rec.gain_copy = rec.gain;

  // The plane perpendicular to the elements (polar angle 90 degrees): the factors are
  // fixed, the azimuth runs from the boom round.
  const PolarAngle broadside = polarAngle(std::cos(kPlane2Theta), std::sin(kPlane2Theta));
  const double h2ct = static_cast<double>(h2) * broadside.ct;
  const float f0 = static_cast<float>((std::cos(h2ct * kTwoPi) - std::cos(h2 * kTwoPi)) / broadside.st);
  std::vector<ElementFactors> factors;
  for (int e = 0; e < n; ++e) {
    const double kc2 = t.shape[static_cast<std::size_t>(e)].ke * broadside.ct;
    factors.push_back(elementFactors(t.shape[static_cast<std::size_t>(e)], broadside, std::sin(kc2), std::cos(kc2)));
  }
  const std::vector<double> psi = angleRadians(kPlane2AngleOffset);
  std::vector<double> sinPsi(kAngles), cosPsi(kAngles);
  vec::sinCos(psi.data(), sinPsi.data(), cosPsi.data(), kAngles);
  std::vector<float> cp(kAngles), sp(kAngles);
  for (int k = 0; k < kAngles; ++k) {
    cp[static_cast<std::size_t>(k)] = static_cast<float>(cosPsi[static_cast<std::size_t>(k)]);
    sp[static_cast<std::size_t>(k)] = static_cast<float>(sinPsi[static_cast<std::size_t>(k)]);
  }
  sumElements(
      t, kAngles, [&](int e, int) { return factors[static_cast<std::size_t>(e)]; },
      [&](int e, int k) { return t.phase[static_cast<std::size_t>(e)].at(cp[static_cast<std::size_t>(k)], sp[static_cast<std::size_t>(k)], broadside.st); }, s);
  for (int k = 0; k < kAngles; ++k) values[static_cast<std::size_t>(k)] = patternValue(s[static_cast<std::size_t>(k)], f0, i0);
  const float max2 = storePattern(rec.pattern_2, values);
  patternToDb(rec.pattern_2, max2);
  observer.onEvent(AnalysisEvent::kPatternsFinished);
}

}  // namespace yagi::calc
