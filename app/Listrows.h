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

// `path` shortened in its folder part to `width` in the canvas's font: as much of the
// folder as fits, an ellipsis, then the last backslash and the file name whole. A path
// without a folder, or whose name alone is too long, comes back as "...\name" or whole
// for the end ellipsis to cut. The folder is cut between characters of the code page.
// Measured here rather than left to the system's path ellipsis, which may keep a few
// pixels more than the rectangle holds.
AnsiString ShortenedPath(TCanvas* canvas, const AnsiString& path, int width);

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
