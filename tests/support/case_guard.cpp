#include "case_guard.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <csignal>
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

// The case running now, readable from the watchdog thread and the crash handlers.
class RunningCase {
 public:
  void Start(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    name_ = name;
    started_ = GetTickCount64();
  }
  void Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    name_.clear();
  }
  // The running case's name and how long it has run, in milliseconds.
  bool Get(std::string& name, ULONGLONG& elapsed) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (name_.empty()) return false;
    name = name_;
    elapsed = GetTickCount64() - started_;
    return true;
  }
  // Without locking: for crash handlers, which may run while the lock is held.
  const char* NameUnlocked() const { return name_.empty() ? "(between cases)" : name_.c_str(); }

 private:
  std::mutex mutex_;
  std::string name_;
  ULONGLONG started_ = 0;
};

RunningCase& Running() {
  static RunningCase running;
  return running;
}

[[noreturn]] void EndProcess(const char* verdict, const char* detail, UINT code) {
  std::fflush(stdout);
  std::fprintf(stdout, "\n[ %s ] %s %s\n", verdict, Running().NameUnlocked(), detail);
  std::fflush(stdout);
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), code);
  std::abort();
}

// "module+0xOFFSET" of a code address, for addr2line on the module's image.
std::string CodePlace(const void* address) {
  HMODULE module = nullptr;
  char path[MAX_PATH] = "?";
  if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCSTR>(address), &module)) {
    GetModuleFileNameA(module, path, sizeof path);
  }
  const char* name = std::strrchr(path, '\\');
  char place[MAX_PATH + 32];
  std::snprintf(place, sizeof place, "%s+0x%llx", name != nullptr ? name + 1 : path,
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address) -
                                                reinterpret_cast<std::uintptr_t>(module)));
  return place;
}

bool IsCode(std::uintptr_t value) {
  MEMORY_BASIC_INFORMATION region{};
  if (VirtualQuery(reinterpret_cast<const void*>(value), &region, sizeof region) == 0) return false;
  const DWORD executable = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  return region.State == MEM_COMMIT && region.Type == MEM_IMAGE && (region.Protect & executable) != 0;
}

// The code addresses found on the faulting thread's stack, nearest first: the likely
// return addresses of the calls that led to the fault (frames need no frame pointers).
std::string StackPlaces(const CONTEXT& context) {
#if defined(_M_X64) || defined(__x86_64__)
  std::uintptr_t sp = context.Rsp;
#else
  std::uintptr_t sp = context.Esp;
#endif
  MEMORY_BASIC_INFORMATION region{};
  if (VirtualQuery(reinterpret_cast<const void*>(sp), &region, sizeof region) == 0) return {};
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
  std::string places;
  int found = 0;
  for (std::uintptr_t at = sp; at + sizeof(void*) <= end && found < 12; at += sizeof(void*)) {
    const std::uintptr_t value = *reinterpret_cast<const std::uintptr_t*>(at);
    if (!IsCode(value)) continue;
    places += (found++ == 0 ? "" : " <- ") + CodePlace(reinterpret_cast<const void*>(value));
  }
  return places;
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

DWORD WINAPI WatchCases(void* parameter) {
  const ULONGLONG limit = static_cast<ULONGLONG>(reinterpret_cast<UINT_PTR>(parameter)) * 1000;
  for (;;) {
    Sleep(250);
    std::string name;
    ULONGLONG elapsed = 0;
    if (Running().Get(name, elapsed) && elapsed > limit) {
      char detail[96];
      std::snprintf(detail, sizeof detail, "did not finish within %llu s; the process is ended",
                    limit / 1000);
      EndProcess(" TIMEOUT ", detail, kTimeoutExitCode);
    }
  }
}

class CaseListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& info) override {
    Running().Start(std::string(info.test_suite_name()) + "." + info.name());
  }
  void OnTestEnd(const testing::TestInfo&) override { Running().Stop(); }
};

}  // namespace

void InstallCaseGuards() {
  testing::UnitTest::GetInstance()->listeners().Append(new CaseListener);
  SetUnhandledExceptionFilter(OnUnhandledException);
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  std::signal(SIGABRT, OnAbort);
  const UINT_PTR seconds = static_cast<UINT_PTR>(CaseTimeoutSeconds());
  HANDLE watchdog = CreateThread(nullptr, 0, WatchCases, reinterpret_cast<void*>(seconds), 0, nullptr);
  if (watchdog != nullptr) CloseHandle(watchdog);
}

}  // namespace testsupport
