#include "shared/key_bar.h"

#include "shared/colours.h"

namespace yagi {

void writeKeyLine(Console& console, int column, const std::string& text,
                  std::initializer_list<KeyName> names, int row) {
  console.setColours(colour::kNormal.fg, colour::kNormal.bg);
  console.printAt(row, column, text);
  console.setColours(colour::kKeyName.fg, colour::kKeyName.bg);
  for (const KeyName& key : names) console.printAt(row, key.column, key.name);
  console.setColours(colour::kNormal.fg, colour::kNormal.bg);
}

void blankKeyLine(Console& console, int column, int count, int row) {
  console.setColours(colour::kNormal.fg, colour::kNormal.bg);
  console.printAt(row, column, std::string(static_cast<std::size_t>(count), ' '));
}

}  // namespace yagi
