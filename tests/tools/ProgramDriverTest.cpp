#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <fstream>
#include <string>
#include <vector>

#include "program_driver.h"
#include "test_support.h"

namespace {

using testsupport::StageProgram;
using testsupport::TProgramRun;
using Rows = std::vector<std::vector<std::string>>;

// driven_program.exe lists what reached it in its list view (see driven_program.cpp).
constexpr const char* kProgram = "driven_program.exe";

HWND ListOf(HWND window) { return FindWindowExA(window, nullptr, "SysListView32", nullptr); }

// The processes that `parent` started and that still run.
std::vector<DWORD> ChildrenOf(DWORD parent) {
  std::vector<DWORD> children;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (entry.th32ParentProcessID == parent) children.push_back(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return children;
}

TEST(ProgramDriver, ADrivenProgramGetsAClickKeysAndATwoFileDrop) {
  const std::string folder = StageProgram(kProgram);
  TProgramRun run(folder, kProgram);
  HWND window = run.WaitWindow("DrivenWindow", "Driven");
  ASSERT_NE(nullptr, window);
  run.Click(window, 50, 40);
  run.Keys(window, "ok");
  ASSERT_TRUE(run.Drop(window, {"C:\\videos\\a.avi", "C:\\videos\\b c.mpg"}));
  testsupport::PumpUntil([&] { return run.ListRows(ListOf(window)).size() >= 5; }, 5000);
  EXPECT_EQ((Rows{{"click 50 40"}, {"char o"}, {"char k"}, {"drop C:\\videos\\a.avi"}, {"drop C:\\videos\\b c.mpg"}}),
            run.ListRows(ListOf(window)));
  EXPECT_EQ(std::vector<std::string>{"DrivenWindow|Driven"}, run.Appeared());
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(5u, run.ExitCode()) << "one row per event";
}

// Keys for a window that never comes to the front (one gone before its keys, as a dialog
// closed meanwhile) fail the case and are not sent: else they would reach the window in
// front, and a check that they changed nothing there could not see it.
TEST(ProgramDriver, KeysForAWindowThatDoesNotComeToTheFrontFailTheCase) {
  const std::string folder = StageProgram(kProgram);
  TProgramRun run(folder, kProgram);
  HWND window = run.WaitWindow("DrivenWindow", "Driven");
  ASSERT_NE(nullptr, window);
  ASSERT_TRUE(run.Front(window));
  HWND gone = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(gone);
  run.SetFrontTimeout(2000);
  EXPECT_NONFATAL_FAILURE(run.Keys(gone, "x"), "did not come to the front within 2000 ms");
  EXPECT_NONFATAL_FAILURE(run.Key(gone, 'Y'), "did not come to the front within 2000 ms");
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(0u, run.ExitCode()) << "a key reached the program in front";
}

// A chord goes out whole from the program's window in front: its modifier is held when its
// key comes (Alt+F4 and Alt+Space come as system keys with Alt), and a key pressed with
// Shift is typed shifted.
TEST(ProgramDriver, AChordsModifierIsHeldWhenItsKeyComes) {
  const std::string folder = StageProgram(kProgram);
  TProgramRun run(folder, kProgram);
  HWND window = run.WaitWindow("DrivenWindow", "Driven");
  ASSERT_NE(nullptr, window);
  ASSERT_TRUE(run.Front(window));
  EXPECT_TRUE(run.Chord({VK_MENU, VK_F4}));
  EXPECT_TRUE(run.Chord({VK_MENU, VK_SPACE}));
  run.Key(window, 'A', true);
  testsupport::PumpUntil([&] { return run.ListRows(ListOf(window)).size() >= 3; }, 5000);
  EXPECT_EQ((Rows{{"syskey 115 alt"}, {"syskey 32 alt"}, {"char A"}}), run.ListRows(ListOf(window)));
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(3u, run.ExitCode());
}

// A chord for a window in front that is not the program's fails the case and is not sent.
TEST(ProgramDriver, AChordWhenAnotherProgramsWindowIsInFrontFailsTheCase) {
  const std::string folder = StageProgram(kProgram);
  TProgramRun run(folder, kProgram);
  HWND window = run.WaitWindow("DrivenWindow", "Driven");
  ASSERT_NE(nullptr, window);
  HWND own = CreateWindowA("STATIC", "own", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, own);
  SetForegroundWindow(own);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return GetForegroundWindow() == own; }, 5000));
  EXPECT_NONFATAL_FAILURE(run.Chord({VK_MENU, VK_F4}), "is not the program's; no key was sent");
  DestroyWindow(own);
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(0u, run.ExitCode()) << "a key reached the program";
}

