#include "skin/controls/Skinctrls_TimeEdit.h"

#include <algorithm>
#include <array>
#include <optional>

#include "classlib/runtime/SysUtils.h"

namespace {

// Where the parts stand in the text: hours, minutes, seconds, milliseconds.
struct TPartPlace {
  int start;
  int length;
};
constexpr TPartPlace kHours{0, 2};
constexpr TPartPlace kMinutes{3, 2};
constexpr TPartPlace kSeconds{6, 2};
constexpr TPartPlace kMilliseconds{9, 3};

AnsiString PartOf(const AnsiString& text, TPartPlace place) {
  const std::string_view s = text.view();
  if (static_cast<size_t>(place.start) >= s.size()) return {};
  return AnsiString(s.substr(static_cast<size_t>(place.start), static_cast<size_t>(place.length)));
}

// The part read as a number after its blanks became zeros; none when it is no number.
std::optional<int> ReadPart(const AnsiString& text, TPartPlace place) {
  AnsiString part = PartOf(text, place);
  TspSkinTimeEdit::CheckSpace(part);
  int value = 0;
  if (!TryStrToInt(part, value)) return std::nullopt;
  return value;
}

// The parts of `text` (hidden ones 0), each with its blanks made zeros; none when a shown
// one is no number or negative.
std::optional<std::array<int, 4>> ReadParts(const AnsiString& text, bool seconds, bool milliseconds) {
  const std::optional<int> parts[4] = {ReadPart(text, kHours), ReadPart(text, kMinutes),
                                       seconds ? ReadPart(text, kSeconds) : std::optional<int>(0),
                                       milliseconds ? ReadPart(text, kMilliseconds) : std::optional<int>(0)};
  std::array<int, 4> values{};
  for (size_t i = 0; i < values.size(); ++i) {
    if (!parts[i] || *parts[i] < 0) return std::nullopt;
    values[i] = *parts[i];
  }
  return values;
}

AnsiString TimeText(int hour, int minute, int second, int millisecond, bool seconds, bool milliseconds) {
  const AnsiString sep(FormatSettings().TimeSeparator);
  AnsiString text = Format("%2.2d", hour) + sep + Format("%2.2d", minute);
  if (seconds || milliseconds) text += sep + Format("%2.2d", second);
  if (milliseconds) text += "." + Format("%3.3d", millisecond);
  return text;
}

WORD AsPart(int value) { return static_cast<WORD>(std::min(value, 0xFFFF)); }

// The mask for the shown parts, with the locale's time separator.
AnsiString TimeMask(bool seconds, bool milliseconds) {
  const AnsiString sep(FormatSettings().TimeSeparator);
  AnsiString mask = "!90" + sep + "00";
  if (seconds || milliseconds) mask += sep + "00";
  if (milliseconds) mask += ".000";
  return mask + ";1; ";
}

}  // namespace

TspSkinTimeEdit::TspSkinTimeEdit(TComponent* owner) : TspSkinMaskEdit(owner) {
  ApplyFormat(true, false);
  OnKeyPress = TKeyPressEvent(this, &TspSkinTimeEdit::HandleOnKeyPress);
}

AnsiString TspSkinTimeEdit::FormatTime(int hour, int minute, int second, int millisecond) const {
  return TimeText(hour, minute, second, millisecond, showSeconds_, showMilliseconds_);
}

void TspSkinTimeEdit::ApplyFormat(bool seconds, bool milliseconds) {
  showSeconds_ = seconds;
  showMilliseconds_ = milliseconds;
  SetEditMask(TimeMask(seconds, milliseconds));
  SetText(FormatTime(0, 0, 0, 0));
}

void TspSkinTimeEdit::SetShowSeconds(bool value) {
  if (value == showSeconds_) return;
  ApplyFormat(value, value && showMilliseconds_);
}

void TspSkinTimeEdit::SetShowMilliseconds(bool value) {
  if (value == showMilliseconds_) return;
  ApplyFormat(showSeconds_, value);
}

void TspSkinTimeEdit::CheckSpace(AnsiString& text) {
  std::string s(text.view());
  std::replace(s.begin(), s.end(), ' ', '0');
  text = AnsiString(s);
}

AnsiString TspSkinTimeEdit::ValidateParameter(const AnsiString& text, int length) {
  const std::string_view s = text.view();
  if (static_cast<int>(s.size()) != length) return AnsiString(std::string(static_cast<size_t>(length), '0'));
  if (!std::all_of(s.begin(), s.end(), [](char c) { return IsValidChar(c); })) return "00";
  return text;
}

bool TspSkinTimeEdit::IsValidTime(WORD hour, WORD minute, WORD second, WORD millisecond) {
  if (hour == 24 && minute == 0 && second == 0 && millisecond == 0) return true;
  return hour < 24 && minute < 60 && second < 60 && millisecond < 1000;
}

void TspSkinTimeEdit::SetValidTime(WORD& hour, WORD& minute, WORD& second, WORD& millisecond) {
  hour = std::min<WORD>(hour, 23);
  minute = std::min<WORD>(minute, 59);
  second = std::min<WORD>(second, 59);
  millisecond = std::min<WORD>(millisecond, 999);
}

void TspSkinTimeEdit::HandleOnKeyPress(TObject*, char& key) {
  if (key == '\r' || key == '\b') return;
  if (SelLength() > 1) SetSelLength(1);
  std::string candidate(Text().view());
  const auto at = static_cast<size_t>(SelStart());
  if (IsValidChar(key) && at < candidate.size()) candidate[at] = key;
  const auto parts = ReadParts(AnsiString(candidate), showSeconds_, showMilliseconds_);
  if (!parts || !IsValidTime(AsPart((*parts)[0]), AsPart((*parts)[1]), AsPart((*parts)[2]), AsPart((*parts)[3])))
    key = 0;
}

void TspSkinTimeEdit::SetTime(const AnsiString& text) {
  const auto parts = ReadParts(text, showSeconds_, showMilliseconds_);
  if (parts) SetText(FormatTime((*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]));
  else SetText(FormatTime(0, 0, 0, 0));
}

void TspSkinTimeEdit::EncodeTime(WORD hour, WORD minute, WORD second, WORD millisecond) {
  if (IsValidTime(hour, minute, second, millisecond)) SetText(FormatTime(hour, minute, second, millisecond));
}

void TspSkinTimeEdit::DecodeTime(WORD& hour, WORD& minute, WORD& second, WORD& millisecond) const {
  const AnsiString text = Text();
  auto part = [&text](TPartPlace place) {
    AnsiString p = PartOf(text, place);
    CheckSpace(p);
    return static_cast<WORD>(StrToInt(ValidateParameter(p, place.length)));
  };
  hour = part(kHours);
  minute = part(kMinutes);
  second = showSeconds_ ? part(kSeconds) : 0;
  millisecond = showMilliseconds_ ? part(kMilliseconds) : 0;
  SetValidTime(hour, minute, second, millisecond);
}

int TspSkinTimeEdit::Milliseconds() const {
  const auto parts = ReadParts(Text(), true, true);
  if (!parts) return 0;
  const auto [h, m, s, ms] = *parts;
  return (s + h * 3600 + m * 60) * 1000 + ms;
}

void TspSkinTimeEdit::SetMilliseconds(int value) {
  // Always the full text: a mask without milliseconds keeps what fits its places.
  SetText(TimeText(value / 3600000, value / 60000 % 60, value / 1000 % 60, value % 1000, true, true));
}
