#include "engine/Profilefields.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "classlib/runtime/SysUtils.h"

namespace {

// The one rule for every number of a profile: blanks around it are ignored, then an
// optional sign and either "0x" (or "0X") with hexadecimal digits, or decimal digits; a real
// may also have a fraction after "." or "," (whatever the locale says) and an exponent.
// Anything else is no number.
std::optional<double> ProfileNumberFromText(const AnsiString& text, bool real) {
  AnsiString t = Trim(text);
  for (int i = 1; real && i <= t.Length(); ++i) {
    if (t[i] == ',') t[i] = '.';
  }
  const char* p = t.c_str();
  const char* const end = p + t.Length();
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '+' || *p == '-')) ++p;
  if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    std::uint64_t digits = 0;
    const auto [stop, error] = std::from_chars(p + 2, end, digits, 16);
    if (error != std::errc() || stop != end) return std::nullopt;
    return negative ? -static_cast<double>(digits) : static_cast<double>(digits);
  }
  // A second sign, blanks or a word ("inf") are no number.
  if (p == end || !(std::isdigit(static_cast<unsigned char>(*p)) || (real && *p == '.'))) return std::nullopt;
  double value = 0.0;
  if (real) {
    const auto [stop, error] = std::from_chars(p, end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  } else {
    std::int64_t whole = 0;
    const auto [stop, error] = std::from_chars(p, end, whole, 10);
    if (error != std::errc() || stop != end) return std::nullopt;
    value = static_cast<double>(whole);
  }
  return negative ? -value : value;
}

// A 32-bit integer by the rule above; nothing past the type's ends.
std::optional<int32_t> ProfileIntegerFromText(const AnsiString& text) {
  const std::optional<double> value = ProfileNumberFromText(text, false);
  if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(*value);
}

// Reals are written with "." whatever the locale says.
AnsiString ProfileRealToText(double value) {
  AnsiString text = FloatToStr(value);
  const char separator = FormatSettings().DecimalSeparator;
  for (int i = 1; i <= text.Length(); ++i) {
    if (text[i] == separator) text[i] = '.';
  }
  return text;
}

AnsiString ValueText(int32_t value) { return IntToStr(value); }
AnsiString ValueText(uint8_t value) { return IntToStr(value); }
AnsiString ValueText(bool value) { return value ? "1" : "0"; }
AnsiString ValueText(double value) { return ProfileRealToText(value); }
AnsiString ValueText(const AnsiString& value) { return value; }

int32_t ValueFromText(const AnsiString& text, int32_t fallback) { return ProfileIntegerFromText(text).value_or(fallback); }
uint8_t ValueFromText(const AnsiString& text, uint8_t fallback) {
  return static_cast<uint8_t>(ProfileIntegerFromText(text).value_or(fallback) & 0xFF);
}
bool ValueFromText(const AnsiString& text, bool fallback) {
  return ProfileIntegerFromText(text).value_or(fallback ? 1 : 0) != 0;
}
double ValueFromText(const AnsiString& text, double fallback) {
  return ProfileNumberFromText(text, true).value_or(fallback);
}
AnsiString ValueFromText(const AnsiString& text, const AnsiString&) { return text; }

}  // namespace

template <class T>
TProfileFields& TProfileFields::Bind(const char* key, T& field, T fallback, TFieldUse use) {
  entries_.push_back({key, TFieldBinding<T>{&field, std::move(fallback)}, use});
  return *this;
}

TProfileFields& TProfileFields::Integer(const char* key, int32_t& field, int32_t fallback, const TValueRange& range,
                                        TFieldUse use) {
  Bind(key, field, fallback, use);
  entries_.back().range = range;
  return *this;
}

TProfileFields& TProfileFields::Index(const char* key, uint8_t& field, uint8_t fallback, int32_t choices,
                                      TFieldUse use) {
  Bind(key, field, fallback, use);
  entries_.back().choices = choices;
  entries_.back().required = true;
  return *this;
}

