#include "app/Joblog.h"

#include <cstdio>
#include <memory>

#include "classlib/runtime/FileUtils.h"
#include "engine/Quorinvccommon.h"

namespace {

struct TFileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

AnsiString LocalTimeText() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                now.wMinute, now.wSecond);
  return text;
}

AnsiString JobFailureText(const TConvertJob& job) {
  return "Failed: " + (job.Report.IsEmpty() ? AnsiString("no reason was given") : job.Report);
}

}  // namespace

AnsiString JobReportText(const TConvertJob& job) {
  if (job.State == jsFailed) return JobFailureText(job);
  // The note may be long (it names whole paths): where the output went leads, so that a
  // line cut to its place still shows it.
  if (job.State == jsCompleted && !job.Report.IsEmpty())
    return "Completed as " + ExtractFileName(job.OutputFile()) + ": " + job.Report;
  return AnsiString();
}

AnsiString JobLogPath() { return ExecutableFolder() + "Logs\\converter.log"; }

void LogJobReport(const TConvertJob& job) {
  const AnsiString told = JobReportText(job);
  if (told.IsEmpty()) return;
  ForceDirectories(ExecutableFolder() + "Logs");
  std::unique_ptr<std::FILE, TFileClose> log(std::fopen(JobLogPath().c_str(), "ab"));
  if (!log) return;
  const AnsiString line =
      LocalTimeText() + "  " + job.Reader.GetFileName() + " -> " + job.OutputFile() + "  " + told + "\r\n";
  std::fwrite(line.c_str(), 1, static_cast<size_t>(line.Length()), log.get());
}
