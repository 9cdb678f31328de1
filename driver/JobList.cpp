#include "driver/JobList.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace joblist {

namespace {

// `line` split at every tab, empty arguments kept.
template <class Text>
std::vector<Text> SplitAtTabs(const Text& line) {
  std::vector<Text> arguments;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find(typename Text::value_type('\t'), start);
    arguments.push_back(line.substr(start, tab - start));
    if (tab == Text::npos) return arguments;
    start = tab + 1;
  }
}

// `bytes` read in `codePage`; empty when `flags` asks for valid text and they are not.
std::wstring WideOf(UINT codePage, std::string_view bytes, DWORD flags = 0) {
  const int size = static_cast<int>(bytes.size());
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string BytesOf(UINT codePage, const std::wstring& wide) {
  const int size = static_cast<int>(wide.size());
  std::string text(
      static_cast<std::size_t>(WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
  return text;
}

// UTF-16 in the byte order given (an odd last byte left out).
std::wstring WideOfUtf16(std::string_view bytes, bool bigEndian) {
  std::wstring wide;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    wide.push_back(static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first));
  }
  return wide;
}

bool IsValidUtf8(std::string_view bytes) {
  return bytes.empty() || !WideOf(CP_UTF8, bytes, MB_ERR_INVALID_CHARS).empty();
}

int RunGuarded(const TWideJobRunner& run, const std::vector<std::wstring>& arguments) {
  try {
    return run(arguments);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "job failed: %s\n", BytesOf(CP_UTF8, WideOf(CP_ACP, error.what())).c_str());
    return 1;
  }
}

// The bytes of the file at `path`; false when it cannot be read.
bool ReadBytes(const std::wstring& path, std::string& bytes) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

}  // namespace

std::vector<std::string> SplitJobLine(const std::string& line) { return SplitAtTabs(line); }

std::wstring ListText(std::string_view bytes) {
  const auto marked = [bytes](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
  if (marked("\xEF\xBB\xBF")) return WideOf(CP_UTF8, bytes.substr(3));
  if (marked("\xFF\xFE")) return WideOfUtf16(bytes.substr(2), false);
  if (marked("\xFE\xFF")) return WideOfUtf16(bytes.substr(2), true);
  return WideOf(IsValidUtf8(bytes) ? CP_UTF8 : CP_ACP, bytes);
}

int RunWideJobList(const std::wstring& path, const TWideJobRunner& run) {
  std::string bytes;
  if (!ReadBytes(path, bytes)) {
    std::fprintf(stderr, "cannot read the job list %s\n", BytesOf(CP_UTF8, path).c_str());
    return 2;
  }
  const std::wstring text = ListText(bytes);
  int status = 0;
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(L'\n', start), text.size());
    std::wstring line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    if (line.empty()) continue;
    std::printf("@job %d\n", number);
    std::fflush(stdout);
    const int code = RunGuarded(run, SplitAtTabs(line));
    std::fflush(stderr);
    std::printf("@done %d exit=%d\n", number, code);
    std::fflush(stdout);
    if (code != 0) status = 1;
  }
  return status;
}

int RunJobList(const std::string& path, const TJobRunner& run) {
  return RunWideJobList(WideOf(CP_ACP, path), [&run](const std::vector<std::wstring>& arguments) {
    std::vector<std::string> inCodePage;
    for (const std::wstring& argument : arguments) inCodePage.push_back(BytesOf(CP_ACP, argument));
    return run(inCodePage);
  });
}

}  // namespace joblist
