// The console driver's job lists, which the programs behind the output tables run too:
// every line's arguments reach the job as written, in any of the list's encodings, and each
// job is framed by markers that name it even when it fails or throws.
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/JobList.h"
#include "test_support.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(JobList, SplitsALineAtEveryTabKeepingEmptyArguments) {
  const struct {
    const char* line;
    Arguments arguments;
  } cases[] = {
      {"one", {"one"}},
      {"a b\tc", {"a b", "c"}},
      {"a\t\tb", {"a", "", "b"}},
      {"a\t", {"a", ""}},
      {"Z:\\x y\\in.avi\tmp3:CBR 128 kbit/s\t--title\tA \"clip\"", {"Z:\\x y\\in.avi", "mp3:CBR 128 kbit/s", "--title", "A \"clip\""}},
  };
  for (const auto& c : cases) EXPECT_EQ(joblist::SplitJobLine(c.line), c.arguments) << c.line;
}

// Runs the list with standard output sent to a file; answers what was printed.
std::string RunCapturingOutput(const std::string& list, const joblist::TJobRunner& run, int& status) {
  const std::string folder = testsupport::FreshTempFolder("job_list_test");
  const std::string printed = folder + "\\printed.txt";
  std::fflush(stdout);
  const int saved = _dup(1);
  FILE* file = std::fopen(printed.c_str(), "w");
  _dup2(_fileno(file), 1);
  status = joblist::RunJobList(list, run);
  std::fflush(stdout);
  _dup2(saved, 1);
  _close(saved);
  std::fclose(file);
  std::ifstream in(printed);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(JobList, RunsEveryLineAndFramesEachJobByItsLineNumber) {
  const std::string list = testsupport::FreshTempFolder("job_list_input") + "\\jobs.txt";
  std::ofstream(list, std::ios::binary) << "ok\tfirst\r\n\nfail\tsecond\nthrow\nok\tlast\n";
  std::vector<Arguments> seen;
  int status = -1;
  const std::string printed = RunCapturingOutput(list, [&](const Arguments& arguments) {
    seen.push_back(arguments);
    if (arguments[0] == "throw") throw std::runtime_error("broken job");
    std::printf("ran %s\n", arguments[1].c_str());
    return arguments[0] == "fail" ? 3 : 0;
  }, status);

  EXPECT_EQ(seen, (std::vector<Arguments>{{"ok", "first"}, {"fail", "second"}, {"throw"}, {"ok", "last"}}));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(printed,
            "@job 1\nran first\n@done 1 exit=0\n"
            "@job 3\nran second\n@done 3 exit=3\n"
            "@job 4\n@done 4 exit=1\n"
            "@job 5\nran last\n@done 5 exit=0\n");
}

// A list's text by its byte-order mark, else as UTF-8 when it is valid UTF-8, else in the
// code page (1252 here): accented letters, a Polish letter and a kanji ("表", U+8868).
TEST(JobList, ReadsTheListByItsMarkElseAsUtf8ElseInTheCodePage) {
  ASSERT_EQ(GetACP(), 1252u) << "the lists without a mark are of code page 1252";
  const std::wstring text = L"caf\u00e9\tM\u00fcller\r\nna\u00efve \u0142\u8868";
  static constexpr char kUtf16le[] =
      "\xFF\xFE" "c\0a\0f\0\xE9\0\t\0M\0\xFC\0l\0l\0e\0r\0\r\0\n\0n\0a\0\xEF\0v\0e\0 \0\x42\x01\x68\x88";
  const std::string utf16le(kUtf16le, sizeof kUtf16le - 1);
  std::string utf16be = utf16le;
  for (std::size_t i = 0; i + 1 < utf16be.size(); i += 2) std::swap(utf16be[i], utf16be[i + 1]);
  const std::string utf8 = "caf\xC3\xA9\tM\xC3\xBCller\r\nna\xC3\xAFve \xC5\x82\xE8\xA1\xA8";
  const struct {
    const char* encoding;
    std::string bytes;
    std::wstring text;
  } cases[] = {
      {"UTF-8", utf8, text},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, text},
      {"UTF-16 little-endian", utf16le, text},
      {"UTF-16 big-endian", utf16be, text},
      {"code page 1252", "caf\xE9\tM\xFCller\r\nna\xEFve", L"caf\u00e9\tM\u00fcller\r\nna\u00efve"},
      // Valid UTF-8 but for one byte: the whole list is of the code page.
      {"code page 1252 after UTF-8", "caf\xC3\xA9\nM\xFCller", L"caf\u00c3\u00a9\nM\u00fcller"},
      {"empty", "", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, joblist::ListText(c.bytes)) << c.encoding;
}

// The list is found by its name as typed, one the code page cannot hold too; a job gets its
// arguments in the code page, as from a command line, and the wide runner gets them whole.
TEST(JobList, ReadsAListNamedOutsideTheCodePage) {
  const std::string folder = testsupport::FreshTempFolder("job_list_wide_name");
  const std::wstring list = std::wstring(folder.begin(), folder.end()) + L"\\jobs \u0142\u00f3d\u017a \u8868.txt";
  {
    std::ofstream file(std::filesystem::path(list), std::ios::binary);
    file << "\xEF\xBB\xBF" "Caf\xC3\xA9\t\xC5\x82\n";
  }
  std::vector<std::vector<std::wstring>> seen;
  const int status = joblist::RunWideJobList(list, [&](const std::vector<std::wstring>& arguments) {
    seen.push_back(arguments);
    return 0;
  });
  EXPECT_EQ(0, status);
  EXPECT_EQ(seen, (std::vector<std::vector<std::wstring>>{{L"Caf\u00e9", L"\u0142"}}));
}

// A job gets its arguments in the code page, as from a command line.
TEST(JobList, GivesTheJobsTheirArgumentsInTheCodePage) {
  const std::string list = testsupport::FreshTempFolder("job_list_code_page") + "\\jobs.txt";
  std::ofstream(list, std::ios::binary) << "Caf\xC3\xA9\tZ:\\\xC3\x85ngstr\xC3\xB6m.flac\n";
  std::vector<Arguments> seen;
  int status = -1;
  RunCapturingOutput(list, [&](const Arguments& arguments) {
    seen.push_back(arguments);
    return 0;
  }, status);
  ASSERT_EQ(GetACP(), 1252u) << "the expected texts are of code page 1252";
  EXPECT_EQ(seen, (std::vector<Arguments>{{"Caf\xE9", "Z:\\\xC5ngstr\xF6m.flac"}}));
}

TEST(JobList, AnswersZeroOnlyWhenEveryJobSucceeded) {
  const std::string list = testsupport::FreshTempFolder("job_list_all_ok") + "\\jobs.txt";
  std::ofstream(list) << "a\nb\n";
  int status = -1;
  RunCapturingOutput(list, [](const Arguments&) { return 0; }, status);
  EXPECT_EQ(status, 0);
}

TEST(JobList, AMissingListIsAnErrorWithoutJobs) {
  int calls = 0;
  int status = -1;
  const std::string printed = RunCapturingOutput("Z:\\no\\such\\list.txt", [&](const Arguments&) {
    ++calls;
    return 0;
  }, status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(printed, "");
}

}  // namespace
