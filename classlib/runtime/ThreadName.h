#pragma once
// Names a thread ("BuiltInDecoderThread", "preview playback"), so that debuggers and the test
// programs' hang reports say which thread is which. Header only and free of the rest of the
// class library: the media libraries name their threads with it too. The system call is
// looked up when first used (systems before Windows 10 1607 lack it); without it, or for a
// name longer than kLongestThreadName characters (the rest is cut), threads go unnamed or
// cut short, which changes nothing else.
#include <windows.h>

#include <cstddef>

constexpr std::size_t kLongestThreadName = 63;

inline void NameThread(HANDLE thread, const char* name) {
  using SetThreadDescriptionProc = HRESULT(WINAPI*)(HANDLE, PCWSTR);
  static const auto setDescription = reinterpret_cast<SetThreadDescriptionProc>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetThreadDescription")));
  if (setDescription == nullptr) return;
  wchar_t wide[kLongestThreadName + 1];
  std::size_t length = 0;
  for (; name[length] != '\0' && length < kLongestThreadName; ++length)
    wide[length] = static_cast<unsigned char>(name[length]);
  wide[length] = L'\0';
  setDescription(thread, wide);
}
