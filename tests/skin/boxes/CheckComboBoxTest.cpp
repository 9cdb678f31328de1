// The skinned check combo box: the text joins the ticked items, each release over the
// open list and Space tick the highlighted item and keep the list open, Enter and Escape
// close it (the ticks stay), the keys and the wheel move only the highlight, and the list
// takes the check list looks at the next skin change.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ComboBoxFixtures.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/windowing/ControlMessages.h"
#include "skin/boxes/Skinboxes_CheckComboBox.h"
#include "skin/data/Sputils_System.h"
#include "window_support.h"

using namespace combotest;

namespace {

using Log = std::vector<std::string>;

// Logs the events in order: "change", "click", "closeup", "dropdown".
class TLoggedCheckCombo : public TspSkinCheckComboBox {
 public:
  explicit TLoggedCheckCombo(TComponent* owner) : TspSkinCheckComboBox(owner) {
    OnChange = TNotifyEvent(this, &TLoggedCheckCombo::Logged<0>);
    OnClick = TNotifyEvent(this, &TLoggedCheckCombo::Logged<1>);
    OnCloseUp = TNotifyEvent(this, &TLoggedCheckCombo::Logged<2>);
    OnDropDown = TNotifyEvent(this, &TLoggedCheckCombo::Logged<3>);
  }
  Log log;

 private:
  template <int N>
  void Logged(TObject* sender) {
    static const char* const names[] = {"change", "click", "closeup", "dropdown"};
    EXPECT_EQ(this, sender);
    log.push_back(names[N]);
  }
};

class CheckComboBox : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitializeSkinBoxes();
    form = testsupport::ShowTestForm(400, 300);
  }
  static void TearDownTestSuite() {
    delete form;
    form = nullptr;
  }
  void SetUp() override {
    SetCursorPos(0, 0);
    combo = std::make_unique<TLoggedCheckCombo>(nullptr);
    combo->SetParent(form);
    combo->SetBounds(10, 10, 120, 20);
    for (const char* colour : {"Red", "Green", "Blue"}) combo->Items()->Add(colour);
    combo->SetFocus();
    testsupport::ServeApplication(20);
  }
  void TearDown() override {
    ReleaseCapture();
    combo.reset();
  }

  void OpenByClick() {
    testsupport::Click(combo.get(), 110, 10);
    testsupport::ServeApplication(10);
    ASSERT_TRUE(combo->IsPopupVisible());
    combo->log.clear();
  }
  void ClickRow(int row) {
    TspListBox* inner = combo->ListBox()->ListBox();
    testsupport::Click(inner, 30, row * inner->ItemHeight() + inner->ItemHeight() / 2);
    testsupport::ServeApplication(10);
  }
  std::vector<bool> Ticks() {
    std::vector<bool> ticks;
    for (int i = 0; i < combo->Items()->Count(); ++i) ticks.push_back(combo->GetChecked(i));
    return ticks;
  }

  static TForm* form;
  std::unique_ptr<TLoggedCheckCombo> combo;
};

TForm* CheckComboBox::form = nullptr;

}  // namespace

TEST_F(CheckComboBox, TheTextJoinsTheTickedItemsInOrderWithCommas) {
  struct TCase {
    std::vector<const char*> items;
    std::vector<bool> ticks;
    const char* text;
  };
  const TCase cases[] = {
      {{"Red", "Green", "Blue"}, {false, true, true}, "Green,Blue"},
      {{"Red", "Green", "Blue"}, {false, false, true}, "Blue"},
      {{"Red", "Green", "Blue"}, {false, false, false}, ""},
      {{"Red", "Green", "Blue"}, {true, false, true}, "Red,Blue"},
      {{"", "Green", "Blue"}, {true, true, false}, "Green"},  // an empty item leaves no trace
      {{"a b", "c"}, {true, true}, "a b,c"},                   // no blanks added, none removed
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    combo->Items()->Clear();
    for (const char* item : c.items) combo->Items()->Add(item);
    for (size_t i = 0; i < c.ticks.size(); ++i) combo->SetChecked(static_cast<int>(i), c.ticks[i]);
    EXPECT_EQ(AnsiString(c.text), combo->Text());
  }
  combo->Items()->Clear();
  combo->CheckText();
  EXPECT_EQ(AnsiString(""), combo->Text());
}

