#include "calc/array_couplings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

#include "calc/analysis_threads.h"
#include "calc/array_sampling.h"
#include "calc/quadrature.h"
#include "calc/sub_intervals.h"
#include "calc/vector_math.h"

namespace yagi::calc {

namespace {

using Complex = std::complex<double>;

constexpr int kRows = kSimpsonPoints;
constexpr int kCentreRows = kSimpsonPoints / 2 + 1;  // the centre kernel is even in z

bool fed(const WireElement& e) {
  return e.feed.kind != FeedKind::kNone;
}

// Storage kept from one analysis to the next by each thread: grown when too small, never
// shrunk, and written in full before it is read.
double* atLeast(std::vector<double>& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
  return v.data();
}

// The columns a field element sees: the sources, padded to whole vectors, then over ground
// their images likewise. A padding column repeats the block's first source with no weight.
// Each thread keeps its plan's storage for its next analysis.
struct Plan {
  const ArrayGeometry* geometry = nullptr;
  int n = 0, padded = 0, columns = 0;
  bool finite = false;  // a ground that is no perfect conductor
  // Per field element j and column c at [j * columns + c]: the squared distance of the
  // pair's axes and the Gauss sub-intervals of its real parts (1: Simpson's rule alone).
  std::vector<double> b2;
  std::vector<int> intervals;
  std::vector<std::vector<int>> counts;  // the Gauss rules each source's pairs ask for
  std::vector<SourceSampling> sources;
  // The Simpson samples and weighted current terms of every column, row k at k * columns.
  std::vector<double> z;
  std::array<std::vector<double>, kCurrentTerms> w, wCentre;
  std::vector<int> fedColumns;

  void reset(const ArrayGeometry& g) {
    geometry = &g;
    n = static_cast<int>(g.elements.size());
    padded = (n + 3) / 4 * 4;
    columns = g.ground ? 2 * padded : padded;
    finite = g.ground && !g.ground->perfect;
  }
  const ArrayGeometry& g() const { return *geometry; }
  int sourceOf(int c) const {
    const int i = c < padded ? c : c - padded;
    return i < n ? i : 0;
  }
  bool padding(int c) const { return (c < padded ? c : c - padded) >= n; }
  bool image(int c) const { return c >= padded; }
};

// The pairs' places for every field element, then each source's samples with the Gauss
// rules its pairs ask for (the sources shared among analysisThreads()).
void placePairs(Plan& p) {
  const auto& e = p.g().elements;
  const auto n = static_cast<std::size_t>(p.n);
  p.b2.assign(n * static_cast<std::size_t>(p.columns), 0);
  p.intervals.assign(n * static_cast<std::size_t>(p.columns), 1);
  if (p.counts.size() < n) p.counts.resize(n);
  for (std::size_t i = 0; i < n; ++i) p.counts[i].clear();
  for (int j = 0; j < p.n; ++j)
    for (int c = 0; c < p.columns; ++c) {
      const int i = p.sourceOf(c);
      const WireElement &field = e[static_cast<std::size_t>(j)],
                        &source = e[static_cast<std::size_t>(i)];
      const double dx = field.x - source.x;
      const double across = p.image(c) ? field.y + source.y : field.y - source.y;
      const bool self = !p.image(c) && i == j;
      const double b2 = self ? source.radius * source.radius : dx * dx + across * across;
      const auto at = static_cast<std::size_t>(j * p.columns + c);
      p.b2[at] = b2;
      if (p.padding(c)) continue;
      const int count = subIntervalCount(static_cast<float>(self ? source.radius : std::sqrt(b2)));
      p.intervals[at] = count;
      std::vector<int>& mine = p.counts[static_cast<std::size_t>(i)];
      if (count > 1 && std::find(mine.begin(), mine.end(), count) == mine.end())
        mine.push_back(count);
    }
  if (p.sources.size() < n) p.sources.resize(n);
  forEachPart(p.n, [&](int i) {
    const auto at = static_cast<std::size_t>(i);
    p.sources[at].prepare(e[at].half_length, fed(e[at]) ? 3 : 2, p.counts[at]);
  });
}

// The Simpson samples and weighted terms of every column side by side.
void sideBySide(Plan& p) {
  const auto size = static_cast<std::size_t>(kRows * p.columns);
  p.z.assign(size, 0);
  p.fedColumns.clear();
  for (std::size_t m = 0; m < kCurrentTerms; ++m) {
    p.w[m].assign(size, 0);
    p.wCentre[m].assign(static_cast<std::size_t>(kCentreRows * p.columns), 0);
  }
  for (int c = 0; c < p.columns; ++c) {
    const RuleSamples& s = p.sources[static_cast<std::size_t>(p.sourceOf(c))].simpson();
    const double weight = p.padding(c) ? 0 : 1;
    for (int k = 0; k < kRows; ++k) {
      const auto at = static_cast<std::size_t>(k * p.columns + c);
      p.z[at] = s.z[static_cast<std::size_t>(k)];
      for (std::size_t m = 0; m < kCurrentTerms; ++m) {
        p.w[m][at] = weight * s.weighted[m][static_cast<std::size_t>(k)];
        if (k < kCentreRows)
          p.wCentre[m][at] = weight * s.centreWeighted[m][static_cast<std::size_t>(k)];
      }
    }
    if (!p.padding(c) && fed(p.g().elements[static_cast<std::size_t>(p.sourceOf(c))]))
      p.fedColumns.push_back(c);
  }
}

// One field element's working rows.
struct FieldScratch {
  std::vector<double> dx2, height, kappa;  // the images' per column, over a finite ground
  std::vector<double> qc, qs;              // end rows, upper rows, centre rows
  std::vector<double> sums;                // by point, term and part, one per column
  std::vector<double> gaussQ;              // the Gauss rows of one pair
};

// The three points of a field element the kernels are seen from, in the order of the rows.
enum Point { kEnd, kUpper, kCentre };

// Where the sums of one point, term and part (real, imaginary) start: one per column.
std::size_t sumsAt(int point, int m, int part, int columns) {
  return static_cast<std::size_t>(((point * kCurrentTerms + m) * 2 + part) * columns);
}

// Rows of the kernels seen from `point` on field element j at the Simpson samples.
void simpsonKernels(const Plan& p, FieldScratch& f, const double* b2, double point, int rows,
                    double* qc, double* qs) {
  const vec::GroundImage ground{f.dx2.data(), f.height.data(), f.kappa.data(),
                                p.finite ? p.g().ground->permittivity.real() : 0,
                                p.finite ? p.g().ground->permittivity.imag() : 0};
  for (int k = 0; k < rows; ++k) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(k) * p.columns;
    const double* z = p.z.data() + at;
    if (!p.finite) {
      vec::waveKernels(z, p.columns, b2, point, qc + at, qs + at);
    } else {
      vec::waveKernels(z, p.padded, b2, point, qc + at, qs + at);
      vec::groundImageKernels(z + p.padded, p.padded, ground, point, qc + at + p.padded,
                              qs + at + p.padded);
    }
  }
}

// The sum over the rows of weight times kernel qc - j qs for one column.
Complex columnSum(const double* w, const double* qc, const double* qs, int rows, int columns,
                  int c) {
  double re = 0, im = 0;
  for (int k = 0; k < rows; ++k) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(k) * columns + c;
    re += w[at] * qc[at];
    im -= w[at] * qs[at];
  }
  return {re, im};
}

