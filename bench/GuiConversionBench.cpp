// The conversion through the converter's windows against the same conversion by the
// console driver: the benchmarks' 30 s 1280x720 clip with two shipped profiles. The GUI
// side runs converter.exe staged and driven from outside (its profile pre-selected in its
// settings, "Preview Movie" ticked): the clip dropped on the job list, OK in the output
// settings, then timed from F9 until the batch's end step opens the output folder. The
// driver side is convertdriver.exe's own time of the job's conversion (--time). Each side
// runs RUNS times (default 5), alternating with the other; the best time of each counts.
//
//   gui_conversion_bench CLIP [RUNS]   prints both times per profile and their ratio
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "program_driver.h"
#include "test_support.h"

namespace {

using testsupport::PumpUntil;
using testsupport::TProgramRun;

constexpr const char* kProgram = "converter.exe";
constexpr unsigned kStepTimeoutMs = 60000;
constexpr unsigned kConversionTimeoutMs = 600000;

struct TProfileCase {
  const char* Profile;
  int Format;  // the output settings' category code
  const char* LastProfileKey;
  const char* Extension;
};

const TProfileCase kCases[] = {{"AVI MPEG-4 1280x720", 1, "LastAVIProfile", ".avi"},
                               {"MP4 H.264 1280x720", 3, "LastMP4Profile", ".mp4"}};

std::string BinFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string file = path;
  return file.substr(0, file.find_last_of('\\') + 1);
}

std::string BaseName(const std::string& path) {
  const std::string name = path.substr(path.find_last_of('\\') + 1);
  return name.substr(0, name.find_last_of('.'));
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds from F9 to the end step of a batch converting `clip` in the staged program;
// negative (with the reason printed) when a step did not come.
double GuiSeconds(const std::string& staged, const std::string& clip, const TProfileCase& c,
                  const std::string& outputs) {
  DeleteFileA((outputs + BaseName(clip) + c.Extension).c_str());
  TProgramRun run(staged, kProgram,
                  {"PreviewMovie=1", "OutputFolder=" + outputs, "LastFormat=" + std::to_string(c.Format),
                   std::string(c.LastProfileKey) + "=" + c.Profile});
  const auto fail = [](const char* step) {
    std::fprintf(stderr, "GUI run: %s\n", step);
    return -1.0;
  };
  HWND main = run.WaitWindow("TMainForm", "", kStepTimeoutMs);
  if (main == nullptr) return fail("no main window");
  HWND list = run.Control(main, "lvFileList").Window;
  if (list == nullptr || !run.Drop(list, {clip})) return fail("no drop on the job list");
  HWND settings = nullptr;
  PumpUntil(
      [&] {
        settings = run.WaitWindow("TOutputSettingsForm", "Output Settings", 0);
        return settings != nullptr && IsWindowVisible(settings);
      },
      kStepTimeoutMs);
  if (settings == nullptr) return fail("no output settings");
  if (run.Control(settings, "cbProfiles").Caption != c.Profile) return fail("the profile is not pre-selected");
  if (!run.ClickControl(settings, "btnOk")) return fail("no OK button");
  // The list is read by its name, as the tests read it.
  const auto rows = [&] { return run.ListRows(main, "lvFileList"); };
  if (!PumpUntil([&] { return rows().size() == 1; }, kStepTimeoutMs)) return fail("no job");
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
  const std::vector<std::vector<std::string>> ended = rows();
  if (ended.size() != 1 || ended.front().size() <= 4 || ended.front()[4] != "Completed")
    return fail("the job did not complete");
  PostMessageA(main, WM_CLOSE, 0, 0);
  run.ExitCode();
  return seconds;
}

// convertdriver.exe's time of the same conversion; negative when it failed.
double DriverSeconds(const std::string& clip, const TProfileCase& c, const std::string& outputs) {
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gui_conversion_bench CLIP [RUNS]\n");
    return 2;
  }
  std::string clip = argv[1];
  std::replace(clip.begin(), clip.end(), '/', '\\');
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const std::string staged = testsupport::StageProgram(kProgram);
  const std::string outputs = testsupport::FreshTempFolder("gui-conversion-bench") + "\\";
  for (const TProfileCase& c : kCases) {
    double gui = 1e9, driver = 1e9;
    for (int run = 0; run < runs; ++run) {
      const double guiRun = GuiSeconds(staged, clip, c, outputs);
      const double driverRun = DriverSeconds(clip, c, outputs);
      if (guiRun < 0 || driverRun < 0) {
        std::fprintf(stderr, "%s: a run failed\n", c.Profile);
        return 1;
      }
      gui = std::min(gui, guiRun);
      driver = std::min(driver, driverRun);
    }
    std::printf("%-22s GUI %6.2f s  driver %6.2f s  GUI/driver %.3f (%+.1f %%)\n", c.Profile, gui, driver,
                gui / driver, (gui / driver - 1) * 100);
    std::fflush(stdout);
  }
  return 0;
}
