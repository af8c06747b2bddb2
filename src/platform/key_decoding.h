#pragma once
// Terminal keys (as curses reports them) turned into the codes the programs expect.

#include <string>

namespace yagi {

// code: what wget_wch gave; isKeyCode: it returned KEY_CODE_YES (a special key).
// Returns "" for keys the programs do not use.
std::string decodeTerminalKey(unsigned code, bool isKeyCode);

}  // namespace yagi
