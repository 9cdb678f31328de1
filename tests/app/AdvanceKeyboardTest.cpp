// The advanced dialog by keyboard, through real keys: the page tabs, the clip marks and
// the position bar are tab stops in the order they are seen and show their focus, the
// keys act on the focused one, and Enter confirms the dialog from any stop that is no button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AdvanceFixture.h"
#include "TabWalk.h"
#include "classlib/stdctrls/Clipboard.h"
#include "wait_limits.h"
#include "window_support.h"

using namespace testsupport;
using tabwalk::FocusedName;

namespace {

using A = TAdvanceForm;

class AdvanceKeyboard : public AdvanceSettings {
 protected:
  void SetUp() override {
    AdvanceSettings::SetUp();
    job_ = ProbedJob();
    ASSERT_GE(job_->Reader.GetDuration(), 3.0);
    decoder_.state = dsPaused;
    dialog_ = Open(*job_, &decoder_);
    dialog_->Show();
    dialog_->Update();
    ServeApplication(100);
  }

  // The Edit page's stops in the order they are seen: the page tabs, the preview boxes,
  // the crop column, the timeline (play, the marks above the bar, the bar), OK, Cancel.
  static std::vector<std::string> EditPageOrder() {
    std::vector<std::string> order = {"PageControl", "chkSourceMovie", "chkOutputMovie"};
    for (int i = 1; i <= EnvLoader.PreviewModeCount; ++i) order.push_back("rbPreviewMode" + std::to_string(i));
    for (const char* name : {"edtCropLeft", "edtCropRight", "edtCropTop", "edtCropBottom", "btnAutoCrop", "btnReset",
                             "chkFixAspectRatio", "chkSpecifyAspectRatio", "btnPlayPause", "imgStartTime",
                             "imgEndTime", "tbPreview", "btnOk", "btnCancel"}) {
      order.push_back(name);
    }
    return order;
  }

  // Brings the focus to `control` by Tab from the stop before it.
  void TabTo(TWinControl* control) {
    const std::vector<std::string> order = EditPageOrder();
    const auto at = std::find(order.begin(), order.end(), control->Name().c_str());
    ASSERT_NE(at, order.end());
    const std::string& before = at == order.begin() ? order.back() : *std::prev(at);
    auto* stopBefore = dynamic_cast<TWinControl*>(dialog_->FindComponent(before.c_str()));
    ASSERT_NE(stopBefore, nullptr) << before << " is no windowed control";
    stopBefore->SetFocus();
    ServeApplication(30);
    PressKey(VK_TAB);
    ASSERT_EQ(control->Name().c_str(), FocusedName(dialog_));
  }

