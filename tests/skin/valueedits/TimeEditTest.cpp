#include <gtest/gtest.h>

#include "EditsFixture.h"
#include "classlib/runtime/SysUtils.h"
#include "skin/controls/Skinctrls_TimeEdit.h"
#include "window_support.h"

namespace edittest {
namespace {

class TimeEditTest : public EditsTest {
 protected:
  void SetUp() override {
    EditsTest::SetUp();
    savedSeparator_ = FormatSettings().TimeSeparator;
    FormatSettings().TimeSeparator = ':';
    edit_ = new TspSkinTimeEdit(form_.get());
    edit_->SetParent(form_.get());
    edit_->SetBounds(10, 20, 120, 20);
    testsupport::ServeApplication(20);
  }
  void TearDown() override {
    FormatSettings().TimeSeparator = savedSeparator_;
    EditsTest::TearDown();
  }
  // Types `key` with the caret before character `at`.
  void TypeAt(int at, const char* key) {
    edit_->SetFocus();
    edit_->SetSelStart(at);
    edit_->SetSelLength(0);
    testsupport::TypeText(key);
  }

  TspSkinTimeEdit* edit_ = nullptr;
  char savedSeparator_ = ':';
};

TEST_F(TimeEditTest, StartsAtMidnightWithSeconds) {
  EXPECT_EQ("00:00:00", edit_->Text().str());
  EXPECT_TRUE(edit_->ShowSeconds());
  EXPECT_FALSE(edit_->ShowMilliseconds());
}

// A digit typed over the first hour digit of 08:30:00.
struct TKeyCase {
  const char* key;
  const char* result;
};

class TimeEditKeyTest : public TimeEditTest, public testing::WithParamInterface<TKeyCase> {};

TEST_P(TimeEditKeyTest, ADigitPassesOnlyWhenTheTimeStaysValid) {
  edit_->SetTime("08:30:00");
  TypeAt(0, GetParam().key);
  EXPECT_EQ(GetParam().result, edit_->Text().str());
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeEditKeyTest,
                         testing::Values(TKeyCase{"7", "08:30:00"}, TKeyCase{"1", "18:30:00"},
                                         TKeyCase{"2", "08:30:00"}));

TEST_F(TimeEditTest, AMinuteDigitAboveFiveIsRefused) {
  edit_->SetTime("08:30:00");
  TypeAt(3, "6");
  EXPECT_EQ("08:30:00", edit_->Text().str());
  TypeAt(3, "5");
  EXPECT_EQ("08:50:00", edit_->Text().str());
}

TEST_F(TimeEditTest, MillisecondsCountAllFourParts) {
  edit_->SetShowMilliseconds(true);
  EXPECT_EQ("00:00:00.000", edit_->Text().str());
  edit_->SetTime("01:02:03.004");
  EXPECT_EQ(3723004, edit_->Milliseconds());
  edit_->SetMilliseconds(3723004 + 3600000);
  EXPECT_EQ("02:02:03.004", edit_->Text().str());
  edit_->SetShowMilliseconds(false);
  edit_->SetTime("01:02:03");
  EXPECT_EQ(0, edit_->Milliseconds());
}

// EncodeTime with parts: the text it leaves (from 11:11:11).
struct TEncodeCase {
  WORD h, m, s, ms;
  const char* text;
};

class TimeEditEncodeTest : public TimeEditTest, public testing::WithParamInterface<TEncodeCase> {};

TEST_P(TimeEditEncodeTest, WritesValidTimesOnly) {
  const TEncodeCase& c = GetParam();
  edit_->SetTime("11:11:11");
  edit_->EncodeTime(c.h, c.m, c.s, c.ms);
  EXPECT_EQ(c.text, edit_->Text().str());
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeEditEncodeTest,
                         testing::Values(TEncodeCase{24, 0, 0, 0, "24:00:00"}, TEncodeCase{24, 0, 1, 0, "11:11:11"},
                                         TEncodeCase{23, 59, 59, 999, "23:59:59"}, TEncodeCase{9, 60, 0, 0, "11:11:11"},
                                         TEncodeCase{7, 5, 3, 0, "07:05:03"}));

TEST_F(TimeEditTest, DecodeTimeReadsBlanksAsZerosAndLimitsEachPart) {
  edit_->SetTime("24:00:00");
  WORD h = 0, m = 0, s = 0, ms = 0;
  edit_->DecodeTime(h, m, s, ms);
  EXPECT_EQ((std::vector<WORD>{23, 0, 0, 0}), (std::vector<WORD>{h, m, s, ms}));
  edit_->SetShowSeconds(false);
  EXPECT_EQ("00:00", edit_->Text().str());
  edit_->SetTime("1 :3 ");
  EXPECT_EQ("10:30", edit_->Text().str());
  edit_->DecodeTime(h, m, s, ms);
  EXPECT_EQ((std::vector<WORD>{10, 30, 0, 0}), (std::vector<WORD>{h, m, s, ms}));
}

TEST(TimeEditParts, ValidateParameterSuppliesDigitsOfTheRightLength) {
  EXPECT_EQ("07", TspSkinTimeEdit::ValidateParameter("07", 2).str());
  EXPECT_EQ("00", TspSkinTimeEdit::ValidateParameter("7x", 2).str());
  EXPECT_EQ("000", TspSkinTimeEdit::ValidateParameter("7", 3).str());
}

}  // namespace
}  // namespace edittest
