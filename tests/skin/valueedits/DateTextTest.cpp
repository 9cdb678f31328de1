#include <gtest/gtest.h>

#include "classlib/runtime/DateUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "skin/controls/Skinctrls_DateText.h"

namespace {

// Sets a short date format and separator (English month names) for one test.
class DateTextTest : public testing::Test {
 protected:
  void SetUp() override { saved_ = FormatSettings(); }
  void TearDown() override { FormatSettings() = saved_; }
  static void UseFormat(const char* format, char separator) {
    FormatSettings() = TFormatSettings::Invariant();
    FormatSettings().ShortDateFormat = format;
    FormatSettings().DateSeparator = separator;
  }

 private:
  TFormatSettings saved_;
};

TEST_F(DateTextTest, TheMaskFollowsTheFormatsParts) {
  struct Case {
    const char* format;
    char separator;
    const char* mask;
  };
  for (const Case& c : {Case{"dd.MM.yyyy", '.', "!99.99.0000;1; "}, Case{"M/d/yyyy", '/', "!99/99/0000;1; "},
                        Case{"dd-MMM-yy", '-', "!99-LLL-00;1; "}}) {
    UseFormat(c.format, c.separator);
    EXPECT_EQ(c.mask, TspDateTextRules().DateMask().str()) << c.format;
  }
}

// A key typed at a caret into a dd.MM.yyyy text: may the text still become a date?
struct TGuideCase {
  const char* text;
  int caret;
  char key;
  bool kept;
};

class DateTypingGuideTest : public DateTextTest, public testing::WithParamInterface<TGuideCase> {};

TEST_P(DateTypingGuideTest, KeepsOnlyKeysThatCanStillMakeADate) {
  UseFormat("dd.MM.yyyy", '.');
  const TGuideCase& c = GetParam();
  EXPECT_EQ(c.kept, TspDateTextRules().IsValidText2(TspDateTextRules::WithKey(c.text, c.caret, c.key)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateTypingGuideTest,
    testing::Values(TGuideCase{"  .  .    ", 0, '4', false}, TGuideCase{"  .  .    ", 0, '1', true},
                    TGuideCase{"  .  .    ", 0, '3', true}, TGuideCase{"  .  .    ", 3, '2', false},
                    TGuideCase{"  .  .    ", 3, '1', true}, TGuideCase{"3 .  .    ", 1, '2', false},
                    TGuideCase{"0 .  .    ", 1, '0', false}, TGuideCase{"0 .  .    ", 1, '9', true},
                    TGuideCase{"31.1 .    ", 4, '3', false}, TGuideCase{"31.12.999 ", 9, '9', true},
                    TGuideCase{"  .  .    ", 0, 'a', false}));

TEST_F(DateTextTest, CompleteDatesInANumericFormat) {
  UseFormat("dd.MM.yyyy", '.');
  const TspDateTextRules rules;
  struct Case {
    const char* text;
    bool complete;
  };
  for (const Case& c : {Case{"31.12.9999", true}, Case{"01.01.2005", true}, Case{"00.12.2005", false},
                        Case{"31.13.2005", false}, Case{"01.01.0000", false}, Case{"1 .01.2005", false},
                        Case{"31.02.2005", true}}) {
    EXPECT_EQ(c.complete, rules.IsValidText(c.text)) << c.text;
  }
  UseFormat("dd.MM.yy", '.');
  EXPECT_TRUE(TspDateTextRules().IsValidText("01.01.00"));
}

TEST_F(DateTextTest, OnlyRealDatesConvert) {
  UseFormat("dd.MM.yyyy", '.');
  const TspDateTextRules rules;
  TDateTime date = 0;
  ASSERT_TRUE(rules.ToDate("28.02.2005", date));
  EXPECT_EQ(EncodeDate(2005, 2, 28), date);
  EXPECT_TRUE(rules.ToDate("31.12.9999", date));
  EXPECT_FALSE(rules.ToDate("31.02.2005", date));
}

TEST_F(DateTextTest, MonthNamesAreReadIgnoringCaseAndTwoDigitYearsWidened) {
  UseFormat("dd-MMM-yy", '-');
  FormatSettings().TwoDigitYearCenturyWindow = 0;  // two-digit years in this century
  const TspDateTextRules rules;
  EXPECT_TRUE(rules.TextMonth());
  EXPECT_TRUE(rules.IsValidText("05-Mar-07"));
  EXPECT_FALSE(rules.IsValidText("05-Xyz-07"));
  EXPECT_EQ(3, rules.DecodeMonth("mar"));
  EXPECT_EQ(1, rules.DecodeMonth("xyz"));
  TDateTime date = 0;
  ASSERT_TRUE(rules.ToDate("05-mar-07", date));
  int thisYear = 0, month = 0, day = 0;
  DecodeDate(Date(), thisYear, month, day);
  int year = 0;
  DecodeDate(date, year, month, day);
  EXPECT_EQ(thisYear / 100 * 100 + 7, year);
  EXPECT_EQ(3, month);
  EXPECT_EQ(5, day);
  EXPECT_FALSE(rules.ToDate("30-Feb-07", date));
}

}  // namespace