  std::unique_ptr<TConvertJob> job_;
  TRecordingDecoder decoder_;
  A* dialog_ = nullptr;
};

std::vector<TColor> Pixels(TWinControl* control) {
  std::unique_ptr<TBitmap> picture = CaptureWindow(control->Handle());
  std::vector<TColor> pixels;
  for (int y = 0; y < picture->Height(); ++y) {
    for (int x = 0; x < picture->Width(); ++x) pixels.push_back(picture->Canvas()->Pixels(x, y));
  }
  return pixels;
}

// The crop boxes take digits only: a typed path and a pasted one change nothing (each
// refused with a beep), a number past the range is kept to it, and OK writes the values.
TEST_F(AdvanceKeyboard, TheCropBoxesTakeDigitsOnly) {
  TabTo(dialog_->edtCropRight);
  const auto shown = [&] { return std::string(dialog_->edtCropRight->Editor()->Text().c_str()); };
  const std::string path = "C:\\clips\\a.avi";
  {
    TRecordedActions actions;
    TypeText(path);
    Clipboard()->SetAsText("Z:\\out\\right.avi");
    PressKey('V', {ssCtrl});
    EXPECT_EQ("0", shown());
    EXPECT_EQ(0, dialog_->edtCropRight->Value());
    EXPECT_EQ(path.size() + 1, actions.Lines().size());
    for (const std::vector<std::string>& line : actions.Lines()) EXPECT_EQ("beep", line[0]);
  }
  TypeText("99999");
  EXPECT_EQ("10000", shown());
  EXPECT_EQ(10000, dialog_->edtCropRight->Value());
  PressKey(VK_TAB);
  TypeText("12");
  EXPECT_EQ(12, dialog_->edtCropTop->Value());
  dialog_->btnOk->ButtonClick();
  EXPECT_EQ(mrOk, dialog_->ModalResult());
  EXPECT_EQ((std::vector<int>{0, 10000, 12, 0}),
            (std::vector<int>{job_->CropLeft, job_->CropRight, job_->CropTop, job_->CropBottom}));
}

TEST_F(AdvanceKeyboard, TheEditPageIsWalkedInTheOrderItIsSeen) {
  tabwalk::CheckTabCircle(dialog_, EditPageOrder());
}

// Each of them looks different with the focus than without (the focus then on OK); a
// focused clip mark is drawn in the highlight colour.
TEST_F(AdvanceKeyboard, ThePageTabsTheMarksAndTheBarShowTheirFocus) {
  for (TWinControl* control : std::vector<TWinControl*>{dialog_->PageControl, dialog_->imgStartTime,
                                                        dialog_->imgEndTime, dialog_->tbPreview}) {
    SCOPED_TRACE(control->Name().c_str());
    dialog_->btnOk->SetFocus();
    ServeApplication(50);
    const std::vector<TColor> unfocused = Pixels(control);
    TabTo(control);
    ServeApplication(50);
    EXPECT_NE(unfocused, Pixels(control));
  }
  TabTo(dialog_->imgStartTime);
  ServeApplication(50);
  EXPECT_EQ(static_cast<COLORREF>(ColorToRGB(clHighlight)), ControlPixel(dialog_->imgStartTime, 4, 0));
}

// Left and Right move the focused mark a second, Home and End as far as it may go (a second
// from the other mark at most); the bar and the decoder follow as for a drag.
TEST_F(AdvanceKeyboard, TheArrowsHomeAndEndMoveTheFocusedMark) {
  const double duration = job_->Reader.GetDuration();
  const double pixel = 2 * duration / (dialog_->TrackRight - dialog_->TrackLeft);
  struct Step {
    TClipMark* mark;
    WORD key;
    double start, end;
  };
  const Step steps[] = {
      {dialog_->imgStartTime, VK_RIGHT, 1.0, duration},
      {dialog_->imgStartTime, VK_RIGHT, 2.0, duration},
      {dialog_->imgStartTime, VK_LEFT, 1.0, duration},
      {dialog_->imgStartTime, VK_END, duration - 1.0, duration},
      {dialog_->imgStartTime, VK_HOME, 0.0, duration},
      {dialog_->imgEndTime, VK_LEFT, 0.0, duration - 1.0},
      {dialog_->imgEndTime, VK_HOME, 0.0, 1.0},
      {dialog_->imgEndTime, VK_END, 0.0, duration},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.mark->Name().c_str()) + " key " + std::to_string(step.key));
    if (!step.mark->Focused()) TabTo(step.mark);
    PressKey(step.key);
    EXPECT_NEAR(step.start, dialog_->StartTime, pixel);
    EXPECT_NEAR(step.end, dialog_->EndTime, pixel);
    const double moved = step.mark == dialog_->imgStartTime ? dialog_->StartTime : dialog_->EndTime;
    EXPECT_EQ(static_cast<int>(std::trunc(moved * 100)), dialog_->tbPreview->Value());
    ASSERT_FALSE(decoder_.calls.empty());
    EXPECT_EQ("seek", decoder_.calls.back().substr(0, 4));
  }
}

// The time labels and the marks' hint show the marks' times after every key that moves
// one, as the clip will take them: whole seconds from Home by Right, from the end by Left.
TEST_F(AdvanceKeyboard, TheTimeLabelsShowTheMarksTimesAfterEveryKey) {
  const double duration = job_->Reader.GetDuration();
  struct Step {
    TClipMark* mark;
    WORD key;
    double start, end;
  };
  const Step steps[] = {
      {dialog_->imgStartTime, VK_HOME, 0.0, duration},
      {dialog_->imgStartTime, VK_RIGHT, 1.0, duration},
      {dialog_->imgStartTime, VK_RIGHT, 2.0, duration},
      {dialog_->imgStartTime, VK_LEFT, 1.0, duration},
      {dialog_->imgEndTime, VK_LEFT, 1.0, duration - 1.0},
      {dialog_->imgEndTime, VK_LEFT, 1.0, std::max(duration - 2.0, 2.0)},
  };
  auto shown = [](double seconds) { return std::string(A::FormatTime(static_cast<unsigned>(seconds)).c_str()); };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.mark->Name().c_str()) + " key " + std::to_string(step.key));
    if (!step.mark->Focused()) TabTo(step.mark);
    PressKey(step.key);
    EXPECT_DOUBLE_EQ(step.start, dialog_->StartTime);
    EXPECT_DOUBLE_EQ(step.end, dialog_->EndTime);
    EXPECT_EQ(shown(step.start), dialog_->lblStartTime->Caption().c_str());
    EXPECT_EQ(shown(step.end), dialog_->lblEndTime->Caption().c_str());
    EXPECT_EQ(shown(step.end - step.start), dialog_->lblClipLenght->Caption().c_str());
    const std::string hint = dialog_->imgStartTime->Hint().c_str();
    EXPECT_EQ(0u, hint.find("Start Time:  " + shown(step.start) + "\n")) << hint;
  }
}

