// The combo box's faces: the built-in look's layout and button states, the skin look's
// hot face and pressed button, the item the face shows while the list is open, and the
// stretched skin look.
#include <gtest/gtest.h>

#include "ComboBoxFixtures.h"
#include "SkinControlsFixtures.h"
#include "classlib/windowing/ControlMessages.h"
#include "skin/data/Skindata_Buttons.h"
#include "skin/data/Skindata_Lists.h"
#include "window_support.h"

using namespace combotest;

namespace {

// The control's face as its Paint composes it.
std::unique_ptr<TBitmap> Face(TControl* control) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetPixelFormat(pf24bit);
  bitmap->SetSize(control->Width(), control->Height());
  static_cast<TWinControl*>(control)->PaintWindowInto(bitmap->Canvas()->Handle());
  return bitmap;
}

// Records the items a face painter was asked to draw.
struct TDrawRecorder {
  std::vector<int> drawn;
  void Draw(TCanvas*, int index, int, int, TRect, TOwnerDrawState) { drawn.push_back(index); }
  TspDrawSkinItemEvent Event() { return TspDrawSkinItemEvent(this, &TDrawRecorder::Draw); }
};

COLORREF At(TBitmap& bitmap, int x, int y) { return static_cast<COLORREF>(bitmap.Canvas()->Pixels(x, y)); }

// The top-left pixel of `colour` in columns `left` and beyond, or (-1, -1).
TPoint FirstPixelFrom(TBitmap& bitmap, int left, COLORREF colour) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = left; x < bitmap.Width(); ++x)
      if (At(bitmap, x, y) == colour) return Point(x, y);
  return Point(-1, -1);
}

class ComboBoxFace : public ComboBoxTest {
 protected:
  void Skin() {
    combo->SetSkinData(SharedComboSkin());
    testsupport::ServeApplication(30);
  }
};

}  // namespace

TEST_F(ComboBoxFace, WithoutASkinTheButtonAndItemFollowTheSize) {
  EXPECT_EQ(Rect(101, 2, 118, 18), combo->ButtonRect());
  EXPECT_EQ(Rect(2, 2, 100, 18), combo->ItemRect());
  combo->SetBounds(10, 10, 200, 30);
  EXPECT_EQ(Rect(181, 2, 198, 28), combo->ButtonRect());
  EXPECT_EQ(Rect(2, 2, 180, 28), combo->ItemRect());
}

TEST_F(ComboBoxFace, TheBuiltInFaceHasAFrameARingTheFillAndTheButtonByState) {
  form->SetFocus();
  testsupport::ServeApplication(20);
  auto face = Face(combo.get());
  EXPECT_EQ(ColorToRGB(clBtnShadow), At(*face, 0, 10));
  EXPECT_EQ(ColorToRGB(clBtnFace), At(*face, 1, 10));
  EXPECT_EQ(ColorToRGB(clWindow), At(*face, 3, 10));
  EXPECT_EQ(ColorToRGB(clBtnShadow), At(*face, 101, 3));  // the button's frame
  EXPECT_EQ(ColorToRGB(clBtnFace), At(*face, 103, 4));

  testsupport::MoveMouse(combo.get(), 110, 10);  // hot button
  face = Face(combo.get());
  EXPECT_EQ(0x800000u, At(*face, 101, 3));
  EXPECT_EQ(0xD2BDB6u, At(*face, 103, 4));
}

TEST_F(ComboBoxFace, AFocusedBuiltInFaceShowsTheItemHighlighted) {
  Fill(3);
  combo->SetItemIndex(1);
  combo->SetFocus();
  testsupport::ServeApplication(20);
  auto face = Face(combo.get());
  EXPECT_EQ(ColorToRGB(clHighlight), At(*face, 50, 3));
  form->SetFocus();
  SetFocus(form->Handle());
  testsupport::ServeApplication(20);
  face = Face(combo.get());
  EXPECT_EQ(ColorToRGB(clWindow), At(*face, 50, 3));
}

TEST_F(ComboBoxFace, ADisabledBuiltInButtonHasAShadowArrow) {
  combo->SetEnabled(false);
  auto face = Face(combo.get());
  bool shadowArrow = false, blackArrow = false;
  for (int x = 102; x < 117; ++x)
    for (int y = 3; y < 17; ++y) {
      shadowArrow |= At(*face, x, y) == ColorToRGB(clBtnShadow);
      blackArrow |= At(*face, x, y) == 0;
    }
  EXPECT_TRUE(shadowArrow);
  EXPECT_FALSE(blackArrow);
}

