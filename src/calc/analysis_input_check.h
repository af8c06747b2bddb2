#pragma once
// Checks that an antenna record can be analysed without a division by zero, an index
// beyond its arrays or a result computed from meaningless numbers. Pure functions; each
// names the first problem found in words, or returns no problem.

#include <string>

#include "shared/shared_block.h"

namespace yagi::calc {

struct InputProblem {
  int error_number = 0;     // the run-time error a program stopping on it reports
  std::string description;  // empty: no problem
  explicit operator bool() const { return !description.empty(); }
};

// The reflector code, the unit, and for "mm" and "Inch" a positive frequency: what the
// conversion to and from wavelengths needs. Any state of the record.
InputProblem checkCodesAndFrequency(const SharedBlock& record);

// Elements first .. last fit every per-element array the analysis reads, and the driven
// element is among them.
InputProblem checkElementRange(const SharedBlock& record, int last);

// The record exactly as the analysis receives it (wavelengths, full distance matrix,
// element_count the last element index): the checks above, then positive finite lengths,
// half lengths, radii and distances, and element lengths whose matching terms can be
// formed.
InputProblem checkAnalysisInput(const SharedBlock& record);

// After the analysis: gain, impedance, currents and patterns are finite numbers (a
// singular current system or a pattern without radiation leaves them infinite or
// undefined).
InputProblem checkAnalysisResults(const SharedBlock& record);

}  // namespace yagi::calc
