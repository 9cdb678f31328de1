// The file path routines the file boxes and dialogs share.
#include "skin/shell/Spfilectrl.h"

#include <winnetwk.h>

#include "classlib/runtime/Format.h"
#include "skin/shell/Spfilectrl_Text.h"

const char* const kspDefaultFilter = "All files (*.*)|*.*";

namespace filectrl {

int NextBackslash(const AnsiString& text, int from) {
  for (int i = from; i <= text.Length(); i += text.CharLength(i))
    if (text.CharLength(i) == 1 && text[i] == '\\') return i;
  return 0;
}

AnsiString LowerFileName(const AnsiString& name) {
  AnsiString result = name;
  if (!result.IsEmpty()) CharLowerBuffA(result.WritableBuffer(), static_cast<DWORD>(result.Length()));
  return result;
}

AnsiString UpperFileName(const AnsiString& name) {
  AnsiString result = name;
  if (!result.IsEmpty()) CharUpperBuffA(result.WritableBuffer(), static_cast<DWORD>(result.Length()));
  return result;
}

AnsiString InLetterCase(char letter, const AnsiString& text) {
  return IsCharLowerA(letter) ? LowerFileName(text) : UpperFileName(text);
}

bool SameFileName(const AnsiString& a, const AnsiString& b) { return AnsiCompareText(a, b) == 0; }

namespace {

// The system's case rules on one character (the character passed in the pointer's low word).
char ConvertedLetter(LPSTR (WINAPI* convert)(LPSTR), char letter) {
  const auto packed = reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<BYTE>(letter)));
  return static_cast<char>(reinterpret_cast<ULONG_PTR>(convert(packed)));
}

}  // namespace

char UpperLetter(char letter) { return ConvertedLetter(CharUpperA, letter); }

char LowerLetter(char letter) { return ConvertedLetter(CharLowerA, letter); }

bool SameLetter(char a, char b) { return UpperLetter(a) == UpperLetter(b); }

bool HasWildcards(const AnsiString& name) { return name.Pos("*") > 0 || name.Pos("?") > 0; }

TErrorModeScope::TErrorModeScope() : saved_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
TErrorModeScope::~TErrorModeScope() { SetErrorMode(saved_); }

}  // namespace filectrl

using namespace filectrl;

AnsiString JoinPath(const AnsiString& path, const AnsiString& name) {
  if (path.IsDelimiter("\\", path.Length())) return path + name;
  return path + "\\" + name;
}

void DropFirstFolder(AnsiString& folder) {
  if (folder == "\\") {
    folder = AnsiString();
    return;
  }
  const bool leading = !folder.IsEmpty() && folder[1] == '\\';
  if (leading) folder.Delete(1, 1);
  if (!folder.IsEmpty() && folder[1] == '.') folder.Delete(1, 4);
  const int backslash = NextBackslash(folder, 1);
  if (backslash > 0) folder = "...\\" + folder.SubString(backslash + 1, folder.Length());
  else folder = AnsiString();
  if (leading) folder = "\\" + folder;
}

AnsiString MinimizeName(const AnsiString& name, TCanvas* canvas, int maxWidth) {
  AnsiString result = name;
  AnsiString folder = ExtractFilePath(name);
  const AnsiString file = ExtractFileName(name);
  AnsiString drive;
  if (folder.Length() >= 2 && folder[2] == ':') {
    drive = folder.SubString(1, 2);
    folder.Delete(1, 2);
  }
  while ((!folder.IsEmpty() || !drive.IsEmpty()) && canvas->TextWidth(result) > maxWidth) {
    if (folder == "\\...\\") {
      drive = AnsiString();
      folder = "...\\";
    } else if (folder.IsEmpty()) {
      drive = AnsiString();
    } else {
      DropFirstFolder(folder);
    }
    result = drive + folder + file;
  }
  return result;
}

AnsiString DriveLabelText(char letter) {
  char label[261] = {};
  {
    TErrorModeScope quiet;
    const AnsiString root = AnsiString(letter) + ":\\";
    if (!GetVolumeInformationA(root.c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0)) label[0] = 0;
  }
  return Format("[%s]", InLetterCase(letter, label));
}

AnsiString DriveNetworkText(char letter) {
  char remote[261] = {};
  DWORD size = sizeof remote;
  const AnsiString local = AnsiString(UpperLetter(letter)) + ":";
  if (WNetGetConnectionA(local.c_str(), remote, &size) == NO_ERROR) return InLetterCase(letter, remote);
  return DriveLabelText(letter);
}

namespace {

// Makes the saved directory current again when it still exists.
class TCurrentDirScope {
 public:
  TCurrentDirScope() : saved_(GetCurrentDir()) {}
  ~TCurrentDirScope() {
    if (DirectoryExists(saved_)) SetCurrentDirectoryA(saved_.c_str());
  }
  TCurrentDirScope(const TCurrentDirScope&) = delete;
  TCurrentDirScope& operator=(const TCurrentDirScope&) = delete;
  const AnsiString& Saved() const { return saved_; }

 private:
  AnsiString saved_;
};

// The folder part of `folder` once its file part `file` is cut from it.
AnsiString FolderWithoutFile(const AnsiString& folder, const AnsiString& file) {
  if (folder.Length() == file.Length() + 1) return "\\";
  if (folder.Length() > file.Length()) return folder.SubString(1, folder.Length() - file.Length() - 1);
  const AnsiString current = GetCurrentDir();
  const AnsiString rest = current.SubString(ExtractFileDrive(current).Length() + 1, current.Length());
  return rest.IsEmpty() ? AnsiString("\\") : rest;
}

}  // namespace

void ProcessPath(const AnsiString& text, char& drive, AnsiString& folder, AnsiString& file) {
  TCurrentDirScope scope;
  drive = scope.Saved().IsEmpty() ? '\0' : scope.Saved()[1];
  folder = text;
  AnsiString root;
  if (text.Length() >= 2 && text[1] == '[' && text[text.Length()] == ']') {
    folder = text.SubString(2, text.Length() - 2);
  } else {
    root = ExtractFileDrive(folder);
    if (!root.IsEmpty()) folder.Delete(1, root.Length());
    else root = ExtractFileDrive(scope.Saved());
    drive = root.Length() >= 2 && root[2] == ':' ? root[1] : '\0';
  }
  if (!root.IsEmpty() && DirectoryExists(root)) ChDir(root);
  file = ExtractFileName(folder);
  folder = FolderWithoutFile(folder, file);
  if (!folder.IsEmpty()) ChDir(folder);
  if (!file.IsEmpty() && !HasWildcards(file) && !FileExists(file)) {
    ChDir(file);
    folder = folder == "\\" ? "\\" + file : folder + "\\" + file;
    file = AnsiString();
  }
  if (drive == '\0') folder = root + folder;
}

int PathDepth(const AnsiString& path) {
  int depth = 0;
  for (int at = NextBackslash(path, 1); at > 0; at = NextBackslash(path, at + 1)) ++depth;
  return depth;
}