TEST_F(ComboBoxFace, TheSkinnedLayoutKeepsTheButtonAtTheRightEdge) {
  Skin();
  EXPECT_EQ(20, combo->Height());
  EXPECT_EQ(Rect(103, 2, 118, 18), combo->ButtonRect());
  EXPECT_EQ(Rect(2, 2, 102, 18), combo->ItemRect());
}

TEST_F(ComboBoxFace, TheHotFaceUsesTheActiveSkinAndThePressedButtonTheDownPicture) {
  Skin();
  form->SetFocus();
  SetFocus(form->Handle());
  testsupport::ServeApplication(20);
  auto face = Face(combo.get());
  EXPECT_EQ(ColorToRGB(kFace), At(*face, 1, 10));
  EXPECT_EQ(ColorToRGB(kButton), At(*face, 110, 10));
  combo->Perform(CM_MOUSEENTER, 0, 0);
  face = Face(combo.get());
  EXPECT_EQ(ColorToRGB(kActiveFace), At(*face, 1, 10));

  Fill(3);
  PressButton();
  EXPECT_EQ(ColorToRGB(kDownButton), testsupport::ControlPixel(combo.get(), 110, 10));
  testsupport::ReleaseMouse();
  combo->CloseUp(false);
}

TEST_F(ComboBoxFace, TheSkinnedItemIsCutFromTheItemPictures) {
  Skin();
  Fill(2);
  combo->SetItemIndex(0);
  form->SetFocus();
  SetFocus(form->Handle());
  testsupport::ServeApplication(20);
  auto face = Face(combo.get());
  EXPECT_EQ(ColorToRGB(kItem), At(*face, 98, 4));
  combo->SetFocus();
  testsupport::ServeApplication(20);
  face = Face(combo.get());
  EXPECT_EQ(ColorToRGB(kFocusItem), At(*face, 98, 4));
}

TEST_F(ComboBoxFace, TheFaceKeepsTheItemSelectedAtOpeningUntilTheListCloses) {
  Fill(5);
  combo->SetItemIndex(1);
  TDrawRecorder recorder;
  combo->OnComboBoxDrawItem = recorder.Event();
  combo->DropDown();
  combo->ListBox()->SetItemIndex(4);
  Face(combo.get());
  ASSERT_FALSE(recorder.drawn.empty());
  EXPECT_EQ(1, recorder.drawn.back());
  combo->CloseUp(true);
  Face(combo.get());
  EXPECT_EQ(4, recorder.drawn.back());
}

TEST_F(ComboBoxFace, NoSelectionLeavesTheItemAreaEmpty) {
  Fill(2);
  TDrawRecorder recorder;
  combo->OnComboBoxDrawItem = recorder.Event();
  Face(combo.get());
  EXPECT_TRUE(recorder.drawn.empty());
  combo->SetItemIndex(1);
  recorder.drawn.clear();
  Face(combo.get());
  EXPECT_EQ(std::vector<int>{1}, recorder.drawn);
}

TEST_F(ComboBoxFace, WithoutUseSkinSizeTheFaceStretchesToAnySize) {
  Skin();
  combo->SetUseSkinSize(false);
  combo->SetBounds(10, 10, 200, 30);
  testsupport::ServeApplication(20);
  EXPECT_EQ(30, combo->Height());
  EXPECT_EQ(nullptr, combo->WindowRegion());
  EXPECT_EQ(Rect(183, 2, 198, 28), combo->ButtonRect());
  EXPECT_EQ(Rect(2, 2, 182, 28), combo->ItemRect());
  form->SetFocus();
  SetFocus(form->Handle());
  testsupport::ServeApplication(20);
  auto face = Face(combo.get());
  EXPECT_EQ(ColorToRGB(kFace), At(*face, 0, 0));
  EXPECT_EQ(ColorToRGB(kFace), At(*face, 199, 29));
}

