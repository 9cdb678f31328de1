#include "skin/controls/Skinctrls_MonthCalendar.h"

#include <algorithm>
#include <cmath>

#include "skin/controls/Skinctrls_Faces.h"
#include "skin/controls/Skinctrls_ResizeButton.h"
#include "skin/data/Skindata_Buttons.h"
#include "skin/data/Skindata_Labels.h"
#include "skin/data/Skindata_SkinData.h"

namespace {

constexpr int kFirstYear = 1761;
constexpr int kLastYear = 9999;
constexpr int kButtonSize = 23;
constexpr const char* kSelectedDayLook = "resizebutton";

struct TStepButtonKind {
  const char* glyph;
  int interval;
};
constexpr std::array<TStepButtonKind, 4> kStepButtons{{{"SP_PRIORMONTH", 250},
                                                        {"SP_NEXTMONTH", 250},
                                                        {"SP_PRIORYEAR", 100},
                                                        {"SP_NEXTYEAR", 100}}};

// The whole date range the grid and the date decoding handle: 1 January 1 to the last
// moment of 31 December 9999.
TDateTime ClampDate(TDateTime value) {
  return std::clamp(value, EncodeDate(1, 1, 1), EncodeDate(kLastYear, 12, 31) + 0.99999);
}

// Left and top edges inside, right and bottom outside.
bool Inside(const TRect& rect, int x, int y) { return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom; }

}  // namespace

TspSkinMonthCalendar::TspSkinMonthCalendar(TComponent* owner) : TspSkinPanel(owner) {
  SetBorderStyle(TspSkinBorderStyle::bvFrame);
  // Every paint composes the whole face, the calendar drawn over it.
  directPaint_ = false;
  date_ = Now();
  for (size_t i = 0; i < buttons_.size(); ++i) {
    auto* button = new TspSkinSpeedButton(this);
    button->SetParent(this);
    button->SetSkinDataName("resizebutton");
    button->SetBounds(0, 0, kButtonSize, kButtonSize);
    button->SetNumGlyphs(1);
    button->SetRepeatMode(true);
    button->SetRepeatInterval(kStepButtons[i].interval);
    TBitmap glyph;
    glyph.LoadFromResourceName(GetModuleHandleA(nullptr), kStepButtons[i].glyph);
    button->SetGlyph(&glyph);
    buttons_[i] = button;
  }
  buttons_[0]->OnClick = TNotifyEvent(this, &TspSkinMonthCalendar::PriorMButtonClick);
  buttons_[1]->OnClick = TNotifyEvent(this, &TspSkinMonthCalendar::NextMButtonClick);
  buttons_[2]->OnClick = TNotifyEvent(this, &TspSkinMonthCalendar::PriorYButtonClick);
  buttons_[3]->OnClick = TNotifyEvent(this, &TspSkinMonthCalendar::NextYButtonClick);
  SetBounds(Left(), Top(), 200, 150);
  ArangeControls();
}

// ---- Date -------------------------------------------------------------------

void TspSkinMonthCalendar::SetDate(TDateTime value) {
  date_ = ClampDate(value);
  UpdateCalendar();
}

void TspSkinMonthCalendar::SetTodayDefault(bool value) {
  todayDefault_ = value;
  if (value) SetDate(Now());
}

void TspSkinMonthCalendar::SetFirstDayOfWeek(TspDaysOfWeek value) {
  firstDayOfWeek_ = value;
  UpdateCalendar();
}

void TspSkinMonthCalendar::SetBoldDays(bool value) {
  boldDays_ = value;
  UpdateCalendar();
}

void TspSkinMonthCalendar::SetDay(int year, int month, int day) {
  SetDate(EncodeDate(year, month, std::min(day, DaysInAMonth(year, month))));
}

void TspSkinMonthCalendar::OffsetMonth(int delta) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date_, year, month, day);
  month += delta;
  if (month > 12) month = 1;
  else if (month < 1) month = 12;
  SetDay(year, month, day);
}

void TspSkinMonthCalendar::OffsetYear(int delta) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date_, year, month, day);
  year += delta;
  if (year < kFirstYear || year > kLastYear) return;
  SetDay(year, month, day);
}

void TspSkinMonthCalendar::PriorMButtonClick(TObject*) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date_, year, month, day);
  if (month == 1 && year <= kFirstYear) return;
  if (month == 1) OffsetYear(-1);
  OffsetMonth(-1);
  Click();
}

