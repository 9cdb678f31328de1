#pragma once
#include "classlib/runtime/AnsiString.h"
#include "engine/Convertjob.h"

// What the windows tell of a job's last run: "Failed: " and a failed job's reason (or that
// it gave none), or "Completed as <output file name>: " and the note a completed job's run
// left (a name it could not take, a setting its encoder could not take as asked); empty
// when it has nothing to tell.
AnsiString JobReportText(const TConvertJob& job);

// The program's log: "Logs\converter.log" beside the executable, one line a job that has
// something to tell (the time, the source, the output and JobReportText) appended. A log
// that cannot be written loses the line; the batch goes on.
AnsiString JobLogPath();
void LogJobReport(const TConvertJob& job);
