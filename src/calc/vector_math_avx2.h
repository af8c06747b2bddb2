#pragma once
// The four-lane versions of the vector loops (vector_math.h), compiled for AVX2 and FMA and
// only called when the processor has both. n may be any count; a tail shorter than a
// vector is left to the caller (the return value says how many were done).

#include <cstddef>

#include "calc/vector_math.h"

namespace yagi::calc::vec::avx2 {

bool supported();

int sinCos(const double* x, double* s, double* c, int n);
// One row of waveQuotients (columns entries), the squared distance of column k at
// b2[k * b2Step]; returns the columns done.
int waveQuotientsRow(const double* z, int columns, const double* b2, int b2Step, double p,
                     bool roundDistance, double* qc, double* qs);
int roundToSingle(const double* a, double* out, int n);
int roundDifferencesToSingle(const double* a, const double* b, double* out, int n);
int dot(const double* a, const double* b, int n, double& sum);
// Segments of a length divisible by 4 (else none are done).
int segmentDots(const double* a, const double* b, int segments, int length, double* out);
int simpsonRulesTwoTerms(const double* kernel, const double* term1, const double* term2, int lanes,
                  const float* step, float* out1, float* out2);
// Sub-intervals done (all of them).
int weightedCosineTerms(const double* sine, const double* cosine, double halfWaveAtEnd,
                        double cosineAtEnd, const GaussWeights& w, double* halfWave,
                        double* cosineTerm);
int weightedSineTerm(const double* sine, const GaussWeights& w, double* sineTerm);
int cosineTermCoefficients(const MatchingColumns& t, const CosineTermIntegrals& in,
                           const CosineTermCoefficients& out, int n);
int elementFactors(const ElementSines& e, const PolarAngles& a, const double* sinKc,
                   const double* cosKc, int n, float* g2, float* g1);
int addElementField(float bRe, float bIm, float dRe, float dIm, const float* g2, const float* g1,
                    const double* sinPhase, const double* cosPhase, float* sRe, float* sIm, int n);
// Columns done (all of them).
int subtractMultiples(float* re, float* im, std::ptrdiff_t stride, int rows, const float* mRe,
                      const float* mIm, const float* kRe, const float* kIm, int n);

}  // namespace yagi::calc::vec::avx2
