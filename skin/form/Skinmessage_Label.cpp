#include "skin/form/Skinmessage_Label.h"

#include <algorithm>
#include <vector>

#include "classlib/graphics/Graphics.h"
#include "classlib/runtime/AnsiCodePage.h"
#include "skin/data/Sputils_Text.h"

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
