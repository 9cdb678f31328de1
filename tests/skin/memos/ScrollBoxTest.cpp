#include <gtest/gtest.h>

#include "MemosFixture.h"
#include "TestSkin.h"
#include "classlib/windowing/CustomControl.h"
#include "skin/controls/Skinctrls_FrameMessages.h"
#include "skin/controls/Skinctrls_ScrollBox.h"
#include "skin/data/Skindata_SkinData.h"

namespace memotest {
namespace {

class ScrollBoxTest : public MemosTest {
 protected:
  // A box without skin at (10, 40), 150 x 120, with a vertical bar attached.
  TspSkinScrollBox* AddBox() {
    auto* box = new TspSkinScrollBox(form_.get());
    box->SetParent(form_.get());
    box->SetBounds(10, 40, 150, 120);
    bar_ = AddBar(sbVertical);
    box->SetVScrollBar(bar_);
    testsupport::ServeApplication(20);
    return box;
  }
  // A plain child of the box at (10, top), 50 x height.
  TControl* AddChild(TspSkinScrollBox* box, int top, int height) {
    auto* child = new TCustomControl(box);
    child->SetParent(box);
    child->SetBounds(10, top, 50, height);
    return child;
  }
  TspSkinScrollBar* bar_ = nullptr;
};

TEST_F(ScrollBoxTest, AChildBelowTheBottomShowsTheBarAndScrollingMovesItUp) {
  TspSkinScrollBox* box = AddBox();
  const int CH = box->ClientHeight();
  EXPECT_FALSE(bar_->Visible());
  TControl* child = AddChild(box, 0, CH + 50);
  box->UpdateScrollRange();
  EXPECT_TRUE(bar_->Visible());
  EXPECT_EQ(0, bar_->Min());
  EXPECT_EQ(CH + 49, bar_->Max());
  EXPECT_EQ(CH, bar_->PageSize());

  box->VScroll(bar_->Max());  // limited to the last page
  EXPECT_EQ(50 - 1, bar_->Position());
  EXPECT_EQ(-(50 - 1), child->Top());
  bar_->SetPosition(20);  // the bar drives the children too
  EXPECT_EQ(-20, child->Top());

  // The child shrinks to fit: it goes back to its origin and the bar hides.
  child->SetHeight(CH - 40);
  box->UpdateScrollRange();
  EXPECT_EQ(0, child->Top());
  EXPECT_FALSE(bar_->Visible());
  EXPECT_EQ(0, bar_->Max());
  EXPECT_EQ(0, bar_->Position());
  EXPECT_EQ(0, bar_->PageSize());
}

TEST_F(ScrollBoxTest, AScrolledAlignedBoxThatGrowsScrollsBackByAtMostItsPosition) {
  auto* panel = new TCustomControl(form_.get());
  panel->SetControlStyle(panel->ControlStyle() + TControlStyle{csAcceptsControls});
  panel->SetParent(form_.get());
  panel->SetBounds(10, 40, 150, 102);
  auto* box = new TspSkinScrollBox(form_.get());
  box->SetParent(panel);
  box->SetAlign(alClient);
  bar_ = AddBar(sbVertical);
  box->SetVScrollBar(bar_);
  ASSERT_EQ(100, box->ClientHeight());
  TControl* child = AddChild(box, 0, 150);
  box->UpdateScrollRange();
  bar_->SetPosition(20);
  ASSERT_EQ(-20, child->Top());

  panel->SetHeight(102 + 35);
  EXPECT_EQ(135, box->ClientHeight());
  EXPECT_EQ(0, child->Top());
  EXPECT_EQ(0, bar_->Position());
}

TEST_F(ScrollBoxTest, AFreedBoxLeavesItsBarWorking) {
  TspSkinScrollBox* box = AddBox();
  AddChild(box, 0, 400);
  box->UpdateScrollRange();
  delete box;
  bar_->SetPosition(30);
  EXPECT_EQ(30, bar_->Position());
}

TEST_F(ScrollBoxTest, WithCanFocusedAClickFocusesTheBox) {
  TspSkinScrollBox* box = AddBox();
  box->SetTabStop(true);
  box->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  box->Perform(WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_FALSE(box->Focused());
  box->SetCanFocused(true);
  box->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  box->Perform(WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_TRUE(box->Focused());
}

struct TFrameCase {
  TspSkinBorderStyle style;
  int border;
};

class ScrollBoxFrameTest : public ScrollBoxTest, public testing::WithParamInterface<TFrameCase> {};

TEST_P(ScrollBoxFrameTest, WithoutSkinTheFrameIsOnePixelUnlessThereIsNone) {
  TspSkinScrollBox* box = AddBox();
  box->SetBorderStyle(GetParam().style);
  testsupport::ServeApplication(20);
  RECT client{};
  GetClientRect(box->Handle(), &client);
  EXPECT_EQ(150 - 2 * GetParam().border, client.right);
  EXPECT_EQ(120 - 2 * GetParam().border, client.bottom);
  auto bitmap = FilledBitmap(150, 120, clBlack);
  const LRESULT answer = box->Perform(CM_SENCPAINT, reinterpret_cast<WPARAM>(bitmap->Canvas()->Handle()), 0);
  EXPECT_EQ(GetParam().border == 0 ? 0 : kFramePaintAnswer, answer);
}

INSTANTIATE_TEST_SUITE_P(Styles, ScrollBoxFrameTest,
                         testing::Values(TFrameCase{TspSkinBorderStyle::bvFrame, 1},
                                         TFrameCase{TspSkinBorderStyle::bvLowered, 1},
                                         TFrameCase{TspSkinBorderStyle::bvNone, 0}));

TEST_F(ScrollBoxTest, TheFramePaintsTheShadowAndHighlightOfItsStyle) {
  TspSkinScrollBox* box = AddBox();
  const struct {
    TspSkinBorderStyle style;
    TColor topLeft, bottomRight;
  } cases[] = {{TspSkinBorderStyle::bvFrame, clBtnShadow, clBtnShadow},
               {TspSkinBorderStyle::bvRaised, clBtnShadow, clBtnHighlight},
               {TspSkinBorderStyle::bvLowered, clBtnHighlight, clBtnShadow}};
  for (const auto& c : cases) {
    box->SetBorderStyle(c.style);
    auto bitmap = FilledBitmap(150, 120, clBlack);
    box->PaintFrame(bitmap->Canvas());
    EXPECT_EQ(ColorToRGB(c.topLeft), Pixel(*bitmap, 0, 60)) << static_cast<int>(c.style);
    EXPECT_EQ(ColorToRGB(c.topLeft), Pixel(*bitmap, 70, 0)) << static_cast<int>(c.style);
    EXPECT_EQ(ColorToRGB(c.bottomRight), Pixel(*bitmap, 149, 60)) << static_cast<int>(c.style);
    EXPECT_EQ(ColorToRGB(c.bottomRight), Pixel(*bitmap, 70, 119)) << static_cast<int>(c.style);
    EXPECT_EQ(RGB(0, 0, 0), Pixel(*bitmap, 70, 60)) << static_cast<int>(c.style);
  }
}

// The generated skin's "scrollbox" look with its own picture (active picture 1) and no
// stretch.
TspSkinData* PictureBoxSkin(int bgPictureIndex) {
  auto* skin = new TspSkinData(nullptr);
  std::map<std::string, std::string> values = MemoLookValues();
  values["scrollbox/bgpictureindex"] = std::to_string(bgPictureIndex);
  values["scrollbox/stretcheffect"] = "0";
  values["scrollbox/maskpictureindex"] = "-1";
  menutest::LoadMenuSkin(skin, "scrollbox" + std::to_string(bgPictureIndex), values);
  return skin;
}

TEST_F(ScrollBoxTest, ALookWithItsOwnPictureHasNoFrameAndTilesThePictureFromTheOrigin) {
  std::unique_ptr<TspSkinData> skin(PictureBoxSkin(1));
  TspSkinScrollBox* box = AddBox();
  box->SetSkinData(skin.get());
  box->SetBounds(10, 40, 150, 120);
  testsupport::ServeApplication(30);
  ASSERT_EQ(1, box->BGPictureIndex());
  RECT client{};
  GetClientRect(box->Handle(), &client);
  EXPECT_EQ(box->Width(), client.right);
  TBitmap* picture = skin->ActivePictures[1].get();
  const int w = picture->Width(), h = picture->Height();
  auto capture = testsupport::CaptureWindow(box->Handle());
  for (TPoint p : {Point(0, 0), Point(w + 3, 5), Point(7, h + 2)}) {
    ASSERT_LT(p.X, box->Width());
    ASSERT_LT(p.Y, box->Height());
    EXPECT_EQ(ColorToRGB(picture->Canvas()->Pixels(p.X % w, p.Y % h)) & 0xFFFFFF,
              static_cast<COLORREF>(capture->Canvas()->Pixels(p.X, p.Y) & 0xFFFFFF))
        << p.X << "," << p.Y;
  }
}

TEST_F(ScrollBoxTest, APictureIndexOutsideTheSkinGivesAPlainFill) {
  std::unique_ptr<TspSkinData> skin(PictureBoxSkin(17));
  TspSkinScrollBox* box = AddBox();
  box->SetColor(static_cast<TColor>(RGB(10, 200, 30)));
  box->SetSkinData(skin.get());
  box->Repaint();
  testsupport::ServeApplication(30);
  EXPECT_EQ(RGB(10, 200, 30), testsupport::ControlPixel(box, 40, 40) & 0xFFFFFF);
}

}  // namespace
}  // namespace memotest