// The real parts of the sums of near column c by the Gauss rule on its sub-intervals, in
// place of Simpson's.
void gaussRealParts(const Plan& p, FieldScratch& f, int j, int c) {
  const auto at = static_cast<std::size_t>(j * p.columns + c);
  const int i = p.sourceOf(c);
  const SourceSampling& source = p.sources[static_cast<std::size_t>(i)];
  const RuleSamples& rule = source.gauss(p.intervals[at]);
  const int n = rule.count(), half = rule.centreCount();
  const double hj = p.g().elements[static_cast<std::size_t>(j)].half_length;
  double* q = atLeast(f.gaussQ, static_cast<std::size_t>(3 * n));
  const double points[3] = {hj, hj / 2, 0};
  // An element seen from its own centre sees the samples of its lower half at the offsets
  // at which its end sees those of its upper half: the end row's second half.
  const bool self = !p.image(c) && i == j;
  const double* rows[3] = {q, q + n, self ? q + half : q + 2 * n};
  for (int point = kEnd; point <= kCentre; ++point) {
    if (self && point == kCentre) break;
    const int samples = point == kCentre ? half : n;
    double* row = q + point * n;
    if (p.finite && p.image(c)) {
      const std::size_t ic = static_cast<std::size_t>(c - p.padded);
      vec::groundImageKernel(rule.z.data(), samples, f.dx2[ic], f.height[ic],
                             p.g().ground->permittivity.real(), p.g().ground->permittivity.imag(),
                             points[point], row, nullptr);
    } else {
      vec::waveKernels(rule.z.data(), samples, p.b2[at], points[point], row, nullptr);
    }
  }
  for (int m = 0; m < source.terms(); ++m) {
    const auto mm = static_cast<std::size_t>(m);
    for (int point = kEnd; point <= kCentre; ++point) {
      const bool centre = point == kCentre;
      f.sums[sumsAt(point, m, 0, p.columns) + static_cast<std::size_t>(c)] =
          vec::dot((centre ? rule.centreWeighted : rule.weighted)[mm].data(), rows[point],
                   centre ? half : n);
    }
  }
}