TProfileFields& TProfileFields::Flag(const char* key, bool& field, bool fallback, TFieldUse use) {
  return Bind(key, field, fallback, use);
}

TProfileFields& TProfileFields::Real(const char* key, double& field, double fallback, const TValueRange& range,
                                     TFieldUse use) {
  Bind(key, field, fallback, use);
  entries_.back().range = range;
  return *this;
}

TProfileFields& TProfileFields::Text(const char* key, AnsiString& field, const char* fallback, TFieldUse use) {
  return Bind(key, field, AnsiString(fallback), use);
}

TProfileFields& TProfileFields::DefaultingTo(const char* key) {
  entries_.back().defaultKey = key;
  return *this;
}

const TProfileField* TProfileFields::Find(const char* key) const {
  for (const TProfileField& entry : entries_)
    if (SameText(entry.key, key)) return &entry;
  return nullptr;
}

void TProfileFields::SetDefaults() const {
  for (const TProfileField& entry : entries_) {
    std::visit([](const auto& binding) { *binding.field = binding.fallback; }, entry.binding);
  }
}

bool TProfileFields::SameValues(const TProfileFields& other) const {
  if (other.entries_.size() != entries_.size()) return false;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if ((entries_[i].use & fuCompared) == 0) continue;
    const bool same = std::visit(
        [&](const auto& mine) {
          using Binding = std::decay_t<decltype(mine)>;
          const auto* theirs = std::get_if<Binding>(&other.entries_[i].binding);
          return theirs != nullptr && *theirs->field == *mine.field;
        },
        entries_[i].binding);
    if (!same) return false;
  }
  return true;
}

void TProfileFields::CopyTo(const TProfileFields& target) const {
  for (size_t i = 0; i < entries_.size() && i < target.entries_.size(); ++i) {
    if ((entries_[i].use & fuCopied) == 0) continue;
    std::visit(
        [&](const auto& mine) {
          using Binding = std::decay_t<decltype(mine)>;
          if (const auto* theirs = std::get_if<Binding>(&target.entries_[i].binding)) *theirs->field = *mine.field;
        },
        entries_[i].binding);
  }
}

AnsiString FieldText(const TProfileField& entry) {
  return std::visit([](const auto& binding) { return ValueText(*binding.field); }, entry.binding);
}

AnsiString FieldDefaultText(const TProfileField& entry) {
  return std::visit([](const auto& binding) { return ValueText(binding.fallback); }, entry.binding);
}

void SetFieldFromText(const TProfileField& entry, const AnsiString& text) {
  std::visit([&](const auto& binding) { *binding.field = ValueFromText(text, binding.fallback); }, entry.binding);
}

bool FieldTakesText(const TProfileField& entry, const AnsiString& text) {
  if (Trim(text).IsEmpty() || std::holds_alternative<TFieldBinding<AnsiString>>(entry.binding)) return true;
  if (std::holds_alternative<TFieldBinding<double>>(entry.binding))
    return ProfileNumberFromText(text, true).has_value();
  const std::optional<int32_t> value = ProfileIntegerFromText(text);
  if (!value) return false;
  if (!std::holds_alternative<TFieldBinding<uint8_t>>(entry.binding)) return true;
  return *value >= 0 && *value < (entry.choices > 0 ? entry.choices : 256);
}

bool FieldInRange(const TProfileField& entry) {
  const TValueRange& range = entry.range;
  const auto inside = [&](double value) {
    return (range.aboveLowest ? value > range.lowest : value >= range.lowest) && value <= range.highest;
  };
  if (const auto* integer = std::get_if<TFieldBinding<int32_t>>(&entry.binding)) return inside(*integer->field);
  if (const auto* real = std::get_if<TFieldBinding<double>>(&entry.binding)) return inside(*real->field);
  return true;
}

AnsiString FieldRangeText(const TProfileField& entry) {
  const TValueRange& range = entry.range;
  return (range.aboveLowest ? "above " : "") + ProfileRealToText(range.lowest) + " to " +
         ProfileRealToText(range.highest);
}
