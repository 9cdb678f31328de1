#pragma once
// The converter program driven from outside through its main window: jobs dropped on the
// list and given their profiles in the output settings dialog as a person does, the list's
// rows read back. The fixture holds the run and the main window.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "program_driver.h"
#include "test_support.h"
#include "window_support.h"

namespace drivenwindow {

using testsupport::kWindowTimeoutMs;
using testsupport::PumpMessages;
using testsupport::PumpUntil;
using testsupport::TProgramRun;

constexpr const char* kProgram = "converter.exe";
constexpr const char* kBars = "bars_mpeg4_mp3.avi";
constexpr const char* kMoving = "moving_640x480_60s.avi";
constexpr const char* kMp4Profile = "MP4 H.264 640x480";
constexpr const char* kAviProfile = "AVI MPEG-4 640x480";
constexpr size_t kStatusColumn = 4;
// How long one arrow key in a list may take to show its effect.
constexpr unsigned kStepTimeoutMs = 15000;
// The two short jobs and the start of the long one, on a slow machine.
constexpr unsigned kBatchTimeoutMs = 120000;

inline std::string Media(const char* name) { return testsupport::ProgramFolder() + "test-media\\" + name; }

inline bool Shown(HWND window) { return IsWindow(window) && IsWindowVisible(window); }

// Notes a step of the case and when it was reached, so that a case ended at its time
// limit shows where its time went.
inline void Step(const std::string& what) {
  static const DWORD start = GetTickCount();
  std::printf("  step %.1f s: %s\n", (GetTickCount() - start) / 1000.0, what.c_str());
  std::fflush(stdout);
}

class DrivenMainWindow : public ::testing::Test {
 protected:
  // The job list's rows, read by the list's name.
  std::vector<std::vector<std::string>> Rows() { return run_->ListRows(main_, "lvFileList"); }
  // The job list's rows, the status cells only.
  std::vector<std::string> Statuses() {
    std::vector<std::string> statuses;
    for (const auto& row : Rows()) statuses.push_back(row.size() > kStatusColumn ? row[kStatusColumn] : "");
    return statuses;
  }
  bool StatusesAre(const std::vector<std::string>& wanted) { return Statuses() == wanted; }
  // Drops the file on the job list and answers the output settings dialog: the category's
  // radio box clicked, the profile picked in the list with the arrow keys, OK.
  void AddJob(const std::string& file, const char* category, const char* profile) {
    SCOPED_TRACE(file + " as " + profile);
    const size_t rows = Rows().size();
    const HWND list = run_->Control(main_, "lvFileList").Window;
    ASSERT_NE(nullptr, list);
    ASSERT_TRUE(run_->Drop(list, {file}));
    Step("dropped " + file);
    // The analysis dialog probes the file and closes itself; then the settings ask.
    HWND settings = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (settings = ShownSettings()) != nullptr; }, kWindowTimeoutMs));
    // A dialog still coming up may show no category yet, miss a click or be given a window
    // anew: a few tries, each with the dialog's window as it is then.
    bool chosen = false;
    for (int attempt = 0; attempt < 5 && !chosen; ++attempt) {
      settings = ShownSettings();
      chosen = settings != nullptr && run_->ClickControl(settings, category) &&
               PumpUntil([&] { return run_->Control(settings, category).Checked; }, 2000);
      if (!chosen) PumpMessages(300);
    }
    if (!chosen) {
      std::string seen;
      for (const std::string& window : run_->Appeared()) seen += "\n  " + window;
      FAIL() << category << " not chosen; the dialog " << (ShownSettings() != nullptr ? "shows" : "is gone")
             << "; the windows shown:" << seen;
    }
    Step(std::string("chose ") + category);
    ASSERT_TRUE(run_->ClickControl(settings, "cbProfiles"));
    PickProfile(settings, profile);
    Step(std::string("picked ") + profile);
    ASSERT_EQ(profile, run_->Control(settings, "cbProfiles").Caption);
    run_->Key(settings, VK_RETURN);  // closes the drop-down list, keeping the pick
    // OK is clicked once the list has gone, as a person sees it go.
    ASSERT_TRUE(PumpUntil([&] { return !Shown(run_->WaitWindow("TspPopupListBox", "", 0)); }, kWindowTimeoutMs))
        << "the drop-down list closed";
    ASSERT_TRUE(run_->ClickControl(settings, "btnOk"));
    ASSERT_TRUE(PumpUntil([&] { return !Shown(settings); }, kWindowTimeoutMs)) << "the settings dialog closed";
    ASSERT_TRUE(PumpUntil([&] { return Rows().size() == rows + 1; }, kWindowTimeoutMs));
    Step("the job is listed");
    EXPECT_EQ(profile, Rows().back().back()) << "the new row's profile";
  }

  // The output settings dialog when it shows, else null.
  HWND ShownSettings() {
    const HWND settings = run_->WaitWindow("TOutputSettingsForm", "Output Settings", 0);
    return Shown(settings) ? settings : nullptr;
  }

  // Steps through the profile list with Down, then Up, until it shows `profile`. Each key
  // is pressed once the box shows what the last one chose: keys sent ahead of a busy
  // program would carry the choice past the profile between two readings. A key that
  // changes nothing has reached the list's end.
  void PickProfile(HWND settings, const char* profile) {
    const auto shown = [&] { return run_->Control(settings, "cbProfiles").Caption; };
    std::string current = shown();
    for (WORD key : {VK_DOWN, VK_UP}) {
      while (current != profile) {
        run_->Key(settings, key);
        std::string next;
        if (!PumpUntil([&] { return (next = shown()) != current; }, kStepTimeoutMs)) break;
        current = next;
      }
    }
  }

  // Closes the main window while jobs still wait to be converted: the program asks before
  // it drops them, and is answered "Yes".
  void CloseDroppingWaitingJobs() {
    PostMessageA(main_, WM_CLOSE, 0, 0);
    HWND box = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return Shown(box = run_->WaitWindow("TspMessageForm", "", 0)); }, kWindowTimeoutMs))
        << "no question for the waiting jobs";
    EXPECT_NE(std::string::npos, run_->Control(box, "Message").Caption.find("to be converted"));
    ASSERT_TRUE(run_->ClickControl(box, "Yes"));
  }

  // A click on the caption's close control, 14 pixels left of the window's right edge and
  // 12 below its top in the shipped skin.
  void ClickCloseControl() {
    RECT frame{};
    GetWindowRect(main_, &frame);
    POINT at{frame.right - 14, frame.top + 12};
    ScreenToClient(main_, &at);
    run_->Click(main_, at.x, at.y);
  }

  std::unique_ptr<TProgramRun> run_;
  HWND main_ = nullptr;
};

}  // namespace drivenwindow
