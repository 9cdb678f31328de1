#include "skin/controls/Skinctrls_TrackEdit.h"

#include <algorithm>

#include "classlib/runtime/SystemActions.h"
#include "classlib/windowing/ControlMessages.h"
#include "skin/controls/Skinctrls_NumberText.h"
#include "skin/data/Sputils_System.h"

// ---- The drop-down bar ----------------------------------------------------------

TspSkinPopupTrackBar::TspSkinPopupTrackBar(TspSkinTrackEdit* edit) : TspDropDownPopup(edit) {
  SetSkinDataName("htrackbar");
}

// ---- The track edit -------------------------------------------------------------

TspSkinTrackEdit::TspSkinTrackEdit(TComponent* owner) : TspSkinCustomEdit(owner), bar_(new TspSkinPopupTrackBar(this)) {
  SetButtonMode(true);
  skinDataName_ = "buttonedit";
  ShowGuardedText("0", setValueGuard_);
  SetWidth(120);
  SetHeight(20);
  OnButtonClick = TNotifyEvent(this, &TspSkinTrackEdit::ButtonClick);
  bar_->OnChange = TNotifyEvent(this, &TspSkinTrackEdit::TrackBarChange);
}

int TspSkinTrackEdit::CheckValue(int value) const { return BoundedValue(value, minValue_, maxValue_); }

bool TspSkinTrackEdit::IsNumText(const AnsiString& text) const { return ::IsNumText(text, false); }

bool TspSkinTrackEdit::IsValidChar(char c) const { return IsValidNumberChar(c, Text(), false, true); }

void TspSkinTrackEdit::SetValue(int value) {
  value_ = CheckValue(value);
  ShowGuardedText(IntToStr(value_), setValueGuard_);
}

void TspSkinTrackEdit::Change() {
  if (reformatGuard_) return;
  if (!setValueGuard_ && IsNumText(Text())) {
    // A number too long for an integer is not read: it is corrected on leaving.
    int v = 0;
    if (TryStrToInt(Text(), v)) {
      const int c = CheckValue(v);
      value_ = c;
      const bool bothNegative = c < 0 && v < 0;
      // With a negative minimum every positive number is shown in its plain form ("007": "7").
      const bool rewrite = (bothNegative && c > v) || (!bothNegative && c < v) || (minValue_ > 0 && v < 0) ||
                           (minValue_ < 0 && v > 0);
      if (rewrite) ShowGuardedText(IntToStr(c), reformatGuard_);
    }
  }
  TspSkinCustomEdit::Change();
}

void TspSkinTrackEdit::KeyPress(char& key) {
  if (key == VK_ESCAPE && escapeClosedBar_) {
    escapeClosedBar_ = false;
    key = 0;
    return;
  }
  if (!IsValidChar(key)) {
    key = 0;
    SystemBeep(0);
  }
  TspSkinCustomEdit::KeyPress(key);
}

void TspSkinTrackEdit::Step(int delta) {
  if (DroppedDown()) bar_->SetValue(bar_->Value() + delta);  // the bar reports back
  else SetValue(value_ + delta);
}

void TspSkinTrackEdit::KeyDown(WORD& key, TShiftState shift) {
  TspSkinCustomEdit::KeyDown(key, shift);
  // Escape closes an open bar first, and only that.
  escapeClosedBar_ = key == VK_ESCAPE && DroppedDown();
  if (escapeClosedBar_) {
    CloseUp();
    return;
  }
  if (!supportUpDownKeys_) return;
  if (key == VK_UP) Step(increment_);
  else if (key == VK_DOWN) Step(-increment_);
}

void TspSkinTrackEdit::TrackBarChange(TObject*) {
  if (bar_->Value() != value_) SetValue(bar_->Value());
}

// ---- Drop-down ------------------------------------------------------------------

bool TspSkinTrackEdit::Translucent() const { return trackBarAlphaBlend_ && CheckW2KWXP(); }

void TspSkinTrackEdit::DropDown() {
  const int width = trackBarWidth_ > 0 ? trackBarWidth_ : Width();
  bar_->SetDefaultHeight(Height());
  bar_->SetSkinDataName(trackBarSkinDataName_);
  bar_->SetSkinData(SkinData());
  bar_->SetMinValue(minValue_);
  bar_->SetMaxValue(maxValue_);
  bar_->SetValue(value_);
  bar_->SetWidth(width);
  RECT edit{};
  GetWindowRect(Handle(), &edit);
  const int left = popupKind_ == tbpLeft ? edit.left - (width - Width()) : edit.left;
  const TPoint at = PlaceDropDown(edit, left, width, bar_->Height(), GetMonitorWorkArea(Handle(), true));
  bar_->Open(at, Translucent(), trackBarAlphaBlendValue_, trackBarAlphaBlendAnimation_);
}

void TspSkinTrackEdit::CloseUp() { bar_->Close(Translucent()); }

void TspSkinTrackEdit::ButtonClick(TObject*) {
  if (CanFocus()) SetFocus();
  if (DroppedDown()) CloseUp();
  else DropDown();
}

void TspSkinTrackEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEWHEEL:
      // Towards the user (at or below 0): up.
      Step(static_cast<int>(static_cast<DWORD>(message.WParam)) <= 0 ? increment_ : -increment_);
      message.Result = 0;
      return;
    case WM_SETFOCUS:
      TspSkinCustomEdit::Dispatch(message);
      if (minValue_ != maxValue_)
        SetMaxLength(std::max(IntToStr(minValue_).Length(), IntToStr(maxValue_).Length()));
      return;
    case WM_KILLFOCUS:
      TspSkinCustomEdit::Dispatch(message);
      CloseUp();
      ShowGuardedText(IntToStr(value_), setValueGuard_);
      return;
    case CM_CANCELMODE:
      if (reinterpret_cast<TControl*>(message.LParam) != bar_) CloseUp();
      return;
    default:
      TspSkinCustomEdit::Dispatch(message);
  }
}
