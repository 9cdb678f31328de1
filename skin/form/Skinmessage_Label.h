#pragma once
// The message box's label. It lays its text out into lines as the skinned hint does
// (LayOutTextLines) and draws each line itself, every character at the place its measuring
// gave it: the system's DrawText may render a line wider than the extent it measures for it
// (Wine's glyphs advance by their rendered widths), and a label as wide as its widest
// measured line then cut the end of that line.
#include <string>

#include "skin/controls/Skinctrls_StdLabel.h"

// Left aligned, its text as it is (an "&" is drawn, not taken as an accelerator's mark),
// wrapped at its width when WordWrap is on (a path between its folders).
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
