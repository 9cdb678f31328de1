#include "case_guard.h"

#include "crash_places.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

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
DWORD g_caseThreadId = 0;

// Where a thread is: the code addresses on its stack, or which step of reading them failed
// and the system's error. The stack is copied while the thread is stopped and read after it
// goes on, since a stopped thread may hold a lock (the heap's, the output's) that the
// reading needs.
std::string ThreadPlaces(HANDLE thread) {
  static std::uintptr_t copy[4096];
  if (SuspendThread(thread) == static_cast<DWORD>(-1))
    return "(not stopped: error " + std::to_string(GetLastError()) + ")";
  CONTEXT context{};
  context.ContextFlags = CONTEXT_FULL;
  const bool read = GetThreadContext(thread, &context) != FALSE;
  const DWORD error = read ? 0 : GetLastError();
  size_t copied = 0;
  if (read) {
    const std::uintptr_t* words = nullptr;
    copied = std::min(StackWords(context, words), std::size(copy));
    std::memcpy(copy, words, copied * sizeof(std::uintptr_t));
  }
  ResumeThread(thread);
  if (!read) return "(registers not readable: error " + std::to_string(error) + ")";
  return copied == 0 ? "(stack not readable)" : CodePlacesIn(copy, copied);
}

// The places of the process's other threads, one line each: all but the case thread and
// the calling one.
std::string OtherThreadsPlaces() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return "";
  std::vector<DWORD> ids;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId() && entry.th32ThreadID != GetCurrentThreadId() &&
        entry.th32ThreadID != g_caseThreadId)
      ids.push_back(entry.th32ThreadID);
  }
  CloseHandle(snapshot);
  std::string lines;
  for (const DWORD id : ids) {
    const HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, id);
    if (thread == nullptr) continue;
    lines += "stack of thread " + std::to_string(id) + ": " + ThreadPlaces(thread) + "\n";
    CloseHandle(thread);
  }
  return lines;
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
  std::fprintf(stdout, "\n%s\n", FaultState(*info->ContextRecord).c_str());
  EndProcess(" CRASHED ", detail, kCrashExitCode);
}

// The program's own faults end the case as they are raised, before a window procedure's
// caller can swallow them.
LONG WINAPI OnProgramFault(EXCEPTION_POINTERS* info) {
  return IsProgramFault(*info->ExceptionRecord) ? OnUnhandledException(info) : EXCEPTION_CONTINUE_SEARCH;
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
      const std::string caseThread = g_caseThread != nullptr ? ThreadPlaces(g_caseThread) : "(unknown)";
      std::fprintf(stdout, "\nstack of the case's thread (code addresses found on it): %s\n%s", caseThread.c_str(),
                   OtherThreadsPlaces().c_str());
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
  AddVectoredExceptionHandler(1, OnProgramFault);
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  std::signal(SIGABRT, OnAbort);
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_caseThread,
                  THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, 0);
  g_caseThreadId = GetCurrentThreadId();
  g_caseLimitMs = static_cast<ULONGLONG>(CaseTimeoutSeconds()) * 1000;
  HANDLE watchdog = CreateThread(nullptr, 0, WatchCases, nullptr, 0, nullptr);
  if (watchdog != nullptr) CloseHandle(watchdog);
}

}  // namespace testsupport
