// The skinned check list box: clicks in a row's check area and Space toggle the item (a
// grayed item stays grayed), every toggle reaches OnClickCheck, the states and the item
// data survive a new window, the rows show the box or the skin's check pictures, and the
// caption's check button toggles the selected item.
#include <memory>

#include <gtest/gtest.h>

#include "ListBoxFixtures.h"
#include "RangesFixtures.h"
#include "classlib/runtime/Exceptions.h"
#include "skin/boxes/Skinboxes_CheckListBox.h"
#include "window_support.h"

using namespace boxtest;

namespace {

constexpr int kRow = 20;  // the item height of both looks
constexpr int kCheckButton = 2;

class CheckListBox : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { form = testsupport::ShowTestForm(400, 300); }
  static void TearDownTestSuite() {
    delete form;
    form = nullptr;
  }
  void SetUp() override {
    SetCursorPos(0, 0);
    list = std::make_unique<TspSkinCheckListBox>(nullptr);
    list->SetParent(form);
    list->SetBounds(10, 10, 150, 200);
    for (const char* colour : {"Red", "Green", "Blue"}) list->Items()->Add(colour);
    list->OnClickCheck = checks.Event();
    testsupport::ServeApplication(20);
  }
  void Skin() {
    list->SetSkinData(SharedListBoxSkin());
    testsupport::ServeApplication(30);
  }
  void ClickRow(int row, int x, TMouseButton button = mbLeft) {
    testsupport::Click(list->ListBox(), x, row * kRow + kRow / 2, button);
    testsupport::ServeApplication(10);
  }
  std::vector<TCheckBoxState> States() {
    std::vector<TCheckBoxState> states;
    for (int i = 0; i < list->Items()->Count(); ++i) states.push_back(list->State(i));
    return states;
  }
  COLORREF RowPixel(int row, int x, int y) { return testsupport::ControlPixel(list->ListBox(), x, row * kRow + y); }

  static TForm* form;
  std::unique_ptr<TspSkinCheckListBox> list;
  TSenderLog checks;
};

TForm* CheckListBox::form = nullptr;

}  // namespace

TEST_F(CheckListBox, AClickInTheFirstTwentyPixelsTogglesWithEitherButtonFurtherRightOnlySelects) {
  struct TCase {
    int x;
    TMouseButton button;
    TCheckBoxState after;
  };
  for (const TCase& c : {TCase{2, mbLeft, cbChecked}, TCase{19, mbRight, cbChecked}, TCase{20, mbLeft, cbUnchecked},
                         TCase{60, mbLeft, cbUnchecked}}) {
    SCOPED_TRACE(c.x);
    list->SetState(1, cbUnchecked);
    checks = {};
    ClickRow(1, c.x, c.button);
    EXPECT_EQ(c.after, list->State(1));
    EXPECT_EQ(c.after == cbChecked ? 1 : 0, checks.count);
    if (c.after == cbChecked) EXPECT_EQ(list.get(), checks.sender);
    if (c.button == mbLeft) EXPECT_EQ(1, list->ItemIndex());
  }
}

TEST_F(CheckListBox, SpaceTogglesTheSelectedItem) {
  list->ListBox()->SetFocus();
  list->SetItemIndex(2);
  testsupport::PressKey(VK_SPACE);
  EXPECT_EQ((std::vector<TCheckBoxState>{cbUnchecked, cbUnchecked, cbChecked}), States());
  EXPECT_EQ(1, checks.count);
  testsupport::PressKey(VK_SPACE);
  EXPECT_FALSE(list->Checked(2));
  EXPECT_EQ(2, checks.count);
}

TEST_F(CheckListBox, AGrayedItemStaysGrayedAndTheToggleIsStillReported) {
  list->SetState(0, cbGrayed);
  EXPECT_FALSE(list->Checked(0));
  ClickRow(0, 5);
  EXPECT_EQ(cbGrayed, list->State(0));
  list->ListBox()->SetFocus();
  testsupport::PressKey(VK_SPACE);
  EXPECT_EQ(cbGrayed, list->State(0));
  EXPECT_EQ(2, checks.count);
}

TEST_F(CheckListBox, ANewWindowKeepsEveryStateAndTheItemData) {
  list->SetState(0, cbChecked);
  list->SetState(1, cbGrayed);
  list->Items()->SetObjects(1, reinterpret_cast<TObject*>(77));
  list->Items()->SetObjects(2, reinterpret_cast<TObject*>(-5));
  list->CheckList()->RecreateWnd();
  testsupport::ServeApplication(20);
  EXPECT_EQ((std::vector<TCheckBoxState>{cbChecked, cbGrayed, cbUnchecked}), States());
  EXPECT_EQ(0, reinterpret_cast<intptr_t>(list->Items()->Objects(0)));
  EXPECT_EQ(77, reinterpret_cast<intptr_t>(list->Items()->Objects(1)));
  EXPECT_EQ(-5, reinterpret_cast<intptr_t>(list->Items()->Objects(2)));
}

