#include "case_guard.h"

#include "crash_places.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace testsupport {
namespace {

constexpr int kDefaultCaseTimeoutSeconds = 120;
constexpr UINT kTimeoutExitCode = 124;
constexpr UINT kCrashExitCode = 125;

// The exit gets a minute: the program has nothing left to do but free what it holds.
constexpr ULONGLONG kExitTimeoutMs = 60000;

// The case running now and its time limit, readable from the watchdog thread and the
// crash handlers.
class RunningCase {
 public:
  void Start(const std::string& name, ULONGLONG limitMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    name_ = name;
    started_ = GetTickCount64();
    limit_ = limitMs;
  }
  void Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    name_.clear();
  }
  // The running case's limit when it has run longer, in milliseconds; 0 while it has not.
  ULONGLONG Overrun() {
    std::lock_guard<std::mutex> lock(mutex_);
    return !name_.empty() && GetTickCount64() - started_ > limit_ ? limit_ : 0;
  }
  // Without locking: for crash handlers, which may run while the lock is held.
  const char* NameUnlocked() const { return name_.empty() ? "(between cases)" : name_.c_str(); }

 private:
  std::mutex mutex_;
  std::string name_;
  ULONGLONG started_ = 0;
  ULONGLONG limit_ = 0;
};

// Never destroyed: the watchdog thread still reads it while the program's exit destroys
// its static objects.
RunningCase& Running() {
  static RunningCase* running = new RunningCase;
  return *running;
}

ULONGLONG g_caseLimitMs = 0;

// The thread that runs the cases, so a timeout can say where it waits.
HANDLE g_caseThread = nullptr;

// Where the case thread is: the code addresses on its stack. The stack is copied while the
// thread is stopped and read after it goes on, since a stopped thread may hold a lock (the
// heap's, the output's) that the reading needs.
std::string CaseThreadPlaces() {
  static std::uintptr_t copy[4096];
  size_t copied = 0;
  if (g_caseThread == nullptr || SuspendThread(g_caseThread) == static_cast<DWORD>(-1)) return "(unknown)";
  CONTEXT context{};
  context.ContextFlags = CONTEXT_FULL;
  if (GetThreadContext(g_caseThread, &context)) {
    const std::uintptr_t* words = nullptr;
    copied = std::min(StackWords(context, words), std::size(copy));
    std::memcpy(copy, words, copied * sizeof(std::uintptr_t));
  }
  ResumeThread(g_caseThread);
  return copied == 0 ? "(unknown)" : CodePlacesIn(copy, copied);
}

[[noreturn]] void EndProcess(const char* verdict, const char* detail, UINT code) {
  std::fflush(stdout);
  std::fprintf(stdout, "\n[ %s ] %s %s\n", verdict, Running().NameUnlocked(), detail);
  std::fflush(stdout);
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), code);
  std::abort();
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* info) {
  char detail[MAX_PATH + 96];
  std::snprintf(detail, sizeof detail, "ended the process with exception 0x%08lx at %s",
                static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
                CodePlace(info->ExceptionRecord->ExceptionAddress).c_str());
  std::fprintf(stdout, "\nstack of the fault (code addresses found on it): %s\n",
               StackPlaces(*info->ContextRecord).c_str());
  EndProcess(" CRASHED ", detail, kCrashExitCode);
}

void OnAbort(int) { EndProcess(" CRASHED ", "aborted the process", kCrashExitCode); }

int CaseTimeoutSeconds() {
  const char* value = std::getenv("CONVERTER_CASE_TIMEOUT");
  const int seconds = value != nullptr ? std::atoi(value) : 0;
  return seconds > 0 ? seconds : kDefaultCaseTimeoutSeconds;
}

DWORD WINAPI WatchCases(void*) {
  for (;;) {
    Sleep(250);
    if (const ULONGLONG limit = Running().Overrun(); limit != 0) {
      std::fprintf(stdout, "\nstack of the case's thread (code addresses found on it): %s\n",
                   CaseThreadPlaces().c_str());
      char detail[96];
      std::snprintf(detail, sizeof detail, "did not finish within %llu s; the process is ended",
                    limit / 1000);
      EndProcess(" TIMEOUT ", detail, kTimeoutExitCode);
    }
  }
}

class CaseListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& info) override {
    Running().Start(std::string(info.test_suite_name()) + "." + info.name(), g_caseLimitMs);
  }
  void OnTestEnd(const testing::TestInfo&) override { Running().Stop(); }
};

}  // namespace

void GuardExit() { Running().Start("(the program's exit, after its last case)", kExitTimeoutMs); }

void InstallCaseGuards() {
  testing::UnitTest::GetInstance()->listeners().Append(new CaseListener);
  SetUnhandledExceptionFilter(OnUnhandledException);
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  std::signal(SIGABRT, OnAbort);
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_caseThread,
                  THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, 0);
  g_caseLimitMs = static_cast<ULONGLONG>(CaseTimeoutSeconds()) * 1000;
  HANDLE watchdog = CreateThread(nullptr, 0, WatchCases, nullptr, 0, nullptr);
  if (watchdog != nullptr) CloseHandle(watchdog);
}

}  // namespace testsupport
