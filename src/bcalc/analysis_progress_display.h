#pragma once
// The analysis program's screen: the progress texts and beeps of the analysis, shown as
// its events arrive.

#include "calc/analysis_events.h"
#include "shared/console.h"

namespace yagi {

class AnalysisProgressDisplay : public calc::AnalysisObserver {
 public:
  explicit AnalysisProgressDisplay(Console& console) : console_(console) {}
  void onEvent(calc::AnalysisEvent event) override;

 private:
  void show(int row, int column, const std::string& text);
  Console& console_;
};

}  // namespace yagi
