#include "app/Labelroom.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "classlib/runtime/AnsiCodePage.h"

namespace {

// The largest count in [0, count] for which `fits` holds, where it holds for 0 and the
// texts grow with the count: the search halves its range each step.
size_t MostThatFit(size_t count, const std::function<bool(size_t)>& fits) {
  size_t most = 0;
  size_t tooMany = count + 1;
  while (tooMany - most > 1) {
    const size_t middle = (most + tooMany) / 2;
    if (fits(middle)) {
      most = middle;
    } else {
      tooMany = middle;
    }
  }
  return most;
}

// Whether `text` fits `room` in the canvas's font: on one line within its width, or broken
// between words (as a label that wraps its words draws it) into at most its lines, no word
// wider than the line.
bool Fits(TCanvas* canvas, const AnsiString& text, const TTextRoom& room) {
  if (room.Lines <= 1) return canvas->TextWidth(text) <= room.Width;
  const int lineHeight = canvas->TextHeight("Wg");  // which also puts the font in the canvas
  RECT wrapped{0, 0, room.Width, 0};
  DrawTextA(canvas->Handle(), text.c_str(), text.Length(), &wrapped,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  return wrapped.right <= room.Width && wrapped.bottom <= room.Lines * lineHeight;
}

}  // namespace

AnsiString FitToRoom(TCanvas* canvas, const TNamedText& text, const TTextRoom& room) {
  // Where not even the whole tail fits, the name keeps this much of its start, which tells
  // most names apart, and the tail is cut at its end.
  constexpr size_t kLeastNameCharacters = 24;
  const AnsiString whole = text.Whole();
  if (whole.IsEmpty() || Fits(canvas, whole, room)) return whole;
  const std::vector<size_t> starts = TAnsiCodePage::Current().CharStarts(text.Name.view());
  // The name's first `characters` characters, with "..." when that is not all of it.
  const auto withNameCut = [&](size_t characters) {
    if (characters >= starts.size()) return whole;
    return text.Lead + AnsiString(text.Name.view().substr(0, starts[characters])) + "..." + text.Tail;
  };
  if (!text.Name.IsEmpty() && Fits(canvas, withNameCut(0), room)) {
    // The whole line did not fit: the longest start of the name short of all of it.
    return withNameCut(MostThatFit(starts.size() - 1, [&](size_t kept) { return Fits(canvas, withNameCut(kept), room); }));
  }
  // The line (its name already cut) cut at its end with "...", never inside a character.
  const AnsiString line = withNameCut(kLeastNameCharacters);
  const std::vector<size_t> lineStarts = TAnsiCodePage::Current().CharStarts(line.view());
  const auto lineCut = [&](size_t characters) { return AnsiString(line.view().substr(0, lineStarts[characters])) + "..."; };
  return lineCut(MostThatFit(lineStarts.size() - 1, [&](size_t kept) { return Fits(canvas, lineCut(kept), room); }));
}

void ShowCutToRoom(TCustomLabel* label, const TNamedText& text, int margin) {
  TBitmap measure;
  measure.SetSize(1, 1);
  measure.Canvas()->Font()->Assign(label->Font());
  // A label that wraps its words has as many lines as its height holds.
  const int lines = label->WordWrap() ? std::max(1, label->Height() / measure.Canvas()->TextHeight("Wg")) : 1;
  label->SetCaption(FitToRoom(measure.Canvas(), text, {label->Width() - margin, lines}));
  label->SetHint(text.Whole());
}

void ShowCutToRoom(TCustomLabel* label, const AnsiString& text, int margin) {
  ShowCutToRoom(label, TNamedText{text, {}, {}}, margin);
}
