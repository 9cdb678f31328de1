#include "app/Outputfolder.h"

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/WinApi.h"
#include "engine/Convertjob.h"
#include "engine/Pathnames.h"

namespace {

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

AnsiString OutputFolderOfText(const AnsiString& text) {
  return Trim(text).IsEmpty() ? AnsiString() : IncludeTrailingPathDelimiter(text);
}

AnsiString NoDriveProblem(const AnsiString& path, const AnsiString& example) {
  if (!ExtractFileDrive(path).IsEmpty()) return AnsiString();
  return "names no drive or network share (as \"" + example + "\" does): it would be taken against the program's "
         "current folder";
}

AnsiString OutputFolderProblem(const AnsiString& folder) {
  if (Trim(folder).IsEmpty()) return "is empty";
  if (AnsiString problem = NoDriveProblem(folder, "C:\\Videos"); !problem.IsEmpty()) return problem;
  if (AnsiString problem = ReservedCharacterProblem(folder, "folder"); !problem.IsEmpty()) return problem;
  if (AnsiString problem = PathProblem(folder); !problem.IsEmpty()) return problem;
  if (AnsiString problem = FolderNamesProblem(folder); !problem.IsEmpty()) return problem;
  if (const AnsiString file = FileInPath(folder); !file.IsEmpty())
    return "cannot be made: \"" + file + "\" is a file, not a folder";
  if (!ForceDirectories(folder)) return "cannot be made (" + LastErrorText() + ")";
  return WriteProblem(IncludeTrailingPathDelimiter(folder));
}