void TspSkinMonthCalendar::NextMButtonClick(TObject*) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date_, year, month, day);
  if (month == 12 && year >= kLastYear) return;
  if (month == 12) OffsetYear(1);
  OffsetMonth(1);
  Click();
}

void TspSkinMonthCalendar::PriorYButtonClick(TObject*) {
  OffsetYear(-1);
  Click();
}

void TspSkinMonthCalendar::NextYButtonClick(TObject*) {
  OffsetYear(1);
  Click();
}

int TspSkinMonthCalendar::GetMonthOffset() const {
  int year = 0, month = 0, day = 0;
  DecodeDate(date_, year, month, day);
  const int weekday = DayOfWeek(EncodeDate(year, month, 1));
  const int a = (weekday - static_cast<int>(firstDayOfWeek_) + 7) % 7;
  return a != 0 ? 2 - a : -5;
}

int TspSkinMonthCalendar::DaysThisMonth() const {
  int year = 0, month = 0, day = 0;
  DecodeDate(date_, year, month, day);
  return DaysInAMonth(year, month);
}

// ---- Layout and skin ----------------------------------------------------------

void TspSkinMonthCalendar::ArangeControls() {
  TRect r = ClientRect();
  AdjustClientRect(r);
  const int top = r.Top + 1;
  buttons_[2]->SetBounds(r.Left + 1, top, kButtonSize, kButtonSize);
  buttons_[0]->SetBounds(r.Left + 1 + 24, top, kButtonSize, kButtonSize);
  buttons_[3]->SetBounds(r.Right - 24, top, kButtonSize, kButtonSize);
  buttons_[1]->SetBounds(r.Right - 48, top, kButtonSize, kButtonSize);
}

void TspSkinMonthCalendar::SetSkinData(TspSkinData* value) {
  TspSkinPanel::SetSkinData(value);
  for (TspSkinSpeedButton* button : buttons_) button->SetSkinData(value);
}

void TspSkinMonthCalendar::ChangeSkinData() {
  if (skinData_ != nullptr && !skinData_->Empty) {
    const int index = skinData_->GetControlIndex("stdlabel");
    if (index != -1) {
      const auto* label =
          dynamic_cast<const TspDataSkinStdLabelControl*>(skinData_->CtrlList[static_cast<size_t>(index)].get());
      dayColor_ = label != nullptr ? label->FontColor : DefaultFont()->Color();
      titleColor_ = label != nullptr ? label->ActiveFontColor : DefaultFont()->Color();
    }
  }
  TspSkinPanel::ChangeSkinData();
  ArangeControls();
}

void TspSkinMonthCalendar::SetDefaultCaptionHeight(int value) {
  TspSkinPanel::SetDefaultCaptionHeight(value);
  ArangeControls();
  UpdateCalendar();
}

void TspSkinMonthCalendar::SetCaptionMode(bool value) {
  TspSkinPanel::SetCaptionMode(value);
  ArangeControls();
  UpdateCalendar();
}

void TspSkinMonthCalendar::Loaded() {
  TspSkinPanel::Loaded();
  if (todayDefault_) SetDate(Now());
}

void TspSkinMonthCalendar::Dispatch(TMessage& message) {
  TspSkinPanel::Dispatch(message);
  if (message.Msg == WM_SIZE) ArangeControls();
}

// ---- Drawing ------------------------------------------------------------------

void TspSkinMonthCalendar::CreateControlDefaultImage(TBitmap* bitmap) {
  TspSkinPanel::CreateControlDefaultImage(bitmap);
  DrawCalendar(bitmap->Canvas());
}

void TspSkinMonthCalendar::CreateControlSkinImage(TBitmap* bitmap) {
  TspSkinPanel::CreateControlSkinImage(bitmap);
  DrawCalendar(bitmap->Canvas());
}

TRect TspSkinMonthCalendar::CellRect(int row, int column) const {
  const int bottom = grid_.lineY + 3 + row * grid_.rowHeight;
  const int left = grid_.client.Left + 1 + column * grid_.cellWidth;
  return TRect{left, bottom - grid_.rowHeight, left + grid_.cellWidth, bottom};
}

