#include <gtest/gtest.h>

#include "EditsFixture.h"
#include "skin/controls/Skinctrls_TrackEdit.h"
#include "skin/data/Sputils_System.h"
#include "window_support.h"

namespace edittest {
namespace {

class TrackEditTest : public EditsTest {
 protected:
  void SetUp() override {
    EditsTest::SetUp();
    edit_ = new TspSkinTrackEdit(form_.get());
    edit_->SetParent(form_.get());
    edit_->SetBounds(10, 60, 120, 20);
    edit_->OnChange = changes_.Event();
    edit_->SetFocus();
    testsupport::ServeApplication(20);
  }
  // Focuses the edit anew (its bounds give MaxLength) and types `text` over its text.
  void Retype(const char* text) {
    ::SetFocus(form_->Handle());
    edit_->SetFocus();
    edit_->SelectAll();
    testsupport::TypeText(text);
  }
  static RECT ScreenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
  }
  // Puts the form's top-left corner at (x, y) on the screen.
  void MoveForm(int x, int y) {
    form_->SetBounds(x, y, form_->Width(), form_->Height());
    testsupport::ServeApplication(20);
  }

  TspSkinTrackEdit* edit_ = nullptr;
  TEventLog changes_;
};

// Typing into a track edit with bounds: what it shows at once and Value.
struct TTrackTypingCase {
  const char* name;
  int minValue, maxValue;
  const char* typed;
  const char* shown;
  int value;
};

class TrackEditTypingTest : public TrackEditTest, public testing::WithParamInterface<TTrackTypingCase> {};

TEST_P(TrackEditTypingTest, ReadsAndBoundsWhatIsTyped) {
  const TTrackTypingCase& c = GetParam();
  edit_->SetMinValue(c.minValue);
  edit_->SetMaxValue(c.maxValue);
  Retype(c.typed);
  EXPECT_EQ(c.shown, edit_->Text().str());
  EXPECT_EQ(c.value, edit_->Value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackEditTypingTest,
    testing::Values(TTrackTypingCase{"LeadingZerosGoWithANegativeMinimum", -50, 50, "007", "7", 7},
                    TTrackTypingCase{"AboveTheMaximum", -50, 50, "80", "50", 50},
                    TTrackTypingCase{"BelowANegativeMinimum", -50, 50, "-60", "-50", -50},
                    TTrackTypingCase{"LeadingZerosStayWithAZeroMinimum", 0, 100, "007", "007", 7},
                    TTrackTypingCase{"NegativeWithAZeroMinimumIsLeft", 0, 100, "-5", "-5", 0},
                    TTrackTypingCase{"EqualBoundsClampNothing", 5, 5, "900", "900", 900},
                    // Beyond an integer: not read (no error), Value keeps the last number read.
                    TTrackTypingCase{"TooLongForAnInteger", -2000000000, 2000000000, "99999999999", "99999999999",
                                     999999999}),
    [](const testing::TestParamInfo<TTrackTypingCase>& info) { return std::string(info.param.name); });

TEST_F(TrackEditTest, TheButtonDropsTheBarWithoutTakingTheFocus) {
  edit_->ButtonClick(nullptr);
  ASSERT_TRUE(edit_->DroppedDown());
  EXPECT_EQ(edit_->Handle(), GetFocus());
  EXPECT_EQ(form_->Handle(), GetActiveWindow());
  const RECT edit = ScreenRect(edit_->Handle());
  const RECT bar = ScreenRect(edit_->TrackBar()->Handle());
  EXPECT_EQ(edit.left, bar.left);
  EXPECT_EQ(edit.bottom, bar.top);
  EXPECT_EQ(edit.right - edit.left, bar.right - bar.left);
  edit_->ButtonClick(nullptr);
  EXPECT_FALSE(edit_->DroppedDown());
}

TEST_F(TrackEditTest, ClickingTheBarSetsTheValueAndKeepsTheFocus) {
  edit_->SetJumpWhenClick(true);
  edit_->ButtonClick(nullptr);
  TspSkinPopupTrackBar* bar = edit_->TrackBar();
  testsupport::ServeApplication(20);
  testsupport::Click(bar, bar->Width() * 3 / 4, bar->Height() / 2);
  EXPECT_GT(edit_->Value(), 50);
  EXPECT_EQ(bar->Value(), edit_->Value());
  EXPECT_EQ(IntToStr(edit_->Value()).str(), edit_->Text().str());
  EXPECT_EQ(edit_->Handle(), GetFocus());
  EXPECT_EQ(form_->Handle(), GetActiveWindow());
}

TEST_F(TrackEditTest, UpAndDownMoveTheOpenBarElseTheValue) {
  edit_->SetIncrement(5);
  testsupport::PressKey(VK_UP);
  EXPECT_EQ(5, edit_->Value());
  edit_->ButtonClick(nullptr);
  testsupport::PressKey(VK_UP);
  testsupport::PressKey(VK_UP);
  EXPECT_EQ(15, edit_->TrackBar()->Value());
  EXPECT_EQ(15, edit_->Value());
  EXPECT_TRUE(edit_->DroppedDown());
}

TEST_F(TrackEditTest, EscapeClosesAnOpenBarFirst) {
  edit_->ButtonClick(nullptr);
  testsupport::PressKey(VK_ESCAPE);
  EXPECT_FALSE(edit_->DroppedDown());
  EXPECT_TRUE(form_->Visible());
}

TEST_F(TrackEditTest, LeavingClosesTheBar) {
  auto* other = AddEdit(false);
  other->SetTop(120);
  edit_->SetFocus();
  edit_->ButtonClick(nullptr);
  other->SetFocus();
  testsupport::ServeApplication(20);
  EXPECT_FALSE(edit_->DroppedDown());
}

TEST_F(TrackEditTest, ALeftBarEndsAtTheEditsRightSide) {
  MoveForm(400, 100);  // room on the left
  edit_->SetPopupKind(tbpLeft);
  edit_->SetTrackBarWidth(200);
  edit_->ButtonClick(nullptr);
  const RECT edit = ScreenRect(edit_->Handle());
  const RECT bar = ScreenRect(edit_->TrackBar()->Handle());
  EXPECT_EQ(200, bar.right - bar.left);
  EXPECT_EQ(edit.right, bar.right);
}

TEST_F(TrackEditTest, AtTheWorkAreasEdgesTheBarStaysInside) {
  const TRect work = GetMonitorWorkArea(edit_->Handle(), true);
  edit_->SetTrackBarWidth(300);
  struct Place {
    int x, y;
  };
  for (const Place& p : {Place{work.Right - 150, 100}, Place{work.Left - 60, 100}, Place{100, work.Bottom - 100}}) {
    MoveForm(p.x, p.y);
    edit_->ButtonClick(nullptr);
    const RECT edit = ScreenRect(edit_->Handle());
    const RECT bar = ScreenRect(edit_->TrackBar()->Handle());
    EXPECT_GE(bar.left, work.Left) << p.x << "," << p.y;
    EXPECT_LE(bar.right, work.Right) << p.x << "," << p.y;
    EXPECT_LE(bar.bottom, work.Bottom) << p.x << "," << p.y;
    if (edit.bottom + (bar.bottom - bar.top) > work.Bottom) EXPECT_EQ(edit.top, bar.bottom);
    else EXPECT_EQ(edit.bottom, bar.top);
    edit_->CloseUp();
  }
}

}  // namespace
}  // namespace edittest
