#pragma once
// Where keys come from: the terminal, or a scripted list in tests.

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace yagi {

class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key, or "" when none arrives within waitMs milliseconds (0: do not wait).
  virtual std::string poll(int waitMs) = 0;
};

// Thrown when a program keeps waiting on a script that has run out: a test that would
// otherwise hang fails with this instead.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the scripted keyboard ran out of keys") {}
};

// Keys from a list. kIdle in the list stands for one poll that finds no key.
class ScriptedKeys : public KeySource {
 public:
  static inline const std::string kIdle = std::string("\xff\xfe", 2);

  ScriptedKeys() = default;
  explicit ScriptedKeys(std::vector<std::string> keys);
  void push(const std::string& key) { keys_.push_back(key); }
  void pushText(const std::string& text);  // one key per character
  std::string poll(int waitMs) override;
  std::size_t remaining() const { return keys_.size(); }

  // Empty polls allowed after the script ends before ScriptExhausted is thrown.
  static constexpr int kEmptyPollLimit = 10000;

 private:
  std::deque<std::string> keys_;
  int emptyPolls_ = 0;
};

}  // namespace yagi
