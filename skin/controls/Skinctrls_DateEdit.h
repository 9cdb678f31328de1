#pragma once
// The date edit: a masked skinned edit for one date in the locale's short date format.
// Keys that would make the text impossible are dropped, a complete text becomes the date
// at once, and the button drops down a month calendar in a popup window whose day click
// puts its date into the edit.
#include "skin/controls/Skinctrls_DateText.h"
#include "skin/controls/Skinctrls_DropDown.h"
#include "skin/controls/Skinctrls_MonthCalendar.h"
#include "skin/controls/Skinctrls_SkinEdit.h"

class TspSkinDateEdit;

// The drop-down calendar.
class TspPopupCalendar : public TspDropDownPopup<TspSkinMonthCalendar> {
  CLASSLIB_CLASS(TspPopupCalendar, TspSkinMonthCalendar)
 public:
  explicit TspPopupCalendar(TspSkinDateEdit* edit);
};

class TspSkinDateEdit : public TspSkinCustomEdit {
  CLASSLIB_CLASS(TspSkinDateEdit, TspSkinCustomEdit)
 public:
  explicit TspSkinDateEdit(TComponent* owner);
  ~TspSkinDateEdit() override;

  // The calendar's date; setting it writes the date as text (not while loading, unless
  // TodayDefault) and fires OnDateChange.
  TDateTime Date() const { return calendar_->Date(); }
  void SetDate(TDateTime value);
  bool TodayDefault() const { return todayDefault_; }
  void SetTodayDefault(bool value);
  bool CalendarAlphaBlend() const { return calendarAlphaBlend_; }
  void SetCalendarAlphaBlend(bool value) { calendarAlphaBlend_ = value; }
  BYTE CalendarAlphaBlendValue() const { return calendarAlphaBlendValue_; }
  void SetCalendarAlphaBlendValue(BYTE value) { calendarAlphaBlendValue_ = value; }
  bool CalendarAlphaBlendAnimation() const { return calendarAlphaBlendAnimation_; }
  void SetCalendarAlphaBlendAnimation(bool value) { calendarAlphaBlendAnimation_ = value; }
  void SetCalendarWidth(int value) { calendar_->SetWidth(value); }
  void SetCalendarHeight(int value) { calendar_->SetHeight(value); }
  TFont* CalendarFont() const { return calendar_->DefaultFont(); }
  void SetCalendarBoldDays(bool value) { calendar_->SetBoldDays(value); }
  bool CalendarUseSkinFont() const { return calendar_->UseSkinFont(); }
  void SetCalendarUseSkinFont(bool value) { calendar_->SetUseSkinFont(value); }
  void SetCalendarSkinDataName(const AnsiString& value) { calendar_->SetSkinDataName(value); }
  TspDaysOfWeek FirstDayOfWeek() const { return calendar_->FirstDayOfWeek(); }
  void SetFirstDayOfWeek(TspDaysOfWeek value) { calendar_->SetFirstDayOfWeek(value); }
  TspPopupCalendar* Calendar() const { return calendar_; }
  bool DroppedDown() const { return calendar_->Visible(); }

  // The mask of the locale's short date format.
  static AnsiString GetDateMask() { return TspDateTextRules().DateMask(); }
  bool IsDateInput() const { return TspDateTextRules().IsValidText(Text()); }
  void DropDown();
  // Hides the calendar; `accept` writes its date into the edit, else the date before the
  // drop-down comes back. The edit takes the focus.
  void CloseUp(bool accept);
  void ButtonClick(TObject* sender);
  void CalendarClick(TObject* sender);
  // The typing guide: a key passes when the text can still become a date.
  void HandleOnKeyPress(TObject* sender, char& key);
  // An incomplete date is no error when the focus leaves.
  void ValidateEdit() override {}
  void Loaded() override;
  void Dispatch(TMessage& message) override;

  TNotifyEvent OnDateChange;

 protected:
  void Change() override;

 private:
  // A complete text that is a real date becomes the calendar's date.
  void CheckValidDate();
  // Writes the calendar's date as text without reading it back.
  void ShowDate();
  // Where the calendar opens: below the edit, above it when the work area ends below,
  // and always inside the work area.
  TPoint DropDownPoint() const;
  bool Translucent() const;
  void CloseCalendar(bool accept, bool takeFocus);

  bool todayDefault_ = false;
  bool settingText_ = false;
  bool calendarAlphaBlend_ = false;
  BYTE calendarAlphaBlendValue_ = 0;
  bool calendarAlphaBlendAnimation_ = false;
  TDateTime dateBeforeDropDown_ = 0;
  TspPopupCalendar* calendar_;
};
