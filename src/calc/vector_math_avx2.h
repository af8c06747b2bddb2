#pragma once
// The four-lane versions of the vector loops (vector_math.h), compiled for AVX2 and FMA and
// only called when the processor has both. n may be any count; a tail shorter than a
// vector is left to the caller (the return value says how many were done).

namespace yagi::calc::vec::avx2 {

bool supported();

int sinCos(const double* x, double* s, double* c, int n);
// One row of waveQuotients (columns entries); returns the columns done.
int waveQuotientsRow(const double* z, int columns, const double* b2, double p,
                     bool roundDistance, double* qc, double* qs);
int toSingle(const double* a, float* out, int n);
int differencesToSingle(const double* a, const float* b, float* out, int n);
int dot(const float* a, const double* b, int n, double& sum);
// Segments of a length divisible by 4 (else none are done).
int segmentDots(const float* a, const double* b, int segments, int length, double* out);
int simpsonRules(const float* kernel, const float* term, int lanes, const float* step,
                 float* out);
int subtractMultiple(float* rowRe, float* rowIm, const float* kRe, const float* kIm, float mRe,
                     float mIm, int n);

}  // namespace yagi::calc::vec::avx2
