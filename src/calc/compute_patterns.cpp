#include "calc/compute_patterns.h"

#include <cmath>
#include <vector>

#include "calc/analysis_constants.h"
#include "calc/element_range.h"

namespace yagi::calc {

namespace {

struct Complex {
  float re = 0, im = 0;
};

Complex divide(Complex a, Complex b) {
  const float mag = b.re * b.re + b.im * b.im;
  return {(a.re * b.re + a.im * b.im) / mag, (a.im * b.re - a.re * b.im) / mag};
}

// Far-field factors of an element's two cosine terms at one polar angle.
struct ElementFactors {
  float g2 = 0;  // cosine term
  float g1 = 0;  // half-wave cosine term
};

// What the factors need of an element: ke = k times half its length, and its sines.
struct ElementShape {
  float ke = 0;
  double sinKe = 0, cosKe = 0, sinHalfKe = 0, cosHalfKe = 0;
};

ElementShape elementShape(float length) {
  ElementShape s;
  s.ke = static_cast<float>(length / 2 * kTwoPi);
  const float half = s.ke * 0.5f;
  s.sinKe = std::sin(static_cast<double>(s.ke));
  s.cosKe = std::cos(static_cast<double>(s.ke));
  s.sinHalfKe = std::sin(static_cast<double>(half));
  s.cosHalfKe = std::cos(static_cast<double>(half));
  return s;
}

// Inside the formulas double precision: near 60 degrees both the numerator and the
// denominator of the half-wave term vanish, and single-precision rounding there would
// leave little of their ratio.
ElementFactors elementFactors(const ElementShape& s, float cosTheta, float sinTheta) {
  const double ct = cosTheta, st = sinTheta;
  const double kc = s.ke * ct;
  const double sinKc = std::sin(kc), cosKc = std::cos(kc);
  ElementFactors f;
  f.g2 = static_cast<float>((s.sinKe * cosKc * ct - s.cosKe * sinKc) / (ct * st));
  f.g1 = static_cast<float>(((2 * cosKc * s.sinHalfKe - 4 * ct * sinKc * s.cosHalfKe) /
                                 (1 - 4 * ct * ct) -
                             sinKc * s.cosHalfKe / ct) *
                            st);
  return f;
}

// Far field of the driven element's sine term per unit A.
float sineTermField(float kh2, float ct, float st) {
  const double kc = static_cast<double>(kh2) * ct;
  return static_cast<float>((std::cos(kc) - std::cos(static_cast<double>(kh2))) / st);
}

// Coefficients of the elements relative to A, over the element range.
struct Normalised {
  int first = 0;
  std::vector<Complex> b, d;
  Complex of(const std::vector<Complex>& v, int e) const {
    return v[static_cast<std::size_t>(e - first)];
  }
};

Normalised normalisedCoefficients(const SharedBlock& rec, const ElementRange& r) {
  const Complex a{rec.drive_coef_re, rec.drive_coef_im};
  Normalised n;
  n.first = r.first;
  for (int e = r.first; e <= r.last; ++e) {
    n.b.push_back(divide({rec.term2_re(e), rec.term2_im(e)}, a));
    n.d.push_back(divide({rec.term1_re(e), rec.term1_im(e)}, a));
  }
  return n;
}

// One element's contribution added to the sum S of the pattern.
void addElement(Complex& s, Complex b, Complex d, ElementFactors g, float x) {
  const float pRe = b.re * g.g2 + d.re * g.g1;
  const float pIm = b.im * g.g2 + d.im * g.g1;
  const double phase = kTwoPi * x;
  const double c = std::cos(phase), sn = std::sin(phase);
  s.re = static_cast<float>(s.re + c * pRe - sn * pIm);
  s.im = static_cast<float>((s.im + c * pIm) + sn * pRe);
}

// |S / I0|^2 with the sine-term field added to S.
float patternValue(Complex s, float f0, Complex i0) {
  s.re = f0 + s.re;
  const float mag = i0.re * i0.re + i0.im * i0.im;
  const float q = (s.re * i0.re + s.im * i0.im) / mag;
  const float p = (s.im * i0.re - s.re * i0.im) / mag;
  return q * q + p * p;
}

double toRadians(float degrees) { return degrees * kPi / 180; }

}  // namespace

float phasePosition(const SharedBlock& b, int e, float cosPsi, float sinPsi, float sinTheta) {
  const std::string& type = b.reflector_type;
  const float ga = b.reflector_geom_a, gb = b.reflector_geom_b, gc = b.reflector_geom_c;
  float x;
  if (e >= 2 || type == "S") {
    x = cosPsi * b.distance(2, e) * sinTheta;
  } else if (type == "D") {
    const float side = sinPsi * ga / 2;
    x = cosPsi * gb * sinTheta + (e == 0 ? -side : side);
  } else if (type == "T") {
    x = cosPsi * gb * sinTheta;
    if (e == -1) x = cosPsi * gb * sinTheta - sinPsi * ga;
    if (e == 0) x = cosPsi * gb * sinTheta + sinPsi * ga;
  } else {  // "R"
    const float side = sinPsi * ga / 2;
    if (e == 1)
      x = cosPsi * gc * sinTheta;
    else
      x = (gb + gc) * cosPsi * sinTheta + (e == -1 ? -side : side);
  }
  return e > 2 ? -x : x;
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
  const Normalised coef = normalisedCoefficients(rec, r);
  std::vector<ElementShape> shapes;
  for (int e = r.first; e <= r.last; ++e) shapes.push_back(elementShape(rec.length(e)));
  auto shape = [&](int e) { return shapes[static_cast<std::size_t>(e - r.first)]; };

  const float h2 = rec.length(2) / 2;
  const float kh2 = static_cast<float>(h2 * kTwoPi);
  const Complex b2 = coef.of(coef.b, 2), d2 = coef.of(coef.d, 2);
  const auto sinKh2 = static_cast<float>(std::sin(static_cast<double>(kh2)));
  const auto cosKh2 = static_cast<float>(std::cos(static_cast<double>(kh2)));
  const auto cosHalfKh2 = static_cast<float>(std::cos(static_cast<double>(kh2) / 2));
  const Complex i0{sinKh2 + (1 - cosKh2) * b2.re + (1 - cosHalfKh2) * d2.re,
                   (1 - cosKh2) * b2.im + (1 - cosHalfKh2) * d2.im};

  // The plane of the elements and the boom (azimuth 0).
  float max1 = 0;
  rec.distance(1, 1) = 0;
  for (int idx = kPatternPoints; idx >= 1; --idx) {
    const double theta = toRadians(static_cast<float>(idx) - kPlane1AngleOffset);
    const float ct = static_cast<float>(std::cos(theta)), st = static_cast<float>(std::sin(theta));
    const float f0 = sineTermField(kh2, ct, st);
    Complex s;
    for (int e = r.first; e <= r.last; ++e) {
      rec.distance(2, 2) = 0;
      const float x = phasePosition(rec, e, 1.0f, 0.0f, st);
      addElement(s, coef.of(coef.b, e), coef.of(coef.d, e), elementFactors(shape(e), ct, st), x);
    }
    const float value = patternValue(s, f0, i0);
    rec.pattern_1(idx) = value;
    if (value > max1) max1 = value;
  }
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

  // The plane perpendicular to the elements (polar angle 90 degrees), azimuth from the boom.
  float max2 = 0;
  rec.distance(1, 1) = 0;
  const float ct = static_cast<float>(std::cos(kPlane2Theta));
  const float st = static_cast<float>(std::sin(kPlane2Theta));
  const double h2ct = static_cast<double>(h2) * ct;
  const float f0 = static_cast<float>((std::cos(h2ct * kTwoPi) - std::cos(h2 * kTwoPi)) / st);
  std::vector<ElementFactors> factors;
  for (int e = r.first; e <= r.last; ++e) factors.push_back(elementFactors(shape(e), ct, st));
  for (int idx = kPatternPoints; idx >= 1; --idx) {
    const double psi = toRadians(static_cast<float>(idx) - kPlane2AngleOffset);
    const float cp = static_cast<float>(std::cos(psi)), sp = static_cast<float>(std::sin(psi));
    Complex s;
    for (int e = r.first; e <= r.last; ++e) {
      rec.distance(2, 2) = 0;
      const float x = phasePosition(rec, e, cp, sp, st);
      addElement(s, coef.of(coef.b, e), coef.of(coef.d, e),
                 factors[static_cast<std::size_t>(e - r.first)], x);
    }
    const float value = patternValue(s, f0, i0);
    rec.pattern_2(idx) = value;
    if (value > max2) max2 = value;
  }
  patternToDb(rec.pattern_2, max2);
  observer.onEvent(AnalysisEvent::kPatternsFinished);
}

}  // namespace yagi::calc
