#pragma once
// The shipped skins' two descriptions, built into the program from the skin folder the
// build writes: a window whose description in the skin folder is missing or damaged is
// skinned from its shipped description, with the folder's pictures.
#include "classlib/runtime/AnsiString.h"

// The shipped text of the skin description `fileName` ("MainSkin.ini" or "Skin.ini", case
// ignored), or an empty string for another name.
AnsiString ShippedSkinDescription(const AnsiString& fileName);
