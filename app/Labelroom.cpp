#include "app/Labelroom.h"

#include <string_view>
#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "classlib/runtime/AnsiCodePage.h"
#include "skin/data/Sputils_Text.h"

AnsiString FitToWidth(TCanvas* canvas, const TNamedText& text, int width) {
  const AnsiString whole = text.Whole();
  if (whole.IsEmpty() || canvas->TextWidth(whole) <= width) return whole;
  const auto withNameCut = [&](size_t bytes) {
    return text.Lead + AnsiString(text.Name.view().substr(0, bytes)) + "..." + text.Tail;
  };
  if (!text.Name.IsEmpty() && canvas->TextWidth(withNameCut(0)) <= width) {
    // The longest start of the name, in whole characters, that leaves room: the widths
    // grow with what is kept, so the search halves its range each step.
    const std::vector<size_t> starts = TAnsiCodePage::Current().CharStarts(text.Name.view());
    size_t fits = 0;
    size_t tooLong = starts.size();  // keeping every character is the whole line, which did not fit
    while (tooLong - fits > 1) {
      const size_t middle = (fits + tooLong) / 2;
      if (canvas->TextWidth(withNameCut(starts[middle])) <= width) {
        fits = middle;
      } else {
        tooLong = middle;
      }
    }
    return withNameCut(starts[fits]);
  }
  // Not even the name's "..." leaves room: what follows the name is cut at its end, never
  // the name's place taken by it.
  AnsiString cut = text.Name.IsEmpty() ? whole : withNameCut(0);
  CorrectTextbyWidth(canvas, cut, width);
  return cut;
}

void ShowCutToRoom(TCustomLabel* label, const TNamedText& text, int margin) {
  TBitmap measure;
  measure.SetSize(1, 1);
  measure.Canvas()->Font()->Assign(label->Font());
  label->SetCaption(FitToWidth(measure.Canvas(), text, label->Width() - margin));
  label->SetHint(text.Whole());
}

void ShowCutToRoom(TCustomLabel* label, const AnsiString& text, int margin) {
  ShowCutToRoom(label, TNamedText{text, {}, {}}, margin);
}
