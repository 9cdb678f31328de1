#pragma once
// Whether a window of another process is on the screen as a person sees it: drawn and ready.
#include <windows.h>

namespace benchsupport {

// A visible top-level window of class `className` that belongs to `process`, or null.
HWND ShownWindowOf(DWORD process, const char* className);

// The window's thread answers a sent message (so it is in its message loop) and neither the
// window nor any visible window inside it waits for a paint.
bool PaintedAndServing(HWND window);

}  // namespace benchsupport