// A window in front that closes on its own between the driver's look and its keys (the
// popup F6 or F7 shows closes as its thread is asked to send them) gets no key, nor does the
// window that takes its place, and the next keys go as ever. That is a step, not a failure,
// when a window of the program takes the front (F6: its owner); when another program's
// window takes it (F7 hands it to one), the case fails.
struct TClosingPopupCase {
  const char* name;
  WORD key;
  const char* failure;  // empty: none
};

class ClosingPopup : public testing::TestWithParam<TClosingPopupCase> {};

TEST_P(ClosingPopup, GetsNoKeyAndFailsTheCaseUnlessTheProgramKeepsTheFront) {
  const std::string folder = StageProgram(kProgram);
  TProgramRun run(folder, kProgram);
  HWND window = run.WaitWindow("DrivenWindow", "Driven");
  ASSERT_NE(nullptr, window);
  HWND foreign = CreateWindowA("STATIC", "Foreign front", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, foreign);
  ShowWindow(foreign, SW_SHOWNOACTIVATE);
  run.Key(window, GetParam().key);
  ASSERT_TRUE(testsupport::PumpUntil(
      [] {
        char name[64] = "";
        GetClassNameA(GetForegroundWindow(), name, sizeof name);
        return std::string(name) == "DrivenPopup";
      },
      10000));
  const HWND popup = GetForegroundWindow();
  testing::TestPartResultArray failures;
  bool sent = true;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    sent = run.Chord({VK_ESCAPE});
  }
  EXPECT_FALSE(sent) << "no key was sent";
  EXPECT_FALSE(IsWindow(popup)) << "the popup closed on its own";
  const std::string expected = GetParam().failure;
  std::string reported;
  for (int i = 0; i < failures.size(); ++i) reported += failures.GetTestPartResult(i).message();
  if (expected.empty()) {
    EXPECT_EQ("", reported);
  } else {
    EXPECT_NE(std::string::npos, reported.find(expected)) << reported;
  }
  run.Key(window, 'A', true);
  testsupport::PumpUntil([&] { return !run.ListRows(ListOf(window)).empty(); }, 5000);
  EXPECT_EQ(Rows{{"char A"}}, run.ListRows(ListOf(window))) << "the Esc reached no window; the next key came";
  DestroyWindow(foreign);
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(1u, run.ExitCode());
}

INSTANTIATE_TEST_SUITE_P(
    FrontAfterwards, ClosingPopup,
    testing::Values(TClosingPopupCase{"TheProgramsOwn", VK_F6, ""},
                    TClosingPopupCase{"AnotherProgramsWindow", VK_F7, "not one of the program's; no key was sent"}),
    [](const testing::TestParamInfo<TClosingPopupCase>& info) { return std::string(info.param.name); });

TEST(ProgramDriver, TheDrivenProgramsSystemActionsAreRecordedAndItsBoxAnswered) {
  const std::string folder = StageProgram(kProgram);
  TProgramRun run(folder, kProgram, {}, "7");
  HWND window = run.WaitWindow("DrivenWindow", "Driven");
  ASSERT_NE(nullptr, window);
  run.Key(window, VK_F5);
  testsupport::PumpUntil([&] { return !run.ListRows(ListOf(window)).empty(); }, 5000);
  EXPECT_EQ(Rows{{"box 7"}}, run.ListRows(ListOf(window))) << "the box answered 7 and the program went on";
  const auto log = run.ActionsLog();
  ASSERT_EQ(4u, log.size());
  EXPECT_EQ((std::vector<std::string>{"open", "open", "http://www.example.com/", "", "", "1"}), log[0]);
  EXPECT_EQ((std::vector<std::string>{"shutdown", "1"}), log[1]);
  EXPECT_EQ((std::vector<std::string>{"beep", "0"}), log[2]);
  EXPECT_EQ((std::vector<std::string>{"box", "Go on?", "Driven", "36", "7"}), log[3]);
  EXPECT_TRUE(ChildrenOf(GetProcessId(run.Process())).empty()) << "no browser or other program started";
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(1u, run.ExitCode());
}

