#include "calc/vector_math.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/analysis_constants.h"
#include "calc/quadrature.h"
#include "calc/vector_math_avx2.h"
#include "calc/vector_math_avx512.h"

namespace yagi::calc::vec {

namespace {

// One set of vector versions; each does what it can of a row and returns how many it did.
#define YAGI_LOOP_FIELD(name, parameters) decltype(&avx2::name) name;
struct VectorLoops {
  YAGI_VECTOR_LOOPS(YAGI_LOOP_FIELD)
};
#undef YAGI_LOOP_FIELD

#define YAGI_AVX2_LOOP(name, parameters) avx2::name,
#define YAGI_AVX512_LOOP(name, parameters) avx512::name,
constexpr VectorLoops kAvx2Loops{YAGI_VECTOR_LOOPS(YAGI_AVX2_LOOP)};
constexpr VectorLoops kAvx512Loops{YAGI_VECTOR_LOOPS(YAGI_AVX512_LOOP)};
#undef YAGI_AVX2_LOOP
#undef YAGI_AVX512_LOOP

VectorPath bestSupported() {
  if (avx512::supported()) return VectorPath::kAvx512;
  if (avx2::supported()) return VectorPath::kAvx2;
  return VectorPath::kPlain;
}

const VectorLoops* loopsOf(VectorPath path) {
  return path == VectorPath::kAvx512 ? &kAvx512Loops
         : path == VectorPath::kAvx2 ? &kAvx2Loops
                                     : nullptr;
}

const VectorPath kBestPath = bestSupported();
VectorPath gPath = kBestPath;
// The versions of gPath, none for the plain loops: each loop costs one load and branch.
const VectorLoops* gLoops = loopsOf(kBestPath);

}  // namespace

VectorPath vectorPath() {
  return gPath;
}

VectorPath setVectorPath(VectorPath path) {
  const VectorPath previous = gPath;
  gPath = std::min(path, kBestPath);
  gLoops = loopsOf(gPath);
  return previous;
}

std::vector<VectorPath> availableVectorPaths() {
  std::vector<VectorPath> paths;
  for (VectorPath p : {VectorPath::kPlain, VectorPath::kAvx2, VectorPath::kAvx512})
    if (p <= kBestPath) paths.push_back(p);
  return paths;
}

const char* vectorPathName(VectorPath path) {
  switch (path) {
    case VectorPath::kPlain: return "plain";
    case VectorPath::kAvx2: return "avx2";
    case VectorPath::kAvx512: return "avx512";
  }
  return "?";
}

bool vectorised() {
  return gPath != VectorPath::kPlain;
}

bool setVectorised(bool on) {
  return setVectorPath(on ? kBestPath : VectorPath::kPlain) != VectorPath::kPlain;
}

void sinCos(const double* x, double* s, double* c, int n) {
  int k = gLoops ? gLoops->sinCos(x, s, c, n) : 0;
  for (; k < n; ++k) {
    if (s) s[k] = std::sin(x[k]);
    if (c) c[k] = std::cos(x[k]);
  }
}

void cosines(const double* x, double* c, int n) {
  sinCos(x, nullptr, c, n);
}
void sines(const double* x, double* s, int n) {
  sinCos(x, s, nullptr, n);
}

namespace {

// One row of quotients, the squared distance of column k at b2[k * b2Step].
void quotientRow(const double* z, int columns, const double* b2, int b2Step, double p,
                 bool roundDistance, double* qc, double* qs) {
  int k = gLoops ? gLoops->waveQuotientsRow(z, columns, b2, b2Step, p, roundDistance, qc, qs) : 0;
  for (; k < columns; ++k) {
    const double o = p - z[k];
    double r = std::sqrt(o * o + b2[k * b2Step]);
    if (roundDistance) r = static_cast<float>(r);
    const double kr = static_cast<float>(r * kTwoPi);
    if (qs) {
      const double inverse = 1 / r;
      qc[k] = std::cos(kr) * inverse;
      qs[k] = std::sin(kr) * inverse;
    } else {
      qc[k] = std::cos(kr) / r;
    }
  }
}

}  // namespace

void waveQuotients(const double* z, int rows, int columns, const double* b2, double p,
                   bool roundDistance, double* qc, double* qs) {
  for (int row = 0; row < rows; ++row) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(row) * columns;
    quotientRow(z + at, columns, b2, 1, p, roundDistance, qc + at, qs ? qs + at : nullptr);
  }
}

void waveCosineQuotients(const double* z, int n, double b2, double p, bool roundDistance,
                         double* qc) {
  quotientRow(z, n, &b2, 0, p, roundDistance, qc, nullptr);
}

void roundToSingle(const double* a, double* out, int n) {
  int k = gLoops ? gLoops->roundToSingle(a, out, n) : 0;
  for (; k < n; ++k) out[k] = static_cast<float>(a[k]);
}

void roundDifferencesToSingle(const double* a, const double* b, double* out, int n) {
  int k = gLoops ? gLoops->roundDifferencesToSingle(a, b, out, n) : 0;
  for (; k < n; ++k) out[k] = static_cast<float>(a[k] - b[k]);
}

double dot(const double* a, const double* b, int n) {
  double sum = 0;
  int k = gLoops ? gLoops->dot(a, b, n, sum) : 0;
  for (; k < n; ++k) sum += a[k] * b[k];
  return sum;
}

void segmentDots(const double* a, const double* b, int segments, int length, double* out) {
  int s = gLoops ? gLoops->segmentDots(a, b, segments, length, out) : 0;
  for (; s < segments; ++s) out[s] = dot(a + s * length, b + s * length, length);
}

