// The combo box in the edit style: the inner editor shows the text, completes it from the
// list at most every 200 ms, steps the selection with Up and Down and closes the list.
#include <gtest/gtest.h>

#include "ComboBoxFixtures.h"
#include "window_support.h"

using namespace combotest;

namespace {

class EditComboBox : public ComboBoxTest {
 protected:
  void SetUp() override {
    ComboBoxTest::SetUp();
    FillFruit();
    combo->SetStyle(spcbEditStyle);
    testsupport::ServeApplication(20);
    combo->Editor()->SetFocus();
    testsupport::ServeApplication(20);
  }
  AnsiString EditorText() { return combo->Editor()->Text(); }
};

}  // namespace

TEST_F(EditComboBox, TheEditorSitsOverTheItemAreaAndTakesTheTabStop) {
  TspCustomEdit* editor = combo->Editor();
  ASSERT_NE(nullptr, editor);
  EXPECT_EQ(combo.get(), editor->Parent());
  EXPECT_EQ(combo->ItemRect().Left, editor->Left());
  EXPECT_EQ(combo->ItemRect().Width(), editor->Width());
  EXPECT_TRUE(editor->TabStop());
  EXPECT_FALSE(combo->TabStop());
  EXPECT_EQ(editor->Handle(), GetFocus());
}

TEST_F(EditComboBox, TypedLettersMoreThan200MsApartCompleteTheTextWithTheTailSelected) {
  combo->tick = 50000;
  testsupport::TypeText("B");
  // The change highlights Banana; one letter then searches on from it.
  EXPECT_EQ("Berry", EditorText());
  EXPECT_EQ(1, combo->SelStart());
  EXPECT_EQ(4, combo->SelLength());
  combo->tick += 201;
  testsupport::TypeText("a");  // replaces the selected tail
  EXPECT_EQ("Banana", EditorText());
  EXPECT_EQ("Banana", combo->Text());
  EXPECT_EQ(2, combo->SelStart());
  EXPECT_EQ(4, combo->SelLength());
  EXPECT_EQ(1, combo->ItemIndex());
}

TEST_F(EditComboBox, AKeyReleasedWithin200MsLeavesTheTypedTextAlone) {
  combo->tick = 50000;
  testsupport::TypeText("C");
  EXPECT_EQ("Cherry", EditorText());
  combo->Editor()->SetText("");
  combo->tick += 150;
  testsupport::TypeText("B");
  EXPECT_EQ("B", EditorText());
}

// Ctrl+A chooses the editor's whole text, as in any edit, and the next letters replace
// it: the release of the chord's keys types nothing, so no completion moves the caret
// back behind the text.
TEST_F(EditComboBox, CtrlAChoosesTheWholeTextAndTypingReplacesIt) {
  combo->SetText("Banana");
  combo->tick = 50000;
  testsupport::PressKey('A', {ssCtrl});
  EXPECT_EQ(0, combo->SelStart());
  EXPECT_EQ(6, combo->SelLength());
  combo->tick += 201;
  testsupport::TypeText("x");
  EXPECT_EQ("x", EditorText());
}

TEST_F(EditComboBox, TypingRaisesOnChangeAndChangeForEachLetter) {
  combo->log.clear();
  combo->SetAutoComplete(false);
  testsupport::TypeText("Ch");
  EXPECT_EQ("Ch", combo->Text());
  EXPECT_EQ((std::vector<std::string>{"change", "Change", "change", "Change"}), combo->log);
  EXPECT_EQ(-1, combo->ItemIndex());  // without AutoComplete the match is only scrolled to
}

TEST_F(EditComboBox, UpAndDownStepTheSelectionAndReplaceTheTextEvenWhileTheListIsOpen) {
  combo->SetItemIndex(1);
  combo->log.clear();
  testsupport::PressKey(VK_DOWN);
  EXPECT_EQ(2, combo->ItemIndex());
  EXPECT_EQ("Berry", EditorText());
  EXPECT_EQ(5, combo->SelLength());
  EXPECT_EQ((std::vector<std::string>{"change", "click"}), combo->log);  // a step raises no Change
  combo->DropDown();
  ASSERT_TRUE(combo->IsPopupVisible());
  testsupport::PressKey(VK_UP);
  EXPECT_EQ(1, combo->ItemIndex());
  EXPECT_EQ("Banana", EditorText());
}

TEST_F(EditComboBox, EnterTakesTheHighlightIntoTheEditorAndEscapeRestores) {
  combo->SetItemIndex(0);
  combo->DropDown();
  EXPECT_EQ(combo->Editor()->Handle(), GetFocus());
  combo->ListBox()->SetItemIndex(3);
  combo->log.clear();
  testsupport::PressKey(VK_RETURN);
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ("Cherry", EditorText());
  EXPECT_EQ("Cherry", combo->Text());
  EXPECT_EQ((std::vector<std::string>{"change", "Change", "click", "Change", "closeup"}), combo->log);

  combo->DropDown();
  combo->ListBox()->SetItemIndex(0);
  testsupport::PressKey(VK_ESCAPE);
  EXPECT_FALSE(combo->IsPopupVisible());
  EXPECT_EQ(3, combo->ItemIndex());
}

TEST_F(EditComboBox, TheWheelIsLeftToTheEditor) {
  combo->SetItemIndex(1);
  SendMessageA(combo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
  EXPECT_EQ(1, combo->ItemIndex());
  SendMessageA(combo->Editor()->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
  EXPECT_EQ(2, combo->ItemIndex());
  EXPECT_EQ("Berry", EditorText());
}

TEST_F(EditComboBox, SettingTheTextReachesTheEditorAndBackToFixedStyleDropsIt) {
  combo->SetText("Melon");
  EXPECT_EQ("Melon", EditorText());
  combo->SetStyle(spcbFixedStyle);
  EXPECT_EQ(nullptr, combo->Editor());
  EXPECT_EQ("Melon", combo->Text());
}
