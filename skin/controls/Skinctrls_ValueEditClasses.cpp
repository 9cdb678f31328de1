#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/ControlClasses.h"
#include "classlib/formres/PropertyBinders.h"
#include "skin/controls/Skinctrls_Classes.h"
#include "skin/controls/Skinctrls_DateEdit.h"
#include "skin/controls/Skinctrls_MonthCalendar.h"
#include "skin/controls/Skinctrls_NumericEdit.h"
#include "skin/controls/Skinctrls_PasswordEdit.h"
#include "skin/controls/Skinctrls_TimeEdit.h"
#include "skin/controls/Skinctrls_TrackEdit.h"
#include "skin/controls/Skinctrls_URLEdit.h"

namespace {

// Withdraws a property the base class publishes: a form text that sets it is refused.
TPropertyInfo Withdrawn(const char* name) {
  TPropertyInfo info;
  info.name = name;
  return info;
}

void RegisterNumericEdit() {
  using C = TspSkinNumericEdit;
  RegisterClassProperties(
      C::StaticClass(),
      {Withdrawn("DefaultColor"), Withdrawn("AlphaBlend"), Withdrawn("AlphaBlendValue"),
       FloatProperty<C>("Increment", &C::SetIncrement, 1),
       BoolProperty<C>("SupportUpDownKeys", &C::SetSupportUpDownKeys, false),
       IntegerProperty<C>("Decimal",
                          [](C* edit, int value) {
                            if (value < 0 || value > 255) throw EFormValueError("Decimal must lie between 0 and 255");
                            edit->SetDecimal(static_cast<BYTE>(value));
                          }, 2),
       EnumProperty<C, TspValueType>("ValueType", &C::SetValueType, ValueTypeIdents(), "vtInteger"),
       FloatProperty<C>("MinValue", &C::SetMinValue, 0), FloatProperty<C>("MaxValue", &C::SetMaxValue, 0),
       FloatProperty<C>("Value", &C::SetValue, 0)});
}

const TIdentTable kDaysOfWeek("TspDaysOfWeek", {{"Sun", Sun}, {"Mon", Mon}, {"Tue", Tue}, {"Wed", Wed},
                                                 {"Thu", Thu}, {"Fri", Fri}, {"Sat", Sat}});

void RegisterMonthCalendar() {
  using C = TspSkinMonthCalendar;
  RegisterClassProperties(
      C::StaticClass(),
      {FloatProperty<C>("Date", &C::SetDate, 0), BoolProperty<C>("TodayDefault", &C::SetTodayDefault, false),
       EnumProperty<C, TspDaysOfWeek>("FirstDayOfWeek", &C::SetFirstDayOfWeek, kDaysOfWeek, "Sun"),
       BoolProperty<C>("BoldDays", &C::SetBoldDays, false), EventProperty<C>("OnNumberClick", &C::OnNumberClick)});
}

void RegisterDateEdit() {
  using C = TspSkinDateEdit;
  RegisterClassProperties(
      C::StaticClass(),
      {FloatProperty<C>("Date", &C::SetDate, 0), BoolProperty<C>("TodayDefault", &C::SetTodayDefault, false),
       BoolProperty<C>("CalendarAlphaBlend", &C::SetCalendarAlphaBlend, false),
       IntegerProperty<C>("CalendarAlphaBlendValue",
                          [](C* edit, int value) {
                            if (value < 0 || value > 255)
                              throw EFormValueError("CalendarAlphaBlendValue must lie between 0 and 255");
                            edit->SetCalendarAlphaBlendValue(static_cast<BYTE>(value));
                          }),
       BoolProperty<C>("CalendarAlphaBlendAnimation", &C::SetCalendarAlphaBlendAnimation, false),
       IntegerProperty<C>("CalendarWidth", &C::SetCalendarWidth, 200),
       IntegerProperty<C>("CalendarHeight", &C::SetCalendarHeight, 150),
       ObjectProperty<C>("CalendarFont", &C::CalendarFont),
       BoolProperty<C>("CalendarBoldDays", &C::SetCalendarBoldDays, false),
       BoolProperty<C>("CalendarUseSkinFont", &C::SetCalendarUseSkinFont, true),
       StringProperty<C>("CalendarSkinDataName", &C::SetCalendarSkinDataName, "panel"),
       EventProperty<C>("OnDateChange", &C::OnDateChange)});
}

const TIdentTable kLinkTypes("TspLinkType", {{"spltHTTP", spltHTTP}, {"spltMail", spltMail}});

void RegisterURLEdit() {
  using C = TspSkinURLEdit;
  RegisterClassProperties(C::StaticClass(),
                          {EnumProperty<C, TspLinkType>("LinkType", &C::SetLinkType, kLinkTypes, "spltHTTP"),
                           BoolProperty<C>("Execute", &C::SetExecute, true)});
}

const TIdentTable kPopupKinds("TspTrackBarPopupKind", {{"tbpRight", tbpRight}, {"tbpLeft", tbpLeft}});

void RegisterTrackEdit() {
  using C = TspSkinTrackEdit;
  RegisterClassProperties(
      C::StaticClass(),
      {Withdrawn("DefaultColor"), Withdrawn("AlphaBlend"), Withdrawn("AlphaBlendValue"),
       IntegerProperty<C>("Increment", &C::SetIncrement, 1),
       BoolProperty<C>("SupportUpDownKeys", &C::SetSupportUpDownKeys, true),
       EnumProperty<C, TspTrackBarPopupKind>("PopupKind", &C::SetPopupKind, kPopupKinds, "tbpRight"),
       BoolProperty<C>("JumpWhenClick", &C::SetJumpWhenClick, false),
       IntegerProperty<C>("TrackBarWidth", &C::SetTrackBarWidth, 0),
       BoolProperty<C>("TrackBarAlphaBlend", &C::SetTrackBarAlphaBlend, false),
       IntegerProperty<C>("TrackBarAlphaBlendValue",
                          [](C* edit, int value) {
                            if (value < 0 || value > 255)
                              throw EFormValueError("TrackBarAlphaBlendValue must lie between 0 and 255");
                            edit->SetTrackBarAlphaBlendValue(static_cast<BYTE>(value));
                          }),
       BoolProperty<C>("TrackBarAlphaBlendAnimation", &C::SetTrackBarAlphaBlendAnimation, false),
       StringProperty<C>("TrackBarSkinDataName", &C::SetTrackBarSkinDataName, "htrackbar"),
       IntegerProperty<C>("MinValue", &C::SetMinValue, 0), IntegerProperty<C>("MaxValue", &C::SetMaxValue, 100),
       IntegerProperty<C>("Value", &C::SetValue, 0)});
}

const TIdentTable kPasswordKinds("TspPasswordKind",
                                  {{"pkRoundRect", pkRoundRect}, {"pkRect", pkRect}, {"pkTriangle", pkTriangle}});

void RegisterPasswordEdit() {
  using C = TspSkinPasswordEdit;
  RegisterClassProperties(
      C::StaticClass(),
      {ColorProperty<C>("DefaultColor", &C::SetDefaultColor, clWindow), StringProperty<C>("Text", &C::SetText),
       EnumProperty<C, TspPasswordKind>("PasswordKind", &C::SetPasswordKind, kPasswordKinds, "pkRoundRect"),
       EnumProperty<C, TAlignment>("TextAlignment", &C::SetTextAlignment, AlignmentIdents(), "taLeftJustify"),
       BoolProperty<C>("AutoSelect", &C::SetAutoSelect, true),
       EnumProperty<C, TEditCharCase>("CharCase", &C::SetCharCase, CharCaseIdents(), "ecNormal"),
       BoolProperty<C>("HideSelection", &C::SetHideSelection, true), IntegerProperty<C>("MaxLength", &C::SetMaxLength, 0),
       BoolProperty<C>("ReadOnly", &C::SetReadOnly, false), EventProperty<C>("OnChange", &C::OnChange)});
}

}  // namespace

void RegisterSkinValueEdits() {
  RegisterNumericEdit();
  RegisterClassProperties(TspSkinTimeEdit::StaticClass(), {});
  RegisterMonthCalendar();
  RegisterDateEdit();
  RegisterURLEdit();
  RegisterTrackEdit();
  RegisterPasswordEdit();
}
