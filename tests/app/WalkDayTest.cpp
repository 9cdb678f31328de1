// What a day's use of converter.exe meets, walked with real input: the window minimised
// with its skin button and brought back each way the system offers, the stop prompt left
// without an answer, the settings of a finished job looked at and left, and the advanced
// settings closed while a large preview plays.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WalkedProgram.h"
#include "test_support.h"
#include "window_support.h"

namespace {

using testsupport::PumpMessages;
using testsupport::PumpUntil;

using namespace walk;

constexpr unsigned kBatchTimeoutMs = 120000;
constexpr const char* kLongClip = "moving_640x480_60s.avi";
// ---- minimise and restore

struct TRestoreRow {
  std::string name;
  TWalkedProgram::TRestoreWay way;
};

std::ostream& operator<<(std::ostream& out, const TRestoreRow& row) { return out << row.name; }

class MinimiseRestore : public ::testing::TestWithParam<TRestoreRow> {};

// The pointer in the screen's bottom-right corner, away from the window and its buttons.
void PointerAway() {
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  PumpMessages(100);
}

// The main window's caption strip as drawn (the skin's caption is 31 pixels high).
std::unique_ptr<TBitmap> CaptionStrip(HWND main) {
  RECT r{};
  GetWindowRect(main, &r);
  return testsupport::CaptureWindow(main, TRect{0, 0, r.right - r.left, 31});
}

TEST_P(MinimiseRestore, TheMainWindowComesBackWithItsJobs) {
  TWalkedProgram program;
  ASSERT_TRUE(program.Start()) << program.Ending();
  PointerAway();
  const std::unique_ptr<TBitmap> caption = CaptionStrip(program.Main());
  ASSERT_TRUE(program.Minimise()) << "the skin's minimise button minimised the program";
  ASSERT_TRUE(program.Restore(GetParam().way)) << "the way back was not found on the minimised bar";
  const bool back = PumpUntil([&] { return IsWindowVisible(program.Main()) != FALSE; }, kWindowTimeoutMs);
  if (!back) program.Run().Screenshot(GetDesktopWindow(), "restore-" + GetParam().name);
  EXPECT_TRUE(back) << "the main window came back";
  EXPECT_EQ(nullptr, program.MinimisedBar()) << "the program stays minimised";
  // Its caption's icon and buttons are drawn as before, without the pointer passing over them.
  PointerAway();
  int differing = 0;
  const bool whole = PumpUntil(
      [&] { return (differing = testsupport::DifferingPixels(*CaptionStrip(program.Main()), *caption)) == 0; },
      kWindowTimeoutMs);
  if (!whole) program.Run().Screenshot(program.Main(), "restore-caption-" + GetParam().name);
  EXPECT_TRUE(whole) << differing << " pixels of the caption differ from before the minimise";
  ASSERT_TRUE(program.Alive()) << program.Ending();
  EXPECT_EQ(kJobs, program.Jobs());
  // It still takes input: a dialog opens from it and closes.
  program.ClickSkinObject("Option");
  const HWND option = program.WaitShown("TOptionForm", kWindowTimeoutMs);
  ASSERT_NE(nullptr, option);
  ASSERT_TRUE(program.Run().Front(option)) << "the dialog took the focus";
  Chord(program.Run(), {VK_ESCAPE});
  EXPECT_TRUE(program.WaitGone("TOptionForm", kWindowTimeoutMs));
}

INSTANTIATE_TEST_SUITE_P(Ways, MinimiseRestore,
                         ::testing::Values(TRestoreRow{"RestoreButton", TWalkedProgram::TRestoreWay::Button},
                                           TRestoreRow{"ClickOnBarRestore", TWalkedProgram::TRestoreWay::ClickOnBar},
                                           TRestoreRow{"AltSpaceRestore", TWalkedProgram::TRestoreWay::SystemMenu}),
                         [](const ::testing::TestParamInfo<TRestoreRow>& info) { return info.param.name; });

// ---- the stop prompt left without an answer

struct TPromptWay {
  std::string name;
  std::function<void(TWalkedProgram&, HWND prompt)> leave;
};

std::ostream& operator<<(std::ostream& out, const TPromptWay& way) { return out << way.name; }

class StopPrompt : public ::testing::TestWithParam<TPromptWay> {
 protected:
  HWND AskToStop(TWalkedProgram& p) {
    p.Keys({VK_F10});
    return p.WaitShown("TStopPromptForm", kWindowTimeoutMs);
  }
};

// Esc or the prompt's close button leave the conversion running; YES then stops it, and the
// stopped job leaves no part of its clip behind as if it were an output.
TEST_P(StopPrompt, LeavingItWithoutAnAnswerGoesOnConvertingAndYesStopsWithoutALeftover) {
  TWalkedProgram program;
  ASSERT_TRUE(program.Start(1, kLongClip)) << program.Ending();
  program.Keys({VK_F9});
  ASSERT_TRUE(PumpUntil([&] { return program.Status(0) == "Processing"; }, kWindowTimeoutMs)) << program.Status(0);
  HWND prompt = AskToStop(program);
  ASSERT_NE(nullptr, prompt);
  PumpMessages(300);  // a person reads the question
  GetParam().leave(program, prompt);
  ASSERT_TRUE(program.WaitGone("TStopPromptForm", kWindowTimeoutMs));
  PumpMessages(1000);
  ASSERT_TRUE(program.Alive()) << program.Ending();
  EXPECT_EQ("Processing", program.Status(0)) << "leaving the prompt without an answer stopped the conversion";
  EXPECT_TRUE(program.Run().ActionsLog().empty()) << "the batch ended (the output folder was opened)";

  prompt = AskToStop(program);
  ASSERT_NE(nullptr, prompt);
  ASSERT_TRUE(program.Run().ClickControl(prompt, "btnCancel"));  // "YES"
  ASSERT_TRUE(PumpUntil([&] { return program.Status(0) == "Queue"; }, kWindowTimeoutMs)) << program.Status(0);
  ASSERT_TRUE(program.Run().WaitAction(kWindowTimeoutMs)) << "the batch's end opens the output folder";
  const std::string output = program.Folder() + "moving_640x480_60s.mp4";
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(output.c_str())) << "the stopped run's part is left as " << output;
}

