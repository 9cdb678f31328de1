// Switchable checks that the test runner reports failures and kills hanging tests:
// CONVERTER_FAIL_ON_PURPOSE=1 makes one test fail, CONVERTER_HANG_ON_PURPOSE=1 makes one hang
// (=heap: one that hangs while another thread holds every heap's lock; =loader: while
// another thread holds the loader's lock) and
// CONVERTER_CRASH_ON_PURPOSE=1 makes two crash their process: one on a thread of its own,
// one in a window procedure that the system calls (whose caller would swallow the fault).
#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <string>

#include "classlib/runtime/ThreadName.h"
#include "test_support.h"

TEST(Runner, FailsOnPurposeWhenAsked) {
  EXPECT_NE(testsupport::EnvironmentValue("CONVERTER_FAIL_ON_PURPOSE"), "1")
      << "failing on purpose";
}

TEST(Runner, HangsOnPurposeWhenAsked) {
  while (testsupport::EnvironmentValue("CONVERTER_HANG_ON_PURPOSE") == "1") Sleep(1000);
  SUCCEED();
}

// Takes the lock of every heap of the process (the process heap, the C runtime's) and keeps
// it, as a thread ended while holding one leaves it.
static DWORD WINAPI HoldTheHeaps(void* locked) {
  NameThread(GetCurrentThread(), "heap holder");
  HANDLE heaps[64];
  const DWORD count = GetProcessHeaps(static_cast<DWORD>(std::size(heaps)), heaps);
  for (DWORD i = 0; i < count && i < std::size(heaps); ++i) HeapLock(heaps[i]);
  SetEvent(static_cast<HANDLE>(locked));
  Sleep(INFINITE);
  return 0;
}

// Takes the loader's lock and keeps it, as a thread stopped inside a library's start or end
// leaves it.
static DWORD WINAPI HoldTheLoaderLock(void* locked) {
  NameThread(GetCurrentThread(), "loader lock holder");
  using TLockLoader = LONG(NTAPI*)(ULONG flags, ULONG* state, ULONG_PTR* cookie);
  const auto lockLoader =
      reinterpret_cast<TLockLoader>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "LdrLockLoaderLock"));
  ULONG_PTR cookie = 0;
  if (lockLoader != nullptr && lockLoader(0, nullptr, &cookie) >= 0) SetEvent(static_cast<HANDLE>(locked));
  Sleep(INFINITE);
  return 0;
}

// The case then waits for the held lock for good (an allocation, or a library's load): the
// case guard must still end it and report every thread.
TEST(Runner, HangsWithALockHeldOnPurposeWhenAsked) {
  const std::string lock = testsupport::EnvironmentValue("CONVERTER_HANG_ON_PURPOSE");
  if (lock != "heap" && lock != "loader") return;
  HANDLE locked = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE holder = CreateThread(nullptr, 0, lock == "heap" ? HoldTheHeaps : HoldTheLoaderLock, locked, 0, nullptr);
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(locked, 10000)) << "the " << lock << " lock was not taken";
  if (lock == "heap") HeapFree(GetProcessHeap(), 0, HeapAlloc(GetProcessHeap(), 0, 64));
  else FreeLibrary(LoadLibraryA("version.dll"));
  CloseHandle(holder);
}

static DWORD WINAPI RaiseAccessViolation(void*) {
  RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
  return 0;
}

// The fault is raised on a thread of its own, out of GoogleTest's reach, so it ends the
// whole process as a crash in library code would.
TEST(Runner, CrashesOnPurposeWhenAsked) {
  if (testsupport::EnvironmentValue("CONVERTER_CRASH_ON_PURPOSE") == "1") {
    HANDLE thread = CreateThread(nullptr, 0, RaiseAccessViolation, nullptr, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
  }
  SUCCEED();
}

static LRESULT CALLBACK FaultingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(Runner, CrashesInAWindowProcedureOnPurposeWhenAsked) {
  if (testsupport::EnvironmentValue("CONVERTER_CRASH_ON_PURPOSE") == "1") {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = FaultingWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "RunnerFaultingWindow";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("RunnerFaultingWindow", "", 0, 0, 0, 10, 10, nullptr, nullptr,
                                windowClass.hInstance, nullptr);
    DestroyWindow(window);  // the system sends WM_DESTROY from inside the call
  }
  SUCCEED();
}
