#include "classlib/runtime/AnsiCodePage.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "classlib/runtime/WinApi.h"

namespace {

std::atomic<const TAnsiCodePage*> chosen{nullptr};
std::atomic<unsigned> chosenId{0};

// The code pages chosen so far, each made once and kept for the process: a scan on
// another thread may still hold one.
const TAnsiCodePage* Kept(unsigned id) {
  static std::mutex guard;
  static std::vector<std::unique_ptr<TAnsiCodePage>> made;
  const std::lock_guard<std::mutex> lock(guard);
  for (const auto& page : made)
    if (page->Id() == id) return page.get();
  made.push_back(std::make_unique<TAnsiCodePage>(id));
  return made.back().get();
}

}  // namespace

TAnsiCodePage::TAnsiCodePage(unsigned id) : id_(id) {
  for (int b = 0x80; b < 0x100; ++b) {
    lead_[b] = IsDBCSLeadByteEx(id, static_cast<BYTE>(b)) != FALSE;
    doubleByte_ = doubleByte_ || lead_[b];
  }
}

const TAnsiCodePage& TAnsiCodePage::Current() {
  if (const TAnsiCodePage* page = chosen.load(std::memory_order_acquire)) return *page;
  static const TAnsiCodePage system(GetACP());
  return system;
}

unsigned TAnsiCodePage::Use(unsigned id) {
  chosen.store(id == 0 ? nullptr : Kept(id), std::memory_order_release);
  return chosenId.exchange(id);
}

size_t TAnsiCodePage::CharCount(std::string_view text) const noexcept {
  if (!doubleByte_) return text.size();
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += static_cast<size_t>(CharLength(text, i))) ++count;
  return count;
}

size_t TAnsiCodePage::CharStart(std::string_view text, size_t at) const noexcept {
  if (!doubleByte_) return at;
  size_t start = 0;
  for (size_t i = 0; i <= at && i < text.size(); i += static_cast<size_t>(CharLength(text, i))) start = i;
  return start;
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
  const DWORD flags = lookAlikes ? 0 : WC_NO_BEST_FIT_CHARS;
  std::string narrow(
      static_cast<size_t>(WideCharToMultiByte(id_, flags, text.data(), characters, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(id_, flags, text.data(), characters, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                      nullptr);
  // Whether it came back whole: a look-alike is as lost as a "?".
  if (lost != nullptr) *lost = ToWide(narrow) != text;
  return narrow;
}
