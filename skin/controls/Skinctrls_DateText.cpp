#include "skin/controls/Skinctrls_DateText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "classlib/runtime/SysUtils.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }

bool HasBlank(const AnsiString& text) { return text.view().find(' ') != std::string_view::npos; }

// The value of a part of digits only (at most nine); none otherwise.
std::optional<int> NumberOf(const AnsiString& part) {
  const std::string_view s = part.view();
  if (!AllDigits(s) || s.size() > 9) return std::nullopt;
  return std::stoi(std::string(s));
}

// One pass deleting each blank it meets and stepping past the character that moves up:
// of k adjacent blanks k div 2 remain, so a half-typed part loses its blank.
AnsiString ReduceBlanks(const AnsiString& text) {
  std::string s(text.view());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ' ') s.erase(i, 1);
  }
  return AnsiString(s);
}

// The mask character a separator needs: letters, digits and mask controls are escaped.
AnsiString MaskLiteral(char c) {
  const bool special = std::isalnum(static_cast<unsigned char>(c)) || std::string_view("<>!\\#;_").find(c) != std::string_view::npos;
  return special ? AnsiString("\\") + AnsiString(c) : AnsiString(c);
}

}  // namespace

TspDateTextRules::TspDateTextRules()
    : separator_(FormatSettings().DateSeparator), shortDateFormat_(FormatSettings().ShortDateFormat) {
  full_ = FormatDateTime(shortDateFormat_, EncodeDate(9999, 12, 31));
  fullParts_ = Split(full_);
  // A position not found is the first.
  for (int i = 0; i < 3; ++i) {
    const AnsiString& part = fullParts_[static_cast<size_t>(i)];
    if (!AllDigits(part.view())) {
      monthPos_ = i;
      textMonth_ = true;
    } else if (part == "12") {
      monthPos_ = i;
    } else if (part == "31") {
      dayPos_ = i;
    } else if (part == "99" || part == "9999") {
      yearPos_ = i;
    }
  }
}

