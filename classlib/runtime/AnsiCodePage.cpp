#include "classlib/runtime/AnsiCodePage.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "classlib/runtime/WinApi.h"

namespace {

// The code pages met so far, each made once and kept for the process: a scan on another
// thread may still hold one.
const TAnsiCodePage* Kept(unsigned id) {
  static std::mutex guard;
  static std::vector<std::unique_ptr<TAnsiCodePage>> made;
  const std::lock_guard<std::mutex> lock(guard);
  for (const auto& page : made)
    if (page->Id() == id) return page.get();
  made.push_back(std::make_unique<TAnsiCodePage>(id));
  return made.back().get();
}

constexpr unsigned kGb18030 = 54936;

bool IsUtf8Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Bytes of the UTF-8 sequence that `lead` starts: 1 for a byte that starts none.
int Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

bool InRange(char c, unsigned char low, unsigned char high) {
  const auto b = static_cast<unsigned char>(c);
  return b >= low && b <= high;
}

// Whether byte `i` (from 1) of a UTF-8 sequence starting with `lead` may be `c`. The second
// byte's range leaves out what no character is written as: an overlong form of a shorter
// sequence (E0 80-9F, F0 80-8F), a surrogate (ED A0-BF) and what lies past U+10FFFF
// (F4 90-BF).
bool Utf8Follows(unsigned char lead, int i, char c) {
  if (i > 1) return IsUtf8Continuation(static_cast<unsigned char>(c));
  switch (lead) {
    case 0xE0: return InRange(c, 0xA0, 0xBF);
    case 0xED: return InRange(c, 0x80, 0x9F);
    case 0xF0: return InRange(c, 0x90, 0xBF);
    case 0xF4: return InRange(c, 0x80, 0x8F);
    default: return IsUtf8Continuation(static_cast<unsigned char>(c));
  }
}

// Bytes of the UTF-8 character at `at`: a whole well-formed sequence, else 1 (a lead byte
// without the bytes it needs, a continuation byte on its own, each byte of an overlong or
// surrogate form stands alone).
int Utf8CharLength(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int length = Utf8SequenceLength(lead);
  if (at + static_cast<size_t>(length) > text.size()) return 1;
  for (int i = 1; i < length; ++i)
    if (!Utf8Follows(lead, i, text[at + static_cast<size_t>(i)])) return 1;
  return length;
}

// Whether a byte may be a GB18030 character's lead or stand inside a sequence before its
// last byte: a digit (a four-byte sequence's second byte) or 0x81-0xFE (a lead, a four-byte
// sequence's third byte). After any other byte a character starts.
bool Gb18030InsideByte(char c) { return InRange(c, 0x30, 0x39) || InRange(c, 0x81, 0xFE); }

// GB18030: a lead byte 0x81-0xFE and a second byte from 0x40 (not 0x7F), or four bytes:
// lead, digit, lead, digit.
int Gb18030CharLength(std::string_view text, size_t at) {
  if (!InRange(text[at], 0x81, 0xFE) || at + 1 >= text.size()) return 1;
  if (InRange(text[at + 1], 0x30, 0x39))
    return at + 3 < text.size() && InRange(text[at + 2], 0x81, 0xFE) && InRange(text[at + 3], 0x30, 0x39) ? 4 : 1;
  return InRange(text[at + 1], 0x40, 0xFE) && text[at + 1] != '\x7F' ? 2 : 1;
}

}  // namespace

TAnsiCodePage::TAnsiCodePage(unsigned id) : id_(id) {
  if (id == CP_UTF8) {
    kind_ = TKind::utf8;
  } else if (id == kGb18030) {
    kind_ = TKind::gb18030;
  } else {
    for (int b = 0x80; b < 0x100; ++b) {
      lead_[b] = IsDBCSLeadByteEx(id, static_cast<BYTE>(b)) != FALSE;
      if (lead_[b]) kind_ = TKind::doubleByte;
    }
  }
}

// GetACP is asked each time (a read of the system's), not once: a test answers it for the
// program to read another system's names.
const TAnsiCodePage& TAnsiCodePage::Current() {
  static std::atomic<const TAnsiCodePage*> last{nullptr};
  const unsigned id = GetACP();
  const TAnsiCodePage* page = last.load(std::memory_order_acquire);
  if (page == nullptr || page->Id() != id) {
    page = Kept(id);
    last.store(page, std::memory_order_release);
  }
  return *page;
}

