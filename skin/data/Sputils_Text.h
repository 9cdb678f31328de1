#pragma once
#include <string>
#include <vector>

#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Colors.h"
#include "classlib/runtime/AnsiString.h"

// Text fitting and drawing of the skin library. Wide text is drawn with the system's
// wide output on the NT platform and converted to the system code page elsewhere.

// Shortens `s` to the longest beginning that fits `width` pixels with "..." after it
// ("..." alone when none fits); a text that fits stays as it is.
void CorrectTextbyWidth(TCanvas* canvas, AnsiString& s, int width);
void CorrectTextbyWidthW(TCanvas* canvas, std::wstring& s, int width);

// Draws `s` into `r` with the DT_ flags in the canvas's font and brush; answers the
// system's result (with DT_CALCRECT, `r` receives the text's extent).
int SPDrawSkinText(TCanvas* canvas, const std::wstring& s, TRect& r, UINT flags);
int CalcTextWidthW(TCanvas* canvas, const std::wstring& s);
int CalcTextHeightW(TCanvas* canvas, const std::wstring& s);

// Single-line text in `r`: left-aligned and vertically centred (SPDrawText), or clipped
// to `r` from 2 pixels right of its left edge (SPDrawText2), plus `offset` (SPDrawText3).
// An empty text draws nothing.
void SPDrawText(TCanvas* canvas, const AnsiString& s, const TRect& r);
void SPDrawText2(TCanvas* canvas, const AnsiString& s, const TRect& r);
void SPDrawText3(TCanvas* canvas, const AnsiString& s, const TRect& r, int offset);

// Draws the `length` characters at `text` from (x, y) in the context's font, each where
// its measured extent puts it: the system draws some fonts a few pixels wider than it
// measures them, so a line laid out by its measure and drawn as one string loses its end.
void SPDrawMeasuredLine(HDC dc, const wchar_t* text, size_t length, int x, int y);

// One line of a laid-out text: where it starts in the text, its length and its width.
struct TspTextLine {
  size_t Start = 0;
  size_t Length = 0;
  int Width = 0;
};

// The lines of `text` in the font selected into `dc`. Each paragraph (ended by CR LF, LF
// or CR) starts a line. With a `wrapWidth` above 0, a paragraph wider than that breaks at
// the last blank that fits or after the last path separator ("\" or "/") that fits,
// whichever comes later (a long path breaks between its folders), else where the room
// ends (a word longer than a line: at least one character a line, never inside a
// surrogate pair); the blanks at a break belong to no line. The skinned hint and the
// message box's label lay their texts out with it and draw the lines each its own way.
std::vector<TspTextLine> LayOutTextLines(HDC dc, const std::wstring& text, int wrapWidth);

// A one-pixel frame: top and left edges in `topColor`, right and bottom edges (with the
// top-right and bottom-left pixels) in `bottomColor`.
void Frm3D(TCanvas* canvas, TRect r, TColor topColor, TColor bottomColor);
