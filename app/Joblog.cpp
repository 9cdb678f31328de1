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

// The name of the file the job's run left to be found: a completed job's output, or what a
// failed run kept; empty when a failed run kept nothing.
AnsiString TellableOutputName(const TConvertJob& job) {
  if (job.State == jsCompleted) return ExtractFileName(job.CompletedOutput());
  return ExtractFileName(job.KeptFailedOutput());
}

}  // namespace

TNamedText JobReportParts(const TConvertJob& job) {
  const bool failed = job.State == jsFailed;
  if (!failed && (job.State != jsCompleted || job.Report.IsEmpty())) return {};
  const AnsiString reason = job.Report.IsEmpty() ? AnsiString("no reason was given") : job.Report;
  // The report may be long (it names whole paths): the file the run left leads, so that a
  // line cut to its place still shows it.
  const AnsiString output = TellableOutputName(job);
  if (output.IsEmpty()) return {"Failed: " + reason, {}, {}};
  return {failed ? "Failed, kept as " : "Completed as ", output, ": " + reason};
}

AnsiString JobReportText(const TConvertJob& job) { return JobReportParts(job).Whole(); }

bool JobReportNamesItsOutput(const TConvertJob& job) { return !TellableOutputName(job).IsEmpty(); }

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
