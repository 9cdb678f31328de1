#include <gtest/gtest.h>

#include "EditsFixture.h"
#include "classlib/runtime/DateUtils.h"
#include "skin/controls/Skinctrls_DateEdit.h"
#include "skin/data/Sputils_System.h"
#include "window_support.h"

namespace edittest {
namespace {

class DateEditTest : public EditsTest {
 protected:
  void SetUp() override {
    EditsTest::SetUp();
    saved_ = FormatSettings();
    FormatSettings() = TFormatSettings::Invariant();
    FormatSettings().ShortDateFormat = "dd.MM.yyyy";
    FormatSettings().DateSeparator = '.';
    edit_ = new TspSkinDateEdit(form_.get());
    edit_->SetParent(form_.get());
    edit_->SetBounds(10, 60, 120, 20);
    edit_->OnDateChange = dateChanges_.Event();
    edit_->SetFocus();
    testsupport::ServeApplication(20);
  }
  void TearDown() override {
    FormatSettings() = saved_;
    EditsTest::TearDown();
  }
  void TypeAt(int at, const char* keys) {
    edit_->SetSelStart(at);
    edit_->SetSelLength(0);
    testsupport::TypeText(keys);
  }
  static RECT ScreenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
  }
  // The centre of day `day` in the open calendar, in its client coordinates.
  TPoint DayCentre(int day) const {
    TspPopupCalendar* calendar = edit_->Calendar();
    for (int y = 0; y < calendar->Height(); ++y) {
      for (int x = 0; x < calendar->Width(); ++x) {
        if (calendar->DayNumFromPoint(x, y) == day && calendar->DayNumFromPoint(x + 4, y + 4) == day)
          return TPoint{x + 2, y + 2};
      }
    }
    return TPoint{-1, -1};
  }

