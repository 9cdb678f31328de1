#pragma once
// The job lists of the console driver (convertdriver --jobs LIST): one job per line, its
// arguments separated by tabs, run in one process. The console programs behind the tables
// of output checks take their lists from here too, so that a table starts Wine once.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace joblist {

// One job's arguments (as a command line would give them after the program's name);
// answers the job's exit code.
using TJobRunner = std::function<int(const std::vector<std::string>&)>;
// The same, given the arguments as they were written (UTF-16).
using TWideJobRunner = std::function<int(const std::vector<std::wstring>&)>;

// The text of a list's bytes: by its byte-order mark, UTF-8 (EF BB BF) or UTF-16 (FF FE
// little-endian, FE FF big-endian), the mark left out; without a mark UTF-8 when the bytes
// are valid UTF-8, else the system's ANSI code page.
std::wstring ListText(std::string_view bytes);

// Runs the jobs of the list at `path` (as typed: no code page stands between the name and
// the file), one per line (empty lines are skipped), its text read by ListText. Around
// each job it prints "@job N" and "@done N exit=E" (N counting lines from 1) on lines of
// their own, flushed, so that a reader knows which job ran when the process hung or
// crashed. A job that throws ends with exit code 1, its reason printed in UTF-8 on the
// error output. Answers 0 when every job answered 0, 1 otherwise, 2 when the file cannot
// be read.
int RunWideJobList(const std::wstring& path, const TWideJobRunner& run);
// The same for a program that takes its arguments, and the list's path, in the system's
// code page, as a command line gives them (a character the code page lacks as a look-alike
// or "?").
int RunJobList(const std::string& path, const TJobRunner& run);

// The arguments of one line of a job list.
std::vector<std::string> SplitJobLine(const std::string& line);

}  // namespace joblist
