#include "PaintedWindow.h"

#include <cstring>

namespace benchsupport {
namespace {

BOOL CALLBACK FindPendingPaint(HWND window, LPARAM pending) {
  if (!IsWindowVisible(window) || !GetUpdateRect(window, nullptr, FALSE)) return TRUE;
  *reinterpret_cast<bool*>(pending) = true;
  return FALSE;
}

struct TWindowSearch {
  DWORD Process;
  const char* ClassName;
  HWND Found;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM search) {
  auto* wanted = reinterpret_cast<TWindowSearch*>(search);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[64] = {};
  GetClassNameA(window, className, sizeof className);
  if (process != wanted->Process || !IsWindowVisible(window) || std::strcmp(className, wanted->ClassName) != 0) {
    return TRUE;
  }
  wanted->Found = window;
  return FALSE;
}

}  // namespace

HWND ShownWindowOf(DWORD process, const char* className) {
  TWindowSearch search{process, className, nullptr};
  EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

bool PaintedAndServing(HWND window) {
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer)) return false;
  bool pending = GetUpdateRect(window, nullptr, FALSE) != FALSE;
  if (!pending) EnumChildWindows(window, FindPendingPaint, reinterpret_cast<LPARAM>(&pending));
  return !pending;
}

}  // namespace benchsupport
