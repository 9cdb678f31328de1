#pragma once
#include "classlib/windowing/Control.h"
#include "classlib/windowing/WindowBinding.h"

// One link in the chain of objects that took over a control's WindowProc one after the
// other. The link keeps the procedure it replaced in a field of its owner (`saved`), so
// the owner passes messages on to it. When a link goes it takes itself out wherever it
// sits: at the head, the control gets the saved procedure back; further down, the link
// that saved this link's procedure takes over the one this link saved. Freeing the links
// in any order therefore leaves no freed object in the chain. The window thread only.
class TspWindowProcLink {
 public:
  TspWindowProcLink(TControl* control, const TWndMethod& own, TWndMethod* saved);
  ~TspWindowProcLink();
  TspWindowProcLink(const TspWindowProcLink&) = delete;
  TspWindowProcLink& operator=(const TspWindowProcLink&) = delete;

 private:
  TControl* control_;
  TWndMethod own_;
  TWndMethod* saved_;
};

// A foreign window's procedure (one the class library does not own, such as an MDI
// client) taken over for the link's life: its messages go to `method`, which passes them
// on with CallOld; the window gets its procedure back when the link goes.
class TspWindowHook {
 public:
  TspWindowHook(HWND window, const TWndMethod& method);
  ~TspWindowHook();
  TspWindowHook(const TspWindowHook&) = delete;
  TspWindowHook& operator=(const TspWindowHook&) = delete;
  // The window, or null once it was destroyed.
  HWND Window() const { return window_; }
  // The window is going (WM_NCDESTROY): there is nothing to give back any more.
  void Forget() { window_ = nullptr; }
  // The procedure the window had.
  void CallOld(TMessage& message) const;

 private:
  HWND window_;
  TWndMethod method_;
  WNDPROC old_;
};
