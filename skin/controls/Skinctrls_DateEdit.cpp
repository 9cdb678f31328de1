#include "skin/controls/Skinctrls_DateEdit.h"

#include <algorithm>

#include "classlib/windowing/ControlMessages.h"
#include "classlib/windowing/Forms.h"
#include "skin/data/Sputils_System.h"

// ---- The drop-down calendar ---------------------------------------------------

TspPopupCalendar::TspPopupCalendar(TspSkinDateEdit* edit) : TspDropDownPopup(edit) {}

// ---- The date edit --------------------------------------------------------------

TspSkinDateEdit::TspSkinDateEdit(TComponent* owner)
    : TspSkinCustomEdit(owner), calendar_(new TspPopupCalendar(this)) {
  SetButtonMode(true);
  skinDataName_ = "buttonedit";
  calendar_->SetDate(0);
  calendar_->OnNumberClick = TNotifyEvent(this, &TspSkinDateEdit::CalendarClick);
  OnButtonClick = TNotifyEvent(this, &TspSkinDateEdit::ButtonClick);
  OnKeyPress = TKeyPressEvent(this, &TspSkinDateEdit::HandleOnKeyPress);
  SetEditMask(GetDateMask());
}

TspSkinDateEdit::~TspSkinDateEdit() = default;

void TspSkinDateEdit::Loaded() {
  TspSkinCustomEdit::Loaded();
  SetEditMask(GetDateMask());
  if (todayDefault_) SetDate(Now());
}

void TspSkinDateEdit::SetTodayDefault(bool value) {
  todayDefault_ = value;
  if (value) SetDate(Now());
}

void TspSkinDateEdit::ShowDate() {
  const bool setting = settingText_;
  settingText_ = true;
  SetText(DateToStr(calendar_->Date()));
  settingText_ = setting;
}

void TspSkinDateEdit::SetDate(TDateTime value) {
  calendar_->SetDate(value);
  if (!ComponentState().Contains(csLoading) || todayDefault_) ShowDate();
  OnDateChange(this);
}

// ---- Typing -------------------------------------------------------------------

void TspSkinDateEdit::HandleOnKeyPress(TObject*, char& key) {
  if (key == '\r' || key == '\b') return;
  if (!TspDateTextRules().IsValidText2(TspDateTextRules::WithKey(Text(), SelStart(), key))) key = 0;
}

void TspSkinDateEdit::Change() {
  TspSkinCustomEdit::Change();
  if (settingText_) return;
  if (TspDateTextRules().IsValidText(Text())) CheckValidDate();
}

void TspSkinDateEdit::CheckValidDate() {
  const TDateTime before = calendar_->Date();
  TDateTime date = 0;
  // A text that names no real day (31 February) leaves the date as it is.
  if (TspDateTextRules().ToDate(Text(), date)) calendar_->SetDate(date);
  if (calendar_->Date() != before) OnDateChange(this);
}

// ---- Drop-down ------------------------------------------------------------------

bool TspSkinDateEdit::Translucent() const { return calendarAlphaBlend_ && CheckW2KWXP(); }

TPoint TspSkinDateEdit::DropDownPoint() const {
  const HWND window = const_cast<TspSkinDateEdit*>(this)->Handle();
  RECT edit{};
  GetWindowRect(window, &edit);
  return PlaceDropDown(edit, edit.left, calendar_->Width(), calendar_->Height(), GetMonitorWorkArea(window, true));
}

void TspSkinDateEdit::DropDown() {
  if (!todayDefault_) {
    dateBeforeDropDown_ = calendar_->Date();
    if (calendar_->Date() == 0 && Text().view().find(' ') != std::string_view::npos) calendar_->SetDate(Now());
  }
  const TPoint at = DropDownPoint();
  calendar_->SetSkinData(SkinData());
  calendar_->Open(at, Translucent(), calendarAlphaBlendValue_, calendarAlphaBlendAnimation_);
}

void TspSkinDateEdit::CloseUp(bool accept) { CloseCalendar(accept, true); }

void TspSkinDateEdit::CloseCalendar(bool accept, bool takeFocus) {
  if (!calendar_->Close(Translucent())) return;
  if (accept) {
    ShowDate();
    OnDateChange(this);
  } else if (!todayDefault_) {
    calendar_->SetDate(dateBeforeDropDown_);
  }
  if (takeFocus && CanFocus()) SetFocus();
}

void TspSkinDateEdit::ButtonClick(TObject*) {
  if (DroppedDown()) CloseUp(false);
  else DropDown();
}

void TspSkinDateEdit::CalendarClick(TObject*) { CloseUp(true); }

void TspSkinDateEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_KEYDOWN:
      TspSkinCustomEdit::Dispatch(message);
      CloseUp(false);
      return;
    case WM_KILLFOCUS: {
      TspSkinCustomEdit::Dispatch(message);
      const HWND gaining = reinterpret_cast<HWND>(message.WParam);
      if (calendar_->HandleAllocated() && gaining == calendar_->Handle()) return;
      // The focus goes elsewhere: the calendar closes without calling it back.
      if (todayDefault_ && !DroppedDown()) ShowDate();
      else CloseCalendar(false, false);
      return;
    }
    case CM_CANCELMODE: {
      const auto* sender = reinterpret_cast<TControl*>(message.LParam);
      const bool fromCalendar =
          sender != nullptr && (sender == calendar_ || calendar_->ContainsControl(sender));
      if (!fromCalendar) CloseUp(false);
      return;
    }
    default:
      TspSkinCustomEdit::Dispatch(message);
  }
}
