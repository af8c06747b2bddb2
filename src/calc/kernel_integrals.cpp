#include "calc/kernel_integrals.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "calc/analysis_constants.h"
#include "calc/kernel_integrand.h"
#include "calc/quadrature.h"
#include "calc/sub_intervals.h"
#include "calc/trig_batch.h"

namespace yagi::calc {

namespace {

constexpr int kGaussPoints = 2 * kGaussPairs;
constexpr int kMaxGaussSamples = kMaxSubIntervals * kGaussPoints;
constexpr int kMaxTerms = 3;

// Sample points along a source element and its current-term values there.
struct Samples {
  std::vector<double> z;
  std::vector<float> term[kMaxTerms];  // term m at index m - 1

  void computeTerms(int terms, double hi) {
    for (int m = 1; m <= terms; ++m) {
      term[m - 1].resize(z.size());
      for (std::size_t k = 0; k < z.size(); ++k) term[m - 1][k] = currentTerm(m, z[k], hi);
    }
  }
};

// Gauss samples of c sub-intervals: sub-interval by sub-interval, in each the node pairs
// outermost first, the point above the centre before the one below.
struct GaussSampling {
  Samples samples;
  std::vector<double> width;  // xr of each sub-interval
};

struct SourceElement {
  float length = 0;
  double half = 0;
  int terms = 2;
  Samples simpson;
  float simpsonStep = 0;
  std::array<GaussSampling, kMaxSubIntervals + 1> gauss;  // by sub-interval count, built on use

