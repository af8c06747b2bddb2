#pragma once
// The eight-lane versions of the vector loops (vector_math.h), compiled for AVX-512 and FMA
// and only called when the processor and the operating system have both. Each lane does
// the operations of the four-lane versions (vector_math_avx2.h) in the same order, so the
// two give the same bits. A row runs in one pass, its last lanes through a mask; where the
// four-lane version leaves a tail to the plain loop because the plain loop gives other
// bits there (the C library's sine and cosine, a sum in another order), these leave the
// same tail: the return value says how many were done, as there.

#include <cstddef>

#include "calc/vector_math.h"

namespace yagi::calc::vec::avx512 {

bool supported();

int sinCos(const double* x, double* s, double* c, int n);
int waveQuotientsRow(const double* z, int columns, const double* b2, int b2Step, double p,
                     bool roundDistance, double* qc, double* qs);
int roundToSingle(const double* a, double* out, int n);
int roundDifferencesToSingle(const double* a, const double* b, double* out, int n);
int dot(const double* a, const double* b, int n, double& sum);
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

}  // namespace yagi::calc::vec::avx512
