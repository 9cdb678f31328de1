#pragma once
// What every single-line edit look shares: the font fields and the widths of the fixed
// left and right parts of its frame. The edit and the spin edit copy them alike from
// their own look records.

// Copies the shared fields from a look descriptor (`data`) into the control's copy.
template <typename Look, typename Data>
void CopyEditTextLook(Look& look, const Data& data) {
  look.FontName = data.FontName;
  look.FontStyle = data.FontStyle;
  look.FontHeight = data.FontHeight;
  look.FontColor = data.FontColor;
  look.DisabledFontColor = data.DisabledFontColor;
  look.ActiveFontColor = data.ActiveFontColor;
  look.LOffset = data.LeftTopPoint.X;
  look.ROffset = data.SkinRect.Width() - data.RightTopPoint.X;
}
