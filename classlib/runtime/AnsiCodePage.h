#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// How an ANSI code page splits text into characters: one byte each in the single-byte
// code pages; a lead byte and a trail byte for many characters of the double-byte ones
// (932, 936, 949, 950), where the trail byte may be any byte from 0x40 up, "\" and "|"
// among them; sequences of two to four bytes in UTF-8 (65001) and GB18030 (54936), which a
// system may have as its ANSI code page too. Text is read by the system's ANSI code page.
class TAnsiCodePage {
 public:
  explicit TAnsiCodePage(unsigned id);

  // The system's ANSI code page.
  static const TAnsiCodePage& Current();

  unsigned Id() const noexcept { return id_; }
  // Bytes of the character at 0-based `at` of `text`: the length of a whole sequence
  // starting there, else 1 (a lead byte cut from the bytes it needs stands alone).
  int CharLength(std::string_view text, size_t at) const noexcept;
  // How many characters `text` holds.
  size_t CharCount(std::string_view text) const noexcept;
  // 0-based start of the character that holds byte `at` of `text`. Reads back only to
  // the nearest byte that a character surely starts after, not from the text's start: in
  // UTF-8 at most three bytes; in GB18030 and the double-byte code pages over the bytes
  // that may be a lead (and in GB18030 digits), so a letter or "\" ends the reading back.
  size_t CharStart(std::string_view text, size_t at) const noexcept;
  // The 0-based starts of the characters of `text`, in order.
  std::vector<size_t> CharStarts(std::string_view text) const;
  // How many bytes of `text` its whole characters fill within `most` bytes: where a cut
  // to at most `most` bytes splits no character.
  size_t FitBytes(std::string_view text, size_t most) const noexcept {
    return text.size() <= most ? text.size() : CharStart(text, most);
  }
  // Whether `c` starts a character of several bytes (when the bytes it needs follow).
  bool IsLeadByte(char c) const noexcept;
  // Whether `bytes` begin one character of several bytes: a whole one, or one that further
  // bytes would complete (typed text comes a byte at a time).
  bool BeginsSequence(std::string_view bytes) const noexcept;

  // `text` read as UTF-16.
  std::wstring ToWide(std::string_view text) const;
  // `text` in this code page; a character it has none for comes out as "?", or with
  // `lookAlikes` as the system's own names give it (a look-alike where the code page has
  // one, else "?"); `lost` (when given) tells whether one did.
  std::string FromWide(std::wstring_view text, bool* lost = nullptr, bool lookAlikes = false) const;

 private:
  enum class TKind { singleByte, doubleByte, utf8, gb18030 };
  // Whether the system takes WC_NO_BEST_FIT_CHARS for the code page: UTF-8 and GB18030
  // refuse it (and have no look-alikes to leave out).
  bool TakesNoBestFit() const noexcept { return kind_ != TKind::utf8 && kind_ != TKind::gb18030; }
  // Where a scan back from byte `at` may start reading forwards: a byte at which a
  // character surely starts.
  size_t SurelyStarts(std::string_view text, size_t at) const noexcept;

  unsigned id_;
  TKind kind_ = TKind::singleByte;
  std::array<bool, 256> lead_{};
};
