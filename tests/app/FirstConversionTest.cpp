// A user's first conversions through converter.exe's windows, driven from outside: three
// dropped jobs given their profiles in the output settings dialog, a batch started with F9,
// its progress and preview watched while the long job runs, and the batch stopped with F10
// and "YES". The outputs land in the bin folder's first-conversion\ folder, where
// check_first_conversion.py reads them back with the native ffprobe.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "DrivenMainWindow.h"

namespace {

using namespace drivenwindow;
using testsupport::StageProgram;
using testsupport::TControlState;
using Clock = std::chrono::steady_clock;

// How long the running job may be watched before the watch counts as hung: the long
// clip's length.
constexpr auto kWatchLimit = std::chrono::seconds(60);
constexpr auto kSampleInterval = std::chrono::milliseconds(100);
constexpr auto kReadInterval = std::chrono::milliseconds(1000);

// The folder of this run's outputs, emptied.
std::string OutputFolder() {
  const std::string folder = testsupport::ProgramFolder() + "first-conversion\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  testsupport::DeleteFilesIn(folder);
  return folder;
}

// A picture of a part of a window, as its pixels.
std::vector<COLORREF> Sample(HWND window, const TRect& area) {
  std::unique_ptr<TBitmap> picture = testsupport::CaptureWindow(window, area);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < picture->Height(); y += 4) {
    for (int x = 0; x < picture->Width(); x += 4) pixels.push_back(picture->Canvas()->Pixels(x, y) & 0xFFFFFF);
  }
  return pixels;
}

// How often a sample differs from the one before.
int Changes(const std::vector<std::vector<COLORREF>>& samples) {
  int changes = 0;
  for (size_t i = 1; i < samples.size(); ++i) changes += samples[i] != samples[i - 1] ? 1 : 0;
  return changes;
}

size_t DistinctColours(std::vector<COLORREF> pixels) {
  std::sort(pixels.begin(), pixels.end());
  return static_cast<size_t>(std::unique(pixels.begin(), pixels.end()) - pixels.begin());
}

using FirstConversion = DrivenMainWindow;

// What the driver saw of the running job once a second.
struct TProgressReading {
  int gauge;
  std::string hint;
  std::vector<std::string> statuses;
};

