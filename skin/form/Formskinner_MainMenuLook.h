#pragma once
// What a main-menu item takes from its look, shared by the items in a skinned caption and
// those of the main-menu bar: the fonts and colours of its states, the text and pressed
// rectangles and the ends of its face.
#include "skin/data/Skindata_Objects.h"

template <class Item>
void TakeMainMenuItemLook(Item& item, const TspDataSkinMainMenuItem& look) {
  item.FontName = look.FontName;
  item.FontHeight = look.FontHeight;
  item.FontStyle = look.FontStyle;
  item.FontColor = look.FontColor;
  item.ActiveFontColor = look.ActiveFontColor;
  item.DownFontColor = look.DownFontColor;
  item.UnEnabledFontColor = look.UnEnabledFontColor;
  item.TextRect = look.TextRect;
  item.DownRect = look.DownRect;
  item.ItemLeftOffset = look.ItemLeftOffset;
  item.ItemRightOffset = look.ItemRightOffset;
}
