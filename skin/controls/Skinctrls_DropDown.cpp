#include "skin/controls/Skinctrls_DropDown.h"

#include <algorithm>

#include "classlib/windowing/Forms.h"
#include "skin/controls/Skinmenus_Window.h"
#include "skin/data/Sputils_Regions.h"

namespace {

constexpr UINT_PTR kFadeTimerId = 1;
constexpr UINT kFadeTickMs = 5;
constexpr int kFadeStep = 10;

}  // namespace

void SetDropDownParams(TCreateParams& params, const TControl* owner) {
  SetPopupWindowParams(params);
  // Owned by the form, as the combo boxes' lists are.
  TCustomForm* form = GetParentForm(owner);
  if (form != nullptr) params.WndParent = form->Handle();
}

TPoint PlaceDropDown(const RECT& edit, int left, int width, int height, const TRect& work) {
  int y = edit.bottom;
  if (y + height > work.Bottom) y = edit.top - height;
  const int x = std::clamp<int>(left, work.Left, std::max<int>(work.Left, work.Right - width));
  y = std::clamp<int>(y, work.Top, std::max<int>(work.Top, work.Bottom - height));
  return TPoint{x, y};
}

void SetDropDownLayered(HWND popup, HWND edit, bool layered) {
  const LONG_PTR style = GetWindowLongPtrA(edit, GWL_EXSTYLE);
  SetWindowLongPtrA(popup, GWL_EXSTYLE, layered ? style | WS_EX_LAYERED : style & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
}

void TspDropDownFader::Start(HWND window, BYTE target) {
  target_ = target;
  opacity_ = 0;
  SetAlphaBlendTransparent(window, 0);
  SetTimer(window, kFadeTimerId, kFadeTickMs, nullptr);
}

void TspDropDownFader::Stop(HWND window) {
  if (target_ < 0) return;
  target_ = -1;
  if (window != nullptr) KillTimer(window, kFadeTimerId);
}

bool TspDropDownFader::HandlePopupMessage(TWinControl& popup, TMessage& message) {
  if (message.Msg == WM_MOUSEACTIVATE) {
    message.Result = MA_NOACTIVATE;
    return true;
  }
  if (!popup.HandleAllocated()) return false;
  if (HandleTimer(popup.Handle(), message)) return true;
  if (message.Msg == WM_DESTROY) Stop(popup.Handle());
  return false;
}

bool TspDropDownFader::HandleTimer(HWND window, const TMessage& message) {
  if (message.Msg != WM_TIMER || message.WParam != kFadeTimerId || !Active()) return false;
  opacity_ = std::min(opacity_ + kFadeStep, target_);
  SetAlphaBlendTransparent(window, opacity_);
  if (opacity_ >= target_) Stop(window);
  return true;
}

void ShowDropDown(TWinControl& popup, HWND edit, TPoint at, bool layered, BYTE opacity, bool fade,
                  TspDropDownFader& fader) {
  popup.HandleNeeded();
  const HWND window = popup.Handle();
  if (layered) {
    SetDropDownLayered(window, edit, true);
    SetAlphaBlendTransparent(window, fade ? 0 : opacity);
  }
  popup.SetBounds(at.X, at.Y, popup.Width(), popup.Height());
  SetWindowPos(window, HWND_TOP, at.X, at.Y, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
  popup.SetVisible(true);
  if (layered && fade) fader.Start(window, opacity);
}

bool HideDropDown(TWinControl& popup, HWND edit, bool layered, TspDropDownFader& fader) {
  if (!popup.Visible()) return false;
  const HWND window = popup.Handle();
  fader.Stop(window);
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  popup.SetVisible(false);
  if (layered) SetDropDownLayered(window, edit, false);
  return true;
}
