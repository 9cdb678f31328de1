// The skinned combo box in the fixed style: the drop-down list opens without taking the
// activation or the focus, follows the pointer and the keys, takes or restores the
// selection with the events in their order, and is placed inside the work area.
#include <gtest/gtest.h>

#include "ComboBoxFixtures.h"
#include "classlib/windowing/Button.h"
#include "classlib/windowing/ControlMessages.h"
#include "skin/data/Sputils_System.h"
#include "window_support.h"

using namespace combotest;

using ComboBox = ComboBoxTest;
using Log = std::vector<std::string>;

namespace {

struct TSenderCount {
  int count = 0;
  void Fire(TObject*) { ++count; }
  TNotifyEvent Event() { return TNotifyEvent(this, &TSenderCount::Fire); }
};

}  // namespace

TEST_F(ComboBox, APressOnTheButtonOpensTheListUnderTheControlWithoutActivationOrFocus) {
  Fill(20);
  combo->SetDropDownCount(8);
  PressButton();
  TspPopupListBox* list = combo->ListBox();
  ASSERT_TRUE(combo->IsPopupVisible());
  EXPECT_TRUE(IsWindowVisible(list->Handle()));
  EXPECT_EQ(list->CalcHeight(8), list->Height());
  EXPECT_EQ(8, list->ListBox()->Height() / list->ListBox()->ItemHeight());
  EXPECT_EQ(combo->Width(), list->Width());
  RECT r;
  GetWindowRect(list->Handle(), &r);
  const TPoint corner = combo->ClientToScreen(Point(0, combo->Height()));
  EXPECT_EQ(corner.X, r.left);
  EXPECT_EQ(corner.Y, r.top);
  EXPECT_EQ(form->Handle(), GetActiveWindow());
  EXPECT_EQ(combo->Handle(), GetFocus());
  // The system adds WS_CLIPSIBLINGS to every top-level window; the rest is the list's own.
  EXPECT_EQ(WS_POPUP | WS_CLIPCHILDREN, GetWindowLongA(list->Handle(), GWL_STYLE) & ~(WS_VISIBLE | WS_CLIPSIBLINGS));
  EXPECT_NE(0, GetWindowLongA(list->Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_EQ(Log{"dropdown"}, combo->log);
  testsupport::ReleaseMouse();
}

TEST_F(ComboBox, DraggingIntoTheListAndReleasingOnAnItemTakesItWithTheEventsInOrder) {
  Fill(20);
  PressButton();
  MoveToRow(5);
  MoveToRow(3);
  EXPECT_EQ(3, combo->ListBox()->ItemIndex());
  EXPECT_EQ("", combo->Text());  // only the highlight moved so far
  combo->log.clear();
  testsupport::ReleaseMouse();
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(3, combo->ItemIndex());
  EXPECT_EQ("item 3", combo->Text());
  EXPECT_EQ((Log{"change", "click", "Change", "closeup"}), combo->log);
  EXPECT_EQ(form->Handle(), GetActiveWindow());
}

TEST_F(ComboBox, ReleasingBackOverTheControlClosesWithoutAChange) {
  Fill(20);
  combo->SetItemIndex(1);
  combo->log.clear();
  PressButton();
  MoveToRow(4);
  testsupport::MoveMouse(combo.get(), 40, 10);
  testsupport::ReleaseMouse();
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(1, combo->ItemIndex());
  EXPECT_EQ("item 1", combo->Text());
  EXPECT_EQ(Log{"dropdown"}, combo->log);
}

TEST_F(ComboBox, AClickOnTheButtonLeavesTheListOpenAndASecondPressClosesItRestoringTheItem) {
  Fill(20);
  combo->SetItemIndex(2);
  testsupport::Click(combo.get(), 110, 10);
  ASSERT_TRUE(combo->IsPopupVisible());
  combo->ListBox()->SetItemIndex(6);  // the highlight moved (by keys or the pointer)
  testsupport::Click(combo.get(), 110, 10);
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(2, combo->ItemIndex());
  EXPECT_EQ("item 2", combo->Text());
}

TEST_F(ComboBox, DraggingBelowTheListMovesTheHighlightOneItemPerTick) {
  Fill(20);
  PressButton();
  MoveToRow(6);
  ASSERT_NE(nullptr, combo->ListBox()->ScrollBar());
  TspListBox* inner = combo->ListBox()->ListBox();
  testsupport::MoveMouse(inner, 5, inner->Height() + 15);
  EXPECT_EQ(2, combo->ScrollMode());
  const int start = combo->ListBox()->ItemIndex();
  for (int i = 0; i < 3; ++i) combo->Perform(WM_TIMER, 1, 0);
  EXPECT_EQ(start + 3, combo->ListBox()->ItemIndex());
  EXPECT_EQ("", combo->Text());
  MoveToRow(2);  // back level with the list: the scrolling stops
  EXPECT_EQ(0, combo->ScrollMode());
  testsupport::ReleaseMouse();
}

TEST_F(ComboBox, PageKeysMoveByTheDropDownCount) {
  struct Case {
    int count, from;
    WORD key;
    int expected;
  };
  for (const Case& c : {Case{30, 20, VK_PRIOR, 11}, Case{30, 0, VK_NEXT, 7}, Case{5, 0, VK_NEXT, 4},
                        Case{30, 3, VK_PRIOR, 0}, Case{30, 4, VK_DOWN, 5}, Case{30, 4, VK_UP, 3},
                        Case{30, 29, VK_DOWN, 29}, Case{30, 0, VK_UP, 0}, Case{30, 4, VK_HOME, 4}}) {
    combo->Items()->Clear();
    Fill(c.count);
    combo->SetItemIndex(c.from);
    combo->log.clear();
    testsupport::PressKey(c.key);
    EXPECT_EQ(c.expected, combo->ItemIndex()) << c.count << " items from " << c.from << " key " << c.key;
    EXPECT_EQ(AnsiString(("item " + std::to_string(c.expected)).c_str()), combo->Text());
  }
}

TEST_F(ComboBox, AStepRaisesChangeClickAndChangeInThatOrder) {
  Fill(5);
  combo->SetItemIndex(0);
  combo->log.clear();
  testsupport::PressKey(VK_DOWN);
  EXPECT_EQ((Log{"change", "click", "Change"}), combo->log);
}

TEST_F(ComboBox, AltDownOpensEscapeRestoresAndEnterTakesTheHighlight) {
  Fill(30);
  combo->SetItemIndex(4);
  testsupport::PressKey(VK_DOWN, {ssAlt});
  ASSERT_TRUE(combo->IsPopupVisible());
  combo->ListBox()->SetItemIndex(9);
  testsupport::PressKey(VK_ESCAPE);
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(4, combo->ItemIndex());

  testsupport::PressKey(VK_DOWN, {ssAlt});
  ASSERT_TRUE(combo->IsPopupVisible());
  combo->ListBox()->SetItemIndex(9);
  combo->log.clear();
  testsupport::PressKey(VK_RETURN);
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(9, combo->ItemIndex());
  EXPECT_EQ("item 9", combo->Text());
  EXPECT_EQ((Log{"change", "click", "Change", "closeup"}), combo->log);
}

TEST_F(ComboBox, AltUpClosesWithoutTakingTheHighlight) {
  Fill(10);
  combo->SetItemIndex(1);
  combo->DropDown();
  combo->ListBox()->SetItemIndex(5);
  testsupport::PressKey(VK_UP, {ssAlt});
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(1, combo->ItemIndex());
}

TEST_F(ComboBox, TypeAheadSearchesTheTypedLettersAndStartsAfreshAfterAPause) {
  FillFruit();
  combo->tick = 10000;
  testsupport::PressKey('B');
  EXPECT_EQ("Banana", combo->Text());
  combo->tick += 300;
  testsupport::PressKey('E');
  EXPECT_EQ("Berry", combo->Text());
  combo->tick += 500;
  testsupport::PressKey('B');
  EXPECT_EQ("Banana", combo->Text());  // one letter from the item after Berry, wrapping
  combo->tick += 600;
  testsupport::PressKey('X');
  EXPECT_EQ("Banana", combo->Text());  // nothing found: nothing changes
}

TEST_F(ComboBox, WithoutAutoCompleteEachLetterSearchesOnFromTheCurrentItem) {
  FillFruit();
  combo->SetAutoComplete(false);
  testsupport::PressKey('B');
  EXPECT_EQ("Banana", combo->Text());
  testsupport::PressKey('B');
  EXPECT_EQ("Berry", combo->Text());
  testsupport::PressKey('E');
  EXPECT_EQ("Berry", combo->Text());  // no item begins with E
}

TEST_F(ComboBox, TheWheelStepsTheSelectionWhileClosedAndOnlyTheHighlightWhileOpen) {
  Fill(10);
  combo->SetItemIndex(3);
  combo->log.clear();
  Wheel(-WHEEL_DELTA);
  EXPECT_EQ(4, combo->ItemIndex());
  EXPECT_EQ("item 4", combo->Text());
  EXPECT_EQ((Log{"change", "click", "Change"}), combo->log);
  Wheel(WHEEL_DELTA);
  EXPECT_EQ(3, combo->ItemIndex());

  combo->DropDown();
  combo->log.clear();
  Wheel(-WHEEL_DELTA);
  Wheel(-WHEEL_DELTA);
  EXPECT_EQ(5, combo->ListBox()->ItemIndex());
  EXPECT_EQ("item 3", combo->Text());
  EXPECT_TRUE(combo->log.empty());
  combo->CloseUp(false);
  EXPECT_EQ(3, combo->ItemIndex());
}

TEST_F(ComboBox, AnEmptyListNeitherOpensNorStepsButPageKeysStillClick) {
  combo->DropDown();
  EXPECT_FALSE(combo->IsPopupVisible());
  Wheel(-WHEEL_DELTA);
  testsupport::PressKey(VK_DOWN);
  EXPECT_TRUE(combo->log.empty());
  testsupport::PressKey(VK_PRIOR);
  EXPECT_EQ((Log{"click", "Change"}), combo->log);
  EXPECT_EQ("", combo->Text());
}

TEST_F(ComboBox, SettingAnIndexTheListRefusesKeepsTheText) {
  Fill(3);
  combo->SetItemIndex(1);
  combo->SetItemIndex(7);
  EXPECT_EQ("item 1", combo->Text());
}

TEST_F(ComboBox, CancelModeWithoutSenderClosesWithoutTakingTheHighlight) {
  Fill(10);
  combo->SetItemIndex(2);
  combo->DropDown();
  combo->ListBox()->SetItemIndex(7);
  combo->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(combo->ListBox()));
  EXPECT_TRUE(combo->IsPopupVisible());  // the list itself does not cancel
  combo->Perform(CM_CANCELMODE, 0, 0);
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(2, combo->ItemIndex());
}

TEST_F(ComboBox, ALostFocusClosesTheListWithoutTakingTheHighlight) {
  Fill(10);
  combo->SetItemIndex(2);
  combo->DropDown();
  combo->ListBox()->SetItemIndex(7);
  form->SetFocus();
  SetFocus(form->Handle());
  testsupport::ServeApplication(30);
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(2, combo->ItemIndex());
}

// Placement inside the work area of the control's monitor.
class ComboBoxPlacement : public ComboBoxTest {
 protected:
  void TearDown() override {
    ComboBoxTest::TearDown();
    form->SetBounds(60, 60, form->Width(), form->Height());
  }
  // Moves the form so that the combo box's screen position is (x, y).
  void PlaceComboAt(int x, int y) {
    const TPoint now = combo->ClientToScreen(Point(0, 0));
    form->SetBounds(form->Left() + x - now.X, form->Top() + y - now.Y, form->Width(), form->Height());
    testsupport::ServeApplication(30);
  }
  RECT ListRect() {
    RECT r;
    GetWindowRect(combo->ListBox()->Handle(), &r);
    return r;
  }
};

TEST_F(ComboBoxPlacement, AComboAtTheBottomOpensAbove) {
  Fill(20);
  const TRect work = GetMonitorWorkArea(combo->Handle(), true);
  PlaceComboAt(200, work.Bottom - 30);
  combo->DropDown();
  const RECT r = ListRect();
  const TPoint top = combo->ClientToScreen(Point(0, 0));
  EXPECT_EQ(top.Y, r.bottom);
  EXPECT_EQ(top.X, r.left);
}

TEST_F(ComboBoxPlacement, AWideListAtTheRightEdgeIsShiftedLeftToStayOnScreen) {
  Fill(5);
  combo->SetListBoxWidth(600);
  const TRect work = GetMonitorWorkArea(combo->Handle(), true);
  PlaceComboAt(work.Right - 200, 300);
  combo->DropDown();
  const RECT r = ListRect();
  EXPECT_EQ(600, r.right - r.left);
  EXPECT_EQ(work.Right, r.right);
}

TEST_F(ComboBoxPlacement, AListLeftOfTheScreenIsShiftedRight) {
  Fill(5);
  const TRect work = GetMonitorWorkArea(combo->Handle(), true);
  PlaceComboAt(work.Left - 50, 300);
  combo->DropDown();
  EXPECT_EQ(work.Left, ListRect().left);
}

TEST_F(ComboBox, EnterClosesAnOpenListInsteadOfPressingTheDefaultButton) {
  TSenderCount clicks;
  auto button = std::make_unique<TButton>(nullptr);
  button->SetParent(form);
  button->SetBounds(200, 10, 80, 24);
  button->SetDefault(true);
  button->OnClick = clicks.Event();
  Fill(5);
  combo->SetFocus();
  testsupport::PressKey(VK_DOWN, {ssAlt});
  ASSERT_TRUE(combo->IsPopupVisible());
  combo->ListBox()->SetItemIndex(2);
  testsupport::PressKey(VK_RETURN);
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(2, combo->ItemIndex());
  EXPECT_EQ(0, clicks.count);
  testsupport::PressKey(VK_RETURN);  // closed: the form's default button takes it
  EXPECT_EQ(1, clicks.count);
}

TEST_F(ComboBox, EnterAndEscapeCloseAnOpenListOfEitherStyleBeforeTheFormsButtonsAndKeyPreview) {
  struct Case {
    TspSkinCustomComboBoxStyle style;
    WORD key;
    int taken;  // the item index after the close
  };
  TSenderCount defaults, cancels;
  auto okButton = std::make_unique<TButton>(nullptr);
  okButton->SetParent(form);
  okButton->SetBounds(200, 10, 80, 24);
  okButton->SetDefault(true);
  okButton->OnClick = defaults.Event();
  auto cancelButton = std::make_unique<TButton>(nullptr);
  cancelButton->SetParent(form);
  cancelButton->SetBounds(200, 40, 80, 24);
  cancelButton->SetCancel(true);
  cancelButton->OnClick = cancels.Event();
  TKeyPreviewWatch preview(form);
  Fill(5);
  for (const Case& c : {Case{spcbFixedStyle, VK_ESCAPE, 1}, Case{spcbFixedStyle, VK_RETURN, 3},
                        Case{spcbEditStyle, VK_RETURN, 3}, Case{spcbEditStyle, VK_ESCAPE, 1}}) {
    combo->SetStyle(c.style);
    combo->SetItemIndex(1);
    testsupport::ServeApplication(20);
    if (combo->Editor() != nullptr) combo->Editor()->SetFocus();
    else combo->SetFocus();
    testsupport::ServeApplication(20);
    combo->DropDown();
    ASSERT_TRUE(combo->IsPopupVisible());
    combo->ListBox()->SetItemIndex(3);
    testsupport::PressKey(c.key);
    EXPECT_FALSE(combo->IsPopupVisible()) << c.style << " key " << c.key;
    EXPECT_EQ(c.taken, combo->ItemIndex()) << c.style << " key " << c.key;
    EXPECT_EQ(0, defaults.count) << c.style << " key " << c.key;
    EXPECT_EQ(0, cancels.count) << c.style << " key " << c.key;
    EXPECT_EQ(0, preview.seen) << c.style << " key " << c.key;
  }
  testsupport::PressKey(VK_ESCAPE);  // closed: the form's preview and cancel button see it
  EXPECT_EQ(1, cancels.count);
  EXPECT_EQ(2, preview.seen);  // its key down and its character
}

TEST_F(ComboBoxPlacement, AListTooTallForEitherSideStartsAtTheTopOfTheWorkArea) {
  Fill(60);
  combo->SetDropDownCount(60);
  const TRect work = GetMonitorWorkArea(combo->Handle(), true);
  const int height = combo->ListBox()->CalcHeight(60);
  ASSERT_GT(height, work.Height() / 2 + 20);  // fits neither below nor above the middle
  PlaceComboAt(200, work.Top + work.Height() / 2);
  combo->DropDown();
  const RECT r = ListRect();
  EXPECT_EQ(work.Top, r.top);
  EXPECT_EQ(height, r.bottom - r.top);
}
