#include "bcalc/analysis_progress_display.h"

namespace yagi {

void AnalysisProgressDisplay::show(int row, int column, const std::string& text) {
  console_.clearScreen();
  console_.printAt(row, column, text);
  console_.flush();
}

void AnalysisProgressDisplay::onEvent(calc::AnalysisEvent event) {
  using calc::AnalysisEvent;
  switch (event) {
    case AnalysisEvent::kStarted: show(10, 35, "Working!"); break;
    case AnalysisEvent::kMatrixCalculation: show(15, 30, "Matrix Calculation"); break;
    case AnalysisEvent::kSolutionStarted:
    case AnalysisEvent::kSolutionFinished: console_.beep(); break;
    case AnalysisEvent::kEliminationDone: console_.print("", true); break;
    case AnalysisEvent::kPatternsStarted: show(12, 30, "Calcolo Diagramma  "); break;
    case AnalysisEvent::kPatternsFinished: console_.clearScreen(); break;
    case AnalysisEvent::kFinished:
      console_.beep();
      console_.beep();
      break;
  }
}

}  // namespace yagi
