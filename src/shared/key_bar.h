#pragma once
// The function-key line (row 24 of the editor screens): a text in the normal colours with
// the key names written in their own colours over the blanks left for them.

#include <initializer_list>
#include <string>

#include "shared/console.h"

namespace yagi {

inline constexpr int kKeyLineRow = 24;

struct KeyName {
  int column;
  std::string name;  // "F1" .. "F10"
};

// Writes text at column of the key line in 0 on 11, then each key name at its column in
// 0 on 14, and leaves the colours at 0 on 11.
void writeKeyLine(Console& console, int column, const std::string& text,
                  std::initializer_list<KeyName> names, int row = kKeyLineRow);

// Writes count blanks at column of the key line in 0 on 11.
void blankKeyLine(Console& console, int column, int count, int row = kKeyLineRow);

}  // namespace yagi