// Left and Right move the focused bar a second, Home and End to the clip's ends; the
// decoder seeks there.
TEST_F(AdvanceKeyboard, TheArrowsHomeAndEndMoveTheFocusedBar) {
  TabTo(dialog_->tbPreview);
  const int last = dialog_->tbPreview->MaxValue();
  struct Step {
    WORD key;
    int value;
  };
  for (const Step& step : {Step{VK_END, last}, Step{VK_LEFT, last - 100}, Step{VK_HOME, 0}, Step{VK_RIGHT, 100},
                           Step{VK_RIGHT, 200}, Step{VK_LEFT, 100}}) {
    SCOPED_TRACE("key " + std::to_string(step.key));
    PressKey(step.key);
    EXPECT_EQ(step.value, dialog_->tbPreview->Value());
    char seek[32];
    std::snprintf(seek, sizeof seek, "seek %.2f", step.value / 100.0);
    ASSERT_FALSE(decoder_.calls.empty());
    EXPECT_EQ(seek, decoder_.calls.back());
  }
}

// The focused page tabs: Right and Left show the next and the previous page, and the tabs
// keep the focus. Each key is waited for until its page shows: a busy machine delivers a
// key and builds the output settings page later than the key's own serving.
TEST_F(AdvanceKeyboard, TheArrowsChangePagesFromTheFocusedTabs) {
  TabTo(dialog_->PageControl);
  const struct {
    WORD key;
    TTabSheet* page;
  } steps[] = {{VK_RIGHT, dialog_->tsOutputSettings}, {VK_RIGHT, dialog_->tbDetail}, {VK_LEFT, dialog_->tsOutputSettings}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.page->Name().c_str());
    PressKey(step.key);
    ASSERT_TRUE(ServeUntil([&] { return dialog_->PageControl->ActivePage() == step.page; }, kHangLimitMs))
        << "the page shown: " << dialog_->PageControl->ActivePage()->Name().c_str() << "; keys go to: " << KeyTarget();
    EXPECT_EQ("PageControl", FocusedName(dialog_));
  }
}

// Another handler of the page tabs around the dialog's own: it refuses the change the
// dialog agreed to, or the change fails (aborts) before the dialog's handler runs.
struct TUnfollowedPageChange : public TObject {
  TTabChangingEvent dialogChanging;
  bool refuse = false;
  bool asked = false;
  bool failed = false;
  void Changing(TObject* sender, bool& allow) {
    asked = true;
    dialogChanging(sender, allow);
    if (refuse) allow = false;
  }
  void Change(TObject*) {
    failed = true;
    Abort();
  }
};

