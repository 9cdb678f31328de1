// The tab row's pixels: faces from the look's pictures (turned for side tabs), the
// selected tab over the frame, images beside empty captions and a see-through row.
#include "TabsFixture.h"

namespace tabstest {
namespace {

using TabPaint = TabsTest;

TEST_F(TabPaint, TheSelectedTabIsDrawnLastAndReachesIntoThePageFrame) {
  skin = LoadTabSkin("tabs_selected");
  MakePages(3);
  pages->SetSkinData(skin.get());
  pages->SetActivePageIndex(1);
  Redraw(pages.get());
  const TRect selected = pages->GetItemRect(1);
  const TRect neighbour = pages->GetItemRect(0);
  // Face row 17 of the active picture (40,16)-(60,34) lies below the tab rectangle,
  // where the frame is drawn, and is still the tab's.
  EXPECT_EQ(PictureRgb(41, 16 + 17), Pixel(pages.get(), selected.Left + 1, selected.Top + 17));
  // The neighbour's face is the normal tab picture.
  EXPECT_EQ(PictureRgb(41, 1), Pixel(pages.get(), neighbour.Left + 1, neighbour.Top + 1));
}

TEST_F(TabPaint, ALeftTabsFaceIsTurnedCounterClockwise) {
  skin = LoadTabSkin("tabs_left");
  MakePages(3, tpLeft);
  pages->SetSkinData(skin.get());
  Redraw(pages.get());
  const TRect tab = pages->GetItemRect(1);
  const int w = tab.Height();  // the face's width along the tab
  // Face pixel (1, 2) comes from the tab picture's left end at (41, 2); turned, it lands
  // at (2, W - 2) of the tab.
  EXPECT_EQ(PictureRgb(41, 2), Pixel(pages.get(), tab.Left + 2, tab.Top + w - 2));
  EXPECT_NE(PictureRgb(41, 2), Pixel(pages.get(), tab.Left + 1, tab.Top + 2));
}

TEST_F(TabPaint, AnEmptyCaptionCentresTheImageWithTheCaptionsTwoPixelsAndTheGap) {
  TImageList images(nullptr);
  images.SetSize(8, 8);
  TBitmap red;
  red.SetSize(8, 8);
  red.Canvas()->Brush()->SetColor(clRed);
  red.Canvas()->FillRect(Rect(0, 0, 8, 8));
  images.Add(&red, nullptr);
  MakePages(3);
  pages->SetImages(&images);
  pages->Pages(1)->SetCaption("");
  pages->Pages(1)->SetImageIndex(0);
  Redraw(pages.get());
  const TRect tab = pages->GetItemRect(1);
  const int x = tab.Left + tab.Width() / 2 - (8 + 4) / 2;
  const int y = tab.Top + tab.Height() / 2;
  EXPECT_EQ(Rgb(clRed), Pixel(pages.get(), x, y));
  EXPECT_EQ(Rgb(clRed), Pixel(pages.get(), x + 7, y));
  EXPECT_NE(Rgb(clRed), Pixel(pages.get(), x - 1, y));
  EXPECT_NE(Rgb(clRed), Pixel(pages.get(), x + 8, y));
  pages.reset();
}

TEST_F(TabPaint, ASeeThroughRowShowsTheParentsPixels) {
  skin = LoadTabSkin("tabs_transparent");
  form->SetColor(clTeal);
  MakePages(2);
  pages->SetSkinData(skin.get());
  Redraw(pages.get());
  const int x = pages->ClientWidth() - 10;  // right of the last tab, in the row
  // The row's background picture (44,36)-(64,48), tiled from the corner.
  EXPECT_EQ(PictureRgb(44 + x % 20, 36 + 2), Pixel(pages.get(), x, 2));
  pages->SetTabsBGTransparent(true);
  Redraw(pages.get());
  EXPECT_EQ(Rgb(clTeal), Pixel(pages.get(), x, 2));
}

TEST_F(TabPaint, ALookWithItsOwnBackgroundDrawsNoFrame) {
  skin = LoadTabSkin("tabs_bgpicture", {{"tab/bgpictureindex", "1"}});
  MakePages(0);
  pages->SetSkinData(skin.get());
  Redraw(pages.get());
  // Active picture 1 (32 x 32) tiled over the whole control, also where a frame would be.
  const COLORREF expected = Rgb(skintest::PictureColour(skintest::piActive1, 1, 1));
  EXPECT_EQ(expected, Pixel(pages.get(), 1, 1));
  EXPECT_EQ(expected, Pixel(pages.get(), 33, 33));
}

// A look without close rectangles borrows the "resizetoolbutton" button, composed at the
// close size (14); a skin without that look draws and records none.
TEST_F(TabPaint, WithoutCloseRectanglesTheCloseButtonComesFromTheResizeToolButtonLook) {
  for (bool withLook : {true, false}) {
    SCOPED_TRACE(withLook ? "with the look" : "without the look");
    skin = withLook ? LoadTabSkinWithCloseLook("tabs_closelook") : LoadTabSkin("tabs_nocloselook");
    MakePages(3);
    pages->SetSkinData(skin.get());
    pages->SetShowCloseButtons(true);
    Redraw(pages.get());
    const TRect button = pages->CloseState(0)->Rect;
    if (!withLook) {
      EXPECT_TRUE(IsRectEmpty(button.AsRECT()));
      continue;
    }
    ASSERT_EQ(14, button.Width());
    ASSERT_EQ(14, button.Height());
    const TRect tab = pages->GetItemRect(0);
    const int x = tab.Left + button.Left;
    const int y = tab.Top + button.Top;
    // The corners are kept: the normal face's, then the hot one's under the pointer.
    EXPECT_EQ(PictureRgb(0, 0), Pixel(pages.get(), x, y));
    EXPECT_EQ(PictureRgb(15, 11), Pixel(pages.get(), x + 13, y + 13));
    testsupport::MoveMouse(pages.get(), x + 7, y + 7);
    testsupport::ServeApplication(50);
    EXPECT_EQ(PictureRgb(16, 0), Pixel(pages.get(), x, y));
    testsupport::MoveMouse(form, 5, 280);
    testsupport::ServeApplication(50);
  }
}

// With a tab height of its own the chosen picture part is stretched into the face with
// fixed ends: 3 pixels left and right, a quarter of the tab picture's height (4) at the
// top and bottom. The selected tab takes the active part (40,16)-(60,34), two rows taller.
TEST_F(TabPaint, WithATabHeightTheFaceIsStretchedBetweenFixedEnds) {
  skin = LoadTabSkin("tabs_stretched");
  MakePages(3);
  pages->SetSkinData(skin.get());
  pages->SetTabHeight(30);
  pages->SetActivePageIndex(1);
  Redraw(pages.get());
  const TRect tab = pages->GetItemRect(1);
  ASSERT_GT(tab.Height(), 20);
  const int h = tab.Height() + 2;
  const int left = tab.Left;
  const int top = tab.Top;
  EXPECT_EQ(PictureRgb(41, 17), Pixel(pages.get(), left + 1, top + 1));
  EXPECT_EQ(PictureRgb(58, 17), Pixel(pages.get(), left + tab.Width() - 2, top + 1));
  // The bottom rows end the part, however tall the face.
  EXPECT_EQ(PictureRgb(41, 33), Pixel(pages.get(), left + 1, top + h - 1));
  EXPECT_EQ(PictureRgb(41, 31), Pixel(pages.get(), left + 1, top + h - 3));
}

}  // namespace
}  // namespace tabstest