int TAnsiCodePage::CharLength(std::string_view text, size_t at) const noexcept {
  switch (kind_) {
    case TKind::doubleByte: return at + 1 < text.size() && lead_[static_cast<unsigned char>(text[at])] ? 2 : 1;
    case TKind::utf8: return Utf8CharLength(text, at);
    case TKind::gb18030: return Gb18030CharLength(text, at);
    default: return 1;
  }
}

bool TAnsiCodePage::IsLeadByte(char c) const noexcept {
  switch (kind_) {
    case TKind::doubleByte: return lead_[static_cast<unsigned char>(c)];
    case TKind::utf8: return Utf8SequenceLength(static_cast<unsigned char>(c)) > 1;
    case TKind::gb18030: return InRange(c, 0x81, 0xFE);
    default: return false;
  }
}

bool TAnsiCodePage::BeginsSequence(std::string_view bytes) const noexcept {
  if (bytes.empty() || !IsLeadByte(bytes[0])) return false;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  switch (kind_) {
    case TKind::doubleByte: return bytes.size() <= 2;
    case TKind::utf8:
      if (bytes.size() > static_cast<size_t>(Utf8SequenceLength(lead))) return false;
      for (size_t i = 1; i < bytes.size(); ++i)
        if (!Utf8Follows(lead, static_cast<int>(i), bytes[i])) return false;
      return true;
    case TKind::gb18030:
      if (bytes.size() == 1) return true;
      if (!InRange(bytes[1], 0x30, 0x39)) return bytes.size() == 2 && Gb18030CharLength(bytes, 0) == 2;
      return bytes.size() <= 4 && (bytes.size() < 3 || InRange(bytes[2], 0x81, 0xFE)) &&
             (bytes.size() < 4 || InRange(bytes[3], 0x30, 0x39));
    default: return false;
  }
}

size_t TAnsiCodePage::CharCount(std::string_view text) const noexcept {
  if (kind_ == TKind::singleByte) return text.size();
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += static_cast<size_t>(CharLength(text, i))) ++count;
  return count;
}

size_t TAnsiCodePage::SurelyStarts(std::string_view text, size_t at) const noexcept {
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  size_t from = at;
  switch (kind_) {
    // A byte that is no lead byte ends the character it belongs to.
    case TKind::doubleByte: while (from > 0 && lead_[byte(from - 1)]) --from; break;
    // A byte that continues no sequence starts a character. A sequence reaches three bytes
    // past its lead: from three continuation bytes back, reading forwards takes each of
    // them alone, up to the character at `at`, which they cannot be part of.
    case TKind::utf8: while (from > 0 && at - from < 3 && IsUtf8Continuation(byte(from))) --from; break;
    // A byte that can neither start a sequence nor stand inside one before its end (any
    // but a digit or 0x81-0xFE: a letter, "\", a control character) ends a character.
    case TKind::gb18030: while (from > 0 && Gb18030InsideByte(text[from - 1])) --from; break;
    default: break;
  }
  return from;
}

size_t TAnsiCodePage::CharStart(std::string_view text, size_t at) const noexcept {
  if (kind_ == TKind::singleByte) return at;
  size_t start = SurelyStarts(text, at);
  for (size_t i = start; i <= at && i < text.size(); i += static_cast<size_t>(CharLength(text, i))) start = i;
  return start;
}

std::vector<size_t> TAnsiCodePage::CharStarts(std::string_view text) const {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); i += static_cast<size_t>(CharLength(text, i))) starts.push_back(i);
  return starts;
}

std::wstring TAnsiCodePage::ToWide(std::string_view text) const {
  if (text.empty()) return {};
  const int bytes = static_cast<int>(text.size());
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(id_, 0, text.data(), bytes, nullptr, 0)), L'\0');
  MultiByteToWideChar(id_, 0, text.data(), bytes, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string TAnsiCodePage::FromWide(std::wstring_view text, bool* lost, bool lookAlikes) const {
  if (lost != nullptr) *lost = false;
  if (text.empty()) return {};
  const int characters = static_cast<int>(text.size());
  const DWORD flags = lookAlikes || !TakesNoBestFit() ? 0 : WC_NO_BEST_FIT_CHARS;
  std::string narrow(
      static_cast<size_t>(WideCharToMultiByte(id_, flags, text.data(), characters, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(id_, flags, text.data(), characters, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                      nullptr);
  // Whether it came back whole: a look-alike is as lost as a "?".
  if (lost != nullptr) *lost = ToWide(narrow) != text;
  return narrow;
}
