#pragma once
#include <functional>
#include <vector>

#include "classlib/comctrls/ListView.h"
#include "classlib/graphics/ImageList.h"

// The colour under selected rows.
constexpr TColor kSelectedRowColor = static_cast<TColor>(RGB(61, 128, 223));

// How a cell's text too long for it is shortened: at its end, or a path in its middle,
// so that the file name at its end stays whole.
enum class TCellShortening { End, Path };

// Draws `text` transparently, vertically centred and shortened with an ellipsis.
void DrawCellText(TCanvas* canvas, const AnsiString& text, TRect rect, bool centred,
                  TCellShortening shortening = TCellShortening::End);

// The look of the program's owner-drawn report rows: selected rows on blue with white
// text, others on the list's colour with black text; image `imageIndex` of `images` (may
// be null) before the first column; each text transparent, vertically centred, inside its
// column less a cell's inset on either side and cut there with an ellipsis, centred in
// centred columns. `drawCell`, when given, may paint a cell of columns 1.. itself (given
// that rectangle) and answers whether it did.
void DrawListRow(TCustomListView* list, TCustomImageList* images, const TRect& rect, bool selected,
                 const std::vector<AnsiString>& texts,
                 const std::function<bool(int column, const TRect& cell)>& drawCell = nullptr, int imageIndex = 0);

// The width of `text` in `font`.
int TextWidthIn(TFont* font, const AnsiString& text);

// The room a cell's text keeps from either edge of its column.
constexpr int kCellInset = 4;

// Sets each of `columns` to the width of its widest text in the list's font: the caption
// with the margins that keep it off the header's dividers, or a row's with a cell's
// insets and a little air; answers their sum.
int FitColumnsToTexts(TCustomListView* list, const std::vector<std::vector<AnsiString>>& rows,
                      std::initializer_list<int> columns);
