#include <gtest/gtest.h>

#include "EditsFixture.h"
#include "classlib/runtime/SysUtils.h"
#include "skin/controls/Skinctrls_NumericEdit.h"
#include "window_support.h"

namespace edittest {
namespace {

class NumericEditTest : public EditsTest {
 protected:
  void SetUp() override {
    EditsTest::SetUp();
    savedSeparator_ = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = '.';
    other_ = AddEdit(false);
    other_->SetTop(100);
    edit_ = new TspSkinNumericEdit(form_.get());
    edit_->SetParent(form_.get());
    edit_->SetBounds(10, 20, 120, 20);
    edit_->OnChange = changes_.Event();
    testsupport::ServeApplication(20);
  }
  void TearDown() override {
    FormatSettings().DecimalSeparator = savedSeparator_;
    EditsTest::TearDown();
  }
  void Retype(const char* text) {
    edit_->SetFocus();
    edit_->SelectAll();
    testsupport::TypeText(text);
  }
  void Leave() {
    other_->SetFocus();
    testsupport::ServeApplication(20);
  }

  TspSkinNumericEdit* edit_ = nullptr;
  TspSkinEdit* other_ = nullptr;
  TEventLog changes_;
  char savedSeparator_ = '.';
};

// Typing into a numeric edit with the given bounds: what it shows at once and Value.
struct TNumericTypingCase {
  const char* name;
  double minValue, maxValue;
  const char* typed;
  const char* shown;
  double value;
};

class NumericEditTypingTest : public NumericEditTest, public testing::WithParamInterface<TNumericTypingCase> {};

TEST_P(NumericEditTypingTest, ReadsAndBoundsWhatIsTyped) {
  const TNumericTypingCase& c = GetParam();
  edit_->SetMinValue(c.minValue);
  edit_->SetMaxValue(c.maxValue);
  Retype(c.typed);
  EXPECT_EQ(c.shown, edit_->Text().str());
  EXPECT_EQ(c.value, edit_->Value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumericEditTypingTest,
    testing::Values(TNumericTypingCase{"EqualBoundsClampNothing", 5, 5, "123", "123", 123},
                    TNumericTypingCase{"EqualBoundsTakeNegatives", 5, 5, "-40", "-40", -40},
                    TNumericTypingCase{"AboveTheMaximumIsShownBounded", 10, 100, "150", "100", 100},
                    TNumericTypingCase{"BelowTheMinimumTowardsZeroIsLeft", 10, 100, "7", "7", 10},
                    TNumericTypingCase{"NegativeBelowTheMinimumIsShownBounded", -50, 50, "-80", "-50", -50},
                    TNumericTypingCase{"LettersAreRefused", 0, 0, "1a2", "12", 12},
                    // Beyond an integer: not read (no error), Value keeps the last number read.
                    TNumericTypingCase{"TooLongForAnInteger", 0, 0, "99999999999", "99999999999", 999999999}),
    [](const testing::TestParamInfo<TNumericTypingCase>& info) { return std::string(info.param.name); });

TEST_F(NumericEditTest, RefusedCharactersBeepAndLeaveTheText) {
  testsupport::TRecordedActions actions;
  Retype("4x");
  EXPECT_EQ("4", edit_->Text().str());
  ASSERT_EQ(1u, actions.Lines().size());
  EXPECT_EQ("beep", actions.Lines()[0][0]);
}

TEST_F(NumericEditTest, AFloatIsCutToItsDecimalsWhenTheFocusLeaves) {
  edit_->SetValueType(vtFloat);
  edit_->SetDecimal(2);
  Retype("1.2345");
  EXPECT_DOUBLE_EQ(1.2345, edit_->Value());
  changes_.count = 0;
  Leave();
  EXPECT_EQ("1.23", edit_->Text().str());
  EXPECT_DOUBLE_EQ(1.23, edit_->Value());
  EXPECT_EQ(1, changes_.count);
}

TEST_F(NumericEditTest, LeavingShowsTheIntegerValueWithoutAChange) {
  Retype("007");
  EXPECT_EQ(7, edit_->Value());
  changes_.count = 0;
  Leave();
  EXPECT_EQ("7", edit_->Text().str());
  EXPECT_EQ(0, changes_.count);
}

TEST_F(NumericEditTest, SetValueBoundsAndReachesOnChangeThroughTheText) {
  edit_->SetMinValue(0);
  edit_->SetMaxValue(10);
  edit_->SetValue(25);
  EXPECT_EQ(10, edit_->Value());
  EXPECT_EQ("10", edit_->Text().str());
  EXPECT_EQ(1, changes_.count);
  // A new bound above Value leaves it until the next change.
  edit_->SetMinValue(20);
  edit_->SetMaxValue(30);
  EXPECT_EQ(10, edit_->Value());
}

TEST_F(NumericEditTest, UpAndDownStepOnlyWhenAsked) {
  edit_->SetIncrement(5);
  edit_->SetFocus();
  testsupport::PressKey(VK_UP);
  EXPECT_EQ(0, edit_->Value());
  edit_->SetSupportUpDownKeys(true);
  testsupport::PressKey(VK_UP);
  testsupport::PressKey(VK_UP);
  testsupport::PressKey(VK_DOWN);
  EXPECT_EQ(5, edit_->Value());
  EXPECT_EQ("5", edit_->Text().str());
}

}  // namespace
}  // namespace edittest
