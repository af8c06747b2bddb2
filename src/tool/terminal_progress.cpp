#include "tool/terminal_progress.h"

#include <ostream>
#include <string>

namespace yagi::tool {

namespace {
constexpr auto kRefresh = std::chrono::milliseconds(200);
constexpr std::size_t kLineWidth = 60;
}  // namespace

TerminalProgress::TerminalProgress(std::ostream& terminal, Clock::duration quietFor)
    : terminal_(terminal), start_(Clock::now()), quietFor_(quietFor) {}

void TerminalProgress::pointsDone(int done, int total) {
  const Clock::time_point now = Clock::now();
  if (now - start_ < quietFor_ || (shown_ && now - lastShown_ < kRefresh)) return;
  terminal_ << "\ryagi sweep: " << done << " of " << total << " frequencies" << std::flush;
  shown_ = true;
  lastShown_ = now;
}

void TerminalProgress::finish() {
  if (!shown_) return;
  terminal_ << "\r" << std::string(kLineWidth, ' ') << "\r" << std::flush;
  shown_ = false;
}

}  // namespace yagi::tool
