#include "calc/complex_lu.h"

#include <utility>

#include "calc/vector_math.h"

namespace yagi::calc {

namespace {

// 1 / z from the parts, without the library's care for infinities (a pivot is finite and
// not zero).
std::complex<double> reciprocal(std::complex<double> z) {
  const double d = 1 / std::norm(z);
  return {z.real() * d, -z.imag() * d};
}

// a times b, the parts formed as the elimination forms them.
std::complex<double> times(std::complex<double> a, std::complex<double> b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace

bool ComplexLu::factor() {
  std::vector<double> mRe(n_), mIm(n_);
  for (std::size_t k = 0; k < n_; ++k) {
    std::size_t p = k;
    double best = std::norm(at(k, k));
    for (std::size_t r = k + 1; r < n_; ++r)
      if (const double t = std::norm(at(r, k)); t > best) {
        best = t;
        p = r;
      }
    if (!(best > 0)) return false;
    pivot_[k] = p;
    if (p != k)
      for (std::size_t v = 0; v < n_; ++v) {
        std::swap(re_[k * n_ + v], re_[p * n_ + v]);
        std::swap(im_[k * n_ + v], im_[p * n_ + v]);
      }
    inverse_[k] = reciprocal(at(k, k));
    const std::size_t below = n_ - k - 1;
    for (std::size_t r = 0; r < below; ++r) {
      const std::size_t row = k + 1 + r;
      const std::complex<double> m = times(at(row, k), inverse_[k]);
      re_[row * n_ + k] = mRe[r] = m.real();
      im_[row * n_ + k] = mIm[r] = m.imag();
    }
    const std::size_t first = (k + 1) * n_ + k + 1;
    vec::subtractComplexMultiples(re_.data() + first, im_.data() + first,
                                  static_cast<std::ptrdiff_t>(n_), static_cast<int>(below),
                                  mRe.data(), mIm.data(), re_.data() + k * n_ + k + 1,
                                  im_.data() + k * n_ + k + 1, static_cast<int>(below));
  }
  return true;
}

void ComplexLu::solve(std::vector<std::complex<double>>& b) const {
  for (std::size_t k = 0; k < n_; ++k)
    if (pivot_[k] != k) std::swap(b[k], b[pivot_[k]]);
  for (std::size_t r = 1; r < n_; ++r)
    for (std::size_t v = 0; v < r; ++v) b[r] -= times(at(r, v), b[v]);
  for (std::size_t r = n_; r-- > 0;) {
    for (std::size_t v = r + 1; v < n_; ++v) b[r] -= times(at(r, v), b[v]);
    b[r] = times(b[r], inverse_[r]);
  }
}

}  // namespace yagi::calc
