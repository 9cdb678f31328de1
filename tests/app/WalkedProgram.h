#pragma once
// converter.exe as the walk and the exploratory run drive it: staged and started as
// scripts/run starts it, its faults recorded, two jobs added by dropping a clip on the job
// list and answering the output settings dialog, and real input to its windows.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/windowing/Control.h"
#include "program_driver.h"
#include "test_support.h"

namespace walk {

constexpr const char* kPopupClass = "TspSkinPopupWindow";
constexpr const char* kClip = "bars_mpeg4_mp3.avi";
constexpr const char* kHintClass = "TspSkinHintWindow";
constexpr size_t kJobs = 2;
// The walk's waits for a window to show or to go; a row as a whole keeps its case's limit.
using testsupport::kWindowTimeoutMs;
constexpr unsigned kAnswerTimeoutMs = 5000;

using testsupport::ProcessWindows;
// Real keys: pressed in order, released in the opposite order (a shortcut with its
// modifiers), to the run's window in front (see TProgramRun::Chord).
void Chord(testsupport::TProgramRun& run, const std::vector<WORD>& keys);
// The pointer brought to a point of the screen by real moves, and left there.
void Hover(POINT screen);
// A real click on the close button of a dialog skin's caption.
void ClickCaptionClose(HWND dialog);
// The skin objects of the staged main skin: name and rectangle on the main window.
struct TSkinObject {
  std::string name;
  RECT bounds;
};
std::vector<TSkinObject> SkinObjects(const std::string& folder);

// One run of the program with its jobs.
class TWalkedProgram {
 public:
  // Starts the program and adds `jobs` jobs of the test clip (or of `clip`, a file of the
  // test media); false (see Ending) when a step failed.
  bool Start(size_t jobs = kJobs, const std::string& clip = kClip);
  // The program runs and its main window answers a message within 5 s.
  bool Alive() const;
  testsupport::TProgramRun& Run() { return *run_; }
  HWND Main() const { return main_; }
  const std::string& Folder() const { return folder_; }
  size_t Jobs();
  // What the run left: its exit code and its fault's report, if any.
  std::string Ending() const;

  HWND ShownWindow(const std::string& className) const;
  HWND WaitShown(const std::string& className, unsigned timeoutMs) const;
  // Waits until the windows of the class shown when the wait begins are destroyed and none
  // is shown, or the program no longer answers; false when one is still there at the
  // timeout. A hidden window made later does not count: the main window makes the next
  // advanced settings dialog ahead, hidden, as soon as one has gone.
  bool WaitGone(const std::string& className, unsigned timeoutMs) const;
  // The advanced settings, opened by a double click on the first job; null when they do
  // not show.
  HWND OpenAdvancedSettings();

  // A click at a point of the main window (client coordinates), once the program has made
  // it the active window (only brought forward while a modal dialog disables it).
  void ClickMain(POINT at, TMouseButton button = mbLeft, int count = 1);
  void ClickSkinObject(const std::string& idName);
  // A click on the job list's row (which selects that job alone).
  void ClickJob(int row, TMouseButton button = mbLeft, int count = 1);
  // Keys to the main window in front.
  void Keys(const std::vector<WORD>& keys);
  // Opens a skinned menu with `open` and clicks its item of that caption; false (see
  // Ending) when the menu or its item did not show.
  bool ChooseFromMenu(const std::function<void()>& open, const std::string& caption);
  // The minimised program: the skin's minimise button clicked, then the main window
  // brought back the way asked (the minimised bar's restore button, or its system menu's
  // Restore, the menu opened by a click on the bar or by Alt+Space). False when the program
  // did not minimise or the way back was not found on the bar.
  enum class TRestoreWay { Button, ClickOnBar, SystemMenu };
  bool Minimise();
  HWND MinimisedBar() const;
  bool Restore(TRestoreWay way);
  // Drops a clip of the test media on the job list and answers the output settings
  // dialog (MP4).
  bool AddJob(const std::string& clip = kClip);
  // The texts of the job list's rows, and the status column of a row ("" when none).
  std::vector<std::vector<std::string>> Rows();
  std::string Status(size_t row);

 private:
  std::string folder_;
  std::unique_ptr<testsupport::TProgramRun> run_;
  HWND main_ = nullptr;
  std::vector<TSkinObject> skinObjects_;
  std::string failedStep_;  // the step of Start or of a menu choice that did not succeed
};

}  // namespace walk
