// The conversion through the converter's windows against the same conversion by the
// console driver. The GUI side runs converter.exe staged and driven from outside (its
// profile pre-selected in its settings, "Preview Movie" ticked): the clips dropped on the
// job list, OK in the output settings, then timed from F9 until the batch's end step opens
// the output folder. The driver side is convertdriver.exe's own time of one job's
// conversion (--time). For each of two profiles:
//   - the 30 s 1280x720 clip as a batch of one job, against the driver, and against the same
//     batch with "Preview Movie" unticked: the live preview's own cost, whose target is 3 %;
//   - a short clip as a batch of one job and as a batch of 20 jobs, against one and 20 times
//     the driver's time of it: the window's overhead of a batch of n jobs is B + n x J, so
//     the two batches tell the fixed cost of a batch (B) from that of each job (J).
// Each measurement runs RUNS times (default 5), the sides alternating (the batch without the
// preview first in every other run); medians count.
//
//   gui_conversion_bench CLIP SHORT_CLIP [RUNS]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "StagedJob.h"
#include "program_driver.h"
#include "test_support.h"

namespace {

using benchsupport::Median;
using benchsupport::TProfileChoice;
using testsupport::TProgramRun;

constexpr unsigned kConversionTimeoutMs = 600000;
constexpr int kShortBatch = 20;
// The live preview may make a conversion at most this much slower.
constexpr double kPreviewCostTargetPercent = 3.0;

const TProfileChoice kCases[] = {{"AVI MPEG-4 1280x720", 1, "LastAVIProfile", ".avi"},
                                 {"MP4 H.264 1280x720", 3, "LastMP4Profile", ".mp4"}};

std::string BinFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string file = path;
  return file.substr(0, file.find_last_of('\\') + 1);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every file of the folder goes, so that outputs never pile up under new names.
void EmptyFolder(const std::string& folder) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) DeleteFileA((folder + entry.cFileName).c_str());
  } while (FindNextFileA(search, &entry));
  FindClose(search);
}

// Seconds from F9 to the end step of a batch of one job per clip in the staged program;
// negative (with the reason printed) when a step did not come.
double GuiSeconds(const std::vector<std::string>& clips, const TProfileChoice& c, const std::string& outputs,
                  bool preview) {
  EmptyFolder(outputs);
  TProgramRun run(benchsupport::StagedConverter(), "converter.exe", benchsupport::RunSettings(c, outputs, preview));
  const auto fail = [](const char* step) {
    std::fprintf(stderr, "GUI run: %s\n", step);
    return -1.0;
  };
  HWND main = benchsupport::AddJobs(run, clips, c);
  if (main == nullptr) return -1.0;
  // The clock starts once the window is in front: the driver's wait for that is no part
  // of the batch. Nor is the driver's watch for new windows, which would share the machine
  // with the conversion; the wait for the end step is woken by the log's change.
  run.StopWatching();
  run.Front(main);
  const auto start = std::chrono::steady_clock::now();
  run.Press(VK_F9);
  if (!run.WaitAction(kConversionTimeoutMs)) {
    return fail(run.ExitCode(0) == STILL_ACTIVE ? "no end step" : "the program ended before its end step");
  }
  const double seconds = SecondsSince(start);
  const std::vector<std::vector<std::string>> log = run.ActionsLog();
  if (log.front().front() != "open") return fail("the batch did not end by opening the folder");
  for (const std::vector<std::string>& row : run.ListRows(main, "lvFileList")) {
    if (row.size() <= 4 || row[4] != "Completed") return fail("a job did not complete");
  }
  PostMessageA(main, WM_CLOSE, 0, 0);
  run.ExitCode();
  return seconds;
}