INSTANTIATE_TEST_SUITE_P(Ways, StopPrompt,
                         ::testing::Values(TPromptWay{"Esc",
                                                      [](TWalkedProgram& p, HWND prompt) {
                                                        p.Run().Front(prompt);
                                                        Chord(p.Run(), {VK_ESCAPE});
                                                      }},
                                           TPromptWay{"CaptionX", [](TWalkedProgram&, HWND prompt) {
                                                        ClickCaptionClose(prompt);
                                                      }}),
                         [](const ::testing::TestParamInfo<TPromptWay>& info) { return info.param.name; });

// ---- the settings of a finished job

size_t OutputsIn(const std::string& folder) {
  size_t count = 0;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + "*.mp4").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  do ++count;
  while (FindNextFileA(search, &found));
  FindClose(search);
  return count;
}

// The batch's end step opens the output folder, a further action; a program that ended
// instead is told by the next check.
bool BatchEnded(TWalkedProgram& p, size_t actionsBefore) {
  return p.Run().WaitAction(kBatchTimeoutMs, actionsBefore) || !p.Alive();
}

struct TDialogWay {
  std::string name;
  std::function<void(TWalkedProgram&, HWND dialog)> leave;
};

std::ostream& operator<<(std::ostream& out, const TDialogWay& way) { return out << way.name; }

TDialogWay EscWay() {
  return {"Esc", [](TWalkedProgram& p, HWND dialog) {
            p.Run().Front(dialog);
            Chord(p.Run(), {VK_ESCAPE});
          }};
}
TDialogWay CancelWay() {
  return {"Cancel", [](TWalkedProgram& p, HWND dialog) { p.Run().ClickControl(dialog, "btnCancel"); }};
}
TDialogWay CaptionXWay() { return {"CaptionX", [](TWalkedProgram&, HWND dialog) { ClickCaptionClose(dialog); }}; }

