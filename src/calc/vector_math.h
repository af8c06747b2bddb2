#pragma once
// Loops over arrays that the analysis runs many thousand times per antenna. On a processor
// with AVX2 and FMA they run four doubles (eight singles) at a time; elsewhere plainly.
// Both ways give the same values, except that the vector sine and cosine may differ from
// the C library's in the last bit of a double.

namespace yagi::calc::vec {

// True when the four-lane versions are in use.
bool vectorised();
// Switches the four-lane versions off, or on again where the processor has them (tests of
// the plain versions); returns the previous setting.
bool setVectorised(bool on);

void sinCos(const double* x, double* s, double* c, int n);
void cosines(const double* x, double* c, int n);
void sines(const double* x, double* s, int n);

// For samples z laid out rows x columns (entry k * columns + c), seen from the point p on
// the axis of a field element at squared distance b2[c]: the distance
// r = sqrt((p - z)^2 + b2), rounded to single precision when roundDistance, its wave number
// kr = (r * 6.2831852) rounded to single precision, and qc = cos(kr) / r, qs = sin(kr) / r
// (qs may be null; with both, they are formed with 1 / r, which can differ from the
// quotients in the last bit of a double).
void waveQuotients(const double* z, int rows, int columns, const double* b2, double p,
                   bool roundDistance, double* qc, double* qs);

// out = a rounded to single precision.
void toSingle(const double* a, float* out, int n);
// out = (a - b) rounded to single precision.
void differencesToSingle(const double* a, const float* b, float* out, int n);
// Sum of a[k] * b[k] in double precision (any order).
double dot(const float* a, const double* b, int n);

// out[s] = sum of a[k] * b[k] over segment s (entries s * length .. s * length + length - 1),
// in double precision (any order within a segment).
void segmentDots(const float* a, const double* b, int segments, int length, double* out);

// Simpson's rule (simpsonRule in quadrature.h) for many integrands at once: integrand l has
// the samples kernel[k * lanes + l] * term[k * lanes + l] (formed in double precision) and
// the step step[l]; out[l] is its integral.
void simpsonRules(const float* kernel, const float* term, int lanes, const float* step,
                  float* out);

// row -= m * k for complex single-precision vectors (real and imaginary parts apart).
void subtractMultiple(float* rowRe, float* rowIm, const float* kRe, const float* kIm, float mRe,
                      float mIm, int n);

}  // namespace yagi::calc::vec
