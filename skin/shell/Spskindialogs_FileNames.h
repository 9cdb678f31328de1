#pragma once
// The names the skinned file dialogs make: the extension a filter mask gives a saved
// file, the completion of a typed save name, and the numbered names of new folders.
#include "classlib/runtime/AnsiString.h"

// The extension (with its dot) a save under `mask` gives a name without one: that of the
// mask's first pattern ("*.mpg;*.mpeg" gives ".mpg"); none when the mask holds ".*".
AnsiString FilterExtension(const AnsiString& mask);

// `name` as it is saved: without an extension it takes the filter's (`mask`), and when
// it still has none, "." + `defaultExt` unless that is empty. The overwrite question asks
// about this name too, so it concerns the file that will be written.
AnsiString CompleteSaveName(const AnsiString& name, const AnsiString& mask, const AnsiString& defaultExt);

// The `count`-th new folder of one run: `base`, then `base` + "(count)" from the second
// on ("New Folder(2)").
AnsiString NumberedFolderName(const AnsiString& base, int count);
