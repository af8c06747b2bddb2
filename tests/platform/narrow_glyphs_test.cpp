#include "platform/narrow_glyphs.h"

#include <gtest/gtest.h>

namespace yagi {
namespace {

TEST(NarrowGlyphs, BoxLinesUseTheLineDrawingSetAndLettersStayReadable) {
  struct Case {
    unsigned char pc;
    NarrowGlyph::Kind kind;
    char glyph;
  };
  using K = NarrowGlyph::Kind;
  const Case cases[] = {
      {196, K::kLineDrawing, 'q'}, {179, K::kLineDrawing, 'x'}, {218, K::kLineDrawing, 'l'},
      {191, K::kLineDrawing, 'k'}, {192, K::kLineDrawing, 'm'}, {217, K::kLineDrawing, 'j'},
      {205, K::kLineDrawing, 'q'}, {219, K::kLineDrawing, 'a'}, {'A', K::kAscii, 'A'},
      {142, K::kAscii, 'A'},       {143, K::kAscii, 'A'},       {132, K::kAscii, 'a'},
      {148, K::kAscii, 'o'},       {153, K::kAscii, 'O'},       {200, K::kLineDrawing, 'm'},
  };
  for (const Case& c : cases) {
    const NarrowGlyph g = narrowGlyphFor(c.pc);
    EXPECT_EQ(g.kind, c.kind) << int(c.pc);
    EXPECT_EQ(g.kind == K::kAscii ? g.ascii : g.lineDrawing, c.glyph) << int(c.pc);
  }
}

}  // namespace
}  // namespace yagi
