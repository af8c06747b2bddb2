#pragma once
// The far field of an analysed antenna in any direction: the core's far field of the
// antenna's geometry (on its boom, in wavelengths with the end correction) carrying the
// coefficients the free-space analysis found for 1 V on the driven element. Its gain
// towards the front is the analysis's gain; between and off the two patterns' planes it
// gives what they cannot.

#include "calc/antenna_analysis.h"
#include "calc/array_far_field.h"

namespace yagi::calc {

// The analysis's coefficients as the core's solution of the antenna's geometry. The input
// power is that of the analysis's input resistance (taken in absolute value, as its gain
// takes it) at the feed current the coefficients give.
ArraySolution solutionOfAnalysis(const ArrayGeometry& geometry, const AnalysisResult& result);

ArrayFarField farFieldOf(const AnalysedAntenna& analysed);

}  // namespace yagi::calc
