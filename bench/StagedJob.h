#pragma once
// What the benchmarks that drive converter.exe share: the program staged once, started with
// an output profile chosen in its settings, and one clip made a job the way a person does
// (dropped on the job list, OK in the output settings dialog that follows).
#include <windows.h>

#include <string>
#include <vector>

#include "program_driver.h"

namespace benchsupport {

// An output profile as the settings file names it: the output settings' category code, the
// key that remembers the category's last profile, and the output's extension.
struct TProfileChoice {
  const char* Profile;
  int Format;
  const char* LastProfileKey;
  const char* Extension;
};

// The program's folder, staged once per benchmark process.
const std::string& StagedConverter();

// Settings of a run that converts with `choice` into `outputs`, "Preview Movie" ticked
// unless `preview` is false.
std::vector<std::string> RunSettings(const TProfileChoice& choice, const std::string& outputs, bool preview = true);

// Drops `clips` on the main window's job list, confirms the output settings dialog (whose
// profile must be `choice`'s) and waits for the jobs' rows. The main window, or null with the
// failed step printed.
HWND AddJobs(testsupport::TProgramRun& run, const std::vector<std::string>& clips, const TProfileChoice& choice);

// The middle value (the mean of the two middle ones for an even count); values not empty.
double Median(std::vector<double> values);

// A path given on the command line as a Windows path.
std::string WindowsPath(std::string path);

}  // namespace benchsupport
