#include "engine/Pathnames.h"

#include <vector>

#include "classlib/runtime/AnsiCodePage.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/WinApi.h"
#include "engine/Audiopresets.h"
#include "engine/Videoprofilekinds.h"

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

constexpr const char* kOutsideCodePage = "has characters outside the system's code page";

// 1-based position behind the system's prefix of device or long paths, the only place a
// question mark may stand in a path.
int BehindPrefix(const AnsiString& path) {
  static const AnsiString kPrefixes[] = {"\\\\?\\", "\\\\.\\"};
  for (const AnsiString& prefix : kPrefixes)
    if (path.SubString(1, prefix.Length()) == prefix) return prefix.Length() + 1;
  return 1;
}

// Whether a drive letter and its colon stand at 1-based `at`.
bool DriveAt(const AnsiString& path, int at) {
  return path.Length() >= at + 1 && IsLetter(path[at]) && path[at + 1] == ':';
}

// Where the names of `path` begin: behind the prefix and behind a drive letter's colon,
// the only places a reserved character may stand.
int FirstNameCharacter(const AnsiString& path) {
  const int from = BehindPrefix(path);
  return DriveAt(path, from) ? from + 2 : from;
}

AnsiString CharacterName(unsigned char c) {
  if (c == '\t') return "a tab";
  if (c < ' ') return "the control character " + IntToStr(c);
  return AnsiString("\"") + static_cast<char>(c) + "\"";
}

// One name of a path: its text and where it starts (1-based).
struct TPathName {
  AnsiString Text;
  int At = 0;
};

// The names of `path` behind its prefix and drive, split at the separators (read by
// characters); the last is empty when the path ends in a separator.
std::vector<TPathName> Names(const AnsiString& path) {
  std::vector<TPathName> names;
  int start = FirstNameCharacter(path);
  for (int i = start; i <= path.Length(); i += path.CharLength(i)) {
    if (path.CharLength(i) == 1 && IsSeparator(path[i])) {
      names.push_back({path.SubString(start, i - start), start});
      start = i + 1;
    }
  }
  names.push_back({path.SubString(start, path.Length()), start});
  return names;
}

// "", "." or ".." and names of dots and blanks alone name no file: the system drops a
// name's trailing dots and blanks.
bool OnlyDotsAndBlanks(const AnsiString& name) {
  for (int i = 1; i <= name.Length(); ++i)
    if (name[i] != '.' && name[i] != ' ') return false;
  return true;
}

// A digit of a numbered device: 1-9, and the superscripts the system counts as digits.
bool IsDeviceDigit(wchar_t c) { return (c >= L'1' && c <= L'9') || c == L'\u00B9' || c == L'\u00B2' || c == L'\u00B3'; }

// The device whose name `name` is, whatever its extension ("nul.mp4", "Com1 .txt",
// "COM\u00B9.avi"): the system opens the device for it in any folder. Empty for other names.
AnsiString DeviceName(const AnsiString& name) {
  static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  const int dot = name.Pos(".");
  const AnsiString base = (dot > 0 ? name.SubString(1, dot - 1) : name).TrimRight().UpperCase();
  for (const char* device : kDevices)
    if (base == device) return base;
  if (base.SubString(1, 3) != "COM" && base.SubString(1, 3) != "LPT") return AnsiString();
  const std::wstring number = TAnsiCodePage::Current().ToWide(base.view().substr(3));
  return number.size() == 1 && IsDeviceDigit(number[0]) ? base : AnsiString();
}

// Why `name` names no file or folder of a `kind` but a device; empty when it names none.
AnsiString DeviceProblem(const AnsiString& name, const char* kind) {
  const AnsiString device = DeviceName(name);
  if (device.IsEmpty()) return AnsiString();
  return AnsiString("has the ") + kind + " name \"" + name + "\", which the system keeps for the device " + device +
         " in every folder";
}

// Why one name cannot be made as typed (a device's name, a dot or blank the system would
// drop); "." and ".." and the empty names between doubled separators pass.
AnsiString NameProblem(const AnsiString& name, const char* kind) {
  if (name.IsEmpty() || name == "." || name == "..") return AnsiString();
  if (AnsiString problem = DeviceProblem(name, kind); !problem.IsEmpty()) return problem;
  const char last = name[name.Length()];
  if (last == '.' || last == ' ')
    return AnsiString("has the ") + kind + " name \"" + name + "\", which ends in " +
           (last == '.' ? "a dot" : "a blank") + " that the system would drop";
  return AnsiString();
}

// Whether a "?" stands in the names of `path` (behind the prefix, where it is its own).
bool HoldsQuestionMark(const AnsiString& path) { return path.SubString(BehindPrefix(path), path.Length()).Pos("?") > 0; }

// Whether the "?" in the names of `path` stand for characters the code page lacks: the
// system hands the program such a name with "?" in their place (and look-alikes for the
// characters that have one), so an entry on disk reached so has a name of which the
// program's is that form. A "?" that stands for none of the entries was typed.
bool NamesLostCharacters(const AnsiString& path) {
  const TAnsiCodePage& page = TAnsiCodePage::Current();
  std::wstring real = page.ToWide(path.view().substr(0, static_cast<size_t>(FirstNameCharacter(path) - 1)));
  for (const TPathName& name : Names(path)) {
    std::wstring found = page.ToWide(name.Text.view());
    if (name.Text.Pos("?") > 0) {
      WIN32_FIND_DATAW data;
      TWideFind find(real + found, data);
      found.clear();
      for (bool more = find.Found(); more && found.empty(); more = find.Next(data))
        if (page.FromWide(data.cFileName, nullptr, true) == name.Text.view()) found = data.cFileName;
      if (found.empty()) return false;
    }
    real += found + L"\\";
  }
  return true;
}

