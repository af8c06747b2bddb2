#pragma once
// The derived figures of the hand-off record's result fields: what the record carries of
// an analysis (patterns, gain, impedance), or what it lacks for one.

#include "antenna/derived_figures.h"
#include "shared/shared_block.h"

namespace yagi {

DerivedFigures deriveFigures(const SharedBlock& record, double z0 = 50);

}  // namespace yagi