TEST_F(CheckComboBox, EachReleaseOverTheListTicksTheItemAndKeepsTheListOpenEnterClosesIt) {
  OpenByClick();
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false}));  // the press that opened it ticks nothing
  ClickRow(1);
  ClickRow(2);
  EXPECT_TRUE(combo->IsPopupVisible());
  EXPECT_EQ(AnsiString("Green,Blue"), combo->Text());
  EXPECT_EQ((Log{"change", "click", "change", "click"}), combo->log);
  ClickRow(1);
  EXPECT_EQ(AnsiString("Blue"), combo->Text());
  EXPECT_TRUE(combo->IsPopupVisible());
  EXPECT_EQ(form->Handle(), GetActiveWindow());
  EXPECT_EQ(combo->Handle(), GetFocus());
  combo->log.clear();
  testsupport::PressKey(VK_RETURN);
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ((Log{"closeup", "click"}), combo->log);
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true}));
}

TEST_F(CheckComboBox, DraggingFromTheButtonIntoTheListTicksTheItemReleasedOn) {
  testsupport::MoveMouse(combo.get(), 110, 10);
  testsupport::HoldMouse(combo.get(), 110, 10);
  ASSERT_TRUE(combo->IsPopupVisible());
  TspListBox* inner = combo->ListBox()->ListBox();
  testsupport::MoveMouse(inner, 30, inner->ItemHeight() * 2 + 5);
  EXPECT_EQ(2, combo->ListBox()->ItemIndex());
  testsupport::ReleaseMouse();
  testsupport::ServeApplication(10);
  EXPECT_EQ(AnsiString("Blue"), combo->Text());
  EXPECT_TRUE(combo->IsPopupVisible());
}

