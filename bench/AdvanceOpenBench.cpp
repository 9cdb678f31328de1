// Opening the advanced job settings dialog for a job: the time from a real double click on
// the job's row in converter.exe's list until the dialog is shown, painted (neither it nor
// any window inside it waits for a paint) and serving its messages; then, in the open
// dialog, the time from Ctrl+Tab (real keys) to its "Output Settings" page until the
// dialog has taken that page's height and is painted and serving again. The program is
// staged and driven from outside, the clip made a job as a person makes it, and the row
// double clicked a second after it appears; each run starts the program anew. Targets:
// painted within 0.5 s, the page within 0.5 s.
//
//   advance_open_bench CLIP [RUNS]   prints the times to shown, to painted and to the page
//                                    drawn, median and best
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "PaintedWindow.h"
#include "StagedJob.h"
#include "test_support.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTargetSeconds = 0.5;
constexpr double kPageTargetSeconds = 0.5;
// The pause after the job appears, before the double click; the preview starts once the
// dialog is painted, so the page is chosen after the same pause.
constexpr unsigned kSettleMs = 1000;
constexpr unsigned kOpenTimeoutMs = 30000;
const benchsupport::TProfileChoice kChoice{"AVI MPEG-4 640x480", 1, "LastAVIProfile", ".avi"};

struct TOpening {
  double Shown = -1.0;
  double Painted = -1.0;
  double PageDrawn = -1.0;
};

void Button(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

// The middle of the first row's first cell, in the list's client coordinates: below the
// header.
POINT FirstRow(HWND list) {
  RECT header{};
  if (HWND headerWindow = FindWindowExA(list, nullptr, "SysHeader32", nullptr)) GetClientRect(headerWindow, &header);
  return POINT{40, header.bottom + 8};
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void Key(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

int HeightOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect.bottom - rect.top;
}

// Ctrl+Tab from the Edit page to "Output Settings": the seconds until the dialog has left
// the Edit page's height and is painted and serving, or -1.
double ChooseOutputPage(HWND dialog) {
  testsupport::PumpMessages(kSettleMs);
  const int editHeight = HeightOf(dialog);
  const Clock::time_point start = Clock::now();
  Key(VK_CONTROL, 0);
  Key(VK_TAB, 0);
  Key(VK_TAB, KEYEVENTF_KEYUP);
  Key(VK_CONTROL, KEYEVENTF_KEYUP);
  while (Since(start) * 1000 < kOpenTimeoutMs) {
    if (HeightOf(dialog) != editHeight && benchsupport::PaintedAndServing(dialog)) return Since(start);
    Sleep(1);
  }
  return -1.0;
}
TOpening OpenOnce(const std::string& clip, const std::string& outputs) {
  TOpening opening;
  testsupport::TProgramRun run(benchsupport::StagedConverter(), "converter.exe",
                               benchsupport::RunSettings(kChoice, outputs));
  HWND main = benchsupport::AddJobs(run, {clip}, kChoice);
  if (main == nullptr) return opening;
  HWND list = run.Control(main, "lvFileList").Window;
  if (list == nullptr) return opening;
  // The watch for new windows would share the machine with the opening.
  run.StopWatching();
  run.Front(main);
  POINT at = FirstRow(list);
  ClientToScreen(list, &at);
  SetCursorPos(at.x, at.y);
  // A person double clicks a row some time after it appears: the program has that time
  // to itself, as it would.
  testsupport::PumpMessages(kSettleMs);
  const DWORD process = GetProcessId(run.Process());
  HWND dialog = nullptr;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < 2; ++i) {
    Button(MOUSEEVENTF_LEFTDOWN);
    Button(MOUSEEVENTF_LEFTUP);
  }
  while (Since(start) * 1000 < kOpenTimeoutMs) {
    if (dialog == nullptr) {
      dialog = benchsupport::ShownWindowOf(process, "TAdvanceForm");
      if (dialog != nullptr) opening.Shown = Since(start);
    }
    if (dialog != nullptr && benchsupport::PaintedAndServing(dialog)) {
      opening.Painted = Since(start);
      break;
    }
    Sleep(1);
  }
  if (opening.Painted >= 0) opening.PageDrawn = ChooseOutputPage(dialog);
  if (dialog != nullptr) PostMessageA(dialog, WM_CLOSE, 0, 0);
  testsupport::PumpMessages(300);
  PostMessageA(main, WM_CLOSE, 0, 0);
  run.ExitCode();
  return opening;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: advance_open_bench CLIP [RUNS]\n");
    return 2;
  }
  const std::string clip = benchsupport::WindowsPath(argv[1]);
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const std::string outputs = testsupport::FreshTempFolder("advance-open-bench") + "\\";
  std::vector<double> shown, painted, pages;
  for (int run = 0; run < runs; ++run) {
    const TOpening opening = OpenOnce(clip, outputs);
    if (opening.PageDrawn < 0) {
      std::fprintf(stderr, "run %d: the dialog was %s\n", run + 1,
                   opening.Shown < 0     ? "not shown"
                   : opening.Painted < 0 ? "not painted"
                                         : "not drawn with its output settings page");
      return 1;
    }
    std::printf("run %d: shown %.3f s, painted %.3f s, output settings page drawn %.3f s\n", run + 1, opening.Shown,
                opening.Painted, opening.PageDrawn);
    std::fflush(stdout);
    shown.push_back(opening.Shown);
    painted.push_back(opening.Painted);
    pages.push_back(opening.PageDrawn);
  }
  const double median = benchsupport::Median(painted);
  std::printf("advanced dialog from the double click: shown %.3f s, painted %.3f s (median of %d; best %.3f s)"
              "  target %.1f s: %s\n",
              benchsupport::Median(shown), median, runs, *std::min_element(painted.begin(), painted.end()), kTargetSeconds,
              median <= kTargetSeconds ? "PASS" : "MISS");
  const double pageMedian = benchsupport::Median(pages);
  std::printf("output settings page from Ctrl+Tab: drawn %.3f s (median of %d; best %.3f s)  target %.1f s: %s\n",
              pageMedian, runs, *std::min_element(pages.begin(), pages.end()), kPageTargetSeconds,
              pageMedian <= kPageTargetSeconds ? "PASS" : "MISS");
  return 0;
}
