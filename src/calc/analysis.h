#pragma once
// The analysis of an antenna, as a library on the record: element currents, input
// impedance, both radiation patterns and the gain.
//
// On entry the record is as the editor hands it over: lengths, half lengths, distances,
// radii and reflector geometry in wavelengths (with the end correction for "mm" and
// "Inch"), the full distance matrix with the radii on its diagonal, and element_count
// holding the index of the last element.

#include "calc/analysis_events.h"
#include "shared/shared_block.h"

namespace yagi::calc {

// The free-space analysis of the record's antenna, with the end correction for "Wavel."
// before it, and its results in the record. The record is left in wavelengths with
// element_count the last element index.
void analyse(SharedBlock& record, AnalysisObserver& observer);
void analyse(SharedBlock& record);

// After the analysis: the total element count again, every length back in the user's unit
// without the end correction, and the blocks only the analysis needed cut down.
void restoreUserRecord(SharedBlock& record);

}  // namespace yagi::calc
