#include "calc/kernel_integrals.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <memory>
#include <vector>

#include "calc/analysis_constants.h"
#include "calc/block_view.h"
#include "calc/quadrature.h"
#include "calc/sub_intervals.h"
#include "calc/vector_math.h"

namespace yagi::calc {

namespace {

constexpr int kGaussPoints = 2 * kGaussPairs;
constexpr int kMaxTerms = 3;
constexpr int kNine = kSimpsonPoints;
// The Simpson samples are symmetric about the element's centre (x8-k = -xk exactly), so
// their distances to the field element's centre are needed for the first 5 only.
constexpr int kCentreSamples = 5;

int mirror(int k) { return std::min(k, kNine - 1 - k); }

// Source elements side by side are padded to whole vectors (4 doubles) with copies of the
// first one, whose results are not used.
int paddedCount(std::size_t n) { return static_cast<int>((n + 3) / 4 * 4); }

// Scratch that is written in full before it is read: no zero-filling.
template <class T>
std::unique_ptr<T[]> scratch(std::size_t n) {
  return std::make_unique_for_overwrite<T[]>(n);
}

// c Gauss sub-intervals of a source element: the samples sub-interval by sub-interval, in
// each the node pairs outermost first (the point above the centre, then the one below),
// and each current term times its Gauss weight and the sub-interval width.
struct GaussSampling {
  int samples = 0;
  std::unique_ptr<double[]> z;
  std::unique_ptr<double[]> weightedTerm[kMaxTerms];
};

// The current terms at n samples z into out[m - 1][k]: cos(pi z) and cos(2 pi z) =
// 1 - 2 sin^2(pi z) from one sine-cosine pass (2 pi z is exactly twice pi z), the sine term
// only for the driven element.
void termValues(const double* z, int n, double hi, int terms, float* const* out) {
  const auto size = static_cast<std::size_t>(n);
  const auto arg = scratch<double>(size), sine = scratch<double>(size),
             cosine = scratch<double>(size);
  for (int k = 0; k < n; ++k) arg[k] = kPi * z[k];
  vec::sinCos(arg.get(), sine.get(), cosine.get(), n);
  const double halfWaveAtEnd = std::cos(kPi * hi), cosineAtEnd = std::cos(kTwoPi * hi);
  for (int k = 0; k < n; ++k) {
    out[0][k] = static_cast<float>(cosine[k] - halfWaveAtEnd);
    out[1][k] = static_cast<float>((1 - 2 * sine[k] * sine[k]) - cosineAtEnd);
  }
  if (terms < 3) return;
  for (int k = 0; k < n; ++k) arg[k] = kTwoPi * (hi - std::fabs(z[k]));
  vec::sines(arg.get(), sine.get(), n);
  for (int k = 0; k < n; ++k) out[2][k] = static_cast<float>(sine[k]);
}

struct SourceElement {
  float length = 0;
  double half = 0;
  int terms = 2;
  double z[kNine];
  float step = 0;
  float term[kMaxTerms][kNine];
  std::vector<std::pair<int, GaussSampling>> gauss;  // by sub-interval count, built on use

  SourceElement(const SharedBlock& b, int i)
      : length(b.length(i)), half(b.half_length(i)), terms(i == 2 ? 3 : 2) {
    const SimpsonSamples x = simpsonSamplesOver(length);
    std::copy(x.x, x.x + kNine, z);
    step = x.step;
    float* const out[kMaxTerms] = {term[0], term[1], term[2]};
    termValues(z, kNine, half, terms, out);
  }