TEST_F(FirstConversion, ThreeDroppedJobsConvertInOrderAndTheLongOneIsWatchedAndStopped) {
  const std::string folder = StageProgram(kProgram);
  const std::string outputs = OutputFolder();
  run_ = std::make_unique<TProgramRun>(folder, kProgram,
                                       std::vector<std::string>{"PreviewMovie=1", "OutputFolder=" + outputs});
  main_ = run_->WaitWindow("TMainForm");
  ASSERT_NE(nullptr, main_);
  Step("the main window shows");
  const std::vector<std::string> appeared = run_->Appeared();
  ASSERT_FALSE(appeared.empty());
  EXPECT_EQ("TCoverForm|Cover", appeared.front()) << "the cover shows first";
  char caption[256] = {};
  GetWindowTextA(main_, caption, sizeof caption);
  const std::string applicationName = caption;

  ASSERT_NO_FATAL_FAILURE(AddJob(Media(kBars), "rbMP4", kMp4Profile));
  ASSERT_NO_FATAL_FAILURE(AddJob(Media(kBars), "rbAVI", kAviProfile));
  ASSERT_NO_FATAL_FAILURE(AddJob(Media(kMoving), "rbMP4", kMp4Profile));
  ASSERT_EQ((std::vector<std::string>{"Queue", "Queue", "Queue"}), Statuses());

  run_->Key(main_, VK_F9);
  Step("started the batch");
  ASSERT_TRUE(PumpUntil([&] { return StatusesAre({"Completed", "Completed", "Processing"}); }, kBatchTimeoutMs))
      << Statuses().size() << " rows; the program's exit code " << run_->ExitCode(0) << ", "
      << run_->ActionsLog().size() << " actions";

  // While the long job runs: the progress line and gauge once a second, the preview area
  // every 100 ms, until three readings, ten samples and a new picture are seen (a slow
  // machine only makes the watch longer).
  // The job reads "Processing" a moment before its first frame shows: the watch starts
  // with the first picture of the clip.
  TControlState preview;
  TRect area;
  const auto previewPicture = [&] {
    preview = run_->Control(main_, "PreviewImage");
    if (!preview.Found || !preview.Showing) return false;
    RECT frame{};
    GetWindowRect(main_, &frame);
    area = TRect{preview.Bounds.left - frame.left, preview.Bounds.top - frame.top, preview.Bounds.right - frame.left,
                 preview.Bounds.bottom - frame.top};
    return DistinctColours(Sample(main_, area)) > 8;
  };
  Step("the long job runs");
  ASSERT_TRUE(PumpUntil(previewPicture, kWindowTimeoutMs))
      << "the preview shows the clip during the batch (showing: " << preview.Showing << ")";
  std::vector<std::vector<COLORREF>> samples;
  std::vector<TProgressReading> readings;
  const auto seenEnough = [&] { return readings.size() >= 3 && samples.size() >= 10 && Changes(samples) >= 1; };
  const Clock::time_point start = Clock::now();
  Clock::time_point nextRead = start;
  std::string blanks;  // when a sample showed no picture, for the failure message
  while (!seenEnough() && Clock::now() - start < kWatchLimit) {
    samples.push_back(Sample(main_, area));
    if (DistinctColours(samples.back()) <= 8) {
      blanks += " " + std::to_string(std::chrono::duration<double>(Clock::now() - start).count()) + " s";
    }
    if (Clock::now() >= nextRead) {
      const std::vector<TControlState> read = run_->Controls(main_, {"Gauge", "lblHintMessage"});
      readings.push_back({read[0].Value, read[1].Caption, Statuses()});
      nextRead += kReadInterval;
    }
    PumpMessages(static_cast<unsigned>(kSampleInterval.count()));
  }
  const double watchedSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_TRUE(seenEnough()) << readings.size() << " readings, " << samples.size() << " samples, "
                            << Changes(samples) << " changes";
  EXPECT_FALSE(run_->Screenshot(main_, "first_conversion_running").empty());

  Step("watched the long job");
  run_->Key(main_, VK_F10);
  HWND prompt = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        prompt = run_->WaitWindow("TStopPromptForm", applicationName, 0);
        return Shown(prompt);
      },
      kWindowTimeoutMs))
      << "a prompt captioned with the application's name";
  EXPECT_EQ("YES", run_->Control(prompt, "btnCancel").Caption);
  ASSERT_TRUE(run_->ClickControl(prompt, "btnCancel"));
  ASSERT_TRUE(PumpUntil([&] { return StatusesAre({"Completed", "Completed", "Queue"}); }, kWindowTimeoutMs))
      << Statuses().back();
  ASSERT_TRUE(run_->WaitAction(kWindowTimeoutMs));
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"open", "open", outputs, "", "", "1"}}), run_->ActionsLog())
      << "the output folder opened once, and no box";

  // The progress: the hint line's format, the time used going up by the second, the
  // percentage growing within the clip and shown by the gauge.
  const std::regex hintFormat(
      R"(Current Time: (\d\d):(\d\d):(\d\d)    Time Used: (\d\d):(\d\d):(\d\d)    Percent: (\d+\.\d\d)%)");
  ASSERT_GE(readings.size(), 3u);
  double lastPercent = -1;
  int lastUsed = -1;
  for (const TProgressReading& reading : readings) {
    SCOPED_TRACE(reading.hint);
    EXPECT_EQ((std::vector<std::string>{"Completed", "Completed", "Processing"}), reading.statuses);
    std::smatch fields;
    ASSERT_TRUE(std::regex_match(reading.hint, fields, hintFormat));
    const auto seconds = [&fields](int first) {
      return std::stoi(fields[first]) * 3600 + std::stoi(fields[first + 1]) * 60 + std::stoi(fields[first + 2]);
    };
    const double percent = std::stod(fields[7]);
    EXPECT_LT(seconds(1), 60) << "the position lies in the clip";
    EXPECT_GE(seconds(4), lastUsed) << "the time used runs on";
    EXPECT_GE(percent, lastPercent);
    EXPECT_LT(percent, 100.0);
    EXPECT_NEAR(percent, reading.gauge, 1.0) << "the gauge shows the percentage";
    lastPercent = percent;
    lastUsed = seconds(4);
  }
  EXPECT_GT(lastPercent, 0.0);
  EXPECT_GE(lastUsed, 2) << "the two short jobs took their seconds too";

  // The preview: the clip's moving pictures, a new one at most once a second (a busy
  // machine shows fewer, never more).
  ASSERT_GE(samples.size(), 10u);
  for (const auto& sample : samples) EXPECT_GT(DistinctColours(sample), 8u) << "a picture of the clip; samples without one at" << blanks;
  EXPECT_LE(Changes(samples), static_cast<int>(std::ceil(watchedSeconds)) + 1) << "at most one picture a second";

  // The stopped job waits again: closing asks before it drops it.
  ASSERT_NO_FATAL_FAILURE(CloseDroppingWaitingJobs());
  EXPECT_EQ(0u, run_->ExitCode());
}

