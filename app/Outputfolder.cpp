#include "app/Outputfolder.h"

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/WinApi.h"
#include "engine/Convertjob.h"

namespace {

// The system's prefixes of device and long paths, and a drive's colon, are the only
// places where a character reserved in names may stand.
int FirstNameCharacter(const AnsiString& path) {
  static const AnsiString kPrefixes[] = {"\\\\?\\", "\\\\.\\"};
  int from = 1;
  for (const AnsiString& prefix : kPrefixes)
    if (path.SubString(1, prefix.Length()) == prefix) from = prefix.Length() + 1;
  if (path.Length() >= from + 1 && path[from + 1] == ':') from += 2;
  return from;
}

AnsiString CharacterName(unsigned char c) {
  if (c == '\t') return "a tab";
  if (c < ' ') return "the control character " + IntToStr(c);
  return AnsiString("\"") + static_cast<char>(c) + "\"";
}

AnsiString ReservedCharacterProblem(const AnsiString& folder) {
  for (int i = FirstNameCharacter(folder); i <= folder.Length(); ++i) {
    const auto c = static_cast<unsigned char>(folder[i]);
    if (c < ' ' || AnsiString("<>:\"|?*").Pos(AnsiString(static_cast<char>(c))) > 0)
      return "holds " + CharacterName(c) + ", which no folder name may hold";
  }
  return AnsiString();
}

// The nearest part of the path that exists as a file, not a folder; empty when none does.
AnsiString FileInPath(const AnsiString& folder) {
  for (AnsiString path = ExcludeTrailingPathDelimiter(folder); !path.IsEmpty();) {
    const int attributes = FileGetAttr(path);
    if (attributes != -1) return (attributes & faDirectory) != 0 ? AnsiString() : path;
    const AnsiString parent = ExtractFileDir(path);
    if (parent == path) break;
    path = parent;
  }
  return AnsiString();
}

AnsiString LastErrorText() { return Trim(SysErrorMessage(GetLastError())); }

// Writing a file is the only sure test of the rights on a folder.
AnsiString WriteProblem(const AnsiString& folder) {
  char name[MAX_PATH + 1] = {};
  if (GetTempFileNameA(folder.c_str(), "cvt", 0, name) == 0) return "cannot be written to (" + LastErrorText() + ")";
  DeleteFileA(name);
  return AnsiString();
}

}  // namespace

AnsiString OutputFolderProblem(const AnsiString& folder) {
  if (Trim(folder).IsEmpty()) return "is empty";
  if (AnsiString problem = ReservedCharacterProblem(folder); !problem.IsEmpty()) return problem;
  if (AnsiString problem = PathProblem(folder); !problem.IsEmpty()) return problem;
  if (const AnsiString file = FileInPath(folder); !file.IsEmpty())
    return "cannot be made: \"" + file + "\" is a file, not a folder";
  if (!ForceDirectories(folder)) return "cannot be made (" + LastErrorText() + ")";
  return WriteProblem(IncludeTrailingPathDelimiter(folder));
}