// convertdriver.exe's time of the same conversion; negative when it failed.
double DriverSeconds(const std::string& clip, const TProfileChoice& c, const std::string& outputs) {
  const std::string bin = BinFolder();
  const std::string answer = outputs + "driver.txt";
  // A file left by the last run would turn this one's output into "driver_1".
  DeleteFileA((outputs + "driver" + c.Extension).c_str());
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE output = CreateFileA(answer.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (output == INVALID_HANDLE_VALUE) return -1.0;
  std::string command = "\"" + bin + "convertdriver.exe\" \"" + clip + "\" \"" + bin + "profiles\\" + c.Profile +
                        ".pf\" \"" + outputs + "driver" + c.Extension + "\" --time";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, bin.c_str(),
                                      &startup, &process) != FALSE;
  CloseHandle(output);
  if (!started) return -1.0;
  DWORD code = 1;
  if (WaitForSingleObject(process.hProcess, kConversionTimeoutMs) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  std::ifstream lines(answer);
  for (std::string line; std::getline(lines, line);) {
    if (code == 0 && line.rfind("seconds=", 0) == 0) return std::atof(line.c_str() + 8);
  }
  std::fprintf(stderr, "convertdriver failed (exit code %lu)\n", code);
  return -1.0;
}

// The times of one measurement's sides over the runs.
struct TSides {
  std::vector<double> Gui;
  std::vector<double> Driver;
  std::vector<double> GuiWithoutPreview;  // measured only when asked for
};

// RUNS alternating runs of a batch of `jobs` copies of `clip` and of the driver on it, and
// with `withoutPreview` of the batch with "Preview Movie" unticked; false when a run failed.
bool Measure(const std::string& clip, int jobs, const TProfileChoice& c, const std::string& outputs, int runs,
             bool withoutPreview, TSides& sides) {
  const std::vector<std::string> clips(static_cast<size_t>(jobs), clip);
  for (int run = 0; run < runs; ++run) {
    // The batches with and without the preview take turns at coming first, so that a
    // machine getting slower or faster over the runs weighs on both alike.
    const bool unpreviewedFirst = run % 2 == 1;
    double unpreviewed = 0;
    if (withoutPreview && unpreviewedFirst) unpreviewed = GuiSeconds(clips, c, outputs, false);
    const double gui = GuiSeconds(clips, c, outputs, true);
    const double driver = DriverSeconds(clip, c, outputs);
    if (withoutPreview && !unpreviewedFirst) unpreviewed = GuiSeconds(clips, c, outputs, false);
    if (gui < 0 || driver < 0 || unpreviewed < 0) {
      std::fprintf(stderr, "%s: a run failed\n", c.Profile);
      return false;
    }
    sides.Gui.push_back(gui);
    sides.Driver.push_back(driver);
    if (withoutPreview) sides.GuiWithoutPreview.push_back(unpreviewed);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: gui_conversion_bench CLIP SHORT_CLIP [RUNS]\n");
    return 2;
  }
  const std::string clip = benchsupport::WindowsPath(argv[1]);
  const std::string shortClip = benchsupport::WindowsPath(argv[2]);
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  const std::string outputs = testsupport::FreshTempFolder("gui-conversion-bench") + "\\";
  for (const TProfileChoice& c : kCases) {
    TSides whole, single, batch;
    if (!Measure(clip, 1, c, outputs, runs, true, whole) || !Measure(shortClip, 1, c, outputs, runs, false, single) ||
        !Measure(shortClip, kShortBatch, c, outputs, runs, false, batch)) {
      return 1;
    }
    const double gui = Median(whole.Gui), driver = Median(whole.Driver);
    std::printf("%-22s GUI %6.2f s  driver %6.2f s  GUI/driver %.3f (%+.1f %%)  best %6.2f / %6.2f s\n", c.Profile, gui,
                driver, gui / driver, (gui / driver - 1) * 100, *std::min_element(whole.Gui.begin(), whole.Gui.end()),
                *std::min_element(whole.Driver.begin(), whole.Driver.end()));
    const double unpreviewed = Median(whole.GuiWithoutPreview);
    const double previewCost = (gui / unpreviewed - 1) * 100;
    std::printf("%-22s preview: GUI %6.2f s with it, %6.2f s without; its cost %+.1f %%  target %.0f %%: %s\n", "",
                gui, unpreviewed, previewCost, kPreviewCostTargetPercent,
                previewCost <= kPreviewCostTargetPercent ? "PASS" : "MISS");
    // Overheads of the short batches against the driver's time of as many jobs.
    const double shortDriver = Median(single.Driver);
    const double oneJob = Median(single.Gui) - shortDriver;
    const double manyJobs = Median(batch.Gui) - kShortBatch * shortDriver;
    const double perJob = (manyJobs - oneJob) / (kShortBatch - 1);
    std::printf("%-22s short clip: 1 job GUI %5.2f s, %d jobs GUI %5.2f s, driver %5.3f s a job;"
                " overhead per batch %+.3f s, per job %+.3f s\n",
                "", Median(single.Gui), kShortBatch, Median(batch.Gui), shortDriver, oneJob - perJob, perJob);
    std::fflush(stdout);
  }
  return 0;
}
