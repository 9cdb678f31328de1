#pragma once
// Texts the engine hands the media libraries (paths, tags) are in the system's code page;
// file formats and FFmpeg want them in an encoding of their own.
#include <string>

namespace mediacore {

// The text as UTF-16; empty when the code page cannot read it.
std::wstring WideOfCodePage(const std::string& text);
// The text as UTF-8; empty when the code page cannot read it.
std::string Utf8OfCodePage(const std::string& text);
// The text as ISO 8859-1, each character it lacks a question mark.
std::string Latin1OfCodePage(const std::string& text);

}  // namespace mediacore