  const GaussSampling& gaussFor(int c) {
    for (const auto& [count, sampling] : gauss)
      if (count == c) return sampling;
    GaussSampling& g = gauss.emplace_back(c, GaussSampling{}).second;
    g.samples = c * kGaussPoints;
    const auto n = static_cast<std::size_t>(g.samples);
    g.z = scratch<double>(n);
    double width[kMaxSubIntervals];
    const float w = length / static_cast<float>(c);
    float covered = 0;
    for (int sub = 0; sub < c; ++sub) {
      covered += w;
      const double lo = (covered - w) - length / 2;
      const double hi = covered - length / 2;
      const double xm = (lo + hi) * 0.5;
      const double xr = hi - lo;
      double* zs = g.z.get() + sub * kGaussPoints;
      for (int k = 0; k < kGaussPairs; ++k) {
        zs[2 * k] = xm + xr * kGaussNode[k];
        zs[2 * k + 1] = xm - xr * kGaussNode[k];
      }
      width[sub] = xr;
    }
    const auto values = scratch<float>(n * kMaxTerms);
    float* const out[kMaxTerms] = {values.get(), values.get() + n, values.get() + 2 * n};
    termValues(g.z.get(), g.samples, half, terms, out);
    for (int m = 0; m < terms; ++m) {
      g.weightedTerm[m] = scratch<double>(n);
      for (int sub = 0; sub < c; ++sub)
        for (int t = 0; t < kGaussPoints; ++t) {
          const int at = sub * kGaussPoints + t;
          g.weightedTerm[m][at] = out[m][at] * kGaussWeight[t / 2] * width[sub];
        }
    }
    return g;
  }
};

// Kernel values of one part at samples: the end-point kernel and the difference kernels
// at both matching points. The imaginary parts are kept with the opposite sign (sin over
// R minus the end value); their integrals are negated at the end, which rounding leaves
// exact.
struct KernelValues {
  std::vector<float> end, diff0, diffh;
  explicit KernelValues(std::size_t n = 0) : end(n), diff0(n), diffh(n) {}
  const std::vector<float>& of(int kernel) const {
    return kernel == 0 ? diff0 : kernel == 1 ? diffh : end;
  }
};

// The Simpson samples of every source element seen from one field element, in one batch.
// Sample-major: entry k * n + i is sample k of source element i, so that each pass runs
// over the source elements side by side.
class SimpsonBatch {
 public:
  explicit SimpsonBatch(const std::vector<SourceElement>& src)
      : n_(paddedCount(src.size())),
        z_(static_cast<std::size_t>(kNine * n_)),
        b2_(static_cast<std::size_t>(n_)),
        re_(z_.size()),
        im_(z_.size()) {
    const int real = static_cast<int>(src.size());
    for (int k = 0; k < kNine; ++k)
      for (int i = 0; i < n_; ++i) z_[k * n_ + i] = src[i < real ? i : 0].z[k];
    for (std::vector<double>* q : {&qc_, &qs_}) q->resize(static_cast<std::size_t>(kRows * n_));
  }

  // b2: squared distance of the field element to each source element.
  void evaluate(const std::vector<float>& b2, double hj) {
    std::copy(b2.begin(), b2.end(), b2_.begin());
    std::fill(b2_.begin() + static_cast<std::ptrdiff_t>(b2.size()), b2_.end(), b2[0]);
    vec::waveQuotients(z_.data(), kNine, n_, b2_.data(), hj, false, row(qc_, kEnds),
                       row(qs_, kEnds));
    vec::waveQuotients(z_.data(), kNine, n_, b2_.data(), hj * 0.5, true, row(qc_, kUpper),
                       row(qs_, kUpper));
    vec::waveQuotients(z_.data(), kCentreSamples, n_, b2_.data(), 0.0, true, row(qc_, kCentre),
                       row(qs_, kCentre));
    kernels(qc_, re_);
    kernels(qs_, im_);
  }
  const KernelValues& real() const { return re_; }
  const KernelValues& imaginary() const { return im_; }

 private:
  // Rows of the quotients: 9 to the end, 9 to the upper matching point, 5 to the centre.
  static constexpr int kEnds = 0, kUpper = kNine, kCentre = 2 * kNine;
  static constexpr int kRows = 2 * kNine + kCentreSamples;
  double* row(std::vector<double>& q, int r) { return q.data() + r * n_; }

  void kernels(std::vector<double>& q, KernelValues& out) {
    const int all = kNine * n_;
    vec::toSingle(row(q, kEnds), out.end.data(), all);
    vec::differencesToSingle(row(q, kUpper), out.end.data(), out.diffh.data(), all);
    for (int k = 0; k < kNine; ++k)
      vec::differencesToSingle(row(q, kCentre + mirror(k)), out.end.data() + k * n_,
                               out.diff0.data() + k * n_, n_);
  }