// Every source and image seen from field element j, into row j of the couplings.
void fieldRow(const Plan& p, int j, Couplings& out) {
  thread_local FieldScratch f;
  const int columns = p.columns;
  const WireElement& field = p.g().elements[static_cast<std::size_t>(j)];
  const double* b2 = p.b2.data() + j * columns;
  if (p.finite) {
    const auto images = static_cast<std::size_t>(p.padded);
    atLeast(f.dx2, images);
    atLeast(f.height, images);
    atLeast(f.kappa, images);
    for (std::size_t c = 0; c < images; ++c) {
      const WireElement& source =
          p.g().elements[static_cast<std::size_t>(p.sourceOf(static_cast<int>(c)))];
      const double dx = field.x - source.x;
      f.dx2[c] = dx * dx;
      f.height[c] = field.y + source.y;
      f.kappa[c] = f.dx2[c] / (f.dx2[c] + f.height[c] * f.height[c]);
    }
  }
  // Rows: 9 to the end, 9 to the upper matching point, 5 to the centre.
  const std::ptrdiff_t rowsOf[3] = {0, kRows * columns, 2 * kRows * columns};
  double* qc = atLeast(f.qc, static_cast<std::size_t>((2 * kRows + kCentreRows) * columns));
  double* qs = atLeast(f.qs, static_cast<std::size_t>((2 * kRows + kCentreRows) * columns));
  simpsonKernels(p, f, b2, field.half_length, kRows, qc, qs);
  simpsonKernels(p, f, b2, field.half_length / 2, kRows, qc + rowsOf[kUpper], qs + rowsOf[kUpper]);
  simpsonKernels(p, f, b2, 0, kCentreRows, qc + rowsOf[kCentre], qs + rowsOf[kCentre]);

  // The sums of the cosine terms of every column, of the sine term of the fed ones, then
  // the Gauss rule's real parts of the near ones.
  double* sums = atLeast(f.sums, sumsAt(3, 0, 0, columns));
  for (int point = kEnd; point <= kCentre; ++point) {
    const bool centre = point == kCentre;
    const auto& w = centre ? p.wCentre : p.w;
    double* s = sums + sumsAt(point, 0, 0, columns);
    vec::weightedColumnSums(w[0].data(), w[1].data(), qc + rowsOf[point], qs + rowsOf[point],
                            centre ? kCentreRows : kRows, columns,
                            {s, s + columns, s + 2 * columns, s + 3 * columns});
    for (const int c : p.fedColumns) {
      const Complex sum = columnSum(w[2].data(), qc + rowsOf[point], qs + rowsOf[point],
                                    centre ? kCentreRows : kRows, columns, c);
      sums[sumsAt(point, 2, 0, columns) + static_cast<std::size_t>(c)] = sum.real();
      sums[sumsAt(point, 2, 1, columns) + static_cast<std::size_t>(c)] = sum.imag();
    }
  }
  for (int c = 0; c < columns; ++c)
    if (!p.padding(c) && p.intervals[static_cast<std::size_t>(j * columns + c)] > 1)
      gaussRealParts(p, f, j, c);

  // Each source's integrals from the sums at the three points (the difference kernels at
  // the centre and the upper matching point, the kernel at the end), less its image's,
  // which carries the opposite current.
  const auto termOf = [&](int c, int m) {
    const auto sum = [&](int point) {
      return Complex(sums[sumsAt(point, m, 0, columns) + static_cast<std::size_t>(c)],
                     sums[sumsAt(point, m, 1, columns) + static_cast<std::size_t>(c)]);
    };
    const Complex end = sum(kEnd);
    return TermIntegrals{sum(kCentre) - end, sum(kUpper) - end, end};
  };
  const auto n = static_cast<std::size_t>(p.n);
  const auto jj = static_cast<std::size_t>(j);
  for (int i = 0; i < p.n; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    const int terms = p.sources[ii].terms();
    PairIntegrals& total = out.total[jj * n + ii];
    for (int m = 0; m < terms; ++m) {
      TermIntegrals& t = total.term[m];
      t = termOf(i, m);
      if (i == j && m == 2) out.selfSine[ii] = t;
      if (!p.g().ground) continue;
      const TermIntegrals image = termOf(p.padded + i, m);
      t.centre -= image.centre;
      t.upper -= image.upper;
      t.end -= image.end;
      if (i == j) out.selfImage[ii].term[m] = {-image.centre, -image.upper, -image.end};
    }
  }
}

}  // namespace

Couplings arrayCouplings(const ArrayGeometry& g) {
  // The calling thread's plan; the parts below run on other threads too and reach it through
  // this reference (a thread_local named in them would be their own).
  thread_local Plan plan;
  Plan& p = plan;
  p.reset(g);
  placePairs(p);
  sideBySide(p);
  const auto n = static_cast<std::size_t>(p.n);
  Couplings c{n, std::vector<PairIntegrals>(n * n), std::vector<PairIntegrals>(n),
              std::vector<TermIntegrals>(n)};
  forEachPart(p.n, [&](int j) { fieldRow(p, j, c); });
  return c;
}

}  // namespace yagi::calc