TEST_F(ComboBoxFace, ToolButtonStyleIsOneButtonWithTheItem) {
  combo->SetStyle(spcbEditStyle);
  combo->SetToolButtonStyle(true);
  EXPECT_EQ(spcbFixedStyle, combo->Style());
  EXPECT_FALSE(combo->UseSkinSize());
  form->SetFocus();
  SetFocus(form->Handle());
  testsupport::ServeApplication(20);
  auto face = Face(combo.get());
  EXPECT_EQ(ColorToRGB(clBtnShadow), At(*face, 0, 0));
  EXPECT_EQ(ColorToRGB(clBtnFace), At(*face, 60, 1));
  // The track arrow in the font's colour in the 15 pixels at the right.
  const COLORREF ink = ColorToRGB(combo->DefaultFont()->Color());
  const TPoint arrow = FirstPixelFrom(*face, combo->Width() - 15, ink);
  ASSERT_NE(-1, arrow.X);
  Fill(2);
  testsupport::Click(combo.get(), 30, 10);  // anywhere opens
  EXPECT_TRUE(combo->IsPopupVisible());
  face = Face(combo.get());
  EXPECT_EQ(0xB59385u, At(*face, 60, 1));  // dropped
  EXPECT_EQ(Point(arrow.X + 2, arrow.Y + 2), FirstPixelFrom(*face, combo->Width() - 15, ink));
  combo->CloseUp(false);
}

// Lends the shared skin's push-button look to one case as "combobutton" and gives it back
// as it was.
class TLentButtonLook {
 public:
  explicit TLentButtonLook(TspSkinData* skin) {
    const int index = skin->GetControlIndex("button");
    if (index != -1) look_ = dynamic_cast<TspDataSkinButtonControl*>(skin->CtrlList[index].get());
    if (look_ == nullptr) return;
    marker_ = look_->MenuMarkerRect;
    transparent_ = look_->MenuMarkerTransparentColor;
    look_->IDName = "combobutton";
  }
  ~TLentButtonLook() {
    if (look_ == nullptr) return;
    look_->IDName = "button";
    look_->MenuMarkerRect = marker_;
    look_->MenuMarkerTransparentColor = transparent_;
  }
  TspDataSkinButtonControl* Look() const { return look_; }

 private:
  TspDataSkinButtonControl* look_ = nullptr;
  TRect marker_;
  TColor transparent_ = clBlack;
};

class ComboBoxStretchedFace : public ComboBoxFace {
 protected:
  void SetUp() override {
    ComboBoxFace::SetUp();
    Skin();
    combo->SetUseSkinSize(false);
    combo->SetBounds(10, 10, 200, 30);
    form->SetFocus();
    SetFocus(form->Handle());
    testsupport::ServeApplication(20);
  }
};

TEST_F(ComboBoxStretchedFace, TheButtonComesFromTheComboButtonLook) {
  TLentButtonLook lent(SharedComboSkin());
  const TspDataSkinButtonControl* look = lent.Look();
  ASSERT_NE(nullptr, look);
  auto face = Face(combo.get());
  TBitmap* picture = SharedComboSkin()->ActivePictures[static_cast<size_t>(look->PictureIndex)].get();
  const TRect button = combo->ButtonRect();
  // The button's corner comes from the corner of the look's picture, not from the face.
  EXPECT_EQ(ColorToRGB(picture->Canvas()->Pixels(look->SkinRect.Left, look->SkinRect.Top)),
            At(*face, button.Left, button.Top));
  EXPECT_NE(ColorToRGB(kFace), At(*face, button.Left, button.Top));
}

TEST_F(ComboBoxStretchedFace, AButtonLookWithAMarkerShowsTheMarkerFromTheComboPicture) {
  TLentButtonLook lent(SharedComboSkin());
  ASSERT_NE(nullptr, lent.Look());
  // The hot button picture of the combo box's own skin picture (15 x 16) as the marker.
  lent.Look()->MenuMarkerRect = Rect(60, 20, 75, 36);
  lent.Look()->MenuMarkerTransparentColor = clWhite;
  auto face = Face(combo.get());
  const TRect button = combo->ButtonRect();
  const int midX = button.Left + button.Width() / 2, midY = button.Top + button.Height() / 2;
  EXPECT_EQ(ColorToRGB(kActiveButton), At(*face, midX, midY));
  EXPECT_EQ(ColorToRGB(kActiveButton), At(*face, button.Left, midY - 8));  // the marker's corner, centred
}
