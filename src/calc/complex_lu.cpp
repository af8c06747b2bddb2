#include "calc/complex_lu.h"

#include <algorithm>
#include <utility>

#include "calc/vector_math.h"

namespace yagi::calc {

namespace {

// Pivots eliminated together: each pass over the rows below them subtracts all of theirs
// in turn, in the order one pivot at a time would, so the values are the same.
constexpr std::size_t kPanel = 8;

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
  const auto stride = static_cast<std::ptrdiff_t>(stride_);
  const auto block = [&](std::size_t row, std::size_t column) {
    return vec::ComplexRows{re_.data() + row * stride_ + column,
                            im_.data() + row * stride_ + column};
  };
  const auto constBlock = [&](std::size_t row, std::size_t column) {
    return vec::ConstComplexRows{re_.data() + row * stride_ + column,
                                 im_.data() + row * stride_ + column};
  };
  for (std::size_t first = 0; first < n_; first += kPanel) {
    const std::size_t end = std::min(n_, first + kPanel);
    // The panel's columns: pivot, multipliers, and the panel's part of the rows below.
    for (std::size_t k = first; k < end; ++k) {
      std::size_t p = k;
      double best = std::norm(at(k, k));
      for (std::size_t r = k + 1; r < n_; ++r)
        if (const double t = std::norm(at(r, k)); t > best) {
          best = t;
          p = r;
        }
      if (!(best > 0)) return false;
      pivot_[k] = p;
      if (p != k) {
        std::swap_ranges(re_.begin() + static_cast<std::ptrdiff_t>(k * stride_),
                         re_.begin() + static_cast<std::ptrdiff_t>((k + 1) * stride_),
                         re_.begin() + static_cast<std::ptrdiff_t>(p * stride_));
        std::swap_ranges(im_.begin() + static_cast<std::ptrdiff_t>(k * stride_),
                         im_.begin() + static_cast<std::ptrdiff_t>((k + 1) * stride_),
                         im_.begin() + static_cast<std::ptrdiff_t>(p * stride_));
      }
      inverse_[k] = reciprocal(at(k, k));
      for (std::size_t r = k + 1; r < n_; ++r) {
        const std::complex<double> m = times(at(r, k), inverse_[k]);
        re_[r * stride_ + k] = m.real();
        im_[r * stride_ + k] = m.imag();
      }
      vec::subtractComplexProducts(block(k + 1, k + 1), constBlock(k + 1, k), constBlock(k, k + 1),
                                   stride, static_cast<int>(n_ - k - 1), 1,
                                   static_cast<int>(end - k - 1));
    }
    if (end == n_) break;
    // The panel's rows right of it (the padding too), row by row from the rows above; then
    // every row below less the panel's multiples of them.
    const int right = static_cast<int>(stride_ - end);
    for (std::size_t r = first + 1; r < end; ++r)
      vec::subtractComplexProducts(block(r, end), constBlock(r, first), constBlock(first, end),
                                   stride, 1, static_cast<int>(r - first), right);
    vec::subtractComplexProducts(block(end, end), constBlock(end, first), constBlock(first, end),
                                 stride, static_cast<int>(n_ - end), static_cast<int>(end - first),
                                 right);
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
