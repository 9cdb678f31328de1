#pragma once
#include "classlib/runtime/AnsiString.h"

// Why the batch cannot write into `folder` (a character no folder name may hold, a
// folder name the system keeps or would change (FolderNamesProblem), a file
// standing where a folder of the path belongs, a folder that cannot be made or written
// to); empty when it can. A missing folder is made on the way, as the batch would make it.
AnsiString OutputFolderProblem(const AnsiString& folder);
