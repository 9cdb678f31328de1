#include "case_guard.h"

#include "crash_places.h"
#include "thread_report.h"
#include "classlib/runtime/ThreadName.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace testsupport {
namespace {

constexpr int kDefaultCaseTimeoutSeconds = 120;
constexpr UINT kTimeoutExitCode = 124;
constexpr UINT kCrashExitCode = 125;

// The exit gets a minute: the program has nothing left to do but free what it holds.
constexpr ULONGLONG kExitTimeoutMs = 60000;

// The case running now and its time limit, read by the watchdog thread and the crash
// handlers without a lock: a hang may hold any lock of the process, so the name is kept in
// a fixed buffer and the times in atomics.
class RunningCase {
 public:
  void Start(const char* suite, const char* name, ULONGLONG limitMs) {
    running_.store(false);
    std::size_t length = 0;
    for (const char* part : {suite, suite[0] != '\0' ? "." : "", name})
      for (; *part != '\0' && length + 1 < sizeof name_; ++part) name_[length++] = *part;
    name_[length] = '\0';
    started_.store(GetTickCount64());
    limit_.store(limitMs);
    running_.store(true);
  }
  void Stop() { running_.store(false); }
  // The running case's limit when it has run longer, in milliseconds; 0 while it has not.
  ULONGLONG Overrun() const {
    const ULONGLONG limit = limit_.load();
    return running_.load() && GetTickCount64() - started_.load() > limit ? limit : 0;
  }
  const char* Name() const { return running_.load() ? name_ : "(between cases)"; }

 private:
  char name_[1024] = {};
  std::atomic<ULONGLONG> started_{0};
  std::atomic<ULONGLONG> limit_{0};
  std::atomic<bool> running_{false};
};

// Trivially destroyed: the watchdog thread still reads it while the program's exit destroys
// its static objects.
RunningCase g_running;

ULONGLONG g_caseLimitMs = 0;

// The thread that runs the cases, so a timeout can say where it waits.
DWORD g_caseThreadId = 0;

// A crash is reported by the crashing thread itself, with the C runtime's streams: what it
// printed before comes first.
[[noreturn]] void EndCrashedProcess(const char* detail) {
  std::fprintf(stdout, "\n[  CRASHED  ] %s %s\n", g_running.Name(), detail);
  std::fflush(stdout);
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), kCrashExitCode);
  std::abort();
}

// The thread reporting a crash. A fault inside the report (the process's state may be
// damaged) ends the process at once instead of recursing until the system ends the thread
// for its stack, which would leave the locks it holds held for good; another thread's fault
// meanwhile waits for the report to end the process.
std::atomic<DWORD> g_crashReporter{0};

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* info) {
  DWORD reporter = 0;
  if (!g_crashReporter.compare_exchange_strong(reporter, GetCurrentThreadId())) {
    if (reporter == GetCurrentThreadId()) TerminateProcess(GetCurrentProcess(), kCrashExitCode);
    Sleep(INFINITE);
  }
  char detail[MAX_PATH + 96];
  std::snprintf(detail, sizeof detail, "ended the process with exception 0x%08lx at %s",
                static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
                CodePlace(info->ExceptionRecord->ExceptionAddress).c_str());
  std::fflush(stdout);
  std::fprintf(stdout, "\n%s\n", FaultState(*info->ContextRecord).c_str());
  EndCrashedProcess(detail);
}

// The program's own faults end the case as they are raised, before a window procedure's
// caller can swallow them.
LONG WINAPI OnProgramFault(EXCEPTION_POINTERS* info) {
  return IsProgramFault(*info->ExceptionRecord) ? OnUnhandledException(info) : EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int) {
  std::fflush(stdout);
  EndCrashedProcess("aborted the process");
}

int CaseTimeoutSeconds() {
  const char* value = std::getenv("CONVERTER_CASE_TIMEOUT");
  const int seconds = value != nullptr ? std::atoi(value) : 0;
  return seconds > 0 ? seconds : kDefaultCaseTimeoutSeconds;
}

// Ends an overrun case whatever locks the process holds (a thread may hold a heap's lock or
// the loader's for good): the report is written with what ThreadReport prepared, without
// allocating, touching the C runtime's streams or asking the loader, and the process ended. What the case
// printed into a stream's buffer and did not flush is lost with it.
[[noreturn]] void EndOverrunCase(ULONGLONG limitMs) {
  ThreadReport::Add("\nthreads of the process (where each stands, then the code addresses found on its stack):\n");
  ThreadReport::AddThreads(g_caseThreadId, "the case's");
  ThreadReport::Add("\n[  TIMEOUT  ] ");
  ThreadReport::Add(g_running.Name());
  ThreadReport::Add(" did not finish within ");
  ThreadReport::AddNumber(limitMs / 1000);
  ThreadReport::Add(" s; the process is ended\n");
  ThreadReport::Write();
  TerminateProcess(GetCurrentProcess(), kTimeoutExitCode);
  std::abort();
}

// `started` is set once the thread runs: a new thread's start needs the process heap (the
// system gives it its thread-local data), so the guard must be under way before a case can
// hold that heap's lock.
DWORD WINAPI WatchCases(void* started) {
  NameThread(GetCurrentThread(), "case guard");
  SetEvent(static_cast<HANDLE>(started));
  for (;;) {
    Sleep(250);
    if (const ULONGLONG limit = g_running.Overrun(); limit != 0) EndOverrunCase(limit);
  }
}

class CaseListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& info) override {
    g_running.Start(info.test_suite_name(), info.name(), g_caseLimitMs);
  }
  void OnTestEnd(const testing::TestInfo&) override { g_running.Stop(); }
};

}  // namespace

void GuardExit() { g_running.Start("", "(the program's exit, after its last case)", kExitTimeoutMs); }

void InstallCaseGuards() {
  testing::UnitTest::GetInstance()->listeners().Append(new CaseListener);
  SetUnhandledExceptionFilter(OnUnhandledException);
  AddVectoredExceptionHandler(1, OnProgramFault);
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  std::signal(SIGABRT, OnAbort);
  ThreadReport::Prepare();
  g_caseThreadId = GetCurrentThreadId();
  g_caseLimitMs = static_cast<ULONGLONG>(CaseTimeoutSeconds()) * 1000;
  const HANDLE started = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  const HANDLE watchdog = CreateThread(nullptr, 0, WatchCases, started, 0, nullptr);
  if (watchdog != nullptr) {
    WaitForSingleObject(started, INFINITE);
    CloseHandle(watchdog);
  }
  CloseHandle(started);
}

}  // namespace testsupport
