// The dialogs' tool-button glyphs are bitmap resources of every program linking the shell
// controls: 16 x 16, standing on magenta (the lower-left pixel), each in its own colour.
#include <gtest/gtest.h>

#include <string>

#include "classlib/graphics/Bitmap.h"

namespace {

struct TGlyph {
  const char* name;
  TColor colour;
};

TEST(DialogGlyphs, EveryGlyphIsASixteenPixelSquareOnMagentaInItsOwnColour) {
  for (const TGlyph& g : {TGlyph{"SP_BACK", RGB(0, 128, 0)}, TGlyph{"SP_UP", RGB(0, 0, 192)},
                          TGlyph{"SP_NEWFOLDER", RGB(255, 255, 0)}, TGlyph{"SP_LVSTYLE", RGB(0, 128, 128)},
                          TGlyph{"SP_STRETCH", RGB(128, 0, 128)}, TGlyph{"SP_PLAY", RGB(0, 160, 0)},
                          TGlyph{"SP_STOP", RGB(192, 0, 0)}}) {
    TBitmap glyph;
    glyph.LoadFromResourceName(GetModuleHandleA(nullptr), g.name);
    ASSERT_EQ(16, glyph.Width()) << g.name;
    ASSERT_EQ(16, glyph.Height()) << g.name;
    EXPECT_EQ(RGB(255, 0, 255), glyph.Canvas()->Pixels(0, 15)) << g.name;
    int own = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) own += glyph.Canvas()->Pixels(x, y) == g.colour ? 1 : 0;
    }
    EXPECT_GT(own, 8) << g.name;
  }
}

}  // namespace
