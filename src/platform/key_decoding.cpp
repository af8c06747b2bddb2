#include "platform/key_decoding.h"

#include <curses.h>

#include "shared/cp437.h"
#include "shared/keys.h"

namespace yagi {

std::string decodeTerminalKey(unsigned code, bool isKeyCode) {
  if (isKeyCode) {
    for (int n = 1; n <= 10; ++n)
      if (code == static_cast<unsigned>(KEY_F(n))) return keys::function(n);
    switch (code) {
      case KEY_UP: return keys::kUp;
      case KEY_DOWN: return keys::kDown;
      case KEY_LEFT: return keys::kLeft;
      case KEY_RIGHT: return keys::kRight;
      case KEY_HOME: return keys::extended(keys::kScanHome);
      case KEY_END: return keys::extended(keys::kScanEnd);
      case KEY_PPAGE: return keys::extended(keys::kScanPageUp);
      case KEY_NPAGE: return keys::extended(keys::kScanPageDown);
      case KEY_IC: return keys::extended(keys::kScanInsert);
      case KEY_DC: return keys::extended(keys::kScanDelete);
      case KEY_BACKSPACE: return keys::kBackspace;
      case KEY_ENTER: return keys::kEnter;
      default: return "";
    }
  }
  if (code == '\n' || code == '\r') return keys::kEnter;
  if (code == 127 || code == 8) return keys::kBackspace;
  if (code < 128) return std::string(1, static_cast<char>(code));
  // Other characters as their PC byte where the PC set has them.
  std::string utf8;
  const char32_t cp = code;
  if (cp < 0x800) {
    utf8 += static_cast<char>(0xC0 | (cp >> 6));
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    utf8 += static_cast<char>(0xE0 | (cp >> 12));
    utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    return "";
  }
  const std::string pc = cp437::fromUtf8(utf8);
  return pc == "?" ? "" : pc;
}

}  // namespace yagi
