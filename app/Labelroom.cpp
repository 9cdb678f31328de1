#include "app/Labelroom.h"

#include <string_view>
#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "classlib/runtime/AnsiCodePage.h"
#include "skin/data/Sputils_Text.h"

AnsiString FitToWidth(TCanvas* canvas, const TNamedText& text, int width) {
  // Where not even the whole tail fits, the name keeps this much of its start, which tells
  // most names apart, and the tail is cut at its end.
  constexpr size_t kLeastNameCharacters = 24;
  const AnsiString whole = text.Whole();
  if (whole.IsEmpty() || canvas->TextWidth(whole) <= width) return whole;
  const std::vector<size_t> starts = TAnsiCodePage::Current().CharStarts(text.Name.view());
  // The name's first `characters` characters, with "..." when that is not all of it.
  const auto withNameCut = [&](size_t characters) {
    if (characters >= starts.size()) return whole;
    return text.Lead + AnsiString(text.Name.view().substr(0, starts[characters])) + "..." + text.Tail;
  };
  if (!text.Name.IsEmpty() && canvas->TextWidth(withNameCut(0)) <= width) {
    // The longest start of the name that leaves room: the widths grow with what is kept,
    // so the search halves its range each step.
    size_t fits = 0;
    size_t tooLong = starts.size();  // the whole line, which did not fit
    while (tooLong - fits > 1) {
      const size_t middle = (fits + tooLong) / 2;
      if (canvas->TextWidth(withNameCut(middle)) <= width) {
        fits = middle;
      } else {
        tooLong = middle;
      }
    }
    return withNameCut(fits);
  }
  AnsiString cut = withNameCut(kLeastNameCharacters);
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
