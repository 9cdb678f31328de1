#include "media/core/CodePageText.h"

#include <windows.h>

namespace mediacore {
namespace {

std::string Utf8Of(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

}  // namespace

std::wstring WideOfCodePage(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8OfCodePage(const std::string& text) { return Utf8Of(WideOfCodePage(text)); }

// ISO 8859-1 holds the first 256 characters of Unicode as they are numbered there.
std::string Latin1OfCodePage(const std::string& text) {
  std::string latin1;
  for (const wchar_t character : WideOfCodePage(text))
    latin1 += character <= 0xFF ? static_cast<char>(character) : '?';
  return latin1;
}

}  // namespace mediacore
