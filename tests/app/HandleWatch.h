#pragma once
// Probes for what windows leave behind, for the dialog tests: the windows of the test's
// thread and the GDI objects made through the creators the windows use (the system's
// own count answers 0 under Wine).
#include <memory>
#include <set>
#include <vector>

#include "classlib/runtime/WinApi.h"
#include "import_hook.h"

namespace handlewatch {

// What the GDI creation watch records: the original creators and the handles they made.
inline void* g_gdiOriginals[16] = {};
inline std::set<HGDIOBJ> g_gdiMade;

// Calls the original creator in slot N and records the handle.
template <int N, class Fn>
struct TGdiRecorder;
template <int N, class R, class... A>
struct TGdiRecorder<N, R(WINAPI*)(A...)> {
  static R WINAPI Call(A... args) {
    R handle = reinterpret_cast<R(WINAPI*)(A...)>(g_gdiOriginals[N])(args...);
    if (handle != nullptr) g_gdiMade.insert(handle);
    return handle;
  }
};

// Records every GDI object the program makes through the creators the windows use, so
// that the live ones can be counted by GetObjectType (the system's own count answers 0
// under Wine). One watch at a time.
class TGdiCreationWatch {
 public:
  TGdiCreationWatch() {
    g_gdiMade.clear();
    Hook<0, decltype(&CreateBitmap)>("CreateBitmap");
    Hook<1, decltype(&CreateCompatibleBitmap)>("CreateCompatibleBitmap");
    Hook<2, decltype(&CreateCompatibleDC)>("CreateCompatibleDC");
    Hook<3, decltype(&CreateDIBSection)>("CreateDIBSection");
    Hook<4, decltype(&CreateDIBitmap)>("CreateDIBitmap");
    Hook<5, decltype(&CreateFontIndirectA)>("CreateFontIndirectA");
    Hook<6, decltype(&CreatePen)>("CreatePen");
    Hook<7, decltype(&CreateSolidBrush)>("CreateSolidBrush");
    Hook<8, decltype(&CreateBrushIndirect)>("CreateBrushIndirect");
    Hook<9, decltype(&CreatePatternBrush)>("CreatePatternBrush");
    Hook<10, decltype(&CreateRectRgn)>("CreateRectRgn");
    Hook<11, decltype(&ExtCreateRegion)>("ExtCreateRegion");
  }
  ~TGdiCreationWatch() {
    hooks_.clear();
    g_gdiMade.clear();
  }
  TGdiCreationWatch(const TGdiCreationWatch&) = delete;
  TGdiCreationWatch& operator=(const TGdiCreationWatch&) = delete;

  // The objects made while watching that still exist.
  static int Alive() {
    int alive = 0;
    for (HGDIOBJ handle : g_gdiMade) alive += GetObjectType(handle) != 0;
    return alive;
  }
  static size_t MadeCount() { return g_gdiMade.size(); }

 private:
  template <int N, class Fn>
  void Hook(const char* function) {
    hooks_.push_back(
        std::make_unique<testsupport::TImportHook>("gdi32.dll", function, reinterpret_cast<void*>(&TGdiRecorder<N, Fn>::Call)));
    g_gdiOriginals[N] = hooks_.back()->Original();
  }

  std::vector<std::unique_ptr<testsupport::TImportHook>> hooks_;
};

inline BOOL CALLBACK CountChildWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}
inline BOOL CALLBACK CountThreadWindow(HWND window, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  EnumChildWindows(window, &CountChildWindow, count);
  return TRUE;
}
// The windows of this thread with all their children.
inline int ThreadWindowCount() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), &CountThreadWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

}  // namespace handlewatch
