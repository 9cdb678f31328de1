#pragma once
// What the colour control tests share: one shown form for a suite, the pixels a windowed
// control paints, and the counting of notify events.
#include <memory>

#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "classlib/windowing/Forms.h"

namespace colortest {

// What the windowed control paints, as a bitmap of its size.
std::unique_ptr<TBitmap> Face(TWinControl* control);
inline TColor FacePixel(TBitmap& face, int x, int y) { return face.Canvas()->Pixels(x, y); }
inline TPoint Centre(const TRect& r) { return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

struct TCounter {
  int count = 0;
  void Called(TObject*) { ++count; }
  TNotifyEvent Event() { return TNotifyEvent(this, &TCounter::Called); }
};

class ColorControlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void TearDown() override;

  static TForm* form;
};

}  // namespace colortest
