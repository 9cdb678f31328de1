#pragma once
#include <functional>
#include <vector>

#include "classlib/comctrls/ListView.h"
#include "classlib/graphics/ImageList.h"

// The colour under selected rows.
constexpr TColor kSelectedRowColor = static_cast<TColor>(RGB(61, 128, 223));

// Draws `text` transparently, vertically centred and cut with an ellipsis.
void DrawCellText(TCanvas* canvas, const AnsiString& text, TRect rect, bool centred);

// The look of the program's owner-drawn report rows: selected rows on blue with white
// text, others on the list's colour with black text; image 0 of `images` (may be null)
// before the first column; each text transparent, vertically centred, cut with an
// ellipsis, centred in centred columns. `drawCell`, when given, may paint a cell of
// columns 1.. itself (given its rectangle) and answers whether it did.
void DrawListRow(TCustomListView* list, TCustomImageList* images, const TRect& rect, bool selected,
                 const std::vector<AnsiString>& texts,
                 const std::function<bool(int column, const TRect& cell)>& drawCell = nullptr);
