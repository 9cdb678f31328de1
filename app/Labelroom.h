#pragma once
#include "app/Namedtext.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/stdctrls/Label.h"

// Where a text is shown: its width in pixels, and how many lines it may take (a label that
// wraps its words breaks the text between them).
struct TTextRoom {
  int Width;
  int Lines;
};

// `text` as it fits the room in the canvas's font: whole when it fits; else its name cut at
// its end with "..." as far as needed, its lead and tail whole; else (not even the tail
// fits whole) the name's first characters and the tail, cut at its end with "...". Never
// cut inside a character.
AnsiString FitToRoom(TCanvas* canvas, const TNamedText& text, const TTextRoom& room);

// Shows `text` in a label of a fixed size that draws in its own font: as much of it as
// fits the label's width less `margin`, on as many lines as its height holds where it
// wraps its words (FitToRoom), and the whole text in the label's hint, read where the
// pointer rests.
void ShowCutToRoom(TCustomLabel* label, const TNamedText& text, int margin = 0);
void ShowCutToRoom(TCustomLabel* label, const AnsiString& text, int margin = 0);
