#pragma once
// The record's analysis on its boom. The editor hands over the lengths to cut, with the
// boom correction it made in them (boom_correction, in wavelengths like the lengths); on
// the boom the elements behave as elements that much shorter do in free space. Those are
// solved, and the record keeps the lengths to cut for the programs after the analysis.

#include "calc/analysis_events.h"
#include "shared/shared_block.h"

namespace yagi::calc {

// analyse() of the record with every length less the correction and every half length
// less half of it; afterwards the record holds the lengths it came with, as analyse()
// would have left them (with the end correction in "Wavel." too). Without a correction it
// is analyse() itself.
void analyseOnBoom(SharedBlock& record, AnalysisObserver& observer);

}  // namespace yagi::calc
