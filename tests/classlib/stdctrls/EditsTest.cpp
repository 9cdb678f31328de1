// Edits, masked edits and memos under real keys: length limit, case, masks, validation,
// the clipboard and undo.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../windowing/WindowingFixtures.h"
#include "classlib/stdctrls/Clipboard.h"
#include "classlib/stdctrls/MaskEdit.h"
#include "classlib/stdctrls/Memo.h"

namespace {

void Key(BYTE vk, bool down) {
  keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), down ? 0 : KEYEVENTF_KEYUP, 0);
}

void Press(BYTE vk, BYTE modifier = 0) {
  if (modifier != 0) Key(modifier, true);
  Key(vk, true);
  Key(vk, false);
  if (modifier != 0) Key(modifier, false);
  ServeApplication(40);
}

// Types plain text: letters, digits, blanks, ":".
void Type(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    const SHORT scan = VkKeyScanA(*c);
    const bool shift = (scan & 0x100) != 0;
    Press(static_cast<BYTE>(scan & 0xFF), shift ? VK_SHIFT : 0);
  }
}

struct TKeystrokeCase {
  const char* name;
  std::function<void(TMaskEdit*)> setup;
  std::function<void(TMaskEdit*)> keys;
  const char* text;
};

class EditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.reset(ShowTestForm(300, 200));
    edit = new TMaskEdit(form.get());
    edit->SetBounds(10, 10, 150, 21);
    edit->SetParent(form.get());
  }
  void Focus(TWinControl* control) {
    SetForegroundWindow(form->Handle());
    control->SetFocus();
    ServeApplication(60);
  }
  std::unique_ptr<TForm> form;
  TMaskEdit* edit = nullptr;
};

TEST_F(EditsTest, KeystrokesGiveTheTextThatTheEditsPropertiesAllow) {
  const TKeystrokeCase cases[] = {
      {"MaxLength", [](TMaskEdit* e) { e->SetMaxLength(3); }, [](TMaskEdit*) { Type("abcde"); }, "abc"},
      {"CharCase", [](TMaskEdit* e) { e->SetCharCase(ecUpperCase); }, [](TMaskEdit*) { Type("abc"); }, "ABC"},
      {"CharCase lower", [](TMaskEdit* e) { e->SetCharCase(ecLowerCase); }, [](TMaskEdit*) { Type("ABc"); }, "abc"},
      {"time mask refuses letters", [](TMaskEdit* e) { e->SetEditMask("!90:00;1; "); },
       [](TMaskEdit*) { Type("x12a3b0"); }, "12:30"},
      {"time mask backspace", [](TMaskEdit* e) { e->SetEditMask("!90:00;1; "); },
       [](TMaskEdit*) {
         Type("1230");
         Press(VK_BACK);
         Press(VK_BACK);
         Type("45");
       },
       "12:45"},
      {"read-only mask", [](TMaskEdit* e) {
         e->SetEditMask("!90:00;1; ");
         e->SetReadOnly(true);
       },
       [](TMaskEdit*) { Type("12"); }, "  :  "},
      {"cut and paste",
       [](TMaskEdit* e) { e->SetText("hello"); },
       [](TMaskEdit* e) {
         e->SelectAll();
         Press('X', VK_CONTROL);
         Press('V', VK_CONTROL);
         Press('V', VK_CONTROL);
       },
       "hellohello"},
      {"paste into a mask takes the fitting characters",
       [](TMaskEdit* e) {
         e->SetEditMask("!90:00;1; ");
         Clipboard()->SetAsText("09x15");
       },
       [](TMaskEdit*) { Press('V', VK_CONTROL); }, "09:15"},
      {"undo", [](TMaskEdit* e) { e->SetText("keep"); },
       [](TMaskEdit* e) {
         e->SetSelStart(4);
         e->ClearUndo();
         Type("more");
         Press('Z', VK_CONTROL);
       },
       "keep"},
  };
  for (const TKeystrokeCase& c : cases) {
    auto* box = new TMaskEdit(form.get());
    box->SetBounds(10, 40, 150, 21);
    box->SetParent(form.get());
    c.setup(box);
    Focus(box);
    if (!box->IsMasked()) box->SetSelStart(box->Text().Length());
    c.keys(box);
    EXPECT_EQ(AnsiString(c.text), box->Text()) << c.name;
    delete box;
  }
}

