#include "bcalc/bcalc.h"

#include "bcalc/analysis_progress_display.h"
#include "calc/analysis.h"
#include "calc/analysis_input_check.h"
#include "shared/runtime_error.h"

namespace yagi {

namespace {

void stopOn(const calc::InputProblem& problem) {
  if (problem) throw RuntimeError(problem.error_number, problem.description);
}

}  // namespace

void runBcalc(ProgramContext& context) {
  SharedBlock& record = context.record;
  stopOn(calc::checkAnalysisInput(record));
  AnalysisProgressDisplay display(context.console);
  calc::analyse(record, display);
  stopOn(calc::checkAnalysisResults(record));
  record.mode = text::kPresentera;
  calc::restoreUserRecord(record);
  handOff(context, program::kPresent);
}

}  // namespace yagi
