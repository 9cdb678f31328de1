#include "StagedJob.h"

#include <algorithm>
#include <cstdio>

#include "test_support.h"

namespace benchsupport {

namespace {

constexpr const char* kProgram = "converter.exe";
constexpr unsigned kStepTimeoutMs = 60000;

HWND Failed(const char* step) {
  std::fprintf(stderr, "program run: %s\n", step);
  return nullptr;
}

}  // namespace

const std::string& StagedConverter() {
  static const std::string folder = testsupport::StageProgram(kProgram);
  return folder;
}

std::vector<std::string> RunSettings(const TProfileChoice& choice, const std::string& outputs, bool preview) {
  return {preview ? "PreviewMovie=1" : "PreviewMovie=0", "OutputFolder=" + outputs, "LastFormat=" + std::to_string(choice.Format),
          std::string(choice.LastProfileKey) + "=" + choice.Profile};
}

HWND AddJobs(testsupport::TProgramRun& run, const std::vector<std::string>& clips, const TProfileChoice& choice) {
  HWND main = run.WaitWindow("TMainForm", "", kStepTimeoutMs);
  if (main == nullptr) return Failed("no main window");
  HWND list = run.Control(main, "lvFileList").Window;
  if (list == nullptr || !run.Drop(list, clips)) return Failed("no drop on the job list");
  HWND settings = nullptr;
  testsupport::PumpUntil(
      [&] {
        settings = run.WaitWindow("TOutputSettingsForm", "Output Settings", 0);
        return settings != nullptr && IsWindowVisible(settings);
      },
      kStepTimeoutMs);
  if (settings == nullptr) return Failed("no output settings");
  if (run.Control(settings, "cbProfiles").Caption != choice.Profile) return Failed("the profile is not pre-selected");
  if (!run.ClickControl(settings, "btnOk")) return Failed("no OK button");
  // The list is read by its name, as the tests read it.
  const auto rowCount = [&] { return run.ListRows(main, "lvFileList").size(); };
  if (!testsupport::PumpUntil([&] { return rowCount() == clips.size(); }, kStepTimeoutMs)) return Failed("no jobs");
  return main;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string WindowsPath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

}  // namespace benchsupport
