#include "job_list.h"

#include <windows.h>

#include <cstdio>
#include <exception>
#include <fstream>

namespace testsupport {

std::vector<std::string> SplitJobLine(const std::string& line) {
  std::vector<std::string> arguments;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    arguments.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return arguments;
    start = tab + 1;
  }
}

namespace {

std::wstring WideOfUtf8(const std::string& utf8) {
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string CodePageOfWide(const std::wstring& wide) {
  const int wideSize = static_cast<int>(wide.size());
  std::string text(static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, wide.data(), wideSize, nullptr, 0,
                                                                nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), wideSize, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
  return text;
}

std::vector<std::wstring> SplitWideJobLine(const std::wstring& line) {
  std::vector<std::wstring> arguments;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find(L'\t', start);
    arguments.push_back(line.substr(start, tab - start));
    if (tab == std::wstring::npos) return arguments;
    start = tab + 1;
  }
}

int RunGuarded(const TWideJobRunner& run, const std::vector<std::wstring>& arguments) {
  try {
    return run(arguments);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "job failed: %s\n", error.what());
    return 1;
  }
}

}  // namespace

int RunJobList(const std::string& path, const TJobRunner& run) {
  return RunWideJobList(path, [&run](const std::vector<std::wstring>& arguments) {
    std::vector<std::string> inCodePage;
    for (const std::wstring& argument : arguments) inCodePage.push_back(CodePageOfWide(argument));
    return run(inCodePage);
  });
}

int RunWideJobList(const std::string& path, const TWideJobRunner& run) {
  std::ifstream list(path);
  if (!list) {
    std::fprintf(stderr, "cannot read the job list %s\n", path.c_str());
    return 2;
  }
  int status = 0;
  std::string line;
  for (int number = 1; std::getline(list, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::printf("@job %d\n", number);
    std::fflush(stdout);
    const int code = RunGuarded(run, SplitWideJobLine(WideOfUtf8(line)));
    std::fflush(stderr);
    std::printf("@done %d exit=%d\n", number, code);
    std::fflush(stdout);
    if (code != 0) status = 1;
  }
  return status;
}

}  // namespace testsupport
