#pragma once
// Helpers the shell controls share: scoped cursors, path parsing, the system
// image lists, the context menu's messages and the unit's sort folder.
#include <shlobj.h>

#include <string>

#include "classlib/graphics/Cursors.h"
#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/FlagScope.h"
#include "classlib/runtime/Messages.h"

namespace shellctrls {

// The hourglass as screen cursor for the scope.
class TBusyCursor {
 public:
  TBusyCursor();
  ~TBusyCursor();
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  TCursor saved_;
};

std::wstring WideText(const AnsiString& text);
// The desktop's absolute list for a path text; raises EInvalidPath "Error setting path:
// "..."" when the shell cannot parse it.
LPITEMIDLIST ParsePath(const AnsiString& path);
// The system's image list of small (or large) icons, shared by the whole process.
HIMAGELIST SystemImageList(bool small);
// The owner window the shell's enumerations get: the application's.
HWND EnumerationOwner();

// Hands a menu message to the context menu on screen; false when none is shown or the
// message is not one of its.
bool ForwardMenuMessage(TMessage& message);

// The folder whose CompareIDs orders item id lists of its items, set for one sort on the
// window thread (shared by the folder combo box and the file list).
class TSortFolderScope {
 public:
  explicit TSortFolderScope(IShellFolder* folder);
  ~TSortFolderScope();
  TSortFolderScope(const TSortFolderScope&) = delete;
  TSortFolderScope& operator=(const TSortFolderScope&) = delete;
};
// The sort folder's order of two relative lists (the low 16 bits of its answer, signed);
// 0 with no sort folder.
int CompareWithSortFolder(LPCITEMIDLIST a, LPCITEMIDLIST b);

}  // namespace shellctrls