  TspSkinDateEdit* edit_ = nullptr;
  TEventLog dateChanges_;
  TFormatSettings saved_;
};

TEST_F(DateEditTest, TheMaskFollowsTheShortDateFormat) {
  EXPECT_EQ("!99.99.0000;1; ", edit_->EditMask().str());
  EXPECT_EQ("  .  .    ", edit_->Text().str());
}

// Keys typed at a caret into the empty text: the text they leave.
struct TDateKeyCase {
  const char* name;
  int caret;
  const char* keys;
  const char* text;
};

class DateEditKeyTest : public DateEditTest, public testing::WithParamInterface<TDateKeyCase> {};

TEST_P(DateEditKeyTest, KeysThatCannotMakeADateAreDropped) {
  TypeAt(GetParam().caret, GetParam().keys);
  EXPECT_EQ(GetParam().text, edit_->Text().str());
}

INSTANTIATE_TEST_SUITE_P(Cases, DateEditKeyTest,
                         testing::Values(TDateKeyCase{"FirstDayDigit4", 0, "4", "  .  .    "},
                                         TDateKeyCase{"FirstDayDigit1", 0, "1", "1 .  .    "},
                                         TDateKeyCase{"FirstMonthDigit2", 3, "2", "  .  .    "},
                                         TDateKeyCase{"Day32", 0, "32", "3 .  .    "},
                                         TDateKeyCase{"AWholeDate", 0, "24122005", "24.12.2005"}),
                         [](const testing::TestParamInfo<TDateKeyCase>& info) { return std::string(info.param.name); });

TEST_F(DateEditTest, ACompleteRealDateBecomesTheDateOnce) {
  TypeAt(0, "31129999");
  EXPECT_EQ(EncodeDate(9999, 12, 31), edit_->Date());
  EXPECT_EQ(1, dateChanges_.count);
}

TEST_F(DateEditTest, ADateThatDoesNotExistChangesNothingAndShowsNoError) {
  testsupport::TRecordedActions actions;
  TypeAt(0, "31022005");
  EXPECT_EQ("31.02.2005", edit_->Text().str());
  EXPECT_EQ(0, edit_->Date());
  EXPECT_EQ(0, dateChanges_.count);
  for (const auto& line : actions.Lines()) EXPECT_NE("box", line[0]);
}

TEST_F(DateEditTest, ADayClickInTheDropDownClosesItAndWritesTheDate) {
  edit_->SetDate(EncodeDate(2005, 3, 10));
  dateChanges_.count = 0;
  edit_->ButtonClick(nullptr);
  ASSERT_TRUE(edit_->DroppedDown());
  EXPECT_EQ(edit_->Handle(), GetFocus());
  testsupport::ServeApplication(20);  // the calendar paints its grid
  const TPoint day = DayCentre(21);
  ASSERT_GE(day.X, 0);
  testsupport::Click(edit_->Calendar(), day.X, day.Y);
  EXPECT_FALSE(edit_->DroppedDown());
  EXPECT_EQ("21.03.2005", edit_->Text().str());
  EXPECT_EQ(EncodeDate(2005, 3, 21), edit_->Date());
  EXPECT_EQ(1, dateChanges_.count);
  EXPECT_EQ(edit_->Handle(), GetFocus());
  EXPECT_EQ(form_->Handle(), GetActiveWindow());
}

TEST_F(DateEditTest, AKeyClosesTheDropDownWithoutTakingItsDate) {
  edit_->ButtonClick(nullptr);
  ASSERT_TRUE(edit_->DroppedDown());
  // Empty text and date 0: the calendar shows today's month.
  int year = 0, month = 0, day = 0, shownYear = 0, shownMonth = 0;
  DecodeDate(Date(), year, month, day);
  DecodeDate(edit_->Calendar()->Date(), shownYear, shownMonth, day);
  EXPECT_EQ((std::vector<int>{year, month}), (std::vector<int>{shownYear, shownMonth}));
  edit_->Calendar()->NextMButtonClick(nullptr);
  testsupport::PressKey(VK_RIGHT);
  EXPECT_FALSE(edit_->DroppedDown());
  EXPECT_EQ(0, edit_->Date());
  EXPECT_EQ("  .  .    ", edit_->Text().str());
  EXPECT_EQ(0, dateChanges_.count);
}

TEST_F(DateEditTest, TheDropDownOpensBelowOrAboveAndStaysInsideTheWorkArea) {
  const TRect work = GetMonitorWorkArea(edit_->Handle(), true);
  RECT edit = ScreenRect(edit_->Handle());
  edit_->ButtonClick(nullptr);
  RECT calendar = ScreenRect(edit_->Calendar()->Handle());
  EXPECT_EQ(edit.bottom, calendar.top);
  EXPECT_EQ(edit.left, calendar.left);
  edit_->CloseUp(false);

  // Near the work area's bottom right corner: above the edit, inside on the right.
  form_->SetBounds(work.Right - 100, work.Bottom - 120, form_->Width(), form_->Height());
  testsupport::ServeApplication(20);
  edit = ScreenRect(edit_->Handle());
  ASSERT_GT(edit.bottom + 150, work.Bottom);
  edit_->ButtonClick(nullptr);
  calendar = ScreenRect(edit_->Calendar()->Handle());
  EXPECT_EQ(edit.top, calendar.bottom);
  EXPECT_LE(calendar.right, work.Right);
  EXPECT_GE(calendar.left, work.Left);
}

TEST_F(DateEditTest, TheDropDownFadesInOnItsTimerAndStopsWhenClosed) {
  edit_->SetCalendarAlphaBlend(true);
  edit_->SetCalendarAlphaBlendValue(200);
  edit_->SetCalendarAlphaBlendAnimation(true);
  edit_->ButtonClick(nullptr);
  const HWND calendar = edit_->Calendar()->Handle();
  EXPECT_TRUE(edit_->Calendar()->Fading());  // the drop-down returns before the fade ends
  for (int i = 0; i < 100 && edit_->Calendar()->Fading(); ++i) testsupport::ServeApplication(10);
  EXPECT_FALSE(edit_->Calendar()->Fading());
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(calendar, nullptr, &alpha, &flags));
  EXPECT_EQ(200, alpha);

  edit_->CloseUp(false);
  edit_->ButtonClick(nullptr);
  EXPECT_TRUE(edit_->Calendar()->Fading());
  edit_->CloseUp(false);
  EXPECT_FALSE(edit_->Calendar()->Fading());
  EXPECT_EQ(0, GetWindowLongPtrA(calendar, GWL_EXSTYLE) & WS_EX_LAYERED);
}

}  // namespace
}  // namespace edittest
