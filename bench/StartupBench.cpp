// Times a program's start: from CreateProcess until its window of a given class is shown,
// painted (no window of it has an update region left) and its thread is serving its
// queue. Five starts of converter.exe, beside the same for an empty form skinned with the
// main skin, started from this program itself as the reference; medians count. Target:
// under 0.5 s. The ratio to the reference is printed beside it: Wine's own start, which
// both pay, moves with the machine, so the ratio compares across machines where the time
// does not.
//
//   startup_bench <converter.exe> <main skin .ini>   prints both times, the target and the ratio
//   startup_bench --reference <main skin .ini>       the reference program itself
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PaintedWindow.h"
#include "StagedJob.h"
#include "classlib/graphics/Graphics.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/Forms.h"
#include "skin/data/Skindata.h"
#include "skin/form/Formskinner.h"

namespace {

constexpr int kStarts = 5;
constexpr DWORD kStartTimeoutMs = 30000;
constexpr double kTargetSeconds = 0.5;
constexpr const char* kReferenceClass = "TStartupReferenceForm";

// ---- the reference program

TspSkinData* referenceSkin = nullptr;

// An empty borderless form of the main window's size, its client area the main skin.
class TStartupReferenceForm : public TForm {
  CLASSLIB_CLASS(TStartupReferenceForm, TForm)
 public:
  explicit TStartupReferenceForm(TComponent* owner) : TForm(owner, CreateNew) {
    SetBorderStyle(bsNone);
    SetPosition(poDesktopCenter);
    SetClientSize(785, 521);
    auto* skinner = new TspFormSkinner(this);
    skinner->SetSupportNCArea(false);
    skinner->Sizeable = false;
    skinner->DraggAble = true;
    skinner->SetSkinData(referenceSkin);
  }
};

int RunReference(const char* skinFile) {
  Application->Initialize();
  InitializeGraphics();
  InitializeSkinData();
  auto skin = std::make_unique<TspSkinData>(nullptr);
  skin->LoadFromFile(skinFile);
  referenceSkin = skin.get();
  TStartupReferenceForm* form = nullptr;
  Application->CreateForm(form);
  Application->Run();
  return 0;
}

// ---- the driver

// The seconds from starting `commandLine` until its window of `className` is shown,
// painted and idle; negative when it never is. The program is closed afterwards.
double TimeOneStart(const std::string& commandLine, const std::string& folder, const char* className) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string line = commandLine;
  const auto start = std::chrono::steady_clock::now();
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup, &process)) {
    std::fprintf(stderr, "cannot start %s (error %lu)\n", commandLine.c_str(), GetLastError());
    return -1;
  }
  double seconds = -1;
  HWND found = nullptr;
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(kStartTimeoutMs)) {
    if (found == nullptr) found = benchsupport::ShownWindowOf(process.dwProcessId, className);
    if (found != nullptr && benchsupport::PaintedAndServing(found)) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;
  }
  if (found != nullptr) PostMessageA(found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return seconds;
}

// The times of the starts that came to a painted, idle window.
std::vector<double> TimeStarts(const std::string& commandLine, const std::string& folder, const char* className) {
  std::vector<double> times;
  for (int i = 0; i < kStarts; ++i) {
    const double seconds = TimeOneStart(commandLine, folder, className);
    if (seconds >= 0) times.push_back(seconds);
  }
  return times;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

int main(int argc, char** argv) {
  using benchsupport::WindowsPath;
  if (argc == 3 && std::strcmp(argv[1], "--reference") == 0) return RunReference(WindowsPath(argv[2]).c_str());
  if (argc != 3) {
    std::fprintf(stderr, "usage: startup_bench <converter.exe> <main skin .ini>\n");
    return 2;
  }
  const std::string converter = WindowsPath(argv[1]);
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  const std::vector<double> program = TimeStarts(Quoted(converter), FolderOf(converter), "TMainForm");
  const std::vector<double> reference =
      TimeStarts(Quoted(self) + " --reference " + Quoted(argv[2]), FolderOf(self), kReferenceClass);
  if (program.size() != kStarts || reference.size() != kStarts) {
    std::fprintf(stderr, "no painted, idle window in some starts: converter.exe %zu of %d, empty skinned form %zu of %d\n",
                 program.size(), kStarts, reference.size(), kStarts);
    return 1;
  }
  const double median = benchsupport::Median(program);
  const double referenceMedian = benchsupport::Median(reference);
  std::printf("start-up to a painted, idle window (median of %d): converter.exe %.3f s (best %.3f s), empty skinned "
              "form %.3f s (best %.3f s)\n",
              kStarts, median, *std::min_element(program.begin(), program.end()), referenceMedian,
              *std::min_element(reference.begin(), reference.end()));
  std::printf("  target %.1f s: %s   ratio to the empty skinned form %.2f (the figure that compares across machines)\n",
              kTargetSeconds, median < kTargetSeconds ? "PASS" : "MISS", median / referenceMedian);
  return 0;
}
