#pragma once
// What the edits' drop-down popups (the date edit's calendar, the track edit's bar) share:
// their window parameters, where they open, showing and hiding without activation, and the
// fade-in on a window timer.
#include <windows.h>

#include "classlib/graphics/Types.h"
#include "classlib/windowing/WinControl.h"

// A popup tool window owned by `owner`'s form (or by nobody without one).
void SetDropDownParams(TCreateParams& params, const TControl* owner);

// The top-left corner of a `width` x `height` popup for an edit at `edit` (screen): at
// `left`, below the edit, above it when the work area ends below, and kept inside `work`
// on every side.
TPoint PlaceDropDown(const RECT& edit, int left, int width, int height, const TRect& work);

// The popup's extended style becomes the edit window's, with or without WS_EX_LAYERED.
void SetDropDownLayered(HWND popup, HWND edit, bool layered);

// Raises a layered window's opacity from 0 by 10 every 5 ms up to a target, on the
// window's own timer; the window hands its WM_TIMER messages to HandleTimer.
class TspDropDownFader {
 public:
  void Start(HWND window, BYTE target);
  void Stop(HWND window);
  bool Active() const { return target_ >= 0; }
  // True when `message` was the fade timer's tick.
  bool HandleTimer(HWND window, const TMessage& message);
  // What every drop-down popup answers before its own class: no activation on a click,
  // the fade's ticks, and the fade's end when the window goes. True when `message` is done.
  bool HandlePopupMessage(TWinControl& popup, TMessage& message);

 private:
  int target_ = -1;
  int opacity_ = 0;
};

// Shows `popup` at `at` (screen) without activating it; `layered` makes it translucent at
// `opacity`, faded in from 0 by `fader` when `fade`.
void ShowDropDown(TWinControl& popup, HWND edit, TPoint at, bool layered, BYTE opacity, bool fade,
                  TspDropDownFader& fader);
// Hides a shown `popup` without activating anything and stops its fade; a `layered` one
// loses the layered style. False when it was hidden already.
bool HideDropDown(TWinControl& popup, HWND edit, bool layered, TspDropDownFader& fader);

// A skinned control (`Base`) as an edit's drop-down: a popup tool window owned by the edit's
// form that never takes the activation, so the edit keeps the focus. Hidden until opened.
template <class Base>
class TspDropDownPopup : public Base {
 public:
  explicit TspDropDownPopup(TWinControl* edit) : Base(edit), edit_(edit) { this->SetVisible(false); }
  ~TspDropDownPopup() override { fader_.Stop(this->HandleAllocated() ? this->Handle() : nullptr); }

  void Open(TPoint at, bool layered, BYTE opacity, bool fade) {
    ShowDropDown(*this, edit_->Handle(), at, layered, opacity, fade, fader_);
  }
  bool Close(bool layered) { return HideDropDown(*this, edit_->Handle(), layered, fader_); }
  bool Fading() const { return fader_.Active(); }
  void Dispatch(TMessage& message) override {
    if (!fader_.HandlePopupMessage(*this, message)) Base::Dispatch(message);
  }

 protected:
  void CreateParams(TCreateParams& params) override {
    Base::CreateParams(params);
    SetDropDownParams(params, edit_);
  }

 private:
  TWinControl* edit_;
  TspDropDownFader fader_;
};
