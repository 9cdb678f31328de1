#include "engine/Pathnames.h"

#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/WinApi.h"

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Where the names of `path` begin: behind the system's prefix of device or long paths and
// behind a drive letter's colon, the only places a reserved character may stand.
int FirstNameCharacter(const AnsiString& path) {
  static const AnsiString kPrefixes[] = {"\\\\?\\", "\\\\.\\"};
  int from = 1;
  for (const AnsiString& prefix : kPrefixes)
    if (path.SubString(1, prefix.Length()) == prefix) from = prefix.Length() + 1;
  if (path.Length() >= from + 1 && IsLetter(path[from]) && path[from + 1] == ':') from += 2;
  return from;
}

AnsiString CharacterName(unsigned char c) {
  if (c == '\t') return "a tab";
  if (c < ' ') return "the control character " + IntToStr(c);
  return AnsiString("\"") + static_cast<char>(c) + "\"";
}

// The name of the path's last part: behind its last separator, else behind its drive.
AnsiString LastName(const AnsiString& path) {
  int from = FirstNameCharacter(path);
  for (int i = from; i <= path.Length(); ++i)
    if (IsSeparator(path[i])) from = i + 1;
  return path.SubString(from, path.Length());
}

// "", "." or ".." and names of dots and blanks alone name no file: the system drops a
// name's trailing dots and blanks.
bool NamesNoFile(const AnsiString& name) {
  for (int i = 1; i <= name.Length(); ++i)
    if (name[i] != '.' && name[i] != ' ') return false;
  return true;
}

}  // namespace

AnsiString PathProblem(const AnsiString& path) {
  // The system's own prefixes of device and long paths are the only places a question
  // mark may stand.
  static const AnsiString kPrefixes[] = {"\\\\?\\", "\\\\.\\"};
  int from = 1;
  for (const AnsiString& prefix : kPrefixes)
    if (path.SubString(1, prefix.Length()) == prefix) from = prefix.Length() + 1;
  const AnsiString rest = path.SubString(from, path.Length());
  if (rest.Pos("?") > 0) return "has characters outside the system's code page";
  if (path.Length() >= MAX_PATH)
    return "is longer than the system allows (" + IntToStr(path.Length()) + " characters, at most " +
           IntToStr(MAX_PATH - 1) + ")";
  return AnsiString();
}

AnsiString ReservedCharacterProblem(const AnsiString& path, const char* kind) {
  for (int i = FirstNameCharacter(path); i <= path.Length(); ++i) {
    const auto c = static_cast<unsigned char>(path[i]);
    if (c == ':')
      return "holds \":\" at character " + IntToStr(i) + "; a colon may only follow the drive letter at the start";
    if (c < ' ' || AnsiString("<>\"|?*").Pos(AnsiString(static_cast<char>(c))) > 0)
      return "holds " + CharacterName(c) + ", which no " + kind + " name may hold";
  }
  return AnsiString();
}

AnsiString OutputNameProblem(const AnsiString& path) {
  if (Trim(path).IsEmpty()) return "is empty";
  if (AnsiString problem = PathProblem(path); !problem.IsEmpty()) return problem;
  if (AnsiString problem = ReservedCharacterProblem(path, "file"); !problem.IsEmpty()) return problem;
  if (IsSeparator(path[path.Length()]))
    return AnsiString("ends in \"") + path[path.Length()] + "\": it names a folder, not a file";
  if (NamesNoFile(LastName(path))) return "has no file name";
  return AnsiString();
}
