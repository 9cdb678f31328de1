#include "PaintedWindow.h"

namespace benchsupport {
namespace {

BOOL CALLBACK FindPendingPaint(HWND window, LPARAM pending) {
  if (!IsWindowVisible(window) || !GetUpdateRect(window, nullptr, FALSE)) return TRUE;
  *reinterpret_cast<bool*>(pending) = true;
  return FALSE;
}

}  // namespace

bool PaintedAndServing(HWND window) {
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer)) return false;
  bool pending = GetUpdateRect(window, nullptr, FALSE) != FALSE;
  if (!pending) EnumChildWindows(window, FindPendingPaint, reinterpret_cast<LPARAM>(&pending));
  return !pending;
}

}  // namespace benchsupport
