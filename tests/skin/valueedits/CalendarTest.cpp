#include <gtest/gtest.h>

#include "EditsFixture.h"
#include "TestSkin.h"
#include "classlib/runtime/DateUtils.h"
#include "classlib/runtime/IniFiles.h"
#include "import_hook.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Skindata_Strings.h"
#include "skin/controls/Skinctrls_MonthCalendar.h"
#include "window_support.h"

namespace edittest {
namespace {

struct TCentre {
  int x = 0, y = 0;
  bool found = false;
};

// The "resizebutton" look the selected day is drawn with: a 20 x 20 face of the form
// picture with 2-pixel corners at (0, 0), hot at (40, 30), pressed at (20, 30) (`pressedFace`)
// or none; pressed text red.
constexpr int kDownLeft = 20, kDownTop = 30;

// The character sets of the fonts made while a hook records them.
std::vector<int> madeCharsets;
using TCreateFont = HFONT(WINAPI*)(const LOGFONTA*);
TCreateFont createFont = nullptr;  // the hooked function
HFONT WINAPI RecordFont(const LOGFONTA* font) {
  madeCharsets.push_back(font->lfCharSet);
  return createFont(font);
}

// The edits' skin with that look and a plain panel.
TspSkinData* MakeSelectedDaySkin(bool pressedFace) {
  std::map<std::string, std::string> values = EditLookValues();
  // A plain panel: a 60 x 60 face of the form picture with a 4-pixel frame.
  for (const auto& [key, value] : std::map<std::string, std::string>{
           {"pictureindex", "3"},      {"maskpictureindex", "-1"}, {"bgpictureindex", "-1"},
           {"skinrect", "0,0,60,60"},  {"clientrect", "4,4,56,56"}, {"lefttoppoint", "4,4"},
           {"righttoppoint", "56,4"},  {"leftbottompoint", "4,56"}, {"rightbottompoint", "56,56"},
           {"leftstretch", "0"},       {"topstretch", "0"},         {"rightstretch", "0"},
           {"bottomstretch", "0"},     {"stretcheffect", "0"},      {"captionrect", "0,0,0,0"}})
    values["panel/" + key] = value;
  const std::string path = skintest::WriteTestSkin(pressedFace ? "calendar" : "calendar_nodown", values);
  TMemIniFile ini(path.c_str());
  const int count = ini.ReadInteger("SKINCONTROLS", "count", 0);
  ini.WriteString("SKINCONTROLS", std::to_string(count).c_str(), "resizebutton:button");
  ini.WriteInteger("SKINCONTROLS", "count", count + 1);
  const std::pair<const char*, const char*> keys[] = {
      {"pictureindex", "3"},             {"maskpictureindex", "-1"},
      {"cursorindex", "-1"},             {"skinrect", "0,0,20,20"},
      {"clientrect", "2,2,18,18"},       {"lefttoppoint", "2,2"},
      {"righttoppoint", "18,2"},         {"leftbottompoint", "2,18"},
      {"rightbottompoint", "18,18"},     {"activeskinrect", "40,30,60,50"},
      {"downskinrect", pressedFace ? "20,30,40,50" : "0,0,0,0"},
      {"fontcolor", "0"},                {"activefontcolor", "0"},
      {"downfontcolor", "255"},          {"stretcheffect", "0"}};
  for (const auto& [key, value] : keys) ini.WriteString("resizebutton", key, value);
  ini.UpdateFile();
  auto* data = new TspSkinData(nullptr);
  data->LoadFromFile(path.c_str());
  return data;
}

TspSkinData* SelectedDaySkin() {
  static TspSkinData* skin = MakeSelectedDaySkin(true);
  return skin;
}

class CalendarTest : public EditsTest {
 protected:
  void SetUp() override {
    EditsTest::SetUp();
    saved_ = FormatSettings();
    FormatSettings() = TFormatSettings::Invariant();
    calendar_ = new TspSkinMonthCalendar(form_.get());
    calendar_->SetParent(form_.get());
    calendar_->SetBounds(10, 60, 200, 150);  // below the menu host's bar
    calendar_->OnNumberClick = clicks_.Event();
    calendar_->SetDate(EncodeDate(2005, 1, 15));  // 1 January 2005 is a Saturday
    Draw();
  }
  void TearDown() override {
    FormatSettings() = saved_;
    EditsTest::TearDown();
  }
  void Draw() {
    calendar_->Repaint();
    testsupport::ServeApplication(20);
  }
  // The centre of the points whose day is `day`.
  // The cell of `day` as the hit test sees it.
  TRect CellOf(int day) const {
    TRect cell{calendar_->Width(), calendar_->Height(), 0, 0};
    for (int y = 0; y < calendar_->Height(); ++y) {
      for (int x = 0; x < calendar_->Width(); ++x) {
        if (calendar_->DayNumFromPoint(x, y) != day) continue;
        cell = TRect{std::min<int>(cell.Left, x), std::min<int>(cell.Top, y), std::max<int>(cell.Right, x + 1),
                     std::max<int>(cell.Bottom, y + 1)};
      }
    }
    return cell;
  }
  int PixelsOf(const TRect& cell, TColor colour) const {
    const std::unique_ptr<TBitmap> shot = testsupport::CaptureWindow(calendar_->Handle(), cell);
    int count = 0;
    for (int y = 0; y < shot->Height(); ++y) {
      for (int x = 0; x < shot->Width(); ++x) count += shot->Canvas()->Pixels(x, y) == colour;
    }
    return count;
  }
  TCentre CentreOf(int day) const {
    long sx = 0, sy = 0, count = 0;
    for (int y = 0; y < calendar_->Height(); ++y) {
      for (int x = 0; x < calendar_->Width(); ++x) {
        if (calendar_->DayNumFromPoint(x, y) != day) continue;
        sx += x;
        sy += y;
        ++count;
      }
    }
    if (count == 0) return {};
    return {static_cast<int>(sx / count), static_cast<int>(sy / count), true};
  }
  void ExpectDate(int year, int month, int day) const {
    int y = 0, m = 0, d = 0;
    DecodeDate(calendar_->Date(), y, m, d);
    EXPECT_EQ((std::vector<int>{year, month, day}), (std::vector<int>{y, m, d}));
  }

