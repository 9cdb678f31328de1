#pragma once
#include "app/Namedtext.h"
#include "classlib/runtime/AnsiString.h"
#include "engine/Convertjob.h"

// What the windows tell of a job's last run: "Failed: " and a failed job's reason (or that
// it gave none), or "Completed as <output file name>: " and the note a completed job's run
// left (a name it could not take, a setting its encoder could not take as asked); empty
// when it has nothing to tell. A failed run that kept its output (the part that plays, a
// finished output it could not name) leads in the same way: "Failed, kept as <its file
// name>: " and the reason.
AnsiString JobReportText(const TConvertJob& job);
// The same text with the file name it leads with (if any) as its name.
TNamedText JobReportParts(const TConvertJob& job);
// JobReportText leads with the name of the file the run left, which says which job it is.
bool JobReportNamesItsOutput(const TConvertJob& job);

// The program's log: "Logs\converter.log" beside the executable, one line a job that has
// something to tell (the time, the source, the output and JobReportText) appended. A log
// that cannot be written loses the line; the batch goes on.
AnsiString JobLogPath();
void LogJobReport(const TConvertJob& job);