namespace {

// Simpson's rule for lane l of sample-major integrands kernel * term.
float simpsonLane(const double* kernel, const double* term, int lanes, int l, float step) {
  double values[kSimpsonPoints];
  for (int k = 0; k < kSimpsonPoints; ++k) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(k) * lanes + l;
    values[k] = kernel[at] * term[at];
  }
  return simpsonRule(values, step);
}

}  // namespace

void simpsonRulesTwoTerms(const double* kernel, const double* term1, const double* term2, int lanes,
                          const float* step, float* out1, float* out2) {
  int l = gLoops ? gLoops->simpsonRulesTwoTerms(kernel, term1, term2, lanes, step, out1, out2) : 0;
  for (; l < lanes; ++l) {
    out1[l] = simpsonLane(kernel, term1, lanes, l, step[l]);
    out2[l] = simpsonLane(kernel, term2, lanes, l, step[l]);
  }
}

namespace {
constexpr int kGaussSamples = 32;
}  // namespace

void weightedCosineTerms(const double* sine, const double* cosine, double halfWaveAtEnd,
                         double cosineAtEnd, const GaussWeights& w, double* halfWave,
                         double* cosineTerm) {
  int s = gLoops ? gLoops->weightedCosineTerms(sine, cosine, halfWaveAtEnd, cosineAtEnd, w,
                                               halfWave, cosineTerm)
                 : 0;
  for (; s < w.intervals; ++s)
    for (int t = 0; t < kGaussSamples; ++t) {
      const int k = s * kGaussSamples + t;
      const float h = static_cast<float>(cosine[k] - halfWaveAtEnd);
      const float c = static_cast<float>((1 - 2 * sine[k] * sine[k]) - cosineAtEnd);
      halfWave[k] = h * w.weight[t] * w.width[s];
      cosineTerm[k] = c * w.weight[t] * w.width[s];
    }
}

void weightedSineTerm(const double* sine, const GaussWeights& w, double* sineTerm) {
  int s = gLoops ? gLoops->weightedSineTerm(sine, w, sineTerm) : 0;
  for (; s < w.intervals; ++s)
    for (int t = 0; t < kGaussSamples; ++t) {
      const int k = s * kGaussSamples + t;
      sineTerm[k] = static_cast<float>(sine[k]) * w.weight[t] * w.width[s];
    }
}

void cosineTermCoefficients(const MatchingColumns& t, const CosineTermIntegrals& in,
                            const CosineTermCoefficients& out, int n) {
  int j = gLoops ? gLoops->cosineTermCoefficients(t, in, out, n) : 0;
  for (; j < n; ++j) {
    const float u2 = static_cast<float>((in.p0c[j] * t.e[j] - in.p1c[j] * t.f[j]) * t.invDet[j]);
    const float u1 = static_cast<float>((in.p0h[j] * t.e[j] - in.p1h[j] * t.f[j]) * t.invDet[j]);
    out.u2[j] = u2;
    out.coef1[j] = static_cast<float>((in.p1c[j] * t.g[j] - in.p0c[j] * t.q[j]) * t.invDet[j]);
    out.u1[j] = u1;
    out.coef2[j] = static_cast<float>((in.p1h[j] * t.g[j] - in.p0h[j] * t.q[j]) * t.invDet[j]);
    out.coef3[j] = static_cast<float>(in.endC[j] - u2 * t.c1[j]);
    out.coef4[j] = static_cast<float>(in.endH[j] - u1 * t.c1[j]);
  }
}

void elementFactors(const ElementSines& e, const PolarAngles& a, const double* sinKc,
                    const double* cosKc, int n, float* g2, float* g1) {
  int k = gLoops ? gLoops->elementFactors(e, a, sinKc, cosKc, n, g2, g1) : 0;
  for (; k < n; ++k) {
    const double ct = a.ct[k];
    g2[k] = static_cast<float>((e.sinKe * cosKc[k] * ct - e.cosKe * sinKc[k]) * a.invCtSt[k]);
    g1[k] = static_cast<float>(
        ((2 * cosKc[k] * e.sinHalf - 4 * ct * sinKc[k] * e.cosHalf) * a.invQuadratic[k] -
         sinKc[k] * e.cosHalf * a.invCt[k]) *
        a.st[k]);
  }
}

void addElementField(float bRe, float bIm, float dRe, float dIm, const float* g2, const float* g1,
                     const double* sinPhase, const double* cosPhase, float* sRe, float* sIm,
                     int n) {
  int k = gLoops
              ? gLoops->addElementField(bRe, bIm, dRe, dIm, g2, g1, sinPhase, cosPhase, sRe, sIm, n)
              : 0;
  for (; k < n; ++k) {
    const float pRe = bRe * g2[k] + dRe * g1[k];
    const float pIm = bIm * g2[k] + dIm * g1[k];
    const double c = cosPhase[k], s = sinPhase[k];
    sRe[k] = static_cast<float>(sRe[k] + c * pRe - s * pIm);
    sIm[k] = static_cast<float>((sIm[k] + c * pIm) + s * pRe);
  }
}

void subtractMultiples(float* re, float* im, std::ptrdiff_t stride, int rows, const float* mRe,
                       const float* mIm, const float* kRe, const float* kIm, int n) {
  const int done = gLoops ? gLoops->subtractMultiples(re, im, stride, rows, mRe, mIm, kRe, kIm, n)
                          : 0;
  for (int r = 0; r < rows; ++r) {
    float* rowRe = re + r * stride;
    float* rowIm = im + r * stride;
    for (int k = done; k < n; ++k) {
      const float pRe = mRe[r] * kRe[k] - mIm[r] * kIm[k];
      const float pIm = mRe[r] * kIm[k] + mIm[r] * kRe[k];
      rowRe[k] = rowRe[k] - pRe;
      rowIm[k] = rowIm[k] - pIm;
    }
  }
}

}  // namespace yagi::calc::vec
