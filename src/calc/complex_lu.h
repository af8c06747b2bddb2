#pragma once
// A dense complex system in double precision, factored once by Gaussian elimination with
// partial pivoting and solved for as many right-hand sides as asked.

#include <complex>
#include <cstddef>
#include <vector>

namespace yagi::calc {

class ComplexLu {
 public:
  explicit ComplexLu(std::size_t n) : n_(n), a_(n * n), pivot_(n) {}
  std::complex<double>& at(std::size_t row, std::size_t column) { return a_[row * n_ + column]; }
  // False when a column has no pivot left (the matrix is singular).
  bool factor();
  // b holds the right-hand side on entry and the solution on return.
  void solve(std::vector<std::complex<double>>& b) const;

 private:
  std::size_t n_;
  std::vector<std::complex<double>> a_;
  std::vector<std::size_t> pivot_;
};

}  // namespace yagi::calc