TEST_F(CheckListBox, DeletingAnItemTakesItsStateAlongAndABadIndexRaises) {
  list->SetChecked(0, true);
  list->SetChecked(2, true);
  list->Items()->Delete(0);
  EXPECT_EQ((std::vector<TCheckBoxState>{cbUnchecked, cbChecked}), States());
  EXPECT_THROW(list->State(2), EStringListError);
  EXPECT_THROW(list->SetChecked(-1, true), EStringListError);
  list->CheckList()->ToggleClickCheck(5);  // both ignored
  list->CheckList()->ToggleClickCheck(-1);
  EXPECT_EQ(0, checks.count);
  list->Items()->Clear();
  list->Items()->Add("again");
  EXPECT_EQ(cbUnchecked, list->State(0));
}

TEST_F(CheckListBox, TheBuiltInLookDrawsABoxWithAMarkOnlyForCheckedItems) {
  list->SetState(0, cbChecked);
  list->SetState(1, cbGrayed);
  list->Repaint();
  const COLORREF shadow = ColorToRGB(clBtnShadow), text = ColorToRGB(clWindowText);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(shadow, RowPixel(row, 3, kRow / 2 - 6));   // the box's top-left corner
    EXPECT_EQ(shadow, RowPixel(row, 15, kRow / 2 + 6));  // and its bottom-right one
  }
  auto marked = [&](int row) {
    int count = 0;
    for (int y = kRow / 2 - 5; y < kRow / 2 + 6; ++y)
      for (int x = 4; x < 15; ++x) count += RowPixel(row, x, y) == text ? 1 : 0;
    return count;
  };
  EXPECT_GT(marked(0), 0);
  EXPECT_EQ(0, marked(1));  // grayed: the empty box
  EXPECT_EQ(0, marked(2));
}

TEST_F(CheckListBox, WithASkinOnlyTheCheckAreaTogglesAndRowsShowTheCheckPictures) {
  Skin();
  list->SetState(1, cbGrayed);
  ClickRow(0, 8);
  EXPECT_TRUE(list->Checked(0));
  ClickRow(2, 20);  // in the row, right of the check area
  EXPECT_FALSE(list->Checked(2));
  EXPECT_EQ(2, list->ItemIndex());
  EXPECT_EQ(1, checks.count);
  list->Repaint();
  EXPECT_EQ(ColorToRGB(kCheckMark), RowPixel(0, 7, 9));
  EXPECT_EQ(ColorToRGB(kUncheckMark), RowPixel(1, 7, 9));  // grayed draws unchecked
  EXPECT_EQ(ColorToRGB(kUncheckMark), RowPixel(2, 7, 9));
  EXPECT_EQ(ColorToRGB(kItem), RowPixel(0, 5, 7));  // the picture's border is left out
}

TEST_F(CheckListBox, APlainListBoxLookHasNoCheckAreaToHit) {
  list->SetSkinDataName("listbox");
  Skin();
  ClickRow(0, 8);
  EXPECT_FALSE(list->Checked(0));
  EXPECT_TRUE(list->CheckImageRect.IsEmpty());
}

TEST_F(CheckListBox, TheCaptionCheckButtonTogglesTheSelectedItemOrFiresItsEventOnAnyRelease) {
  list->SetCaptionMode(true);
  list->Repaint();
  const TRect& r = list->CaptionButton(kCheckButton).R;
  auto pressCheck = [&] {
    rangetest::PressLeft(list.get(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    rangetest::ReleaseLeft();
  };
  pressCheck();  // nothing selected: nothing toggles
  EXPECT_EQ(0, checks.count);
  list->SetItemIndex(1);
  pressCheck();
  EXPECT_TRUE(list->Checked(1));
  EXPECT_EQ(1, checks.count);
  EXPECT_EQ(list.get(), checks.sender);

  TSenderLog buttonClicks;
  list->OnCheckButtonClick = buttonClicks.Event();
  rangetest::PressLeft(list.get(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  testsupport::MoveMouse(list.get(), 5, 5);  // released off the button
  rangetest::ReleaseLeft();
  EXPECT_EQ(1, buttonClicks.count);
  EXPECT_TRUE(list->Checked(1));
}

TEST_F(CheckListBox, ThreeRowsInCaptionModeNeedEightyFourPixels) {
  list->SetCaptionMode(true);
  list->SetDefaultCaptionHeight(20);
  EXPECT_EQ(84, list->CalcHeight(3));
}