TEST(ProgramDriver, AWaitForAnActionEndsWithTheFirstRecordOrWithTheProgram) {
  const std::string folder = StageProgram(kProgram);
  {
    TProgramRun run(folder, kProgram, {}, "7");
    HWND window = run.WaitWindow("DrivenWindow", "Driven");
    ASSERT_NE(nullptr, window);
    run.StopWatching();
    EXPECT_FALSE(run.WaitAction(300)) << "nothing recorded yet";
    run.Key(window, VK_F5);
    EXPECT_TRUE(run.WaitAction(10000));
    EXPECT_EQ(std::vector<std::string>{"DrivenWindow|Driven"}, run.Appeared()) << "the windows seen stay known";
    PostMessageA(window, WM_CLOSE, 0, 0);
    run.ExitCode();
  }
  TProgramRun run(folder, kProgram);
  HWND window = run.WaitWindow("DrivenWindow", "Driven");
  ASSERT_NE(nullptr, window);
  PostMessageA(window, WM_CLOSE, 0, 0);
  const DWORD start = GetTickCount();
  EXPECT_FALSE(run.WaitAction(60000)) << "the program ended without a record";
  EXPECT_LT(GetTickCount() - start, 30000u) << "the end of the program ended the wait";
}

// The helper of the next case, run in a process of its own: it starts a driven program,
// writes down the program's process id and ends its own process at once, as a case's
// timeout does, so that no destructor runs.
TEST(ProgramDriver, HelperEndingItsProcessWhileItDrivesAProgram) {
  const std::string idFile = testsupport::EnvironmentValue("DRIVER_TEST_ID_FILE");
  if (idFile.empty()) GTEST_SKIP() << "run by ProgramDriver.ADrivenProgramEndsWithTheDriversProcess";
  const std::string folder = StageProgram(kProgram);
  auto* run = new TProgramRun(folder, kProgram);  // left to the end of the process
  ASSERT_NE(nullptr, run->WaitWindow("DrivenWindow", "Driven"));
  std::ofstream(idFile) << GetProcessId(run->Process()) << "\n";
  TerminateProcess(GetCurrentProcess(), 3);
}

TEST(ProgramDriver, ADrivenProgramEndsWithTheDriversProcess) {
  const std::string idFile = testsupport::FreshTempFolder("driver-end") + "\\driven.id";
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string command = std::string("\"") + self + "\" --gtest_filter=ProgramDriver.HelperEndingItsProcessWhileItDrivesAProgram";
  // The helper's report stays out of this program's.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE nothing = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = nothing;
  startup.hStdError = nothing;
  PROCESS_INFORMATION helper{};
  SetEnvironmentVariableA("DRIVER_TEST_ID_FILE", idFile.c_str());
  ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &helper));
  SetEnvironmentVariableA("DRIVER_TEST_ID_FILE", nullptr);
  CloseHandle(nothing);
  const bool helperEnded = WaitForSingleObject(helper.hProcess, 30000) == WAIT_OBJECT_0;
  if (!helperEnded) TerminateProcess(helper.hProcess, 1);
  DWORD helperCode = 0;
  GetExitCodeProcess(helper.hProcess, &helperCode);
  CloseHandle(helper.hThread);
  CloseHandle(helper.hProcess);
  ASSERT_TRUE(helperEnded);
  ASSERT_EQ(3u, helperCode) << "the helper drove the program and ended itself";
  DWORD drivenId = 0;
  std::ifstream(idFile) >> drivenId;
  ASSERT_NE(0u, drivenId);
  HANDLE driven = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, drivenId);
  if (driven == nullptr) return;  // gone already
  const bool ended = WaitForSingleObject(driven, 10000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(driven, 1);
  CloseHandle(driven);
  EXPECT_TRUE(ended) << "the driven program outlived its driver";
}

}  // namespace
