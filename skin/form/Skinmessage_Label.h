#pragma once
// The message box's label. It lays its text out into lines and draws each line itself,
// every character at the place its measuring gave it: the system's DrawText may render a
// line wider than the extent it measures for it (Wine's glyphs advance by their rendered
// widths), and a label as wide as its widest measured line then cut the end of that line.
#include <string>
#include <vector>

#include "skin/controls/Skinctrls_StdLabel.h"

// One line of a laid-out text: where it starts in the text, its length and its width.
struct TspTextLine {
  size_t Start = 0;
  size_t Length = 0;
  int Width = 0;
};

// The lines of `text` in the font selected into `dc`. Each paragraph (ended by CR LF, LF
// or CR) starts a line. With a `wrapWidth` above 0, a paragraph wider than that breaks
// after the last blank that fits, and a word longer than a line where the line ends
// (at least one character a line, never inside a surrogate pair); the blanks at a break
// belong to no line.
std::vector<TspTextLine> LayOutTextLines(HDC dc, const std::wstring& text, int wrapWidth);

// Left aligned, its text as it is (an "&" is drawn, not taken as an accelerator's mark),
// wrapped at its width when WordWrap is on.
class TspMessageLabel : public TspSkinStdLabel {
  CLASSLIB_CLASS(TspMessageLabel, TspSkinStdLabel)
 public:
  explicit TspMessageLabel(TComponent* owner);

  // The text in full when the caption holds "?" for what the code page lacks: shown in
  // place of the caption while not empty (set before the caption, which measures it).
  const std::wstring& WideText() const { return wideText_; }
  void SetWideText(const std::wstring& value) { wideText_ = value; }

 protected:
  void DrawLabelText(HDC dc, const AnsiString& text, RECT& rect, UINT flags, TColor colour) override;

 private:
  std::wstring wideText_;
};
