#pragma once
// Second phase of the analysis: represents the difference-kernel integrals of every pair by
// the two cosine terms of the field element, matched at its centre and at half its half
// length, and forms the coefficient blocks, right-hand sides and the drive coefficient A.

#include "calc/analysis_work.h"

namespace yagi::calc {

void ThreeTermAlgebra(SharedBlock& record, const AnalysisWork& work);

// The per-field-element quantities of the matching (double precision).
struct MatchingTerms {
  double c1, c2, c4, s1, s2, e, f, g, q;
  double detCosine;  // g*e - q*f: the two cosine terms
  double detSine;    // s1*e - s2*f: the driven element's sine and half-wave cosine terms
};
MatchingTerms matchingTerms(float halfLength);

}  // namespace yagi::calc
