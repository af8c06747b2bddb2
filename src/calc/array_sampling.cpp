#include "calc/array_sampling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "calc/analysis_constants.h"
#include "calc/quadrature.h"
#include "calc/vector_math.h"

namespace yagi::calc {

namespace {

constexpr int kGaussPoints = 2 * kGaussPairs;

// A rule's samples with sin(pi z) and cos(pi z) and their weights, before the terms are
// formed; mirror[k] is the sample at -z[k] for each sample of the first half (-1 for the
// middle one). This thread's, until the next rule.
struct Rule {
  std::vector<double> weight, sine, cosine, arg, argSine, argCosine;
  std::vector<int> mirror;
  void size(std::size_t n, std::size_t half) {
    for (std::vector<double>* v : {&weight, &sine, &cosine}) v->resize(n);
    mirror.resize(half);
  }
};

void simpsonRule(double h, Rule& r, std::vector<double>& z) {
  r.size(kSimpsonPoints, kSimpsonPoints / 2 + 1);
  z.resize(kSimpsonPoints);
  const double length = 2 * h;
  const double step = length / (kSimpsonPoints - 1);
  r.arg.resize(kSimpsonPoints);
  for (int k = 0; k < kSimpsonPoints; ++k) {
    const auto at = static_cast<std::size_t>(k);
    z[at] = -h + k * step;
    r.arg[at] = kPi * z[at];
    r.weight[at] = (k == 0 || k == kSimpsonPoints - 1 ? 1 : k % 2 == 1 ? 4 : 2) * step / 3;
  }
  vec::sinCos(r.arg.data(), r.sine.data(), r.cosine.data(), kSimpsonPoints);
  for (int k = 0; k <= kSimpsonPoints / 2; ++k)
    r.mirror[static_cast<std::size_t>(k)] = k == kSimpsonPoints / 2 ? -1 : kSimpsonPoints - 1 - k;
}

// Sub-interval s holds samples 32 s .. 32 s + 31, node pair k at 2k (above the
// sub-interval's middle xm) and 2k + 1 (below); the mirror of sub-interval s is c - 1 - s.
// The sines and cosines of pi z come from those of the c middles and the 16 offsets by
// the addition theorems.
void gaussRule(double h, int c, Rule& r, std::vector<double>& z) {
  const auto n = static_cast<std::size_t>(c * kGaussPoints);
  r.size(n, static_cast<std::size_t>(c / 2 * kGaussPoints));
  z.resize(n);
  const double length = 2 * h;
  const double width = length / c;
  const auto angles = static_cast<std::size_t>(c + kGaussPairs);
  r.arg.resize(angles);
  r.argSine.resize(angles);
  r.argCosine.resize(angles);
  for (int s = 0; s < c; ++s) r.arg[static_cast<std::size_t>(s)] = kPi * (-h + (s + 0.5) * width);
  for (int k = 0; k < kGaussPairs; ++k)
    r.arg[static_cast<std::size_t>(c + k)] = kPi * (width * kGaussNode[k]);
  vec::sinCos(r.arg.data(), r.argSine.data(), r.argCosine.data(), static_cast<int>(angles));
  std::size_t at = 0;
  for (int s = 0; s < c; ++s) {
    const double xm = -h + (s + 0.5) * width;
    const double sm = r.argSine[static_cast<std::size_t>(s)];
    const double cm = r.argCosine[static_cast<std::size_t>(s)];
    for (int k = 0; k < kGaussPairs; ++k) {
      const double so = r.argSine[static_cast<std::size_t>(c + k)];
      const double co = r.argCosine[static_cast<std::size_t>(c + k)];
      const double offset = width * kGaussNode[k];
      const double weight = kGaussWeight[k] * width;
      z[at] = xm + offset;
      r.sine[at] = sm * co + cm * so;
      r.cosine[at] = cm * co - sm * so;
      r.weight[at++] = weight;
      z[at] = xm - offset;
      r.sine[at] = sm * co - cm * so;
      r.cosine[at] = cm * co + sm * so;
      r.weight[at++] = weight;
    }
  }
  at = 0;
  for (int s = 0; s < c / 2; ++s)
    for (int t = 0; t < kGaussPoints; ++t) r.mirror[at++] = (c - 1 - s) * kGaussPoints + (t ^ 1);
}

// The current terms at the rule's samples (out.z) times the weights: cos(pi z) - cos(pi h),
// cos(2 pi z) - cos(2 pi h) and sin(2 pi (h - |z|)), the last two from sin(pi z) and
// cos(pi z) by the double-angle and addition theorems.
void weighted(const Rule& rule, double h, int terms, RuleSamples& out) {
  const std::size_t size = rule.weight.size();
  const double halfWaveAtEnd = std::cos(kPi * h);
  const double cosineAtEnd = std::cos(kTwoPi * h), sineAtEnd = std::sin(kTwoPi * h);
  const bool sine = terms == kCurrentTerms;
  for (std::vector<double>& w : out.weighted) w.resize(size);
  for (std::size_t k = 0; k < size; ++k) {
    const double w = rule.weight[k], s = rule.sine[k], c = rule.cosine[k];
    const double cosine2 = 1 - 2 * s * s;
    out.weighted[0][k] = (c - halfWaveAtEnd) * w;
    out.weighted[1][k] = (cosine2 - cosineAtEnd) * w;
    // sin(2 pi |z|) = sign(z) sin(2 pi z) = sign(z) 2 sin(pi z) cos(pi z).
    const double sineOfDistance = (out.z[k] < 0 ? -2 : 2) * s * c;
    out.weighted[2][k] = sine ? (sineAtEnd * cosine2 - cosineAtEnd * sineOfDistance) * w : 0;
  }
  for (std::size_t m = 0; m < kCurrentTerms; ++m) {
    const std::vector<double>& all = out.weighted[m];
    std::vector<double>& centre = out.centreWeighted[m];
    centre.resize(rule.mirror.size());
    for (std::size_t k = 0; k < centre.size(); ++k) {
      const int mirror = rule.mirror[k];
      centre[k] = all[k] + (mirror < 0 ? 0.0 : all[static_cast<std::size_t>(mirror)]);
    }
  }
}

}  // namespace

void SourceSampling::prepare(double h, int terms, const std::vector<int>& intervals) {
  thread_local Rule rule;
  terms_ = terms;
  simpsonRule(h, rule, simpson_.z);
  weighted(rule, h, terms, simpson_);
  counts_ = intervals;
  if (gauss_.size() < counts_.size()) gauss_.resize(counts_.size());
  for (std::size_t k = 0; k < counts_.size(); ++k) {
    gaussRule(h, counts_[k], rule, gauss_[k].z);
    weighted(rule, h, terms, gauss_[k]);
  }
}

const RuleSamples& SourceSampling::gauss(int c) const {
  const auto at = std::find(counts_.begin(), counts_.end(), c);
  if (at == counts_.end()) throw std::logic_error("Gauss rule not prepared");
  return gauss_[static_cast<std::size_t>(at - counts_.begin())];
}

}  // namespace yagi::calc
