#include "app/Listrows.h"

#include <algorithm>

void DrawCellText(TCanvas* canvas, const AnsiString& text, TRect rect, bool centred) {
  // Measuring puts the canvas's font and text colour into its context, which DrawTextA
  // on the bare context would not find there otherwise.
  canvas->TextExtent(text);
  SetBkMode(canvas->Handle(), TRANSPARENT);
  RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  const UINT flags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | (centred ? DT_CENTER : DT_LEFT);
  DrawTextA(canvas->Handle(), text.c_str(), text.Length(), &r, flags);
}

void DrawListRow(TCustomListView* list, TCustomImageList* images, const TRect& rect, bool selected,
                 const std::vector<AnsiString>& texts, const std::function<bool(int column, const TRect& cell)>& drawCell) {
  TCanvas* canvas = list->Canvas();
  canvas->Brush()->SetColor(selected ? kSelectedRowColor : list->Color());
  canvas->FillRect(selected ? TRect{rect.Left + 1, rect.Top, list->Width() - 1, rect.Bottom} : rect);
  canvas->Font()->SetColor(selected ? clWhite : clBlack);
  const int imageWidth = images != nullptr ? images->Width() : 0;
  if (images != nullptr) images->Draw(canvas, rect.Left + 2, rect.Top + (rect.Height() - images->Height()) / 2 + 1, 0);

  TListColumns* columns = list->Columns();
  if (texts.empty() || columns->Count() == 0) return;
  const int top = rect.Top + (rect.Height() - canvas->TextHeight("A")) / 2;
  DrawCellText(canvas, texts[0], TRect{rect.Left + imageWidth + 4, top, columns->Items(0)->Width(), rect.Bottom},
               columns->Items(0)->Alignment() == taCenter);
  int x = 0;
  for (int column = 1; column < columns->Count() && column < static_cast<int>(texts.size()); ++column) {
    x += columns->Items(column - 1)->Width();
    const int left = x + rect.Left + 4;
    const int right = std::min(left + columns->Items(column)->Width(), list->Width() - 2);
    if (drawCell && drawCell(column, TRect{left, rect.Top, right, rect.Bottom})) continue;
    DrawCellText(canvas, texts[static_cast<size_t>(column)], TRect{left, top, right, rect.Bottom},
                 columns->Items(column)->Alignment() == taCenter);
  }
}
