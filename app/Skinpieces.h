#pragma once
// The files of the skin folder the windows read besides the two skin descriptions: the
// pictures and icons the environment names. A damaged or unreadable file does not stop
// the program: it is noted by path and what is wrong, the window keeps its default look
// for it, and start-up shows every note of the run so far in one notice.
#include <functional>
#include <vector>

#include "classlib/runtime/AnsiString.h"

// The path of the skin folder's file `name`.
AnsiString SkinFilePath(const AnsiString& name);

// Runs `load` on the path of the skin folder's file `name` when `name` is set and the
// file exists. A load that fails is noted ("The skin file <path> cannot be read (<why>).")
// and answers false; so does a file not there (without a note: a skin may leave it out).
bool LoadSkinFile(const AnsiString& name, const std::function<void(const AnsiString& path)>& load);

// Notes what is wrong with a piece of the skin, once: the same note is not added again.
void NoteSkinProblem(const AnsiString& note);

// The notes so far, in their order; taking them empties the list.
std::vector<AnsiString> TakeSkinProblems();
