#include "shared/key_source.h"

namespace yagi {

ScriptedKeys::ScriptedKeys(std::vector<std::string> keys) : keys_(keys.begin(), keys.end()) {}

void ScriptedKeys::pushText(const std::string& text) {
  for (char c : text) keys_.push_back(std::string(1, c));
}

std::string ScriptedKeys::poll(int) {
  if (keys_.empty()) {
    if (++emptyPolls_ > kEmptyPollLimit) throw ScriptExhausted();
    return "";
  }
  std::string key = keys_.front();
  keys_.pop_front();
  emptyPolls_ = 0;
  return key == kIdle ? "" : key;
}

}  // namespace yagi
