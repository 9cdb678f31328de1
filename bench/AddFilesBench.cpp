// Adding many files: the program's own analysis of added files (its dialog, as Add Files,
// Add Folder and a drop show it) over every file of a folder, timed from the dialog's
// showing until it has finished, once on one worker and once on as many workers as the
// analysis takes on this machine, each after an untimed run that brings the files into the
// system's cache.
//
//   add_files_bench FOLDER   prints
//   add-files: N sources in T s on K workers, one worker T1 s, ratio R
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "InProcessStart.h"
#include "app/Analysisvideoinfofrm.h"
#include "app/Lastsettings.h"
#include "app/Resourcefrm.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Application.h"
#include "engine/Decodermodemap.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TTimedAnalysis {
  double Seconds = 0.0;
  int Readable = 0;
};

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::vector<AnsiString> FilesOf(const AnsiString& folder) {
  std::vector<AnsiString> files;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) files.push_back(folder + found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(files.begin(), files.end(), [](const AnsiString& a, const AnsiString& b) { return a.view() < b.view(); });
  return files;
}

TTimedAnalysis Analyse(const std::vector<AnsiString>& sources, int workers) {
  TAnalysisVideoInfoForm::TJobs jobs;
  for (const AnsiString& source : sources) jobs.push_back(std::make_unique<TConvertJob>(source));
  std::unique_ptr<TAnalysisVideoInfoForm> dialog(NewForm<TAnalysisVideoInfoForm>(Application, jobs, workers));
  TTimedAnalysis timed;
  const Clock::time_point start = Clock::now();
  dialog->Show();
  while (!dialog->Finished()) {
    Application->ProcessMessages();
    if (!dialog->Finished()) WaitMessage();
  }
  timed.Seconds = Since(start);
  timed.Readable = static_cast<int>(jobs.size());
  return timed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: add_files_bench FOLDER\n");
    return 2;
  }
  if (!benchsupport::StartInProcess()) return 1;
  // Settings of its own, beside the programs that share the folder.
  EnvLoader.ConfigFile = "add_files_bench.ini";
  WriteSetting(lastsettings::AutoCloseAnalysisForm, 0);
  ResourceForm->LoadFormSkin();
  DecoderModeMap.LoadFromFile(DecoderModeFile());
  const std::vector<AnsiString> sources = FilesOf(IncludeTrailingPathDelimiter(argv[1]));
  if (sources.empty()) {
    std::fprintf(stderr, "no source in %s\n", argv[1]);
    return 1;
  }
  const int workers = TAnalysisWorkers::DefaultCount();
  Analyse(sources, workers);  // the files into the system's cache
  const TTimedAnalysis one = Analyse(sources, 1);
  const TTimedAnalysis all = Analyse(sources, workers);
  if (one.Readable != all.Readable) {
    std::fprintf(stderr, "one worker read %d sources, %d workers %d\n", one.Readable, workers, all.Readable);
    return 1;
  }
  std::printf("%d of %zu sources readable\n", all.Readable, sources.size());
  std::printf("add-files: %zu sources in %.2f s on %d workers, one worker %.2f s, ratio %.2f\n", sources.size(),
              all.Seconds, workers, one.Seconds, one.Seconds / all.Seconds);
  return 0;
}
