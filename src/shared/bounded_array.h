#pragma once
// An array of singles with an inclusive lower and upper bound per dimension (one to three
// dimensions). The first subscript varies fastest; bounds may be negative. Re-dimensioning
// discards the content and zero-fills. An index outside the bounds is run-time error 9.

#include <cstddef>
#include <vector>

namespace yagi {

struct Bounds {
  int lower = 0;
  int upper = -1;  // upper < lower: an empty dimension
  int extent() const { return upper >= lower ? upper - lower + 1 : 0; }
  bool contains(int i) const { return i >= lower && i <= upper; }
  bool operator==(const Bounds&) const = default;
};

class BoundedArray {
 public:
  static constexpr int kMaxDims = 3;

  BoundedArray() = default;

  // Re-dimensions to the given bounds (one per dimension) and fills with 0.0.
  void redim(Bounds d1);
  void redim(Bounds d1, Bounds d2);
  void redim(Bounds d1, Bounds d2, Bounds d3);
  void redim(const std::vector<Bounds>& dims);

  int dimensions() const { return dims_; }
  Bounds bounds(int dim) const { return bounds_[dim]; }  // dim 0-based
  std::vector<Bounds> allBounds() const;
  std::size_t size() const { return data_.size(); }

  float& operator()(int i) { return data_[offset(i)]; }
  float operator()(int i) const { return data_[offset(i)]; }
  float& operator()(int i, int j) { return data_[offset(i, j)]; }
  float operator()(int i, int j) const { return data_[offset(i, j)]; }
  float& operator()(int i, int j, int k) { return data_[offset(i, j, k)]; }
  float operator()(int i, int j, int k) const { return data_[offset(i, j, k)]; }

  // Whole storage in memory order (first subscript fastest), for bulk copies.
  float* data() { return data_.data(); }
  const float* data() const { return data_.data(); }
  std::vector<float>& storage() { return data_; }
  const std::vector<float>& storage() const { return data_; }

  void fill(float value);
  bool operator==(const BoundedArray&) const = default;

 private:
  std::size_t offset(int i) const;
  std::size_t offset(int i, int j) const;
  std::size_t offset(int i, int j, int k) const;
  [[noreturn]] void outOfRange() const;

  int dims_ = 0;
  Bounds bounds_[kMaxDims]{};
  std::vector<float> data_;
};

}  // namespace yagi
