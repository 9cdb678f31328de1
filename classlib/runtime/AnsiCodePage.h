#pragma once
#include <array>
#include <string>
#include <string_view>

// How an ANSI code page splits text into characters: one byte each in the single-byte
// code pages; a lead byte and a trail byte for many characters of the double-byte ones
// (932, 936, 949, 950), where the trail byte may be any byte from 0x40 up, "\" and "|"
// among them. Text is read by the system's ANSI code page unless the process chose
// another (Use), as the text of another system's names is read.
class TAnsiCodePage {
 public:
  explicit TAnsiCodePage(unsigned id);

  // The code page text is read by now.
  static const TAnsiCodePage& Current();
  // Reads text by code page `id` from now on (0: by the system's again); answers the id
  // chosen before (0 when none was). Meant for the start of a process or a test: scans
  // running meanwhile on other threads may read either.
  static unsigned Use(unsigned id);

  unsigned Id() const noexcept { return id_; }
  bool IsLeadByte(char c) const noexcept { return lead_[static_cast<unsigned char>(c)]; }
  // Bytes of the character at 0-based `at` of `text`: 2 for a lead byte with a byte
  // after it, else 1 (a lead byte at the end stands alone).
  int CharLength(std::string_view text, size_t at) const noexcept {
    return at + 1 < text.size() && IsLeadByte(text[at]) ? 2 : 1;
  }
  // How many characters `text` holds.
  size_t CharCount(std::string_view text) const noexcept;
  // 0-based start of the character that holds byte `at` of `text`.
  size_t CharStart(std::string_view text, size_t at) const noexcept;

  // `text` read as UTF-16.
  std::wstring ToWide(std::string_view text) const;
  // `text` in this code page; a character it has none for comes out as "?", or with
  // `lookAlikes` as the system's own names give it (a look-alike where the code page has
  // one, else "?"); `lost` (when given) tells whether one did.
  std::string FromWide(std::wstring_view text, bool* lost = nullptr, bool lookAlikes = false) const;

 private:
  unsigned id_;
  std::array<bool, 256> lead_{};
  bool doubleByte_ = false;  // has lead bytes
};

// Reads text by another code page for its lifetime (TAnsiCodePage::Use), then by the one
// before: a test of another system's names.
class TAnsiCodePageScope {
 public:
  explicit TAnsiCodePageScope(unsigned id) : before_(TAnsiCodePage::Use(id)) {}
  ~TAnsiCodePageScope() { TAnsiCodePage::Use(before_); }
  TAnsiCodePageScope(const TAnsiCodePageScope&) = delete;
  TAnsiCodePageScope& operator=(const TAnsiCodePageScope&) = delete;

 private:
  unsigned before_;
};