TspDateTextRules::TParts TspDateTextRules::Split(const AnsiString& text) const {
  TParts parts;
  const std::string_view s = text.view();
  size_t start = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const size_t end = i + 1 < parts.size() ? s.find(separator_, start) : std::string_view::npos;
    if (start > s.size()) break;
    parts[i] = AnsiString(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

AnsiString TspDateTextRules::DateMask() const {
  AnsiString mask = "!";
  for (int i = 0; i < 3; ++i) {
    const char place = i == dayPos_ ? '9' : i == yearPos_ ? '0' : textMonth_ ? 'L' : '9';
    if (i > 0) mask += MaskLiteral(separator_);
    mask += AnsiString(std::string(fullParts_[static_cast<size_t>(i)].view().size(), place));
  }
  return mask + ";1; ";
}

bool TspDateTextRules::OnlyNumbers(const AnsiString& text, bool blanks) const {
  const std::string_view s = text.view();
  return std::all_of(s.begin(), s.end(),
                     [&](char c) { return IsDigit(c) || c == separator_ || (blanks && c == ' '); });
}

bool TspDateTextRules::YearValid(const AnsiString& part) const {
  const std::optional<int> year = NumberOf(part);
  const std::optional<int> most = NumberOf(fullParts_[static_cast<size_t>(yearPos_)]);
  return year && most && *year <= *most;
}

bool TspDateTextRules::MonthValid(const AnsiString& part) const {
  if (textMonth_) return true;
  const std::string_view s = part.view();
  if (s.size() == 1) return s[0] == '0' || s[0] == '1';
  const std::optional<int> month = NumberOf(part);
  return month && *month >= 1 && *month <= 12;
}

bool TspDateTextRules::DayValid(const AnsiString& part) const {
  const std::string_view s = part.view();
  if (s.size() == 1) return s[0] >= '0' && s[0] <= '3';
  const std::optional<int> day = NumberOf(part);
  return day && *day >= 1 && *day <= 31;
}

bool TspDateTextRules::IsValidText2(const AnsiString& text) const {
  if (OnlyNumbers(full_, true) != OnlyNumbers(text, true)) return false;
  const TParts parts = Split(ReduceBlanks(text));
  const AnsiString& year = parts[static_cast<size_t>(yearPos_)];
  const AnsiString& month = parts[static_cast<size_t>(monthPos_)];
  const AnsiString& day = parts[static_cast<size_t>(dayPos_)];
  if (!HasBlank(text)) return YearValid(year) && MonthValid(month) && DayValid(day);
  return (YearValid(year) || HasBlank(year)) && (MonthValid(month) || HasBlank(month)) &&
         (DayValid(day) || HasBlank(day));
}

bool TspDateTextRules::IsValidText(const AnsiString& text) const {
  if (HasBlank(text) || OnlyNumbers(full_, false) != OnlyNumbers(text, false)) return false;
  const TParts parts = Split(text);
  if (std::any_of(parts.begin(), parts.end(), [](const AnsiString& p) { return p.IsEmpty(); })) return false;
  const std::optional<int> year = NumberOf(parts[static_cast<size_t>(yearPos_)]);
  const std::optional<int> day = NumberOf(parts[static_cast<size_t>(dayPos_)]);
  if (!year || !day) return false;
  if (*year == 0 && fullParts_[static_cast<size_t>(yearPos_)].view().size() != 2) return false;
  const std::optional<int> mostYear = NumberOf(fullParts_[static_cast<size_t>(yearPos_)]);
  if (*day < 1 || *day > 31 || *year > *mostYear) return false;
  const AnsiString& month = parts[static_cast<size_t>(monthPos_)];
  if (textMonth_)
    return month.view().size() == fullParts_[static_cast<size_t>(monthPos_)].view().size() && IsMonth(month);
  const std::optional<int> monthNumber = NumberOf(month);
  return monthNumber && *monthNumber >= 1 && *monthNumber <= 12;
}

bool TspDateTextRules::ToDate(const AnsiString& text, TDateTime& date) const {
  if (OnlyNumbers(text, false)) {
    TFormatSettings settings = FormatSettings();
    settings.DateSeparator = separator_;
    settings.ShortDateFormat = shortDateFormat_;
    return TryStrToDate(text, date, settings);
  }
  const TParts parts = Split(text);
  const std::optional<int> day = NumberOf(parts[static_cast<size_t>(dayPos_)]);
  std::optional<int> year = NumberOf(parts[static_cast<size_t>(yearPos_)]);
  if (!day || !year) return false;
  // Two-digit years fall in the century window, as in the numeric form.
  if (parts[static_cast<size_t>(yearPos_)].view().size() <= 2) year = ExpandYear(*year);
  return TryEncodeDate(*year, DecodeMonth(parts[static_cast<size_t>(monthPos_)]), *day, date);
}

AnsiString TspDateTextRules::WithKey(const AnsiString& text, int caret, char key) {
  std::string s(text.view());
  const auto at = static_cast<size_t>(std::max(caret, 0));
  if (at < s.size()) s[at] = key;
  else s += key;
  return AnsiString(s);
}

AnsiString TspDateTextRules::ExtractMonth(TDateTime date) const {
  const TParts parts = Split(FormatDateTime(shortDateFormat_, date));
  for (const AnsiString& part : parts) {
    if (!part.IsEmpty() && !AllDigits(part.view())) return part;
  }
  return {};
}

int TspDateTextRules::MonthNamed(const AnsiString& text) const {
  for (int month = 1; month <= 12; ++month) {
    if (SameText(text, ExtractMonth(EncodeDate(9999, month, 1)))) return month;
  }
  return 0;
}

int TspDateTextRules::DecodeMonth(const AnsiString& text) const { return std::max(MonthNamed(text), 1); }

bool TspDateTextRules::IsMonth(const AnsiString& text) const { return MonthNamed(text) != 0; }
