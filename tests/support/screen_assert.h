#pragma once
// Checks of the virtual screen that print the whole screen when they fail.

#include <gtest/gtest.h>

#include <string>

#include "shared/virtual_screen.h"

namespace yagi::test {

// The text (UTF-8) found at row, column on the screen.
std::string textAt(const VirtualScreen& screen, int row, int column, int length);

// Passes when the text stands at row, column.
::testing::AssertionResult textIsAt(const VirtualScreen& screen, int row, int column,
                                    const std::string& utf8);

// Passes when every cell of [column, column + length) on row has these colours.
::testing::AssertionResult coloursAre(const VirtualScreen& screen, int row, int column,
                                      int length, int fg, int bg);

}  // namespace yagi::test