// The number of the character at 1-based byte `at` (a double-byte character counts once).
int CharacterNumber(const AnsiString& path, int at) {
  return static_cast<int>(TAnsiCodePage::Current().CharCount(path.view().substr(0, static_cast<size_t>(at - 1)))) + 1;
}

// The kind of outputs with `extension`, as a message names it ("MP4 video", "MP3 audio");
// empty when no kind's outputs have it.
AnsiString OutputKindName(const AnsiString& extension) {
  if (const AnsiString video = VideoFormatOfExtension(extension); !video.IsEmpty()) return video + " video";
  if (const AnsiString audio = AudioKindOfExtension(extension); !audio.IsEmpty()) return audio + " audio";
  return AnsiString();
}

}  // namespace

AnsiString PathProblem(const AnsiString& path) {
  if (HoldsQuestionMark(path)) return kOutsideCodePage;
  // The system's limit counts characters, not the bytes of a double-byte code page.
  const auto characters = static_cast<int64_t>(TAnsiCodePage::Current().CharCount(path.view()));
  if (characters >= MAX_PATH)
    return "is longer than the system allows (" + IntToStr(characters) + " characters, at most " +
           IntToStr(MAX_PATH - 1) + ")";
  return AnsiString();
}

AnsiString DeviceOfFileName(const AnsiString& path) { return DeviceName(Names(path).back().Text); }

AnsiString SourceNameProblem(const AnsiString& path) {
  if (AnsiString problem = DeviceProblem(Names(path).back().Text, "file"); !problem.IsEmpty()) return problem;
  if (HoldsQuestionMark(path) && !NamesLostCharacters(path)) return "holds \"?\", which no file name may hold";
  return PathProblem(path);
}

AnsiString ReservedCharacterProblem(const AnsiString& path, const char* kind) {
  for (int i = FirstNameCharacter(path); i <= path.Length(); i += path.CharLength(i)) {
    if (path.CharLength(i) != 1) continue;
    const auto c = static_cast<unsigned char>(path[i]);
    if (c == ':')
      return "holds \":\" at character " + IntToStr(CharacterNumber(path, i)) +
             "; a colon may only follow the drive letter at the start";
    if (c < ' ' || AnsiString("<>\"|?*").Pos(AnsiString(static_cast<char>(c))) > 0)
      return "holds " + CharacterName(c) + ", which no " + kind + " name may hold";
  }
  return AnsiString();
}

AnsiString FolderNamesProblem(const AnsiString& path, bool lastIsFile) {
  const int from = BehindPrefix(path);
  if (DriveAt(path, from) && path.Length() > from + 1 && !IsSeparator(path[from + 2]))
    return "names no folder after the drive " + path.SubString(from, 2) +
           " (it would go into that drive's current folder)";
  std::vector<TPathName> names = Names(path);
  if (lastIsFile) names.pop_back();
  for (const TPathName& name : names)
    if (AnsiString problem = NameProblem(name.Text, "folder"); !problem.IsEmpty()) return problem;
  return AnsiString();
}

AnsiString OutputNameProblem(const AnsiString& path) {
  if (Trim(path).IsEmpty()) return "is empty";
  if (path[1] == ' ') return "begins with a blank";
  // Folders named outside the code page reach the program with "?" in their names.
  const AnsiString folder = path.SubString(1, Names(path).back().At - 1);
  if (HoldsQuestionMark(folder) && !HoldsQuestionMark(Names(path).back().Text) && NamesLostCharacters(folder))
    return kOutsideCodePage;
  if (AnsiString problem = ReservedCharacterProblem(path, "file"); !problem.IsEmpty()) return problem;
  if (AnsiString problem = PathProblem(path); !problem.IsEmpty()) return problem;
  if (AnsiString problem = FolderNamesProblem(path, true); !problem.IsEmpty()) return problem;
  const AnsiString name = Names(path).back().Text;
  if (name.IsEmpty() && path.IsDelimiter("\\/", path.Length()))
    return AnsiString("ends in \"") + path[path.Length()] + "\": it names a folder, not a file";
  const int dot = name.LastDelimiter(".");
  if (OnlyDotsAndBlanks(dot > 0 ? name.SubString(1, dot - 1) : name)) {
    const AnsiString extension = dot > 0 ? name.SubString(dot, name.Length()) : AnsiString();
    return extension.Length() > 1 && !OnlyDotsAndBlanks(extension)
               ? "has no file name, only the extension \"" + extension + "\""
               : AnsiString("has no file name");
  }
  return NameProblem(name, "file");
}

AnsiString OutputKindProblem(const AnsiString& path, const AnsiString& extension) {
  const AnsiString own = OutputKindName(extension);
  const AnsiString given = ExtractFileExt(Names(path).back().Text);
  const AnsiString other = OutputKindName(given);
  if (own.IsEmpty() || other.IsEmpty() || other == own) return AnsiString();
  return "has the extension \"" + given + "\" of " + other + " outputs, but the job writes " + own + " (\"" +
         extension + "\")";
}