  const GaussSampling& gaussFor(int c) {
    GaussSampling& g = gauss[static_cast<std::size_t>(c)];
    if (!g.width.empty()) return g;
    const float step = length / static_cast<float>(c);
    float covered = 0;
    for (int sub = 1; sub <= c; ++sub) {
      covered += step;
      const double lo = (covered - step) - length / 2;
      const double hi = covered - length / 2;
      const double xm = (lo + hi) * 0.5;
      const double xr = hi - lo;
      for (int k = 0; k < kGaussPairs; ++k) {
        g.samples.z.push_back(xm + xr * kGaussNode[k]);
        g.samples.z.push_back(xm - xr * kGaussNode[k]);
      }
      g.width.push_back(xr);
    }
    g.samples.computeTerms(terms, half);
    return g;
  }
};

SourceElement sourceElement(const SharedBlock& b, int i) {
  SourceElement s;
  s.length = b.length(i);
  s.half = b.half_length(i);
  s.terms = i == 2 ? 3 : 2;
  const SimpsonSamples x = simpsonSamplesOver(s.length);
  s.simpson.z.assign(x.x, x.x + kSimpsonPoints);
  s.simpsonStep = x.step;
  s.simpson.computeTerms(s.terms, s.half);
  return s;
}

// Distances from the samples to the end and the two matching points of the field element,
// and the wave numbers of the three, in the precisions of the direct evaluation.
struct Distances {
  double re[kMaxGaussSamples];
  float r0[kMaxGaussSamples], r1[kMaxGaussSamples];
  float kr[3][kMaxGaussSamples];  // end, point 0, point 1
};

void distancesAt(const PairGeometry& g, const double* z, int n, Distances& d) {
  const double z1 = g.hj * 0.5;
  for (int k = 0; k < n; ++k) {
    const double toEnd = g.hj - z[k];
    d.re[k] = std::sqrt(toEnd * toEnd + g.b2);
    d.kr[0][k] = static_cast<float>(d.re[k] * kTwoPi);
    d.r0[k] = static_cast<float>(std::sqrt(z[k] * z[k] + g.b2));
    d.kr[1][k] = static_cast<float>(d.r0[k] * kTwoPi);
    const double toPoint = z1 - z[k];
    d.r1[k] = static_cast<float>(std::sqrt(toPoint * toPoint + g.b2));
    d.kr[2][k] = static_cast<float>(d.r1[k] * kTwoPi);
  }
}

// Kernel values of one part at n samples: the difference kernel at both points and the
// end-point kernel. trig holds cos (real part) or sin (imaginary part) of the three kR.
struct KernelValues {
  float diff0[kMaxGaussSamples], diffh[kMaxGaussSamples], end[kMaxGaussSamples];
};

void realKernels(const Distances& d, const double (&trig)[3][kMaxGaussSamples], int n,
                 KernelValues& out) {
  for (int k = 0; k < n; ++k) {
    const float end = static_cast<float>(trig[0][k] / d.re[k]);
    out.end[k] = end;
    out.diff0[k] = static_cast<float>(trig[1][k] / d.r0[k] - end);
    out.diffh[k] = static_cast<float>(trig[2][k] / d.r1[k] - end);
  }
}

void imaginaryKernels(const Distances& d, const double (&trig)[3][kMaxGaussSamples], int n,
                      KernelValues& out) {
  for (int k = 0; k < n; ++k) {
    const float end = static_cast<float>(trig[0][k] / d.re[k]);
    out.end[k] = -end;
    out.diff0[k] = static_cast<float>(-trig[1][k] / d.r0[k] + end);
    out.diffh[k] = static_cast<float>(-trig[2][k] / d.r1[k] + end);
  }
}

// Sum over the sub-intervals of the Gauss rule applied to kernel times term.
float gaussIntegral(const float* kernel, const float* term, const GaussSampling& g) {
  float total = 0;
  for (std::size_t sub = 0; sub < g.width.size(); ++sub) {
    const float* kv = kernel + sub * kGaussPoints;
    const float* tv = term + sub * kGaussPoints;
    double sum = 0;
    for (int k = 0; k < kGaussPairs; ++k) {
      const double plus = static_cast<double>(kv[2 * k]) * tv[2 * k];
      const double minus = static_cast<double>(kv[2 * k + 1]) * tv[2 * k + 1];
      sum += (plus + minus) * kGaussWeight[k];
    }
    total += static_cast<float>(sum * g.width[sub]);
  }
  return total;
}

float simpsonIntegral(const float* kernel, const float* term, float step) {
  double values[kSimpsonPoints];
  for (int k = 0; k < kSimpsonPoints; ++k) values[k] = static_cast<double>(kernel[k]) * term[k];
  return simpsonRule(values, step);
}

// Everything one pair needs while it is being integrated.
struct PairScratch {
  Distances distances;
  double trig[3][kMaxGaussSamples];
  double trig2[3][kMaxGaussSamples];
  KernelValues real, imaginary;
};

void kernelsAt(const PairGeometry& g, const Samples& samples, bool wantReal, bool wantImaginary,
               PairScratch& s) {
  const int n = static_cast<int>(samples.z.size());
  distancesAt(g, samples.z.data(), n, s.distances);
  for (int r = 0; r < 3; ++r) {
    if (wantReal && wantImaginary)
      sinCosOfSingles(s.distances.kr[r], s.trig2[r], s.trig[r], n);
    else if (wantReal)
      cosOfSingles(s.distances.kr[r], s.trig[r], n);
    else
      sinOfSingles(s.distances.kr[r], s.trig2[r], n);
  }
  if (wantReal) realKernels(s.distances, s.trig, n, s.real);
  if (wantImaginary) imaginaryKernels(s.distances, s.trig2, n, s.imaginary);
}

void integratePair(SharedBlock& b, AnalysisWork& w, std::vector<SourceElement>& sources,
                   int first, int j, int i, PairScratch& s) {
  SourceElement& src = sources[static_cast<std::size_t>(i - first)];
  const float d = b.distance(j, i);
  const float b2 = d * d;
  const PairGeometry g{b2, b.half_length(j), src.half};
  const int c = subIntervalCount(d);
  b.calc_b2 = b2;

  struct Integrals {
    float diff0[kMaxTerms], diffh[kMaxTerms], end[kMaxTerms];
  } re{}, im{};

  if (c == 1) {
    kernelsAt(g, src.simpson, true, true, s);
  } else {
    const GaussSampling& gauss = src.gaussFor(c);
    kernelsAt(g, gauss.samples, true, false, s);
    for (int m = 0; m < src.terms; ++m) {
      const float* t = gauss.samples.term[m].data();
      re.diff0[m] = gaussIntegral(s.real.diff0, t, gauss);
      re.diffh[m] = gaussIntegral(s.real.diffh, t, gauss);
      re.end[m] = gaussIntegral(s.real.end, t, gauss);
    }
    kernelsAt(g, src.simpson, false, true, s);
  }
  for (int m = 0; m < src.terms; ++m) {
    const float* t = src.simpson.term[m].data();
    if (c == 1) {
      re.diff0[m] = simpsonIntegral(s.real.diff0, t, src.simpsonStep);
      re.diffh[m] = simpsonIntegral(s.real.diffh, t, src.simpsonStep);
      re.end[m] = simpsonIntegral(s.real.end, t, src.simpsonStep);
    }
    im.diff0[m] = simpsonIntegral(s.imaginary.diff0, t, src.simpsonStep);
    im.diffh[m] = simpsonIntegral(s.imaginary.diffh, t, src.simpsonStep);
    im.end[m] = simpsonIntegral(s.imaginary.end, t, src.simpsonStep);
  }
  for (int m = 0; m < src.terms; ++m) {
    w.diff0_re(j, i, m + 1) = re.diff0[m];
    w.diffh_re(j, i, m + 1) = re.diffh[m];
    b.endpoint_re(j, i, m + 1) = re.end[m];
    w.diff0_im(j, i, m + 1) = im.diff0[m];
    w.diffh_im(j, i, m + 1) = im.diffh[m];
    b.endpoint_im(j, i, m + 1) = im.end[m];
  }
}

}  // namespace

void KernelIntegrals(SharedBlock& record, AnalysisWork& work) {
  const ElementRange r = analysisElements(record);
  std::vector<SourceElement> sources;
  for (int i = r.first; i <= r.last; ++i) sources.push_back(sourceElement(record, i));
  auto scratch = std::make_unique<PairScratch>();
  for (int j = r.first; j <= r.last; ++j) {
    for (int i = r.first; i <= r.last; ++i)
      integratePair(record, work, sources, r.first, j, i, *scratch);
  }
  record.calc_field = static_cast<int16_t>(r.last);
  record.calc_source = static_cast<int16_t>(r.last);
}

}  // namespace yagi::calc
