#include "app/Shippedskins.h"

#include "classlib/runtime/SysUtils.h"

// Written by the build beside the shipped skin folder (data/skins.cmake).
extern const char kShippedMainSkinDescription[];
extern const char kShippedFormSkinDescription[];

AnsiString ShippedSkinDescription(const AnsiString& fileName) {
  if (SameText(fileName, "MainSkin.ini")) return AnsiString(kShippedMainSkinDescription);
  if (SameText(fileName, "Skin.ini")) return AnsiString(kShippedFormSkinDescription);
  return AnsiString();
}
