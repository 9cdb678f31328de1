#include "skin/form/Skinmessage_Label.h"

#include <algorithm>

#include "classlib/graphics/Graphics.h"
#include "classlib/runtime/AnsiCodePage.h"
#include "skin/data/Sputils_Text.h"

namespace {

constexpr wchar_t kBlank = L' ';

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

// The length of the line that starts at `from` in a paragraph ending at `end`: the whole
// rest when it fits, else up to the last blank that fits, else the characters that fit.
size_t LineLength(HDC dc, const std::wstring& text, size_t from, size_t end, int wrapWidth) {
  const size_t rest = end - from;
  if (wrapWidth <= 0 || ExtentOf(dc, text.data() + from, rest) <= wrapWidth) return rest;
  const size_t fitting = FittingLength(dc, text.data() + from, rest, wrapWidth);
  const size_t blank = text.find_last_of(kBlank, from + fitting);
  return blank != std::wstring::npos && blank > from ? blank - from : fitting;
}

size_t ParagraphEnd(const std::wstring& text, size_t from) {
  const size_t end = text.find_first_of(L"\r\n", from);
  return end == std::wstring::npos ? text.size() : end;
}

size_t NextParagraph(const std::wstring& text, size_t end) {
  return text.compare(end, 2, L"\r\n") == 0 ? end + 2 : end + 1;
}

}  // namespace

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

TspMessageLabel::TspMessageLabel(TComponent* owner) : TspSkinStdLabel(owner) { SetShowAccelChar(false); }

void TspMessageLabel::DrawLabelText(HDC dc, const AnsiString& text, RECT& rect, UINT flags, TColor colour) {
  const std::wstring wide = wideText_.empty() ? TAnsiCodePage::Current().ToWide(text.view()) : wideText_;
  const int wrapWidth = (flags & DT_WORDBREAK) != 0 ? rect.right - rect.left : 0;
  const std::vector<TspTextLine> lines = LayOutTextLines(dc, wide, wrapWidth);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  if ((flags & DT_CALCRECT) != 0) {
    int widest = 0;
    for (const TspTextLine& line : lines) widest = std::max(widest, line.Width);
    rect.right = rect.left + widest;
    rect.bottom = rect.top + metrics.tmHeight * static_cast<int>(lines.size());
    return;
  }
  SetTextColor(dc, ColorToRGB(colour));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  int y = rect.top;
  for (const TspTextLine& line : lines) {
    SPDrawMeasuredLine(dc, wide.data() + line.Start, line.Length, rect.left, y);
    y += metrics.tmHeight;
  }
  SetBkMode(dc, oldMode);
}