class FinishedJobSettings : public ::testing::TestWithParam<TDialogWay> {};

// Looking at a completed job's settings and leaving them changes nothing: the next batch
// converts nothing again and writes no further output.
TEST_P(FinishedJobSettings, LeftWithoutAChangeTheJobStaysCompletedAndIsNotConvertedAgain) {
  TWalkedProgram program;
  ASSERT_TRUE(program.Start()) << program.Ending();
  program.Keys({VK_F9});
  ASSERT_TRUE(BatchEnded(program, 0)) << program.Ending();
  ASSERT_EQ("Completed", program.Status(0));
  ASSERT_EQ("Completed", program.Status(1));
  const size_t outputs = OutputsIn(program.Folder());
  ASSERT_EQ(kJobs, outputs);
  const HWND dialog = program.OpenAdvancedSettings();
  ASSERT_NE(nullptr, dialog);
  PumpMessages(300);
  GetParam().leave(program, dialog);
  ASSERT_TRUE(program.WaitGone("TAdvanceForm", kWindowTimeoutMs));
  EXPECT_EQ("Completed", program.Status(0)) << "leaving the settings queued the job again";
  const size_t actions = program.Run().ActionsLog().size();
  program.Keys({VK_F9});
  // With no job waiting, F9 tells so on the message line and runs no batch: no folder opens.
  const auto told = [&] {
    return program.Run().Control(program.Main(), "lblHintMessage").Caption.starts_with("No job waits");
  };
  ASSERT_TRUE(testsupport::ServeUntil(told, kWindowTimeoutMs)) << "F9 left no notice; " << program.Ending();
  EXPECT_EQ("Completed", program.Status(0));
  EXPECT_EQ(actions, program.Run().ActionsLog().size()) << "F9 with no job waiting ran a batch's end";
  EXPECT_EQ(outputs, OutputsIn(program.Folder())) << "a completed job was converted again";
}

INSTANTIATE_TEST_SUITE_P(Ways, FinishedJobSettings, ::testing::Values(EscWay(), CancelWay(), CaptionXWay()),
                         [](const ::testing::TestParamInfo<TDialogWay>& info) { return info.param.name; });

// ---- the advanced settings over a large preview

struct TLargePreviewRow {
  std::string name;
  std::string clip;
  TDialogWay way;
};

std::ostream& operator<<(std::ostream& out, const TLargePreviewRow& row) { return out << row.name; }

std::vector<TLargePreviewRow> LargePreviewRows() {
  std::vector<TLargePreviewRow> rows;
  for (const char* size : {"1280x720", "1920x1080"}) {
    for (const TDialogWay& way : {EscWay(), CancelWay(), CaptionXWay()}) {
      rows.push_back({std::string("size") + size + "_" + way.name, std::string("moving_") + size + "_20s.avi", way});
    }
  }
  return rows;
}

class LargePreview : public ::testing::TestWithParam<TLargePreviewRow> {};

TEST_P(LargePreview, TheAdvancedSettingsCloseWhileThePreviewPlays) {
  TWalkedProgram program;
  ASSERT_TRUE(program.Start(1, GetParam().clip)) << program.Ending();
  program.ClickJob(0);
  program.ClickSkinObject("Preview");
  ASSERT_TRUE(PumpUntil([&] { return program.Status(0) == "Previewing"; }, kWindowTimeoutMs)) << program.Status(0);
  const HWND dialog = program.OpenAdvancedSettings();
  ASSERT_NE(nullptr, dialog);
  PumpMessages(1500);  // the preview plays in the dialog
  GetParam().way.leave(program, dialog);
  const bool gone = program.WaitGone("TAdvanceForm", kWindowTimeoutMs);
  if (!gone) program.Run().Screenshot(GetDesktopWindow(), "large-preview-" + GetParam().name);
  EXPECT_TRUE(gone) << "the dialog did not close while the preview played";
  ASSERT_TRUE(program.Alive()) << program.Ending();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargePreview, ::testing::ValuesIn(LargePreviewRows()),
                         [](const ::testing::TestParamInfo<TLargePreviewRow>& info) { return info.param.name; });

}  // namespace
