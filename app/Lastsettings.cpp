#include "app/Lastsettings.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/IniFiles.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/WinApi.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"

namespace {

constexpr const char* kSection = "LastSettings";

AnsiString DefaultOutputFolder() { return GetMyDocumentsFolder() + "\\" + EnvLoader.DefaultOutputFolder + "\\"; }
AnsiString Empty() { return AnsiString(); }
int DefaultFormat() { return EnvLoader.nDefaultFormat; }

template <int Value>
int Constant() {
  return Value;
}

// The values this run could not write, by file and key: reads answer them while the
// program runs. The files whose failure was told (until a write into one succeeds again).
std::map<std::pair<std::string, std::string>, AnsiString> unwritten;
std::set<std::string> toldFiles;

std::pair<std::string, std::string> Place(const AnsiString& file, const char* key) {
  return {UpperCase(ExpandFileName(file)).c_str(), key};
}

// The read-only attribute is looked at before the system writes: it lets an administrator
// write such a file.
bool ReadOnlyFile(const AnsiString& file) {
  const DWORD attributes = GetFileAttributesA(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Why the file cannot be opened for writing, as the system tells it; empty when it can (a
// missing file is made and gone again).
AnsiString OpenProblem(const AnsiString& file) {
  const bool exists = GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES;
  HANDLE handle = CreateFileA(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, exists ? OPEN_EXISTING : CREATE_NEW,
                              exists ? FILE_ATTRIBUTE_NORMAL : FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return Trim(SysErrorMessage(GetLastError()));
  CloseHandle(handle);
  return AnsiString();
}

AnsiString WriteProblem(const AnsiString& file) {
  if (ReadOnlyFile(file)) return "the file is read-only";
  return OpenProblem(file);
}

// Told once a file (again after a write into it succeeded): the program goes on.
void TellNotKept(const AnsiString& file, const AnsiString& why) {
  if (!toldFiles.insert(Place(file, "").first).second) return;
  const AnsiString text = "Unable to write to " + ExpandFileName(file) + " (" + why + "). The program goes on and keeps its " +
                          "settings while it runs, but they will not be kept for its next start.";
  if (Application != nullptr) Application->MessageBox(text, EnvLoader.ApplicationName, MB_OK | MB_ICONWARNING);
}

// The file takes writes again: the values kept for it go in.
void WriteKeptValues(TIniFile& ini, const AnsiString& file) {
  const std::string place = Place(file, "").first;
  for (auto kept = unwritten.begin(); kept != unwritten.end();) {
    if (kept->first.first != place) {
      ++kept;
      continue;
    }
    ini.WriteString(kSection, kept->first.second.c_str(), kept->second);
    kept = unwritten.erase(kept);
  }
}

// Writes at once; a value the file cannot take is kept for this run's reads instead.
void Write(const char* key, const AnsiString& value) {
  const AnsiString file = LastSettingsFile();
  AnsiString why = ReadOnlyFile(file) ? WriteProblem(file) : AnsiString();
  if (why.IsEmpty()) {
    try {
      TIniFile ini(file);
      ini.WriteString(kSection, key, value);
      unwritten.erase(Place(file, key));
      WriteKeptValues(ini, file);
      toldFiles.erase(Place(file, "").first);
      return;
    } catch (const EIniFileException&) {
      why = WriteProblem(file);
      if (why.IsEmpty()) why = "the system refused the write";
    }
  }
  unwritten[Place(file, key)] = value;
  TellNotKept(file, why);
}

// The value this run kept for the key without writing it, if any.
const AnsiString* Kept(const char* key) {
  const auto found = unwritten.find(Place(LastSettingsFile(), key));
  return found == unwritten.end() ? nullptr : &found->second;
}

}  // namespace

namespace lastsettings {

const TTextSetting OutputFolder{"OutputFolder", &DefaultOutputFolder};
const TBoolSetting PreviewMovie{"PreviewMovie", true};
const TIntegerSetting IncludedSubdir{"IncludedSubdir", &Constant<0>};
const TTextSetting AddFolderPath{"AddFolderPath", &Empty};
const TIntegerSetting AutoCloseAnalysisForm{"AutoCloseAnalysisForm", &Constant<1>};
const TIntegerSetting AdvanceSettingsFormWidth{"AdvanceSettingsFormWidth", &Constant<705>};
const TIntegerSetting AdvanceSettingsFormHeight{"AdvanceSettingsFormHeight", &Constant<740>};
const TIntegerSetting ShowCustom{"ShowCustom", &Constant<0>};
const TIntegerSetting FixAspectRatio{"FixAspectRatio", &Constant<0>};
const TIntegerSetting LastFormat{"LastFormat", &DefaultFormat};
const TTextSetting LastAudioScheme{"LastAudioScheme", &Empty};
const TIntegerSetting MultiStreamsMethod{"MultiStreamsMethod", &Constant<1>};
const TIntegerSetting PSPOutputIndex{"PSPOutputIndex", &Constant<10001>};

const TTextSetting LastProfile[kFormatCount] = {
    {"Last3GPProfile", &Empty}, {"LastAVIProfile", &Empty},  {"LastMPEGProfile", &Empty},
    {"LastMP4Profile", &Empty}, {"LastWMVProfile", &Empty},  {"LastRealProfile", &Empty},
    {"LastMOVProfile", &Empty}, {"LastFLVProfile", &Empty},  {"LastMP3Profile", &Empty},
    {"LastWMAProfile", &Empty}, {"LastWAVProfile", &Empty},  {"LastRAProfile", &Empty},
    {"LastOGGProfile", &Empty}, {"LastAACProfile", &Empty},  {"LastAPEProfile", &Empty},
    {"LastMPCProfile", &Empty}, {"LastFLACProfile", &Empty}};

}  // namespace lastsettings

const std::vector<TLastSetting>& AllLastSettings() {
  using namespace lastsettings;
  static const std::vector<TLastSetting> all = [] {
    std::vector<TLastSetting> keys{&OutputFolder,   &PreviewMovie,    &IncludedSubdir, &AddFolderPath, &AutoCloseAnalysisForm,
                                   &AdvanceSettingsFormWidth, &AdvanceSettingsFormHeight, &ShowCustom,
                                   &FixAspectRatio, &LastFormat,      &LastAudioScheme, &MultiStreamsMethod,
                                   &PSPOutputIndex};
    for (const TTextSetting& key : LastProfile) keys.emplace_back(&key);
    return keys;
  }();
  return all;
}

AnsiString LastSettingsFile() { return ExecutableFolder() + EnvLoader.ConfigFile; }

AnsiString ReadSetting(const TTextSetting& setting) {
  if (const AnsiString* kept = Kept(setting.Key)) return *kept;
  TIniFile ini(LastSettingsFile());
  return ini.ReadString(kSection, setting.Key, setting.Default());
}

int ReadSetting(const TIntegerSetting& setting) {
  if (const AnsiString* kept = Kept(setting.Key)) return StrToIntDef(*kept, setting.Default());
  TIniFile ini(LastSettingsFile());
  return ini.ReadInteger(kSection, setting.Key, setting.Default());
}

bool ReadSetting(const TBoolSetting& setting) {
  if (const AnsiString* kept = Kept(setting.Key)) return StrToIntDef(*kept, setting.Default ? 1 : 0) != 0;
  TIniFile ini(LastSettingsFile());
  return ini.ReadBool(kSection, setting.Key, setting.Default);
}

void WriteSetting(const TTextSetting& setting, const AnsiString& value) { Write(setting.Key, value); }
void WriteSetting(const TIntegerSetting& setting, int value) { Write(setting.Key, IntToStr(value)); }
void WriteSetting(const TBoolSetting& setting, bool value) { Write(setting.Key, value ? "1" : "0"); }

void TellIfSettingsCannotBeKept() {
  const AnsiString file = LastSettingsFile();
  if (const AnsiString why = WriteProblem(file); !why.IsEmpty()) TellNotKept(file, why);
}
