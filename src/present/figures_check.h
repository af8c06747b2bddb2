#pragma once
// Whether the figures a record carries belong to its antenna on its boom. The editor hands
// the antenna back without an analysis after some changes (the reflector and driven
// element, lengths left with F9; a boom correction too, which leaves the antenna on its
// boom as it was), and a file may hold figures of other lengths. The analysis of the
// antenna takes about a millisecond, so it is computed again here on a copy and its
// figures are compared with those handed over.

#include "antenna/analysis_result.h"
#include "present/presented_record.h"

namespace yagi {

// Fills in shown.check: a held record is left unchecked; otherwise the antenna as shown is
// analysed and its figures held against shown.result.
void checkFigures(PresentedRecord& shown);

// Whether two analyses give the same gain and input impedance, within what the suite's own
// round trip through wavelengths (and a file's decimal text) moves them: within half the
// last digit the page shows (a little more for impedances of hundreds of ohms).
bool sameFigures(const AnalysisResult& handed, const AnalysisResult& computed);

}  // namespace yagi
