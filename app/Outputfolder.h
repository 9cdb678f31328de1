#pragma once
#include "classlib/runtime/AnsiString.h"

// The output folder the box's `text` gives: the text with a separator at its end, or
// empty when the box holds nothing but blanks.
AnsiString OutputFolderOfText(const AnsiString& text);

// Why a path the window takes cannot stand as typed: one with no drive or network share
// would be taken against the program's current folder, which the file dialogs move. Empty
// when it names one; `example` is a path of its kind that does ("C:\\Videos").
AnsiString NoDriveProblem(const AnsiString& path, const AnsiString& example);

// Why the batch cannot write into `folder` (empty; no drive or share, so that it would be
// taken against the program's current folder, which the file dialogs move; a character no
// folder name may hold, a folder name the system keeps or would change (FolderNamesProblem), a file
// standing where a folder of the path belongs, a folder that cannot be made or written
// to); empty when it can. A missing folder is made on the way, as the batch would make it.
AnsiString OutputFolderProblem(const AnsiString& folder);
