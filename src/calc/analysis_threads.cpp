#include "calc/analysis_threads.h"

#include <algorithm>

namespace yagi::calc {

namespace {
thread_local int tThreads = 1;
}  // namespace

int analysisThreads() { return tThreads; }

ScopedAnalysisThreads::ScopedAnalysisThreads(int threads) : previous_(tThreads) {
  tThreads = std::max(1, threads);
}

ScopedAnalysisThreads::~ScopedAnalysisThreads() { tThreads = previous_; }

void forEachPart(int count, const std::function<void(int)>& part) {
  for (int k = 0; k < count; ++k) part(k);
}

}  // namespace yagi::calc
