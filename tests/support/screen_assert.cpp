#include "support/screen_assert.h"

#include "shared/cp437.h"

namespace yagi::test {

std::string textAt(const VirtualScreen& screen, int row, int column, int length) {
  std::string bytes;
  for (int c = column; c < column + length && c <= kColumns; ++c)
    bytes += static_cast<char>(screen.cell(row, c).ch);
  return cp437::toUtf8(bytes);
}

::testing::AssertionResult textIsAt(const VirtualScreen& screen, int row, int column,
                                    const std::string& utf8) {
  const std::string wanted = cp437::fromUtf8(utf8);
  const std::string found = textAt(screen, row, column, static_cast<int>(wanted.size()));
  if (found == utf8) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << ", column " << column << ": expected \""
                                       << utf8 << "\", found \"" << found << "\"\n"
                                       << screen.dump();
}

::testing::AssertionResult coloursAre(const VirtualScreen& screen, int row, int column,
                                      int length, int fg, int bg) {
  for (int c = column; c < column + length; ++c) {
    const Cell& cell = screen.cell(row, c);
    if (cell.fg != fg || cell.bg != bg)
      return ::testing::AssertionFailure()
             << "row " << row << ", column " << c << ": expected colours " << fg << " on " << bg
             << ", found " << int(cell.fg) << " on " << int(cell.bg) << "\n"
             << screen.dump();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace yagi::test