// Closing the window during a batch asks with the stop prompt as Stop does, whichever way
// it is closed: after Alt+F4 and the caption's close control, NO converts on with the
// window open; after a close message, YES stops the batch before the next job and the
// program ends without the end step's folder.
TEST_F(FirstConversion, ClosingTheMainWindowDuringABatchAsksNoConvertsOnAndYesEndsTheProgram) {
  const std::string folder = StageProgram(kProgram);
  const std::string outputs = testsupport::FreshTempFolder("first-conversion-closed") + "\\";
  run_ = std::make_unique<TProgramRun>(folder, kProgram,
                                       std::vector<std::string>{"PreviewMovie=1", "OutputFolder=" + outputs});
  main_ = run_->WaitWindow("TMainForm");
  ASSERT_NE(nullptr, main_);
  Step("the main window shows");
  ASSERT_NO_FATAL_FAILURE(AddJob(Media(kMoving), "rbMP4", kMp4Profile));
  ASSERT_NO_FATAL_FAILURE(AddJob(Media(kBars), "rbAVI", kAviProfile));
  run_->Key(main_, VK_F9);
  Step("started the batch");
  ASSERT_TRUE(PumpUntil([&] { return StatusesAre({"Processing", "Queue"}); }, kBatchTimeoutMs));
  const auto ask = [&](const std::function<void()>& close, const char* answer) {
    close();
    HWND prompt = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return Shown(prompt = run_->WaitWindow("TStopPromptForm", "", 0)); }, kWindowTimeoutMs))
        << "the close was not asked about; the program " << (run_->ExitCode(0) == STILL_ACTIVE ? "runs" : "ended");
    ASSERT_TRUE(run_->ClickControl(prompt, answer));
    ASSERT_TRUE(PumpUntil([&] { return !Shown(run_->WaitWindow("TStopPromptForm", "", 0)); }, kWindowTimeoutMs));
  };
  const std::function<void()> closes[] = {[&] {
                                            run_->Front(main_);
                                            run_->Chord({VK_MENU, VK_F4});
                                          },
                                          [&] { ClickCloseControl(); }};
  for (const std::function<void()>& close : closes) {
    ASSERT_NO_FATAL_FAILURE(ask(close, "btnResume"));
    Step("answered NO");
    EXPECT_EQ(static_cast<DWORD>(STILL_ACTIVE), run_->ExitCode(0));
    EXPECT_TRUE(StatusesAre({"Processing", "Queue"})) << "NO did not go on converting";
  }
  ASSERT_NO_FATAL_FAILURE(ask([&] { PostMessageA(main_, WM_CLOSE, 0, 0); }, "btnCancel"));
  EXPECT_EQ(0u, run_->ExitCode(kBatchTimeoutMs));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((outputs + "bars_mpeg4_mp3.avi").c_str()))
      << "the next job started";
  EXPECT_TRUE(run_->ActionsLog().empty()) << "a window that closes opens nothing";
}

}  // namespace
