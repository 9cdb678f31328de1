#include "classlib/runtime/Masks.h"

#include <string_view>

#include "classlib/runtime/AnsiCodePage.h"

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/Format.h"

namespace {
unsigned char Fold(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'a' && b <= 'z') ? static_cast<unsigned char>(b - 'a' + 'A') : b;
}
}  // namespace

TMask::TMask(const AnsiString& mask) {
  const int n = mask.Length();
  auto invalid = [&](int at) { throw EMaskException(Format("'%s' is an invalid mask at (%d)", {mask, at})); };
  for (int i = 1; i <= n; ++i) {
    const char c = mask[i];
    Element e;
    if (const int length = mask.CharLength(i); length > 1) {
      e.literal = mask.SubString(i, length).str();
      i += length - 1;
      elements_.push_back(std::move(e));
      continue;
    }
    if (c == '*') {
      if (!elements_.empty() && elements_.back().kind == Element::AnyRun) continue;
      e.kind = Element::AnyRun;
    } else if (c == '?') {
      e.kind = Element::AnyChar;
    } else if (c == '[') {
      e.kind = Element::Set;
      const int start = i;
      ++i;
      if (i <= n && mask[i] == '!') {
        e.negated = true;
        ++i;
      }
      while (i <= n && mask[i] != ']') {
        if (const int length = mask.CharLength(i); length > 1) {
          e.characters.push_back(mask.SubString(i, length).str());
          i += length;
          continue;
        }
        const unsigned char low = Fold(mask[i]);
        unsigned char high = low;
        if (i + 2 <= n && mask[i + 1] == '-' && mask[i + 2] != ']') {
          high = Fold(mask[i + 2]);
          if (high < low) invalid(i + 1);
          i += 2;
        }
        e.ranges.emplace_back(low, high);
        ++i;
      }
      if (i > n || (e.ranges.empty() && e.characters.empty())) invalid(i > n ? start - 1 : i - 1);
    } else {
      e.literal = std::string(1, static_cast<char>(Fold(c)));
    }
    elements_.push_back(std::move(e));
  }
}

bool TMask::InSet(const Element& e, std::string_view character) {
  bool inside = false;
  if (character.size() == 1) {
    const unsigned char f = Fold(character[0]);
    for (const auto& [low, high] : e.ranges) inside = inside || (f >= low && f <= high);
  } else {
    for (const std::string& listed : e.characters) inside = inside || listed == character;
  }
  return inside != e.negated;
}

bool TMask::MatchFrom(size_t element, const char* name, const char* end) const {
  const TAnsiCodePage& page = TAnsiCodePage::Current();
  const auto length = [&](const char* at) {
    return static_cast<size_t>(page.CharLength(std::string_view(at, static_cast<size_t>(end - at)), 0));
  };
  for (; element < elements_.size(); ++element) {
    const Element& e = elements_[element];
    if (e.kind == Element::AnyRun) {
      for (const char* p = name;; p += length(p)) {
        if (MatchFrom(element + 1, p, end)) return true;
        if (p == end) return false;
      }
    }
    if (name == end) return false;
    const size_t bytes = length(name);
    bool ok = e.kind == Element::AnyChar;
    if (e.kind == Element::Literal)
      ok = bytes == e.literal.size() &&
           (bytes == 1 ? Fold(*name) == static_cast<unsigned char>(e.literal[0]) : e.literal.compare(0, bytes, name, bytes) == 0);
    if (e.kind == Element::Set) ok = InSet(e, std::string_view(name, bytes));
    if (!ok) return false;
    name += bytes;
  }
  return name == end;
}

bool TMask::Matches(const AnsiString& fileName) const {
  return MatchFrom(0, fileName.c_str(), fileName.c_str() + fileName.Length());
}

bool MatchesMask(const AnsiString& fileName, const AnsiString& mask) { return TMask(mask).Matches(fileName); }
