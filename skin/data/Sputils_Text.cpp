#include "skin/data/Sputils_Text.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "classlib/graphics/GraphicsObjects.h"
#include "classlib/runtime/AnsiCodePage.h"
#include "skin/data/Sputils_System.h"

namespace {

const std::wstring kWideEllipsis = L"...";
constexpr wchar_t kBlank = L' ';

// The canvas's device context with its font selected and the background mode of its
// brush, as text output needs them.
HDC PrepareForText(TCanvas* canvas) {
  canvas->TextExtent(AnsiString());
  HDC dc = canvas->Handle();
  if (canvas->Brush()->Style() == bsClear) {
    SetBkMode(dc, TRANSPARENT);
  } else {
    SetBkColor(dc, static_cast<COLORREF>(ColorToRGB(canvas->Brush()->Color())));
    SetBkMode(dc, OPAQUE);
  }
  return dc;
}

std::string ToSystemCodePage(const std::wstring& s) {
  if (s.empty()) return {};
  int size = WideCharToMultiByte(CP_ACP, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, s.data(), static_cast<int>(s.size()), out.data(), size, nullptr, nullptr);
  return out;
}

// The shortening shared by both text kinds; `fits` measures a candidate and `dropLast`
// takes the last character off.
template <class Text, class Fits, class DropLast>
void ShortenToWidth(Text& s, const Text& ellipsis, Fits fits, DropLast dropLast) {
  if (fits(s)) return;
  while (!s.empty()) {
    dropLast(s);
    if (fits(s + ellipsis)) break;
  }
  s += ellipsis;
}

void DrawCentredFromLeft(TCanvas* canvas, const AnsiString& s, const TRect& r, int offset) {
  if (s.IsEmpty()) return;
  int y = r.Top + (r.Bottom - r.Top) / 2 - canvas->TextHeight(s) / 2;
  canvas->TextRect(r, r.Left + offset + 2, y, s);
}

int ExtentOf(HDC dc, const wchar_t* text, size_t length) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text, static_cast<int>(length), &size);
  return size.cx;
}

// How many of the `length` characters at `text` fit `width`: at least one, and a
// surrogate pair whole.
size_t FittingLength(HDC dc, const wchar_t* text, size_t length, int width) {
  int fit = 0;
  SIZE size{};
  GetTextExtentExPointW(dc, text, static_cast<int>(length), width, &fit, nullptr, &size);
  const size_t fitting = std::max<size_t>(static_cast<size_t>(fit), 1);
  if (fitting == length || !IS_LOW_SURROGATE(text[fitting])) return fitting;
  return fitting > 1 ? fitting - 1 : fitting + 1;
}

bool IsPathSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The longest line from `from` of at most `fitting` characters that ends at a blank or
// right after a path separator; 0 when none does.
size_t BreakLength(const std::wstring& text, size_t from, size_t fitting) {
  for (size_t length = fitting; length > 0; --length)
    if (text[from + length] == kBlank || IsPathSeparator(text[from + length - 1])) return length;
  return 0;
}

// The length of the line that starts at `from` in a paragraph ending at `end`: the whole
// rest when it fits, else up to the last break that fits, else the characters that fit.
size_t LineLength(HDC dc, const std::wstring& text, size_t from, size_t end, int wrapWidth) {
  const size_t rest = end - from;
  if (wrapWidth <= 0 || ExtentOf(dc, text.data() + from, rest) <= wrapWidth) return rest;
  const size_t fitting = FittingLength(dc, text.data() + from, rest, wrapWidth);
  if (fitting >= rest) return rest;
  const size_t length = BreakLength(text, from, fitting);
  return length > 0 ? length : fitting;
}

size_t ParagraphEnd(const std::wstring& text, size_t from) {
  const size_t end = text.find_first_of(L"\r\n", from);
  return end == std::wstring::npos ? text.size() : end;
}

size_t NextParagraph(const std::wstring& text, size_t end) {
  return text.compare(end, 2, L"\r\n") == 0 ? end + 2 : end + 1;
}

}  // namespace

