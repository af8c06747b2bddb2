#pragma once
// Switches every function-key trap off for the life of a screen that offers no keys, and
// back on as they were when it ends. The frequency, director-count and boom-correction
// screens run with the change menu's keys still bound: a key that left them halfway would
// hand on a record with the director count in place of the element count, or with the
// lengths still in wavelengths.

#include <array>

#include "shared/traps.h"

namespace yagi::editor {

class FunctionKeysOff {
 public:
  explicit FunctionKeysOff(TrapTable& traps) : traps_(traps) {
    for (int key = 1; key <= TrapTable::kKeys; ++key) wasOn_[key - 1] = traps.enabled(key);
    traps.disableAll();
  }
  ~FunctionKeysOff() {
    for (int key = 1; key <= TrapTable::kKeys; ++key)
      if (wasOn_[key - 1]) traps_.enable(key);
  }
  FunctionKeysOff(const FunctionKeysOff&) = delete;
  FunctionKeysOff& operator=(const FunctionKeysOff&) = delete;

 private:
  TrapTable& traps_;
  std::array<bool, TrapTable::kKeys> wasOn_{};
};

}  // namespace yagi::editor