void TspSkinMonthCalendar::DrawCalendar(TCanvas* canvas) {
  TRect r = ClientRect();
  AdjustClientRect(r);
  canvas->Font()->Assign(DefaultFont());
  SetCaptionCharset(canvas, skinData_, DefaultFont());
  canvas->Brush()->SetStyle(bsClear);
  const TColor textColor = Skinned() ? titleColor_ : DefaultFont()->Color();
  // Header and weekday names in bold.
  TFontStyles bold;
  bold.Include(fsBold);
  canvas->Font()->SetStyle(bold);
  canvas->Font()->SetColor(textColor);
  const AnsiString header = FormatDateTime("MMMM, YYYY", date_);
  canvas->TextOut(Width() / 2 - canvas->TextWidth(header) / 2 - 2, r.Top + 3, header);
  grid_.client = r;
  grid_.cellWidth = (r.Width() - 2) / 7;
  const int namesY = r.Top + 33;
  for (int i = 0; i < 7; ++i) {
    AnsiString name = FormatSettings().ShortDayNames[(static_cast<int>(firstDayOfWeek_) + i) % 7];
    if (name.Length() > 4) name = AnsiString(name.view().substr(0, 4));
    const int x = r.Left + 1 + i * grid_.cellWidth + grid_.cellWidth / 2 - canvas->TextWidth(name) / 2;
    canvas->TextOut(x, namesY, name);
  }
  grid_.lineY = namesY + canvas->TextHeight("Wq") + 1;
  canvas->Pen()->SetColor(textColor);
  canvas->MoveTo(r.Left + 1, grid_.lineY);
  canvas->LineTo(r.Right - 1, grid_.lineY);
  // The day grid.
  canvas->Font()->SetStyle(boldDays_ ? bold : TFontStyles());
  grid_.rowHeight = (r.Bottom - grid_.lineY - 4) / 6;
  int year = 0, month = 0, selected = 0;
  DecodeDate(date_, year, month, selected);
  const int offset = GetMonthOffset();
  const int days = DaysThisMonth();
  for (int j = 0; j <= 6; ++j) {
    for (int i = 0; i <= 6; ++i) {
      const int n = offset + i + 7 * j - 7;
      if (n < 1 || n > days) continue;
      const TRect cell = CellRect(j, i);
      canvas->Font()->SetColor(Skinned() ? dayColor_ : DefaultFont()->Color());
      if (n == selected) DrawFrame(cell, canvas);
      const AnsiString text = IntToStr(n);
      canvas->TextOut(cell.Left + cell.Width() / 2 - canvas->TextWidth(text) / 2,
                      cell.Bottom - grid_.rowHeight / 2 - canvas->TextHeight(text) / 2, text);
    }
  }
}

void TspSkinMonthCalendar::DrawFrame(const TRect& cell, TCanvas* canvas) {
  // A skinned calendar shows the selected day on the skin's pressed button face.
  if (const TspDataSkinButtonControl* look = Skinned() ? FindSkinButtonLook(skinData_, kSelectedDayLook) : nullptr) {
    // The pressed face, or the normal one when the look has none.
    const TspButtonState state = look->DownSkinRect.IsEmpty() ? TspButtonState{} : TspButtonState{true, true};
    DrawSkinButton(skinData_, kSelectedDayLook, canvas, cell, state, kNoArrow);
    canvas->Font()->SetColor(look->DownFontColor);
    return;
  }
  canvas->Brush()->SetColor(Skinned() ? titleColor_ : DefaultFont()->Color());
  canvas->FrameRect(cell);
  canvas->Brush()->SetStyle(bsClear);
}

int TspSkinMonthCalendar::DayNumFromPoint(int x, int y) const {
  if (!Inside(grid_.client, x, y) || grid_.rowHeight <= 0) return 0;
  const int offset = GetMonthOffset();
  for (int j = 0; j <= 6; ++j) {
    for (int i = 0; i <= 6; ++i) {
      if (!Inside(CellRect(j, i), x, y)) continue;
      const int n = offset + i + 7 * j - 7;
      return n >= 1 && n <= DaysThisMonth() ? n : 0;
    }
  }
  return 0;
}

// ---- Mouse --------------------------------------------------------------------

void TspSkinMonthCalendar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TspSkinPanel::MouseUp(button, shift, x, y);
  if (button != mbLeft) return;
  const int n = DayNumFromPoint(x, y);
  if (n == 0) return;
  int year = 0, month = 0, day = 0;
  DecodeDate(date_, year, month, day);
  SetDate(EncodeDate(year, month, n));
  OnNumberClick(this);
}