  int n_;
  std::vector<double> z_, b2_, qc_, qs_;
  KernelValues re_, im_;
};

// The Simpson integrals of one field element against every source element, for one
// kernel and one current term at a time: the source elements side by side.
class SimpsonIntegrals {
 public:
  explicit SimpsonIntegrals(const std::vector<SourceElement>& src)
      : n_(paddedCount(src.size())) {
    for (std::vector<float>& o : out_) o.resize(static_cast<std::size_t>(n_));
    const int real = static_cast<int>(src.size());
    for (int m = 0; m < kMaxTerms; ++m) {
      term_[m].assign(static_cast<std::size_t>(kNine * n_), 0.0f);
      for (int k = 0; k < kNine; ++k)
        for (int i = 0; i < real; ++i)
          if (m < src[i].terms) term_[m][k * n_ + i] = src[i].term[m][k];
    }
    step_.assign(static_cast<std::size_t>(n_), src[0].step);
    for (int i = 0; i < real; ++i) step_[i] = src[i].step;
  }

  // Integrals over each source element i of kernel times the half-wave cosine term (in
  // [0][i]) and the cosine term (in [1][i]).
  const std::vector<float>* integrate(const std::vector<float>& kernel) {
    vec::simpsonRulesTwoTerms(kernel.data(), term_[0].data(), term_[1].data(), n_, step_.data(),
                       out_[0].data(), out_[1].data());
    return out_;
  }

  // The same for source element i alone.
  float integrateOne(const std::vector<float>& kernel, int m, int i) const {
    double values[kNine];
    for (int k = 0; k < kNine; ++k)
      values[k] = static_cast<double>(kernel[k * n_ + i]) * term_[m][k * n_ + i];
    return simpsonRule(values, step_[i]);
  }

 private:
  int n_;
  std::vector<float> term_[kMaxTerms], step_, out_[2];
};

// Real parts of a near pair at its Gauss samples.
class GaussPair {
 public:
  void evaluate(const GaussSampling& g, float b2, double hj) {
    const auto n = static_cast<std::size_t>(g.samples);
    if (b2_.size() < n) {
      b2_.resize(n);
      for (std::vector<double>* q : {&qEnd_, &q0_, &q1_}) q->resize(n);
      k_ = KernelValues(n);
    }
    std::fill_n(b2_.begin(), n, static_cast<double>(b2));
    const int columns = g.samples;
    vec::waveQuotients(g.z.get(), 1, columns, b2_.data(), hj, false, qEnd_.data(), nullptr);
    vec::waveQuotients(g.z.get(), 1, columns, b2_.data(), 0.0, true, q0_.data(), nullptr);
    vec::waveQuotients(g.z.get(), 1, columns, b2_.data(), hj * 0.5, true, q1_.data(), nullptr);
    vec::toSingle(qEnd_.data(), k_.end.data(), columns);
    vec::differencesToSingle(q0_.data(), k_.end.data(), k_.diff0.data(), columns);
    vec::differencesToSingle(q1_.data(), k_.end.data(), k_.diffh.data(), columns);
  }
  const KernelValues& real() const { return k_; }

