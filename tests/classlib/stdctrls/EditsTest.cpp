// Edits, masked edits and memos under real keys: length limit, case, masks, validation,
// the clipboard and undo.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../windowing/WindowingFixtures.h"
#include "classlib/stdctrls/Clipboard.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/MaskEdit.h"
#include "classlib/stdctrls/Memo.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/windowing/Action.h"
#include "classlib/windowing/Button.h"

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
 public:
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

TEST_F(EditsTest, MemoLinesChangedInAnUpdateReachTheTextAtItsEnd) {
  auto* memo = new TMemo(form.get());
  memo->SetParent(form.get());
  memo->HandleNeeded();
  memo->SetText("keep\r\ngone");
  TStrings* lines = memo->Lines();
  lines->BeginUpdate();
  for (int i = 0; i < 50; ++i) lines->Add(AnsiString("line ") + IntToStr(i));
  lines->Delete(1);
  lines->Insert(0, "first");
  EXPECT_EQ(52, lines->Count()) << "the held lines answer while the update lasts";
  EXPECT_EQ(AnsiString("keep"), lines->Strings(1));
  EXPECT_EQ(AnsiString("keep\r\ngone"), memo->Text()) << "the control is not rewritten per line";
  lines->EndUpdate();
  EXPECT_EQ(52, lines->Count());
  EXPECT_EQ(AnsiString("line 49"), lines->Strings(51));
  EXPECT_EQ(0, memo->Text().Pos("gone"));
  EXPECT_EQ(1, memo->Text().Pos("first\r\nkeep\r\nline 0\r\n"));
}

// The text boxes a person types in: the edit itself, and the edit of an editable combo
// box (a window of its own inside the box).
struct TTextBoxCase {
  const char* name;
  std::function<TWinControl*(EditsTest&)> make;
};

class TextBoxKeysTest : public EditsTest, public ::testing::WithParamInterface<TTextBoxCase> {};

// A text box in focus keeps the keys that edit its text even where the form has a
// shortcut on them (Delete, Ctrl+Delete and Ctrl+A would remove, clear and choose the
// form's items, not the box's text); the form's other shortcuts still run from the box,
// and the editing keys are the form's again when the focus is elsewhere.
TEST_P(TextBoxKeysTest, ATextBoxKeepsItsEditingKeysFromTheFormsShortcuts) {
  struct TActionLog : public TObject {
    std::vector<std::string> names;
    void Executed(TObject* sender) { names.push_back(static_cast<TComponent*>(sender)->Name().c_str()); }
  } actions;
  auto* list = new TActionList(form.get());
  for (const auto& [name, shortCut] :
       {std::pair<const char*, TShortCut>{"RemoveItems", VK_DELETE}, {"ClearItems", scCtrl | VK_DELETE},
        {"ChooseAll", scCtrl | 'A'}, {"Save", scCtrl | 'S'}}) {
    auto* action = new TAction(form.get());
    action->SetName(name);
    action->SetActionList(list);
    action->SetShortCut(shortCut);
    action->OnExecute = TNotifyEvent(&actions, &TActionLog::Executed);
  }
  auto* button = new TButton(form.get());
  button->SetBounds(10, 100, 80, 25);
  button->SetParent(form.get());
  TWinControl* box = GetParam().make(*this);
  box->SetText("folder");
  Focus(box);
  Press(VK_HOME);
  Press(VK_DELETE);
  EXPECT_EQ(AnsiString("older"), box->Text());
  Press(VK_DELETE, VK_CONTROL);
  Press('A', VK_CONTROL);
  Type("x");
  EXPECT_EQ(AnsiString("x"), box->Text()) << "Ctrl+A chose the whole text, which the typing replaced";
  Press('S', VK_CONTROL);
  EXPECT_EQ(actions.names, std::vector<std::string>{"Save"});
  Focus(button);
  Press(VK_DELETE);
  Press(VK_DELETE, VK_CONTROL);
  Press('A', VK_CONTROL);
  EXPECT_EQ(actions.names, (std::vector<std::string>{"Save", "RemoveItems", "ClearItems", "ChooseAll"}));
  EXPECT_EQ(AnsiString("x"), box->Text());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextBoxKeysTest,
    ::testing::Values(TTextBoxCase{"Edit", [](EditsTest& test) -> TWinControl* { return test.edit; }},
                      TTextBoxCase{"EditableComboBox",
                                   [](EditsTest& test) -> TWinControl* {
                                     auto* combo = new TComboBox(test.form.get());
                                     combo->SetStyle(csDropDown);
                                     combo->SetBounds(10, 40, 150, 21);
                                     combo->SetParent(test.form.get());
                                     combo->Items()->Add("folder");
                                     return combo;
                                   }}),
    [](const ::testing::TestParamInfo<TTextBoxCase>& info) { return std::string(info.param.name); });

}  // namespace