  TspSkinMonthCalendar* calendar_ = nullptr;
  TEventLog clicks_;
  TFormatSettings saved_;
};

TEST_F(CalendarTest, DayOneStandsInItsWeekdaysColumnOfTheFirstRow) {
  EXPECT_EQ(-5, calendar_->GetMonthOffset());
  const TCentre one = CentreOf(1);
  const TCentre two = CentreOf(2);
  ASSERT_TRUE(one.found && two.found);
  EXPECT_GT(one.x, calendar_->Width() * 5 / 7);  // Saturday: the last column
  EXPECT_LT(two.x, calendar_->Width() / 7);      // the Sunday after: first column, next row
  EXPECT_GT(two.y, one.y);

  calendar_->SetFirstDayOfWeek(Sat);
  Draw();
  EXPECT_EQ(1, calendar_->GetMonthOffset());
  const TCentre satOne = CentreOf(1);
  const TCentre satTwo = CentreOf(2);
  EXPECT_LT(satOne.x, calendar_->Width() / 7);
  EXPECT_GT(satTwo.x, satOne.x);
  EXPECT_EQ(satOne.y, satTwo.y);
  EXPECT_EQ(one.y, satOne.y);
  EXPECT_FALSE(CentreOf(32).found);
}

// A step from a date: the button's click handler and the date it leaves.
struct TStepCase {
  const char* name;
  int year, month, day;
  void (TspSkinMonthCalendar::*step)(TObject*);
  int toYear, toMonth, toDay;
};

class CalendarStepTest : public CalendarTest, public testing::WithParamInterface<TStepCase> {};

TEST_P(CalendarStepTest, StepsKeepTheDayInsideTheMonthAndStopAtTheLimits) {
  const TStepCase& c = GetParam();
  calendar_->SetDate(EncodeDate(c.year, c.month, c.day));
  (calendar_->*c.step)(nullptr);
  ExpectDate(c.toYear, c.toMonth, c.toDay);
}

using C = TspSkinMonthCalendar;
INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarStepTest,
    testing::Values(TStepCase{"NextMonthFromJanuary31", 2005, 1, 31, &C::NextMButtonClick, 2005, 2, 28},
                    TStepCase{"NextMonthInALeapYear", 2004, 1, 31, &C::NextMButtonClick, 2004, 2, 29},
                    TStepCase{"NextYearFromFebruary29", 2004, 2, 29, &C::NextYButtonClick, 2005, 2, 28},
                    TStepCase{"NextMonthFromDecember", 2004, 12, 5, &C::NextMButtonClick, 2005, 1, 5},
                    TStepCase{"PriorMonthFromJanuary", 2005, 1, 5, &C::PriorMButtonClick, 2004, 12, 5},
                    TStepCase{"PriorMonthStopsAt1761", 1761, 1, 5, &C::PriorMButtonClick, 1761, 1, 5},
                    TStepCase{"NextMonthStopsAt9999", 9999, 12, 5, &C::NextMButtonClick, 9999, 12, 5},
                    TStepCase{"PriorYearStopsAt1761", 1761, 6, 5, &C::PriorYButtonClick, 1761, 6, 5},
                    TStepCase{"NextYearStopsAt9999", 9999, 6, 5, &C::NextYButtonClick, 9999, 6, 5}),
    [](const testing::TestParamInfo<TStepCase>& info) { return std::string(info.param.name); });

TEST_F(CalendarTest, SetDateKeepsWithinTheYearsTheGridHandles) {
  calendar_->SetDate(EncodeDate(9999, 12, 31) + 400);
  ExpectDate(9999, 12, 31);
  calendar_->SetDate(EncodeDate(1, 1, 1) - 400);
  ExpectDate(1, 1, 1);
}

TEST_F(CalendarTest, AClickOnADayPicksItOnce) {
  const TCentre day = CentreOf(20);
  ASSERT_TRUE(day.found);
  testsupport::Click(calendar_, day.x, day.y);
  ExpectDate(2005, 1, 20);
  EXPECT_EQ(1, clicks_.count);
}

TEST_F(CalendarTest, ClicksBesideTheDaysChangeNothing) {
  const TCentre day = CentreOf(20);
  const TCentre one = CentreOf(1);
  ASSERT_TRUE(day.found && one.found);
  testsupport::Click(calendar_, day.x, day.y, mbRight);
  testsupport::Click(calendar_, calendar_->Width() / 2, 8);   // the header
  testsupport::Click(calendar_, 10, one.y);                    // the empty cell before day 1
  ExpectDate(2005, 1, 15);
  EXPECT_EQ(0, clicks_.count);
}

TEST_F(CalendarTest, TheNextMonthButtonStepsOnARealClick) {
  TspSkinSpeedButton* next = calendar_->StepButton(1);
  testsupport::Click(calendar_, next->Left() + next->Width() / 2, next->Top() + next->Height() / 2);
  ExpectDate(2005, 2, 15);
}

TEST_F(CalendarTest, StepButtonsShowTheArrowsOnATransparentBackground) {
  TspSkinSpeedButton* prior = calendar_->StepButton(0);
  ASSERT_EQ(16, prior->Glyph()->Width());
  EXPECT_EQ(static_cast<TColor>(0xFF00FF), prior->Glyph()->Canvas()->Pixels(0, 0));
  EXPECT_EQ(static_cast<TColor>(0), prior->Glyph()->Canvas()->Pixels(6, 7));  // the tip
  const std::unique_ptr<TBitmap> shot = testsupport::CaptureWindow(
      calendar_->Handle(), TRect{prior->Left(), prior->Top(), prior->Left() + prior->Width(), prior->Top() + prior->Height()});
  int black = 0, magenta = 0;
  for (int y = 0; y < shot->Height(); ++y) {
    for (int x = 0; x < shot->Width(); ++x) {
      const TColor c = shot->Canvas()->Pixels(x, y);
      black += c == 0;
      magenta += c == static_cast<TColor>(0xFF00FF);
    }
  }
  EXPECT_EQ(0, magenta);
  EXPECT_GE(black, 16);  // the triangle's 16 pixels at least
}

TEST_F(CalendarTest, ASkinnedCalendarShowsTheSelectedDayOnThePressedButtonFace) {
  calendar_->SetSkinData(SelectedDaySkin());
  Draw();
  const TRect selected = CellOf(15);
  const TRect other = CellOf(16);
  ASSERT_GT(selected.Width(), 4);
  ASSERT_GT(other.Width(), 4);
  const COLORREF corner = skintest::PictureColour(skintest::piForm, kDownLeft, kDownTop);
  EXPECT_EQ(corner, testsupport::ControlPixel(calendar_, selected.Left, selected.Top));
  EXPECT_NE(corner, testsupport::ControlPixel(calendar_, other.Left, other.Top));
  EXPECT_GT(PixelsOf(selected, clRed), 0);  // the number in the pressed text colour
  EXPECT_EQ(0, PixelsOf(other, clRed));
}

TEST_F(CalendarTest, ALookWithoutAPressedFaceShowsTheSelectedDayOnItsNormalFace) {
  static TspSkinData* skin = MakeSelectedDaySkin(false);
  calendar_->SetSkinData(skin);
  Draw();
  const TRect selected = CellOf(15);
  ASSERT_GT(selected.Width(), 4);
  EXPECT_EQ(static_cast<COLORREF>(skintest::PictureColour(skintest::piForm, 0, 0)),
            testsupport::ControlPixel(calendar_, selected.Left, selected.Top));
  EXPECT_GT(PixelsOf(selected, clRed), 0);
}

TEST_F(CalendarTest, TheTextTakesTheCharacterSetOfTheSkinsStrings) {
  calendar_->SetSkinData(SelectedDaySkin());
  TspResourceStrData strings(nullptr);
  strings.SetCharSet(RUSSIAN_CHARSET);
  SelectedDaySkin()->SetResourceStrData(&strings);
  {
    madeCharsets.clear();
    const testsupport::TImportHook hook("gdi32.dll", "CreateFontIndirectA", reinterpret_cast<void*>(&RecordFont));
    ASSERT_TRUE(hook.Hooked());
    createFont = reinterpret_cast<TCreateFont>(hook.Original());
    Draw();
  }
  SelectedDaySkin()->SetResourceStrData(nullptr);
  ASSERT_FALSE(madeCharsets.empty());
  for (int charset : madeCharsets) EXPECT_EQ(RUSSIAN_CHARSET, charset);
}

}  // namespace
}  // namespace edittest