 private:
  std::vector<double> b2_, qEnd_, q0_, q1_;
  KernelValues k_;
};

// The Gauss rule on each sub-interval (rounded to single), summed in single precision.
float gaussIntegral(const float* kernel, const double* weightedTerm, int samples) {
  double sums[kMaxSubIntervals];
  const int intervals = samples / kGaussPoints;
  vec::segmentDots(kernel, weightedTerm, intervals, kGaussPoints, sums);
  float total = 0;
  for (int s = 0; s < intervals; ++s) total += static_cast<float>(sums[s]);
  return total;
}

// The six result arrays; kernel 0 centre, 1 upper matching point, 2 end point.
struct Outputs {
  Block diff0Re, diff0Im, diffhRe, diffhIm, endRe, endIm;
  const Block& real(int kernel) const {
    return kernel == 0 ? diff0Re : kernel == 1 ? diffhRe : endRe;
  }
  const Block& imaginary(int kernel) const {
    return kernel == 0 ? diff0Im : kernel == 1 ? diffhIm : endIm;
  }
};

// Stores results of field element j and term m for source elements first.. (only those
// that take them), sign times value.
void storeColumn(const Block& block, int j, int first, int m, const std::vector<float>& values,
                 int count, float sign, const std::vector<int>* onlyFar = nullptr) {
  float* at = &block(j, first, m);
  const std::ptrdiff_t stride = block.stride(1);
  for (int i = 0; i < count; ++i, at += stride)
    if (!onlyFar || (*onlyFar)[i] == 1) *at = sign * values[i];
}

}  // namespace

void KernelIntegrals(SharedBlock& record, AnalysisWork& work) {
  const ElementRange r = analysisElements(record);
  const Outputs out{Block(work.diff0_re), Block(work.diff0_im),      Block(work.diffh_re),
                    Block(work.diffh_im), Block(record.endpoint_re), Block(record.endpoint_im)};
  for (const Block* block :
       {&out.diff0Re, &out.diff0Im, &out.diffhRe, &out.diffhIm, &out.endRe, &out.endIm})
    block->require(0, r.first, r.last).require(1, r.first, r.last).require(2, 1, kMaxTerms);
  std::vector<SourceElement> sources;
  sources.reserve(static_cast<std::size_t>(r.count()));
  for (int i = r.first; i <= r.last; ++i) sources.emplace_back(record, i);
  const int count = r.count();

  SimpsonBatch simpson(sources);
  SimpsonIntegrals integrals(sources);
  GaussPair gauss;
  std::vector<float> b2(sources.size());
  std::vector<int> intervals(sources.size());
  const int driven = 2 - r.first;
  for (int j = r.first; j <= r.last; ++j) {
    const double hj = record.half_length(j);
    for (int i = r.first; i <= r.last; ++i) {
      const float d = record.distance(j, i);
      b2[i - r.first] = d * d;
      intervals[i - r.first] = subIntervalCount(d);
    }
    simpson.evaluate(b2, hj);
    // Imaginary parts of every pair and real parts of the far pairs: Simpson's rule.
    for (int kernel = 0; kernel < 3; ++kernel) {
      const std::vector<float>* re = integrals.integrate(simpson.real().of(kernel));
      for (int m = 0; m < 2; ++m)
        storeColumn(out.real(kernel), j, r.first, m + 1, re[m], count, 1.0f, &intervals);
      const std::vector<float>* im = integrals.integrate(simpson.imaginary().of(kernel));
      for (int m = 0; m < 2; ++m)
        storeColumn(out.imaginary(kernel), j, r.first, m + 1, im[m], count, -1.0f);
      if (intervals[driven] == 1)
        out.real(kernel)(j, 2, 3) = integrals.integrateOne(simpson.real().of(kernel), 2, driven);
      out.imaginary(kernel)(j, 2, 3) =
          -integrals.integrateOne(simpson.imaginary().of(kernel), 2, driven);
    }
    // Real parts of the near pairs: the Gauss rule over their sub-intervals.
    for (int i = r.first; i <= r.last; ++i) {
      const int c = intervals[i - r.first];
      if (c == 1) continue;
      SourceElement& s = sources[i - r.first];
      const GaussSampling& g = s.gaussFor(c);
      gauss.evaluate(g, b2[i - r.first], hj);
      for (int kernel = 0; kernel < 3; ++kernel)
        for (int m = 1; m <= s.terms; ++m)
          out.real(kernel)(j, i, m) = gaussIntegral(gauss.real().of(kernel).data(),
                                                    g.weightedTerm[m - 1].get(), g.samples);
    }
  }
  const float d = record.distance(r.last, r.last);
  record.calc_b2 = d * d;
  record.calc_field = static_cast<int16_t>(r.last);
  record.calc_source = static_cast<int16_t>(r.last);
}

}  // namespace yagi::calc
