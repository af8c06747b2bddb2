#pragma once
// Sine and cosine of many single-precision arguments at once, in double precision.

namespace yagi::calc {

void cosOfSingles(const float* x, double* cosOut, int n);
void sinOfSingles(const float* x, double* sinOut, int n);
void sinCosOfSingles(const float* x, double* sinOut, double* cosOut, int n);

}  // namespace yagi::calc
