#pragma once
#include "classlib/runtime/AnsiString.h"

// What the system refuses in the names of files and folders, told as the rest of a message
// about the path ("The output file \"X\" " + problem).

// Why the program cannot open `path` (characters outside the system's code page, which
// reach it as question marks; longer than the system allows); empty when it can.
AnsiString PathProblem(const AnsiString& path);

// Why a name within `path` holds a character the system takes in no name of a `kind`
// ("file", "folder"): a control character, one of < > " | ? *, or a colon anywhere but
// right after the drive letter at the start (behind the system's prefix of device or long
// paths when there is one); empty when none does.
AnsiString ReservedCharacterProblem(const AnsiString& path, const char* kind);

// Why `path` cannot be a file's full name: empty, a path the program cannot open
// (PathProblem), a reserved character (as above), ending
// in a separator, or a file name part that is empty or only dots and blanks; empty when it
// can. Relative, drive-relative and UNC (\\server\share\...) names can.
AnsiString OutputNameProblem(const AnsiString& path);
