#pragma once
// What the list box's and the combo box's looks share: how an item's text stands in its
// face and the fonts of the plain, active and focused item. Both copy them alike from
// their own look records.

// Copies the shared fields from a look descriptor (`data`) into the control's copy.
template <typename Look, typename Data>
void CopyItemTextLook(Look& look, const Data& data) {
  look.ItemLeftOffset = data.ItemLeftOffset;
  look.ItemRightOffset = data.ItemRightOffset;
  look.ItemTextRect = data.ItemTextRect;
  look.FontName = data.FontName;
  look.FontStyle = data.FontStyle;
  look.FontHeight = data.FontHeight;
  look.FontColor = data.FontColor;
  look.ActiveFontColor = data.ActiveFontColor;
  look.FocusFontColor = data.FocusFontColor;
}
