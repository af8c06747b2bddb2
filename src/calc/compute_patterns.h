#pragma once
// Last phase of the analysis: the far-field power pattern in the plane of the elements
// (pattern_1) and in the plane perpendicular to them (pattern_2), 181 angles each in dB
// relative to their own maximum (floor -50), the input impedance of the driven element and
// the gain over an isotropic radiator.

#include "calc/analysis_events.h"
#include "shared/shared_block.h"

namespace yagi::calc {

void ComputePatterns(SharedBlock& record, AnalysisObserver& observer);

// Position of element e along the direction of radiation (wavelengths) for polar angle
// sin sinTheta and azimuth (cosPsi, sinPsi), with the directors' sign reversed.
float phasePosition(const SharedBlock& b, int e, float cosPsi, float sinPsi, float sinTheta);

// Converts pattern values 1..181 in place to dB relative to maximum (floor -50).
void patternToDb(BoundedArray& pattern, float maximum);

}  // namespace yagi::calc
