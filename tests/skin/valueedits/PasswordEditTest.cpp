#include <gtest/gtest.h>

#include <string>

#include "EditsFixture.h"
#include "TestSkin.h"
#include "classlib/windowing/Action.h"
#include "skin/controls/Skinctrls_PasswordEdit.h"
#include "window_support.h"

namespace edittest {
namespace {

// Puts `text` on the clipboard as Unicode text.
void SetClipboardText(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* target = static_cast<wchar_t*>(GlobalLock(memory));
  std::copy(text.c_str(), text.c_str() + text.size() + 1, target);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

class PasswordEditTest : public EditsTest {
 protected:
  void SetUp() override {
    EditsTest::SetUp();
    edit_ = new TspSkinPasswordEdit(form_.get());
    edit_->SetParent(form_.get());
    edit_->SetBounds(10, 60, 121, 21);
    edit_->OnChange = changes_.Event();
    edit_->SetFocus();
    testsupport::ServeApplication(20);
  }
  // Mark runs along the middle row of the edit rectangle as the window shows them.
  int MarksShown() {
    ::SetFocus(form_->Handle());  // no caret in the picture
    const TRect edit = edit_->GetEditRect();
    return MarkRuns((edit.Top + edit.Bottom) / 2, clBlack);
  }
  // Runs of `colour` along row `y` of the edit rectangle, after a repaint.
  int MarkRuns(int y, TColor colour) {
    edit_->Repaint();
    testsupport::ServeApplication(20);
    const TRect edit = edit_->GetEditRect();
    int runs = 0;
    bool inMark = false;
    for (int x = edit.Left; x < edit.Right; ++x) {
      const bool mark = testsupport::ControlPixel(edit_, x, y) == static_cast<COLORREF>(colour);
      if (mark && !inMark) ++runs;
      inMark = mark;
    }
    return runs;
  }
  void Skin() {
    edit_->SetSkinData(SharedEditsSkin());
    testsupport::ServeApplication(20);
  }
  std::vector<int> Selection() const { return {edit_->GetSelStart(), edit_->GetSelLength()}; }

  TspSkinPasswordEdit* edit_ = nullptr;
  TEventLog changes_;
};

TEST_F(PasswordEditTest, TypedCharactersAreKeptAndShownAsMarks) {
  testsupport::TypeText("abcd");
  EXPECT_EQ("abcd", edit_->Text().str());
  EXPECT_EQ(4, changes_.count);
  EXPECT_EQ(4, MarksShown());
}

TEST_F(PasswordEditTest, MaxLengthRefusesMoreButASelectionIsReplaced) {
  edit_->SetMaxLength(4);
  testsupport::TypeText("abcde");
  EXPECT_EQ("abcd", edit_->Text().str());
  testsupport::PressKey(VK_LEFT, {ssShift});
  testsupport::PressKey(VK_LEFT, {ssShift});
  testsupport::TypeText("x");
  EXPECT_EQ("abx", edit_->Text().str());
}

TEST_F(PasswordEditTest, ShiftMovesExtendAroundAFixedAnchorAndAPlainArrowDropsIt) {
  testsupport::TypeText("abcdef");
  testsupport::PressKey(VK_HOME);
  for (int i = 0; i < 4; ++i) testsupport::PressKey(VK_RIGHT);
  testsupport::PressKey(VK_LEFT, {ssShift});
  EXPECT_EQ((std::vector<int>{3, 1}), (std::vector<int>{edit_->GetSelStart(), edit_->GetSelLength()}));
  testsupport::PressKey(VK_HOME, {ssShift});
  EXPECT_EQ((std::vector<int>{0, 4}), (std::vector<int>{edit_->GetSelStart(), edit_->GetSelLength()}));
  EXPECT_EQ("abcd", edit_->GetSelText().str());
  testsupport::PressKey(VK_END, {ssShift});  // past the anchor: the other side
  EXPECT_EQ((std::vector<int>{4, 2}), (std::vector<int>{edit_->GetSelStart(), edit_->GetSelLength()}));
  testsupport::PressKey(VK_LEFT);
  EXPECT_EQ(0, edit_->GetSelLength());
}

TEST_F(PasswordEditTest, PastingWorksAndCopyingOrCuttingDoesNothing) {
  SetClipboardText(edit_->Handle(), L"zz");
  testsupport::TypeText("ab");
  testsupport::PressKey('V', {ssCtrl});
  testsupport::PressKey(VK_INSERT, {ssShift});
  EXPECT_EQ("abzzzz", edit_->Text().str());
  SetClipboardText(edit_->Handle(), L"keep");
  edit_->SelectAll();
  testsupport::PressKey('C', {ssCtrl});
  testsupport::PressKey('X', {ssCtrl});
  EXPECT_EQ("abzzzz", edit_->Text().str());
  EXPECT_EQ(L"keep", ClipboardText(edit_->Handle()));
}

// The edit keeps its editing keys where the form has shortcuts on them: Delete deletes
// the character after the caret and the form's removing action does not run.
TEST_F(PasswordEditTest, ItsEditingKeysAreNotTheFormsShortcuts) {
  TEventLog removals;
  TActionList list(form_.get());
  TAction remove(form_.get());
  remove.SetActionList(&list);
  remove.SetShortCut(VK_DELETE);
  remove.OnExecute = removals.Event();
  testsupport::TypeText("abc");
  testsupport::PressKey(VK_HOME);
  testsupport::PressKey(VK_DELETE);
  EXPECT_EQ("bc", edit_->Text().str());
  EXPECT_EQ(0, removals.count);
}

TEST_F(PasswordEditTest, ALongTextScrollsToKeepTheCaretVisible) {
  testsupport::TypeText("abcdefghijklmnopqrstuvwxyz");
  EXPECT_GT(edit_->FirstVisibleChar(), 1);
  EXPECT_LE(edit_->GetCharX(edit_->CaretPosition()), edit_->GetEditRect().Right);
  POINT caret{};
  GetCaretPos(&caret);
  EXPECT_EQ(edit_->GetCharX(edit_->CaretPosition()), caret.x);
  testsupport::PressKey(VK_HOME);
  EXPECT_EQ(1, edit_->FirstVisibleChar());
}

TEST_F(PasswordEditTest, ASkinnedEditTakesTheLooksFaceAndMarkColours) {
  Skin();
  ASSERT_EQ(22, edit_->Height());  // the look's height
  testsupport::TypeText("abcd");
  const TRect edit = edit_->GetEditRect();
  const int y = (edit.Top + edit.Bottom) / 2;
  // Focused: the hot face ("activeskinrect" at y 30) and the active font colour (navy).
  EXPECT_EQ(4, MarkRuns(y, clNavy));
  EXPECT_EQ(static_cast<COLORREF>(skintest::PictureColour(skintest::piForm, 1, 30 + y)),
            testsupport::ControlPixel(edit_, 1, y));
  ::SetFocus(form_->Handle());
  EXPECT_EQ(4, MarkRuns(y, clBlack));
  EXPECT_EQ(0, MarkRuns(y, clNavy));
  EXPECT_EQ(static_cast<COLORREF>(skintest::PictureColour(skintest::piForm, 1, y)),
            testsupport::ControlPixel(edit_, 1, y));
}

TEST_F(PasswordEditTest, WithoutTheSkinFontATallerEditStretchesTheFaceAndGrowsTheMarks) {
  Skin();
  edit_->SetBounds(10, 60, 121, 30);
  EXPECT_EQ(22, edit_->Height());  // the skin's font ties the height to the look
  edit_->SetUseSkinFont(false);
  edit_->SetBounds(10, 60, 121, 30);
  ASSERT_EQ(30, edit_->Height());
  EXPECT_EQ(18 + 8, edit_->GetEditRect().Bottom);  // the client's bottom moves with the height
  edit_->SetPasswordKind(pkRect);  // marks from 10 to 20: a square of the grown cell's width
  testsupport::TypeText("abcd");
  ::SetFocus(form_->Handle());
  EXPECT_EQ(4, MarkRuns(19, clBlack));  // below where the look's own client ends
  // The face's last row reaches the bottom: stretched, not cut or left unpainted.
  EXPECT_EQ(static_cast<COLORREF>(skintest::PictureColour(skintest::piForm, 1, 21)),
            testsupport::ControlPixel(edit_, 1, 29));
}

struct TCharCaseCase {
  const char* name;
  TEditCharCase charCase;
  const char* typed;
};

class PasswordCharCaseTest : public PasswordEditTest, public testing::WithParamInterface<TCharCaseCase> {};

TEST_P(PasswordCharCaseTest, TypedLettersAreStoredInTheCaseAsked) {
  edit_->SetCharCase(GetParam().charCase);
  testsupport::TypeText("aBc1");
  EXPECT_EQ(GetParam().typed, edit_->Text().str());
}

INSTANTIATE_TEST_SUITE_P(Cases, PasswordCharCaseTest,
                         testing::Values(TCharCaseCase{"Normal", ecNormal, "aBc1"},
                                         TCharCaseCase{"Upper", ecUpperCase, "ABC1"},
                                         TCharCaseCase{"Lower", ecLowerCase, "abc1"}),
                         [](const testing::TestParamInfo<TCharCaseCase>& info) { return std::string(info.param.name); });

TEST_F(PasswordEditTest, ChangingTheCaseConvertsTheTextOnceAndNormalLeavesIt) {
  edit_->SetText("aBc");
  changes_.count = 0;
  edit_->SetCharCase(ecLowerCase);
  EXPECT_EQ("abc", edit_->Text().str());
  EXPECT_EQ(1, changes_.count);
  edit_->SetCharCase(ecNormal);
  EXPECT_EQ("abc", edit_->Text().str());
  edit_->SetCharCase(ecUpperCase);
  EXPECT_EQ("ABC", edit_->Text().str());
  EXPECT_EQ(2, changes_.count);
}

TEST_F(PasswordEditTest, WithHideSelectionOffTheSelectionStaysVisibleWithoutFocus) {
  edit_->SetDefaultColor(clYellow);  // not the selected marks' colour
  testsupport::TypeText("abcd");
  edit_->SelectAll();
  const TRect edit = edit_->GetEditRect();
  const int y = (edit.Top + edit.Bottom) / 2;
  const int gap = edit_->GetCharX(1);  // between two marks: the selection's background
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  testsupport::ServeApplication(20);
  EXPECT_EQ(highlight, testsupport::ControlPixel(edit_, gap, y));
  ::SetFocus(form_->Handle());
  edit_->Repaint();
  EXPECT_NE(highlight, testsupport::ControlPixel(edit_, gap, y));
  edit_->SetHideSelection(false);
  edit_->Repaint();
  EXPECT_EQ(highlight, testsupport::ControlPixel(edit_, gap, y));
  EXPECT_EQ(4, MarkRuns(y, static_cast<TColor>(GetSysColor(COLOR_HIGHLIGHTTEXT))));
}

TEST_F(PasswordEditTest, ADoubleClickSelectsTheWordUnderThePointer) {
  testsupport::TypeText("ab cd ef");
  const TRect edit = edit_->GetEditRect();
  const int cw = edit_->GetPasswordCharWidth();
  testsupport::DoubleClick(edit_, edit_->GetCharX(4) + cw / 2, (edit.Top + edit.Bottom) / 2);  // on the 'd'
  EXPECT_EQ("cd", edit_->GetSelText().str());
  EXPECT_EQ(5, edit_->CaretPosition());
  testsupport::TypeText("x");
  EXPECT_EQ("ab x ef", edit_->Text().str());
}

// InsertAfter, DeleteFrom or Clear on "abcd" with MaxLength 6, and what is left selected.
struct TEditCallCase {
  const char* name;
  void (*call)(TspSkinPasswordEdit*);
  const char* text;
  int selStart, selLength;
};

class PasswordEditCallTest : public PasswordEditTest, public testing::WithParamInterface<TEditCallCase> {};

TEST_P(PasswordEditCallTest, InsertingAndDeletingKeepToTheTextAndTheRoomLeft) {
  const TEditCallCase& c = GetParam();
  ::SetFocus(form_->Handle());
  edit_->SetMaxLength(6);
  edit_->SetText("abcd");
  changes_.count = 0;
  c.call(edit_);
  EXPECT_EQ(c.text, edit_->Text().str());
  EXPECT_EQ((std::vector<int>{c.selStart, c.selLength}), Selection());
  EXPECT_EQ(1, changes_.count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordEditCallTest,
    testing::Values(
        TEditCallCase{"InsertCutToTheRoomAndSelected", [](TspSkinPasswordEdit* e) { e->InsertAfter(1, "xyz", true); },
                      "axybcd", 1, 2},
        TEditCallCase{"InsertPastTheEndAppends", [](TspSkinPasswordEdit* e) { e->InsertAfter(99, "z", false); },
                      "abcdz", 0, 0},
        TEditCallCase{"DeleteFromTheSecond", [](TspSkinPasswordEdit* e) { e->DeleteFrom(2, 2, true); }, "ad", 1, 0},
        TEditCallCase{"DeleteBeforeTheStartTakesTheFirst", [](TspSkinPasswordEdit* e) { e->DeleteFrom(-3, 1, true); },
                      "bcd", 0, 0},
        TEditCallCase{"DeleteMoreThanThereIs", [](TspSkinPasswordEdit* e) { e->DeleteFrom(3, 50, false); }, "ab",
                      0, 0},
        TEditCallCase{"ClearEmptiesIt", [](TspSkinPasswordEdit* e) { e->Clear(); }, "", 0, 0}),
    [](const testing::TestParamInfo<TEditCallCase>& info) { return std::string(info.param.name); });

TEST_F(PasswordEditTest, TheNameNeverBecomesThePasswordButTheLibraryTextDoes) {
  edit_->SetName("Secret");
  EXPECT_EQ("", edit_->Text().str());
  edit_->SelectAll();
  static_cast<TControl*>(edit_)->SetText("xyz");
  EXPECT_EQ("xyz", edit_->Text().str());
  EXPECT_EQ(0, edit_->GetSelLength());
}

TEST_F(PasswordEditTest, TheDefaultCursorIsTheTextCursor) {
  Skin();  // a look without a cursor of its own asks for the default one
  EXPECT_EQ(crIBeam, edit_->Cursor());
  edit_->SetCursor(crDefault);
  EXPECT_EQ(crIBeam, edit_->Cursor());
  edit_->SetCursor(crHandPoint);
  EXPECT_EQ(crHandPoint, edit_->Cursor());
}

}  // namespace
}  // namespace edittest
