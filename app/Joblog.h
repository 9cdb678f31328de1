#pragma once
#include "classlib/runtime/AnsiString.h"
#include "engine/Convertjob.h"

// What the windows tell of a failed job: "Failed: " and the reason its run gave (the
// engine's report), or that it gave none.
AnsiString JobFailureText(const TConvertJob& job);

// The program's log: "Logs\converter.log" beside the executable, one line a failed job
// (the time, the source, the output and the reason) appended. A log that cannot be
// written loses the line; the batch goes on.
AnsiString JobLogPath();
void LogJobFailure(const TConvertJob& job);