TEST_F(EditsTest, ValidateEditRaisesOnAnIncompleteTimeAndPutsTheCaretThere) {
  edit->SetEditMask("!90:00;1; ");
  Focus(edit);
  Type("12");
  EXPECT_EQ(AnsiString("12:  "), edit->EditText());
  EXPECT_THROW(edit->ValidateEdit(), EDBEditError);
  EXPECT_EQ(3, edit->SelStart());
  Type("3");
  EXPECT_THROW(edit->ValidateEdit(), EDBEditError);
  Type("0");
  EXPECT_NO_THROW(edit->ValidateEdit());
  EXPECT_EQ(AnsiString("12:30"), edit->Text());
}

TEST_F(EditsTest, AMaskWithoutSavedLiteralsKeepsThemOutOfTheText) {
  edit->SetEditMask(">LL-000;0;_");
  Focus(edit);
  Type("ab123");
  EXPECT_EQ(AnsiString("AB-123"), edit->EditText());
  EXPECT_EQ(AnsiString("AB123"), edit->Text());
  edit->SetText("xy9");
  EXPECT_EQ(AnsiString("XY-9__"), edit->EditText());
}

TEST_F(EditsTest, OnChangeFollowsEveryChangeOfTheText) {
  struct TCounter : TObject {
    int changes = 0;
    void Changed(TObject*) { ++changes; }
  } counter;
  edit->OnChange = TNotifyEvent(&counter, &TCounter::Changed);
  Focus(edit);
  Type("ab");
  edit->SetText("xyz");
  EXPECT_EQ(3, counter.changes);
}

TEST_F(EditsTest, MemoLinesSplitTypedReturnsAtCrLf) {
  auto* memo = new TMemo(form.get());
  memo->SetBounds(10, 70, 200, 100);
  memo->SetParent(form.get());
  Focus(memo);
  Type("one");
  Press(VK_RETURN);
  Type("two");
  ASSERT_EQ(2, memo->Lines()->Count());
  EXPECT_EQ(AnsiString("one"), memo->Lines()->Strings(0));
  EXPECT_EQ(AnsiString("two"), memo->Lines()->Strings(1));
  EXPECT_EQ(AnsiString("one\r\ntwo"), memo->Text());
  // Tab leaves a memo that does not want it.
  Press(VK_TAB);
  EXPECT_FALSE(memo->Focused());
}

struct TMemoLinesCase {
  const char* name;
  AnsiString text;
  std::function<void(TStrings*)> change;
  AnsiString expected;
};

