#pragma once
// The rules of a date typed into the date edit, taken from the locale's short date format
// (FormatSettings()) as it renders 31 December 9999: where day, month and year stand,
// whether the month is a name, the edit mask, whether a text may still become a date
// (the typing guide) and whether it is one, and the text's date.
#include <array>

#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/DateUtils.h"

class TspDateTextRules {
 public:
  // Reads the process's FormatSettings() as they are now.
  TspDateTextRules();

  // "!" + the three parts (day '9', month '9' or 'L' for a name, year '0') between the
  // date separators + ";1; ".
  AnsiString DateMask() const;
  // The text may still become a date: blanks stand for what is not typed yet.
  bool IsValidText2(const AnsiString& text) const;
  // The text is a complete date by the format's parts (31 February passes: see ToDate).
  bool IsValidText(const AnsiString& text) const;
  // The date of a complete text; false when it is no real date.
  bool ToDate(const AnsiString& text, TDateTime& date) const;
  // `text` with the character at `caret` replaced by `key` (appended at the end).
  static AnsiString WithKey(const AnsiString& text, int caret, char key);

  // The month name the short date format gives `date` (empty when it shows numbers).
  AnsiString ExtractMonth(TDateTime date) const;
  bool IsMonth(const AnsiString& text) const;
  // The month (1-12) `text` names, 1 when none.
  int DecodeMonth(const AnsiString& text) const;
  bool TextMonth() const { return textMonth_; }

 private:
  using TParts = std::array<AnsiString, 3>;
  TParts Split(const AnsiString& text) const;
  // Whether `text` holds only digits and the separator (with `blanks`: and blanks).
  bool OnlyNumbers(const AnsiString& text, bool blanks) const;
  bool YearValid(const AnsiString& part) const;
  bool MonthValid(const AnsiString& part) const;
  bool DayValid(const AnsiString& part) const;
  // The month (1-12) whose name `text` is, 0 when none.
  int MonthNamed(const AnsiString& text) const;

  char separator_;
  AnsiString shortDateFormat_;
  AnsiString full_;  // 31 December 9999 in the short date format
  TParts fullParts_;
  int dayPos_ = 0, monthPos_ = 0, yearPos_ = 0;
  bool textMonth_ = false;
};
