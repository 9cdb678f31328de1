#pragma once
#include "classlib/runtime/Messages.h"
#include "classlib/runtime/WinApi.h"

// What a utility window hears: the broadcasts top-level windows get, such as
// WM_THEMECHANGED, or only the messages sent and posted to it (timers, wake-ups), for
// which a message-only window serves and is made in half the time under Wine.
enum class TUtilityReach { Broadcasts, OwnMessages };

// A hidden window whose messages go to a method of an object: a top-level window when it
// must hear broadcasts, else a message-only window. The method answers every message,
// calling DefWindowProc for those it leaves alone. An exception leaving the method goes
// to HandleException and the message answers 0.
// Made on the calling thread, which must serve its messages.
HWND AllocateHWnd(const TWndMethod& method, TUtilityReach reach = TUtilityReach::Broadcasts);
// Destroys a window made by AllocateHWnd, on the thread that made it (null is ignored).
void DeallocateHWnd(HWND window);

// Owns one such window for its lifetime.
class TUtilityWindow {
 public:
  explicit TUtilityWindow(const TWndMethod& method, TUtilityReach reach = TUtilityReach::Broadcasts)
      : handle_(AllocateHWnd(method, reach)) {}
  ~TUtilityWindow() { DeallocateHWnd(handle_); }
  TUtilityWindow(const TUtilityWindow&) = delete;
  TUtilityWindow& operator=(const TUtilityWindow&) = delete;
  HWND Handle() const { return handle_; }

 private:
  HWND handle_;
};
