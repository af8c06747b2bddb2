#include "calc/trig_batch.h"

#include <cmath>

namespace yagi::calc {

void cosOfSingles(const float* x, double* cosOut, int n) {
  for (int k = 0; k < n; ++k) cosOut[k] = std::cos(static_cast<double>(x[k]));
}

void sinOfSingles(const float* x, double* sinOut, int n) {
  for (int k = 0; k < n; ++k) sinOut[k] = std::sin(static_cast<double>(x[k]));
}

void sinCosOfSingles(const float* x, double* sinOut, double* cosOut, int n) {
  for (int k = 0; k < n; ++k) {
    sinOut[k] = std::sin(static_cast<double>(x[k]));
    cosOut[k] = std::cos(static_cast<double>(x[k]));
  }
}

}  // namespace yagi::calc
