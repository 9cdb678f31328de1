#include "app/Listrows.h"

#include <algorithm>
#include <vector>

#include "classlib/runtime/AnsiCodePage.h"

AnsiString ShortenedPath(TCanvas* canvas, const AnsiString& path, int width) {
  if (canvas->TextWidth(path) <= width) return path;
  const int slash = path.LastDelimiter("\\");
  if (slash == 0) return path;
  const AnsiString name = "..." + path.SubString(slash, path.Length());
  // The folder is cut between characters: one of several bytes (two in a double-byte code
  // page, up to four in UTF-8 or GB18030) goes whole. The starts are found in one walk
  // forwards: a start found from a byte reads back over every byte that may be a lead,
  // to the start of a run of two-byte characters.
  const std::vector<size_t> starts = TAnsiCodePage::Current().CharStarts(path.view().substr(0, static_cast<size_t>(slash)));
  for (auto keep = starts.rbegin(); keep != starts.rend() && *keep > 0; ++keep) {
    const AnsiString candidate = path.SubString(1, static_cast<int>(*keep)) + name;
    if (canvas->TextWidth(candidate) <= width) return candidate;
  }
  return name;
}

void DrawCellText(TCanvas* canvas, const AnsiString& text, TRect rect, bool centred, TCellShortening shortening) {
  // Measuring puts the canvas's font and text colour into its context, which DrawTextA
  // on the bare context would not find there otherwise.
  canvas->TextExtent(text);
  SetBkMode(canvas->Handle(), TRANSPARENT);
  // The shortened path keeps a few pixels from the cell's edge: on the screen a text may
  // come out a pixel or two wider than measured, and its last glyph would lose them.
  constexpr int kRightSlack = 3;
  const AnsiString shown =
      shortening == TCellShortening::Path ? ShortenedPath(canvas, text, rect.Width() - kRightSlack) : text;
  RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  const UINT flags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | (centred ? DT_CENTER : DT_LEFT);
  DrawTextA(canvas->Handle(), shown.c_str(), shown.Length(), &r, flags);
}

void DrawListRow(TCustomListView* list, TCustomImageList* images, const TRect& rect, bool selected,
                 const std::vector<AnsiString>& texts, const std::function<bool(int column, const TRect& cell)>& drawCell,
                 int imageIndex) {
  TCanvas* canvas = list->Canvas();
  canvas->Brush()->SetColor(selected ? kSelectedRowColor : list->Color());
  canvas->FillRect(selected ? TRect{rect.Left + 1, rect.Top, list->Width() - 1, rect.Bottom} : rect);
  canvas->Font()->SetColor(selected ? clWhite : clBlack);
  const int imageWidth = images != nullptr ? images->Width() : 0;
  if (images != nullptr) {
    images->Draw(canvas, rect.Left + 2, rect.Top + (rect.Height() - images->Height()) / 2 + 1, imageIndex);
  }

  TListColumns* columns = list->Columns();
  if (texts.empty() || columns->Count() == 0) return;
  const int top = rect.Top + (rect.Height() - canvas->TextHeight("A")) / 2;
  DrawCellText(canvas, texts[0],
               TRect{rect.Left + imageWidth + kCellInset, top, rect.Left + columns->Items(0)->Width(), rect.Bottom},
               columns->Items(0)->Alignment() == taCenter, TCellShortening::Path);
  int x = 0;
  for (int column = 1; column < columns->Count() && column < static_cast<int>(texts.size()); ++column) {
    x += columns->Items(column - 1)->Width();
    const int left = x + rect.Left + kCellInset;
    // The list clips a column it shows in part; its text is not shortened for that.
    const int right = x + rect.Left + columns->Items(column)->Width() - kCellInset;
    if (drawCell && drawCell(column, TRect{left, rect.Top, right, rect.Bottom})) continue;
    DrawCellText(canvas, texts[static_cast<size_t>(column)], TRect{left, top, right, rect.Bottom},
                 columns->Items(column)->Alignment() == taCenter);
  }
}

// Measured on the screen's context with the font's own handle: no object is made for it.
int TextWidthIn(TFont* font, const AnsiString& text) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font->Handle());
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), text.Length(), &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size.cx;
}

int FitColumnsToTexts(TCustomListView* list, const std::vector<std::vector<AnsiString>>& rows,
                      std::initializer_list<int> columns) {
  constexpr int kCellMargin = 2 * kCellInset + 2;
  // A header caption stands centred right of the section's 4-pixel inset; 5 pixels free
  // on either side keep it off the dividers drawn at the section's edges.
  constexpr int kCaptionMargin = 14;
  int used = 0;
  for (int column : columns) {
    TListColumn* item = list->Columns()->Items(column);
    int width = TextWidthIn(list->Font(), item->Caption()) + kCaptionMargin;
    for (const auto& row : rows) {
      if (static_cast<size_t>(column) < row.size()) {
        width = std::max(width, TextWidthIn(list->Font(), row[static_cast<size_t>(column)]) + kCellMargin);
      }
    }
    if (item->Width() != width) item->SetWidth(width);
    used += width;
  }
  return used;
}
