#include "calc/complex_lu.h"

#include <utility>

namespace yagi::calc {

bool ComplexLu::factor() {
  for (std::size_t k = 0; k < n_; ++k) {
    std::size_t p = k;
    double best = std::norm(a_[k * n_ + k]);
    for (std::size_t r = k + 1; r < n_; ++r)
      if (const double t = std::norm(a_[r * n_ + k]); t > best) {
        best = t;
        p = r;
      }
    if (!(best > 0)) return false;
    pivot_[k] = p;
    if (p != k)
      for (std::size_t v = 0; v < n_; ++v) std::swap(a_[k * n_ + v], a_[p * n_ + v]);
    const std::complex<double> pivot = a_[k * n_ + k];
    for (std::size_t r = k + 1; r < n_; ++r) {
      const std::complex<double> m = a_[r * n_ + k] / pivot;
      a_[r * n_ + k] = m;
      for (std::size_t v = k + 1; v < n_; ++v) a_[r * n_ + v] -= m * a_[k * n_ + v];
    }
  }
  return true;
}

void ComplexLu::solve(std::vector<std::complex<double>>& b) const {
  for (std::size_t k = 0; k < n_; ++k)
    if (pivot_[k] != k) std::swap(b[k], b[pivot_[k]]);
  for (std::size_t r = 1; r < n_; ++r)
    for (std::size_t v = 0; v < r; ++v) b[r] -= a_[r * n_ + v] * b[v];
  for (std::size_t r = n_; r-- > 0;) {
    for (std::size_t v = r + 1; v < n_; ++v) b[r] -= a_[r * n_ + v] * b[v];
    b[r] /= a_[r * n_ + r];
  }
}

}  // namespace yagi::calc
