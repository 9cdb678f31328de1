#pragma once
// The skinned context menu every skinned text box opens: Undo | - | Cut | Copy | Paste |
// Delete | - | Select All, built anew for the box's state each time it opens.
#include <memory>

#include "classlib/stdctrls/Edit.h"
#include "skin/controls/Skinmenus_Popup.h"

class TspResourceStrData;

// Builds the menu for `edit` (captions from `strings` when given, else the built-in
// texts); `readOnly` disables the items that would change the text. The menu's host is
// `hostForm`; its items call the edit's own undo, cut, copy, paste, clear and select-all.
std::unique_ptr<TspSkinPopupMenu> CreateEditMenu(TCustomEdit* edit, bool readOnly, TspResourceStrData* strings,
                                                 TCustomForm* hostForm);

// Where a context menu for `control` opens for the screen point packed in `lParam` of
// WM_CONTEXTMENU: that point, or the control's centre when it came from the keyboard.
TPoint EditMenuPoint(TControl* control, LPARAM lParam);
