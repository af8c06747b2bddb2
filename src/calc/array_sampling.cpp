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

// A rule's samples and weights before the terms are formed; mirror[k] is the sample at
// -z[k] for each sample of the first half (-1 for the middle one). This thread's, until the
// next rule.
struct Rule {
  std::vector<double> z, weight, arg, sine, cosine, drivenSine;
  std::vector<int> mirror;
  void size(std::size_t n, std::size_t half) {
    for (std::vector<double>* v : {&z, &weight, &arg, &sine, &cosine, &drivenSine}) v->resize(n);
    mirror.resize(half);
  }
};

void simpsonRule(double h, Rule& r) {
  r.size(kSimpsonPoints, kSimpsonPoints / 2 + 1);
  const double length = 2 * h;
  const double step = length / (kSimpsonPoints - 1);
  for (int k = 0; k < kSimpsonPoints; ++k) {
    const auto at = static_cast<std::size_t>(k);
    r.z[at] = -h + k * step;
    r.weight[at] = (k == 0 || k == kSimpsonPoints - 1 ? 1 : k % 2 == 1 ? 4 : 2) * step / 3;
  }
  for (int k = 0; k <= kSimpsonPoints / 2; ++k)
    r.mirror[static_cast<std::size_t>(k)] = k == kSimpsonPoints / 2 ? -1 : kSimpsonPoints - 1 - k;
}

// Sub-interval s holds samples 32 s .. 32 s + 31, node pair k at 2k (above the
// sub-interval's middle) and 2k + 1 (below); the mirror of sub-interval s is c - 1 - s.
void gaussRule(double h, int c, Rule& r) {
  r.size(static_cast<std::size_t>(c * kGaussPoints),
         static_cast<std::size_t>(c / 2 * kGaussPoints));
  const double length = 2 * h;
  const double width = length / c;
  std::size_t at = 0;
  for (int s = 0; s < c; ++s) {
    const double xm = -h + (s + 0.5) * width;
    for (int k = 0; k < kGaussPairs; ++k)
      for (const double side : {1.0, -1.0}) {
        r.z[at] = xm + side * width * kGaussNode[k];
        r.weight[at++] = kGaussWeight[k] * width;
      }
  }
  at = 0;
  for (int s = 0; s < c / 2; ++s)
    for (int t = 0; t < kGaussPoints; ++t) r.mirror[at++] = (c - 1 - s) * kGaussPoints + (t ^ 1);
}

// The current terms at the rule's samples times the weights: cos(pi z) - cos(pi h),
// cos(2 pi z) - cos(2 pi h) (= 1 - 2 sin^2(pi z) less its end value) and
// sin(2 pi (h - |z|)).
void weighted(Rule& rule, double h, int terms, RuleSamples& out) {
  const std::size_t size = rule.z.size();
  const int n = static_cast<int>(size);
  for (std::size_t k = 0; k < size; ++k) rule.arg[k] = kPi * rule.z[k];
  vec::sinCos(rule.arg.data(), rule.sine.data(), rule.cosine.data(), n);
  const bool sine = terms == kCurrentTerms;
  if (sine) {
    for (std::size_t k = 0; k < size; ++k) rule.arg[k] = kTwoPi * (h - std::fabs(rule.z[k]));
    vec::sines(rule.arg.data(), rule.drivenSine.data(), n);
  }
  const double halfWaveAtEnd = std::cos(kPi * h), cosineAtEnd = std::cos(kTwoPi * h);
  out.z.assign(rule.z.begin(), rule.z.end());
  for (std::vector<double>& w : out.weighted) w.resize(size);
  for (std::size_t k = 0; k < size; ++k) {
    const double w = rule.weight[k];
    out.weighted[0][k] = (rule.cosine[k] - halfWaveAtEnd) * w;
    out.weighted[1][k] = ((1 - 2 * rule.sine[k] * rule.sine[k]) - cosineAtEnd) * w;
    out.weighted[2][k] = sine ? rule.drivenSine[k] * w : 0;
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
  simpsonRule(h, rule);
  weighted(rule, h, terms, simpson_);
  counts_ = intervals;
  if (gauss_.size() < counts_.size()) gauss_.resize(counts_.size());
  for (std::size_t k = 0; k < counts_.size(); ++k) {
    gaussRule(h, counts_[k], rule);
    weighted(rule, h, terms, gauss_[k]);
  }
}

const RuleSamples& SourceSampling::gauss(int c) const {
  const auto at = std::find(counts_.begin(), counts_.end(), c);
  if (at == counts_.end()) throw std::logic_error("Gauss rule not prepared");
  return gauss_[static_cast<std::size_t>(at - counts_.begin())];
}

}  // namespace yagi::calc