// Right on the focused tabs asks for the next page, and no change of the dialog's follows:
// the dialog still shows and draws (its drawing, held when the change was asked for, is
// not left off with the window reported hidden).
TEST_F(AdvanceKeyboard, APageChangeThatDoesNotFollowLeavesTheDialogShownAndDrawn) {
  TspSkinPageControl* tabs = dialog_->PageControl;
  const TTabChangingEvent dialogChanging = tabs->OnChanging;
  const TNotifyEvent dialogChange = tabs->OnChange;
  for (const bool refuse : {true, false}) {
    SCOPED_TRACE(refuse ? "refused" : "failed");
    TUnfollowedPageChange unfollowed;
    unfollowed.dialogChanging = dialogChanging;
    unfollowed.refuse = refuse;
    tabs->OnChanging = TTabChangingEvent(&unfollowed, &TUnfollowedPageChange::Changing);
    tabs->OnChange = TNotifyEvent(&unfollowed, &TUnfollowedPageChange::Change);
    TabTo(tabs);
    PressKey(VK_RIGHT);
    const bool done = ServeUntil([&] { return unfollowed.asked && (refuse || unfollowed.failed); }, kHangLimitMs);
    tabs->OnChanging = dialogChanging;
    tabs->OnChange = dialogChange;
    ASSERT_TRUE(done) << "keys go to: " << KeyTarget();
    EXPECT_EQ(refuse, tabs->ActivePage() == dialog_->tbVisualAdjust) << "the Edit page is left only when not refused";
    EXPECT_TRUE(IsWindowVisible(dialog_->Handle()));
    int paints = 0;
    {
      const TMessageWatch watch(dialog_, [&paints](const TMessage& message) { paints += message.Msg == WM_PAINT; });
      RedrawWindow(dialog_->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    EXPECT_GT(paints, 0) << "the dialog is not drawn";
  }
}

// Notes the dialog's height on the screen whenever `control` is asked to paint.
TMessageWatch PaintHeights(TWinControl* control, HWND dialog, std::vector<int>* heights) {
  return TMessageWatch(control, [dialog, heights](const TMessage& message) {
    if (message.Msg != WM_PAINT && message.Msg != WM_ERASEBKGND) return;
    RECT rect{};
    GetWindowRect(dialog, &rect);
    heights->push_back(rect.bottom - rect.top);
  });
}

// Ctrl+Tab to "Output Settings" builds the page the first time: the page and the dialog
// around it are drawn only once they are complete and the dialog has the page's height,
// never empty or half built at the Edit page's size. Then the page is drawn whole: its
// controls, not the empty sheet.
TEST_F(AdvanceKeyboard, TheOutputSettingsPageIsDrawnOnceCompleteAtItsOwnSize) {
  const int editHeight = dialog_->Height();
  std::vector<int> dialogPaints, pagePaints;
  {
    const TMessageWatch dialogWatch = PaintHeights(dialog_, dialog_->Handle(), &dialogPaints);
    const TMessageWatch pageWatch = PaintHeights(dialog_->tsOutputSettings, dialog_->Handle(), &pagePaints);
    dialog_->PageControl->SetFocus();
    ServeApplication(30);
    PressKey(VK_TAB, TShiftState() << ssCtrl);
    ASSERT_EQ(dialog_->tsOutputSettings, dialog_->PageControl->ActivePage());
    dialog_->Update();
    ServeApplication(100);
  }
  RECT shown{};
  GetWindowRect(dialog_->Handle(), &shown);
  const int pageHeight = shown.bottom - shown.top;
  ASSERT_NE(editHeight, pageHeight);
  ASSERT_FALSE(pagePaints.empty()) << "the page was never drawn";
  for (int height : dialogPaints) EXPECT_EQ(pageHeight, height) << "the dialog drawn at another height";
  for (int height : pagePaints) EXPECT_EQ(pageHeight, height) << "the page drawn at another height";
  // The embedded category boxes are on the page as it is drawn now.
  TOutputSettingsForm* embedded = dialog_->OutputSettings();
  EXPECT_TRUE(IsWindowVisible(embedded->MainPanel->Handle()));
  const TColor sheet = ControlPixel(dialog_->tsOutputSettings, 2, dialog_->tsOutputSettings->Height() - 3);
  const std::vector<TColor> boxes = Pixels(embedded->CategoryRadio(3));
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [sheet](TColor c) { return c != sheet; }))
      << "the MP4 box is not drawn";
}

// Enter confirms the dialog (its OK is the default button) from a stop that is no button:
// the page tabs on each page, a crop edit, a clip mark.
struct TEnterCase {
  const char* page;
  const char* focused;
};

class AdvanceEnter : public AdvanceKeyboard, public testing::WithParamInterface<TEnterCase> {};

TEST_P(AdvanceEnter, PressesOkFromAStopThatIsNoButton) {
  auto* page = dynamic_cast<TTabSheet*>(dialog_->FindComponent(GetParam().page));
  auto* focused = dynamic_cast<TWinControl*>(dialog_->FindComponent(GetParam().focused));
  ASSERT_TRUE(page != nullptr && focused != nullptr);
  ShowPage(dialog_, page);
  focused->SetFocus();
  ServeApplication(30);
  ASSERT_EQ(GetParam().focused, FocusedName(dialog_));
  PressKey(VK_RETURN);
  EXPECT_TRUE(ServeUntil([&] { return dialog_->ModalResult() == mrOk; })) << "keys go to: " << KeyTarget();
}

INSTANTIATE_TEST_SUITE_P(Stops, AdvanceEnter,
                         testing::Values(TEnterCase{"tbVisualAdjust", "PageControl"},
                                         TEnterCase{"tsOutputSettings", "PageControl"},
                                         TEnterCase{"tbDetail", "PageControl"},
                                         TEnterCase{"tbVisualAdjust", "edtCropLeft"},
                                         TEnterCase{"tbVisualAdjust", "imgStartTime"}),
                         [](const testing::TestParamInfo<TEnterCase>& info) {
                           return std::string(info.param.page) + "_" + info.param.focused;
                         });

}  // namespace