void CorrectTextbyWidth(TCanvas* canvas, AnsiString& s, int width) {
  std::string text = s.str();
  // A character of several bytes goes whole.
  std::vector<size_t> starts = TAnsiCodePage::Current().CharStarts(text);
  ShortenToWidth(
      text, std::string("..."), [&](const std::string& t) { return canvas->TextWidth(AnsiString(t)) <= width; },
      [&starts](std::string& t) {
        t.resize(starts.back());
        starts.pop_back();
      });
  s = AnsiString(text);
}

void CorrectTextbyWidthW(TCanvas* canvas, std::wstring& s, int width) {
  ShortenToWidth(
      s, kWideEllipsis, [&](const std::wstring& t) { return CalcTextWidthW(canvas, t) <= width; },
      [](std::wstring& t) { t.pop_back(); });
}

int SPDrawSkinText(TCanvas* canvas, const std::wstring& s, TRect& r, UINT flags) {
  HDC dc = PrepareForText(canvas);
  if (SP_PlatformIsUnicode) return DrawTextW(dc, s.c_str(), static_cast<int>(s.size()), r.AsRECT(), flags);
  std::string narrow = ToSystemCodePage(s);
  return DrawTextA(dc, narrow.c_str(), static_cast<int>(narrow.size()), r.AsRECT(), flags);
}

int CalcTextWidthW(TCanvas* canvas, const std::wstring& s) {
  TRect r;
  SPDrawSkinText(canvas, s, r, DT_CALCRECT);
  return r.Width();
}

int CalcTextHeightW(TCanvas* canvas, const std::wstring& s) {
  TRect r;
  SPDrawSkinText(canvas, s, r, DT_CALCRECT);
  return r.Height();
}

void SPDrawText(TCanvas* canvas, const AnsiString& s, const TRect& r) {
  if (s.IsEmpty()) return;
  TRect bounds = r;
  DrawTextA(PrepareForText(canvas), s.c_str(), s.Length(), bounds.AsRECT(), DT_SINGLELINE | DT_VCENTER);
}

void SPDrawText2(TCanvas* canvas, const AnsiString& s, const TRect& r) { DrawCentredFromLeft(canvas, s, r, 0); }

void SPDrawText3(TCanvas* canvas, const AnsiString& s, const TRect& r, int offset) {
  DrawCentredFromLeft(canvas, s, r, offset);
}

void Frm3D(TCanvas* canvas, TRect r, TColor topColor, TColor bottomColor) {
  canvas->Pen()->SetWidth(1);
  --r.Right;
  --r.Bottom;
  canvas->Pen()->SetColor(topColor);
  const TPoint top[] = {{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}};
  canvas->Polyline(top);
  canvas->Pen()->SetColor(bottomColor);
  const TPoint bottom[] = {{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left - 1, r.Bottom}};
  canvas->Polyline(bottom);
}

void SPDrawMeasuredLine(HDC dc, const wchar_t* text, size_t length, int x, int y) {
  if (length == 0) return;
  std::vector<INT> ends(length);
  SIZE size{};
  GetTextExtentExPointW(dc, text, static_cast<int>(length), 0, nullptr, ends.data(), &size);
  std::vector<INT> advances(length);
  std::adjacent_difference(ends.begin(), ends.end(), advances.begin());
  ExtTextOutW(dc, x, y, 0, nullptr, text, static_cast<UINT>(length), advances.data());
}

std::vector<TspTextLine> LayOutTextLines(HDC dc, const std::wstring& text, int wrapWidth) {
  std::vector<TspTextLine> lines;
  size_t from = 0;
  while (true) {
    const size_t end = ParagraphEnd(text, from);
    do {
      size_t length = LineLength(dc, text, from, end, wrapWidth);
      const size_t next = from + length;
      while (length > 0 && next < end && text[from + length - 1] == kBlank) --length;
      lines.push_back({from, length, ExtentOf(dc, text.data() + from, length)});
      from = next;
      if (from < end) from = std::min(text.find_first_not_of(kBlank, from), end);
    } while (from < end);
    if (end == text.size()) return lines;
    from = NextParagraph(text, end);
  }
}
