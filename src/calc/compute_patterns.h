#pragma once
// Last phase of the analysis: the far-field power pattern in the plane of the elements
// (pattern_1) and in the plane perpendicular to them (pattern_2), 181 angles each in dB
// relative to their own maximum (floor -50), the input impedance of the driven element and
// the gain over an isotropic radiator.

#include "calc/analysis_events.h"
#include "shared/shared_block.h"

namespace yagi::calc {

void ComputePatterns(SharedBlock& record, AnalysisObserver& observer);

// Where element e stands for the phase of its field: x = (cos psi * along) * sin theta +
// sin psi * side, negated for the directors; along is its distance behind the driven
// element along the boom and side its offset beside the boom, by reflector arrangement.
struct PhaseGeometry {
  float along = 0;
  float side = 0;
  bool negated = false;
  float at(float cosPsi, float sinPsi, float sinTheta) const {
    const float x = cosPsi * along * sinTheta + sinPsi * side;
    return negated ? -x : x;
  }
};
PhaseGeometry phaseGeometry(const SharedBlock& record, int e);

// Converts pattern values 1..181 in place to dB relative to maximum (floor -50).
void patternToDb(BoundedArray& pattern, float maximum);

}  // namespace yagi::calc
