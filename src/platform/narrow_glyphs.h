#pragma once
// PC characters on a terminal whose locale is not UTF-8: box lines and blocks through the
// terminal's line-drawing set, letters of the screens' languages as plain letters.

#include <cstdint>

namespace yagi {

// What stands for a PC character: an ASCII character, or a line-drawing glyph.
struct NarrowGlyph {
  enum class Kind { kAscii, kLineDrawing } kind = Kind::kAscii;
  char ascii = '?';      // for kAscii
  char lineDrawing = 0;  // for kLineDrawing: the VT100 line-drawing letter (e.g. 'q', 'x')
};

NarrowGlyph narrowGlyphFor(unsigned char pcByte);

}  // namespace yagi