// A line change gives the text of the lines joined by CR LF, with or without a window;
// with one it replaces just the characters concerned (no whole new text), also where
// the memo wraps its lines.
TEST_F(EditsTest, MemoLineChangesReplaceOnlyTheirLine) {
  const AnsiString wraps = "a line long enough to wrap in a narrow memo";
  std::string many;
  for (int i = 0; i < 50; ++i) many += (i > 0 ? "\r\n" : "") + (i == 10 ? std::string("ten") : std::to_string(i));
  const TMemoLinesCase cases[] = {
      {"add to empty", "", [](TStrings* l) { l->Add("one"); }, "one"},
      {"add an empty line to empty", "", [](TStrings* l) { l->Add(""); }, ""},
      {"add after a last line", "one\r\ntwo", [](TStrings* l) { l->Add("three"); }, "one\r\ntwo\r\nthree"},
      {"add after a trailing break", "one\r\ntwo\r\n", [](TStrings* l) { l->Add("three"); }, "one\r\ntwo\r\nthree"},
      {"add after an empty last line", "one\r\n\r\n", [](TStrings* l) { l->Add("three"); }, "one\r\n\r\nthree"},
      {"insert first", "two", [](TStrings* l) { l->Insert(0, "one"); }, "one\r\ntwo"},
      {"insert in the middle of wrapped lines", wraps + "\r\n" + wraps, [](TStrings* l) { l->Insert(1, "mid"); },
       wraps + "\r\nmid\r\n" + wraps},
      {"insert before a trailing break", "one\r\nthree\r\n", [](TStrings* l) { l->Insert(1, "two"); },
       "one\r\ntwo\r\nthree"},
      {"insert before an empty last line", "one\r\n\r\n", [](TStrings* l) { l->Insert(1, "two"); }, "one\r\ntwo\r\n"},
      {"lone breaks stay inside their line", "a\nb\rc", [](TStrings* l) { l->Insert(1, "d"); }, "a\nb\rc\r\nd"},
      {"delete first", "one\r\ntwo\r\nthree", [](TStrings* l) { l->Delete(0); }, "two\r\nthree"},
      {"delete last", "one\r\ntwo\r\nthree", [](TStrings* l) { l->Delete(2); }, "one\r\ntwo"},
      {"delete last before a trailing break", "one\r\ntwo\r\n", [](TStrings* l) { l->Delete(1); }, "one"},
      {"delete first before a trailing break", "one\r\ntwo\r\n", [](TStrings* l) { l->Delete(0); }, "two"},
      {"delete the only line", "one", [](TStrings* l) { l->Delete(0); }, ""},
      {"replace a wrapped line", "x\r\n" + wraps + "\r\nz", [](TStrings* l) { l->SetStrings(1, "y"); }, "x\r\ny\r\nz"},
      {"replace the last line before a trailing break", "x\r\ny\r\n", [](TStrings* l) { l->SetStrings(1, "z"); },
       "x\r\nz"},
      {"many adds", "", [](TStrings* l) {
         for (int i = 0; i < 50; ++i) l->Add(AnsiString(std::to_string(i)));
         l->Delete(10);
         l->Insert(10, "ten");
       },
       many},
  };
  for (const TMemoLinesCase& c : cases) {
    const AnsiString& expected = c.expected;
    TMemo windowless(nullptr);
    windowless.SetText(c.text);
    c.change(windowless.Lines());
    EXPECT_EQ(expected, windowless.Text()) << c.name << " (no window)";

    auto* memo = new TMemo(form.get());
    memo->SetBounds(10, 40, 80, 100);
    memo->SetParent(form.get());
    memo->SetText(c.text);
    ASSERT_TRUE(memo->HandleAllocated());
    std::vector<std::string> log;
    {
      TMessageSpy spy(memo, "memo", {WM_SETTEXT}, &log);
      c.change(memo->Lines());
    }
    EXPECT_EQ(expected, memo->Text()) << c.name;
    EXPECT_TRUE(log.empty()) << c.name << ": the whole text was set";
    delete memo;
  }
}

// The length limit holds typing only: lines added beyond it are kept whole.
TEST_F(EditsTest, MemoLinesPassTheTypingLimitAndReadOnly) {
  auto* memo = new TMemo(form.get());
  memo->SetBounds(10, 40, 150, 100);
  memo->SetParent(form.get());
  memo->SetMaxLength(6);
  memo->Lines()->Add("abc");
  memo->Lines()->Add("defgh");
  memo->Lines()->Insert(1, "xyz");
  EXPECT_EQ(AnsiString("abc\r\nxyz\r\ndefgh"), memo->Text());
  memo->SetMaxLength(0);
  memo->SetReadOnly(true);
  memo->Lines()->Add("end");
  memo->Lines()->Delete(0);
  EXPECT_EQ(AnsiString("xyz\r\ndefgh\r\nend"), memo->Text());
}

}  // namespace