TEST_F(CheckComboBox, AReleaseBackOverTheControlTicksNothingAndLeavesTheListOpen) {
  testsupport::MoveMouse(combo.get(), 110, 10);
  testsupport::HoldMouse(combo.get(), 110, 10);
  TspListBox* inner = combo->ListBox()->ListBox();
  testsupport::MoveMouse(inner, 30, 5);
  testsupport::MoveMouse(combo.get(), 40, 10);
  testsupport::ReleaseMouse();
  testsupport::ServeApplication(10);
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(combo->IsPopupVisible());
  EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(CheckComboBox, AReleaseBelowTheListEndsItsScrollingAndTicksNothing) {
  for (int i = 0; i < 20; ++i) combo->Items()->Add(AnsiString(("item " + std::to_string(i)).c_str()));
  testsupport::MoveMouse(combo.get(), 110, 10);
  testsupport::HoldMouse(combo.get(), 110, 10);
  TspListBox* inner = combo->ListBox()->ListBox();
  testsupport::MoveMouse(inner, 30, 5);
  ASSERT_NE(nullptr, combo->ListBox()->ScrollBar());
  testsupport::MoveMouse(inner, 30, inner->Height() + 15);
  EXPECT_EQ(2, combo->ScrollMode());
  testsupport::ReleaseMouse();
  const int released = combo->ListBox()->ItemIndex();
  testsupport::ServeApplication(150);
  EXPECT_EQ(0, combo->ScrollMode());
  EXPECT_EQ(released, combo->ListBox()->ItemIndex());  // the 25 ms timer moves it no further
  EXPECT_EQ(AnsiString(""), combo->Text());
  EXPECT_TRUE(combo->IsPopupVisible());
}

TEST_F(CheckComboBox, EscapeClosesTheListAndKeepsTheTicksMadeWhileOpenTheFormNeverSeesIt) {
  TKeyPreviewWatch preview(form);
  OpenByClick();
  ClickRow(0);
  combo->log.clear();
  testsupport::PressKey(VK_ESCAPE);
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_TRUE(combo->GetChecked(0));
  EXPECT_EQ(AnsiString("Red"), combo->Text());
  EXPECT_EQ(Log{}, combo->log);
  EXPECT_EQ(0, preview.seen);
}

TEST_F(CheckComboBox, SpaceTicksTheHighlightedItemWhetherTheListIsOpenOrNot) {
  combo->ListBox()->SetItemIndex(1);
  testsupport::PressKey(VK_SPACE);
  EXPECT_EQ(AnsiString("Green"), combo->Text());
  EXPECT_EQ((Log{"change", "click"}), combo->log);
  OpenByClick();
  combo->ListBox()->SetItemIndex(0);
  testsupport::PressKey(VK_SPACE);
  EXPECT_EQ(AnsiString("Red,Green"), combo->Text());
  EXPECT_TRUE(combo->IsPopupVisible());
}

TEST_F(CheckComboBox, SpaceWithNothingHighlightedDoesNothingAndRaisesNothing) {
  ASSERT_EQ(-1, combo->ListBox()->ItemIndex());
  EXPECT_NO_THROW(combo->Perform(WM_KEYDOWN, VK_SPACE, 0));
  testsupport::PressKey(VK_SPACE);
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(AnsiString(""), combo->Text());
  EXPECT_EQ(Log{}, combo->log);
}

TEST_F(CheckComboBox, KeysAndTheWheelMoveOnlyTheHighlight) {
  for (int i = 0; i < 27; ++i) combo->Items()->Add(AnsiString(("item " + std::to_string(i)).c_str()));
  struct TCase {
    int from;
    WORD key;
    int expected;
  };
  // 30 items, DropDownCount 8: Page Up moves 9 rows, Page Down 7.
  for (const TCase& c : {TCase{20, VK_PRIOR, 11}, TCase{3, VK_PRIOR, 0}, TCase{0, VK_NEXT, 7}, TCase{27, VK_NEXT, 29},
                         TCase{4, VK_DOWN, 5}, TCase{4, VK_RIGHT, 5}, TCase{4, VK_UP, 3}, TCase{4, VK_LEFT, 3},
                         TCase{0, VK_UP, 0}, TCase{29, VK_DOWN, 29}, TCase{-1, VK_DOWN, 0}, TCase{4, VK_HOME, 4}}) {
    SCOPED_TRACE(c.key);
    combo->ListBox()->SetItemIndex(c.from);
    testsupport::PressKey(c.key);
    EXPECT_EQ(c.expected, combo->ListBox()->ItemIndex());
  }
  combo->ListBox()->SetItemIndex(4);
  SendMessageA(combo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  EXPECT_EQ(5, combo->ListBox()->ItemIndex());
  SendMessageA(combo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_EQ(4, combo->ListBox()->ItemIndex());
  EXPECT_EQ(AnsiString(""), combo->Text());
  EXPECT_EQ(Log{}, combo->log);
  EXPECT_FALSE(combo->IsPopupVisible());
}

TEST_F(CheckComboBox, TheCheckButtonOfTheListsCaptionTicksTheHighlightedItemAndTheTextFollows) {
  combo->SetListBoxCaptionMode(true);
  OpenByClick();
  TspPopupCheckListBox* list = combo->ListBox();
  list->SetItemIndex(2);
  list->Repaint();
  const TRect r = list->CaptionButton(2).R;
  testsupport::Click(list, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  testsupport::ServeApplication(10);
  EXPECT_TRUE(combo->GetChecked(2));
  EXPECT_EQ(AnsiString("Blue"), combo->Text());
  EXPECT_EQ((Log{"change", "click"}), combo->log);
  EXPECT_TRUE(combo->IsPopupVisible());
}

TEST_F(CheckComboBox, AltDownOpensBelowTheControlAltUpCloses) {
  combo->SetDropDownCount(2);
  testsupport::PressKey(VK_DOWN, {ssAlt});
  ASSERT_TRUE(combo->IsPopupVisible());
  EXPECT_EQ(Log{"dropdown"}, combo->log);
  TspPopupCheckListBox* list = combo->ListBox();
  EXPECT_EQ(2, list->RowCount());
  EXPECT_EQ(list->CalcHeight(2), list->Height());
  EXPECT_EQ(combo->Width(), list->Width());
  RECT r;
  GetWindowRect(list->Handle(), &r);
  const TPoint corner = combo->ClientToScreen(Point(0, combo->Height()));
  EXPECT_EQ(corner.X, r.left);
  EXPECT_EQ(corner.Y, r.top);
  EXPECT_EQ(form->Handle(), GetActiveWindow());
  testsupport::PressKey(VK_UP, {ssAlt});
  EXPECT_FALSE(combo->IsPopupVisible());
}

TEST_F(CheckComboBox, AnEmptyListNeverOpens) {
  combo->Items()->Clear();
  testsupport::Click(combo.get(), 110, 10);
  testsupport::PressKey(VK_DOWN, {ssAlt});
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(Log{}, combo->log);
}

TEST_F(CheckComboBox, CancelModeClosesUnlessItComesFromTheListItself) {
  OpenByClick();
  combo->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(combo->ListBox()->ListBox()));
  EXPECT_TRUE(combo->IsPopupVisible());
  combo->Perform(CM_CANCELMODE, 0, 0);
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(Log{}, combo->log);
}

TEST_F(CheckComboBox, ALostFocusClosesTheList) {
  OpenByClick();
  form->SetFocus();
  SetFocus(form->Handle());
  testsupport::ServeApplication(10);
  EXPECT_FALSE(combo->IsPopupVisible());
}

TEST_F(CheckComboBox, DisablingRaisesOnChange) {
  combo->SetEnabled(false);
  EXPECT_EQ(Log{"change"}, combo->log);
  combo->SetEnabled(true);
  EXPECT_EQ((Log{"change", "change"}), combo->log);
}

TEST_F(CheckComboBox, TheListTakesTheCheckListLooksAtTheNextSkinChange) {
  combo->ChangeSkinData();  // without a look the list draws its built-in look
  EXPECT_EQ(AnsiString(""), combo->ListBox()->SkinDataName());
  combo->SetSkinData(SharedComboSkin());
  EXPECT_EQ(AnsiString("checklistbox"), combo->ListBox()->SkinDataName());
  EXPECT_EQ(SharedComboSkin(), combo->ListBox()->SkinData());
  combo->SetListBoxCaptionMode(true);
  EXPECT_EQ(AnsiString("checklistbox"), combo->ListBox()->SkinDataName());
  combo->ChangeSkinData();
  EXPECT_EQ(AnsiString("captionchecklistbox"), combo->ListBox()->SkinDataName());
  combo->SetListBoxCaptionMode(false);
  combo->ChangeSkinData();
  EXPECT_EQ(AnsiString("checklistbox"), combo->ListBox()->SkinDataName());
}

TEST_F(CheckComboBox, ABlendedListWithOpacityZeroOpensInvisible) {
  if (!CheckW2KWXP()) GTEST_SKIP() << "no layered windows";
  combo->SetAlphaBlend(true);
  combo->DropDown();
  TspPopupCheckListBox* list = combo->ListBox();
  ASSERT_TRUE(combo->IsPopupVisible());
  EXPECT_TRUE(list->LayeredFlag());
  EXPECT_NE(0, GetWindowLongA(list->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_EQ(0, list->AppliedOpacity());
  combo->CloseUp(false);
  combo->SetAlphaBlendValue(150);
  combo->DropDown();
  EXPECT_EQ(150, list->AppliedOpacity());
}

// The face: the built-in look shows the text in the item area (grey while disabled); the
// skin look cuts the item from the look's pictures and shows the hot face.
namespace {

// The control's face as its Paint composes it.
std::unique_ptr<TBitmap> Face(TWinControl* control) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetPixelFormat(pf24bit);
  bitmap->SetSize(control->Width(), control->Height());
  control->PaintWindowInto(bitmap->Canvas()->Handle());
  return bitmap;
}

COLORREF At(TBitmap& bitmap, int x, int y) { return static_cast<COLORREF>(bitmap.Canvas()->Pixels(x, y)); }

// Pixels of `colour` in the control's item area.
int ItemPixels(TspSkinCustomCheckComboBox* combo, COLORREF colour) {
  auto face = Face(combo);
  const TRect item = combo->ItemRect();
  int count = 0;
  for (int y = item.Top; y < item.Bottom; ++y)
    for (int x = item.Left; x < item.Right; ++x)
      if (At(*face, x, y) == colour) ++count;
  return count;
}

}  // namespace

TEST_F(CheckComboBox, TheBuiltInFaceShowsTheTextGreyWhileDisabled) {
  form->SetFocus();  // an unfocused face draws the text on DefaultColor
  SetFocus(form->Handle());
  combo->SetDefaultColor(clWhite);
  testsupport::ServeApplication(20);
  EXPECT_EQ(Rect(101, 2, 118, 18), combo->ButtonRect());
  EXPECT_EQ(Rect(2, 2, 100, 18), combo->ItemRect());
  const COLORREF black = RGB(0, 0, 0), grey = ColorToRGB(clGrayText);
  EXPECT_EQ(0, ItemPixels(combo.get(), black));
  combo->SetChecked(1, true);
  testsupport::ServeApplication(20);
  EXPECT_GT(ItemPixels(combo.get(), black), 10);
  combo->SetEnabled(false);
  testsupport::ServeApplication(20);
  EXPECT_EQ(0, ItemPixels(combo.get(), black));
  EXPECT_GT(ItemPixels(combo.get(), grey), 10);
}

TEST_F(CheckComboBox, TheSkinnedFaceUsesTheItemAndActivePictures) {
  combo->SetSkinData(SharedComboSkin());
  form->SetFocus();
  SetFocus(form->Handle());
  testsupport::ServeApplication(20);
  auto face = Face(combo.get());
  EXPECT_EQ(ColorToRGB(kItem), At(*face, 60, 10));
  EXPECT_EQ(ColorToRGB(kFace), At(*face, 1, 1));
  combo->SetFocus();
  testsupport::ServeApplication(20);
  face = Face(combo.get());
  EXPECT_EQ(ColorToRGB(kFocusItem), At(*face, 60, 10));
  EXPECT_EQ(ColorToRGB(kActiveFace), At(*face, 1, 1));
}
