#pragma once
// The month calendar: a skinned panel showing one month, with the month name and year on
// top, buttons stepping a month or a year back and forward, a row of weekday names from
// a chosen first day and a grid of day numbers in which the selected day is framed; a
// left click on a day number selects it.
#include <array>

#include "classlib/runtime/DateUtils.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_SpeedButton.h"

enum TspDaysOfWeek { Sun, Mon, Tue, Wed, Thu, Fri, Sat };

class TspSkinMonthCalendar : public TspSkinPanel {
  CLASSLIB_CLASS(TspSkinMonthCalendar, TspSkinPanel)
 public:
  explicit TspSkinMonthCalendar(TComponent* owner);

  TDateTime Date() const { return date_; }
  // Kept within the years 1 to 9999; repaints.
  void SetDate(TDateTime value);
  bool TodayDefault() const { return todayDefault_; }
  // On: Date becomes now.
  void SetTodayDefault(bool value);
  TspDaysOfWeek FirstDayOfWeek() const { return firstDayOfWeek_; }
  void SetFirstDayOfWeek(TspDaysOfWeek value);
  bool BoldDays() const { return boldDays_; }
  void SetBoldDays(bool value);
  void UpdateCalendar() { Invalidate(); }

  // Step the month (wrapping within the year) or the year (1761 to 9999); the day is
  // lowered to the new month's length and the time of day dropped.
  void OffsetMonth(int delta);
  void OffsetYear(int delta);
  // The step buttons' clicks; the month buttons stop at January 1761 and December 9999.
  void PriorMButtonClick(TObject* sender);
  void NextMButtonClick(TObject* sender);
  void PriorYButtonClick(TObject* sender);
  void NextYButtonClick(TObject* sender);

  // The day number of grid row 0, column 0 (day 1 stands in row 1 in its weekday's column).
  int GetMonthOffset() const;
  int DaysThisMonth() const;
  // The day whose cell of the last drawing holds the point, 0 when none.
  int DayNumFromPoint(int x, int y) const;
  // Places the step buttons at the top corners of the client area.
  void ArangeControls();
  TspSkinSpeedButton* StepButton(int index) const { return buttons_[static_cast<size_t>(index)]; }

  void SetSkinData(TspSkinData* value) override;
  void ChangeSkinData() override;
  void SetDefaultCaptionHeight(int value) override;
  void SetCaptionMode(bool value) override;
  void Loaded() override;
  void Dispatch(TMessage& message) override;

  TNotifyEvent OnNumberClick;

 protected:
  void CreateControlDefaultImage(TBitmap* bitmap) override;
  void CreateControlSkinImage(TBitmap* bitmap) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  // Where the last drawing put the day grid.
  struct TGrid {
    TRect client;
    int lineY = 0;
    int cellWidth = 0;
    int rowHeight = 0;
  };
  void DrawCalendar(TCanvas* canvas);
  void DrawFrame(const TRect& cell, TCanvas* canvas);
  TRect CellRect(int row, int column) const;
  bool Skinned() const { return lookIndex_ != -1; }
  void SetDay(int year, int month, int day);

  bool todayDefault_ = false;
  TGrid grid_;
  std::array<TspSkinSpeedButton*, 4> buttons_{};  // prior month, next month, prior year, next year
  TDateTime date_ = 0;
  TspDaysOfWeek firstDayOfWeek_ = Sun;
  TColor dayColor_ = clBlack;
  TColor titleColor_ = clBlack;
  bool boldDays_ = false;
};
