#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "classlib/runtime/AnsiCodePage.h"
#include "engine/Pathnames.h"
#include "tests/support/code_page_scope.h"

namespace {

using testsupport::TAnsiCodePageScope;

// Code page 932: "表" 95 5C, "ソ" 83 5C, "ポケモン" 83 7C 83 50 83 82 83 93.
#define HYO "\x95\x5C"
#define SO "\x83\x5C"
#define POKEMON "\x83\x7C\x83\x50\x83\x82\x83\x93"
// Code page 1252: the superscripts one and three, which the system counts as device digits;
// in code page 932 the same bytes are half-width katakana.
#define SUP1 "\xB9"
#define SUP3 "\xB3"
// Code page 936: "乗" 81 5C, "亅" 81 7C.
#define JOU "\x81\x5C"
#define JUE "\x81\x7C"

struct TNameCase {
  unsigned codePage;
  const char* path;
  // What OutputNameProblem answers: "" for a name a file can have.
  const char* problem;
};

const TNameCase kNameCases[] = {
    // Devices, in any case, with any extension, in any folder.
    {1252, "C:\\out\\nul.mp4", "has the file name \"nul.mp4\", which the system keeps for the device NUL in every folder"},
    {1252, "con", "has the file name \"con\", which the system keeps for the device CON in every folder"},
    {1252, "C:\\out\\Aux.tar.gz", "has the file name \"Aux.tar.gz\", which the system keeps for the device AUX in every folder"},
    {1252, "prn .mp4", "has the file name \"prn .mp4\", which the system keeps for the device PRN in every folder"},
    {1252, "C:\\out\\COM9.avi", "has the file name \"COM9.avi\", which the system keeps for the device COM9 in every folder"},
    {1252, "C:\\out\\lpt1", "has the file name \"lpt1\", which the system keeps for the device LPT1 in every folder"},
    {1252, "\\\\.\\nul", "has the file name \"nul\", which the system keeps for the device NUL in every folder"},
    {1252, "C:\\NUL\\clip.mp4", "has the folder name \"NUL\", which the system keeps for the device NUL in every folder"},
    {1252, "C:\\out\\CONOUT$", "has the file name \"CONOUT$\", which the system keeps for the device CONOUT$ in every folder"},
    {1252, "conin$.wav", "has the file name \"conin$.wav\", which the system keeps for the device CONIN$ in every folder"},
    {1252, "C:\\out\\COM" SUP1 ".mp4", "has the file name \"COM" SUP1 ".mp4\", which the system keeps for the device COM" SUP1 " in every folder"},
    {1252, "C:\\out\\lpt" SUP3, "has the file name \"lpt" SUP3 "\", which the system keeps for the device LPT" SUP3 " in every folder"},
    {932, "C:\\out\\COM" SUP1 ".mp4", ""},
    {65001, "C:\\out\\COM\xC2\xB9.mp4", "has the file name \"COM\xC2\xB9.mp4\", which the system keeps for the device COM\xC2\xB9 in every folder"},
    {1252, "C:\\out\\com0.mp4", ""},
    {1252, "C:\\out\\com10.mp4", ""},
    {1252, "C:\\out\\console.mp4", ""},
    {1252, "C:\\out\\nullify.mp4", ""},
    // A drive with no name, or with a name but no folder.
    {1252, "Z:", "has no file name"},
    {1252, "Z:name.mp4", "names no folder after the drive Z: (it would go into that drive's current folder)"},
    {1252, "\\\\?\\Z:name.mp4", "names no folder after the drive Z: (it would go into that drive's current folder)"},
    // An extension alone, dots and blanks the system would drop.
    {1252, ".mp4", "has no file name, only the extension \".mp4\""},
    {1252, "C:\\out\\.mp4", "has no file name, only the extension \".mp4\""},
    {1252, "C:\\out\\..mp4", "has no file name, only the extension \".mp4\""},
    {1252, "C:\\out\\.", "has no file name"},
    {1252, "C:\\out\\name.", "has the file name \"name.\", which ends in a dot that the system would drop"},
    {1252, "C:\\out\\name ", "has the file name \"name \", which ends in a blank that the system would drop"},
    {1252, "C:\\out \\name.mp4", "has the folder name \"out \", which ends in a blank that the system would drop"},
    {1252, "C:\\out\\..\\name.mp4", ""},
    {1252, ".\\name.mp4", ""},
    {1252, "C:\\out\\.hidden.mp4", ""},
    // A typed question mark is a reserved character; a leading blank is told as such.
    {1252, "C:\\out\\a?b.mp4", "holds \"?\", which no file name may hold"},
    {1252, " C:\\out\\a.mp4", "begins with a blank"},
    {1252, "name.mp4", ""},
    {1252, "\\\\server\\share\\name.mp4", ""},
    // Double-byte names: a trail byte "\" or "|" belongs to its character.
    {932, "C:\\" SO "\\" POKEMON ".mp4", ""},
    {932, "C:\\out\\" HYO, ""},
    {932, "C:\\out\\" POKEMON "|.mp4", "holds \"|\", which no file name may hold"},
    {932, "C:\\out\\" HYO ":x.mp4", "holds \":\" at character 9; a colon may only follow the drive letter at the start"},
    {932, "C:\\out\\" HYO "\\", "ends in \"\\\": it names a folder, not a file"},
    {932, "C:\\" HYO "\\nul.mp4", "has the file name \"nul.mp4\", which the system keeps for the device NUL in every folder"},
    {936, "D:\\" JOU "\\" JUE ".mkv", ""},
    {936, "D:\\" JUE "|\\a.mkv", "holds \"|\", which no file name may hold"},
    // The same bytes read by a single-byte code page.
    {1252, "C:\\out\\" POKEMON ".mp4", "holds \"|\", which no file name may hold"},
    {1252, "C:\\out\\" HYO, "ends in \"\\\": it names a folder, not a file"},
};

TEST(Pathnames, OutputNamesAreReadByCharactersAndRefusedWithTheirReason) {
  for (const TNameCase& c : kNameCases) {
    const TAnsiCodePageScope page(c.codePage);
    SCOPED_TRACE(std::to_string(c.codePage) + " \"" + c.path + "\"");
    EXPECT_EQ(std::string(c.problem), OutputNameProblem(c.path).c_str());
  }
}

// Sources named as devices: the system would open the device (a serial port that never
// answers, the console, the bit bucket) whatever file of the name the folder holds.
const TNameCase kSourceCases[] = {
    {1252, "C:\\in\\COM1.mp3", "has the file name \"COM1.mp3\", which the system keeps for the device COM1 in every folder"},
    {1252, "aux .mp4", "has the file name \"aux .mp4\", which the system keeps for the device AUX in every folder"},
    {1252, "C:\\in\\nul.mp4", "has the file name \"nul.mp4\", which the system keeps for the device NUL in every folder"},
    {1252, "NUL", "has the file name \"NUL\", which the system keeps for the device NUL in every folder"},
    {1252, "C:\\in\\LPT9.wav", "has the file name \"LPT9.wav\", which the system keeps for the device LPT9 in every folder"},
    {1252, "CONIN$", "has the file name \"CONIN$\", which the system keeps for the device CONIN$ in every folder"},
    {1252, "C:\\in\\CONOUT$", "has the file name \"CONOUT$\", which the system keeps for the device CONOUT$ in every folder"},
    {1252, "C:\\in\\con.avi", "has the file name \"con.avi\", which the system keeps for the device CON in every folder"},
    {1252, "C:\\in\\COM" SUP1 ".avi", "has the file name \"COM" SUP1 ".avi\", which the system keeps for the device COM" SUP1 " in every folder"},
    {1252, "C:\\in\\Lpt" SUP3 ".avi", "has the file name \"Lpt" SUP3 ".avi\", which the system keeps for the device LPT" SUP3 " in every folder"},
    {1252, "C:\\in\\nul.mp4 ", "has the file name \"nul.mp4 \", which the system keeps for the device NUL in every folder"},
    {1252, "C:\\in\\Com2 ..", "has the file name \"Com2 ..\", which the system keeps for the device COM2 in every folder"},
    {932, "C:\\" HYO "\\prn.avi", "has the file name \"prn.avi\", which the system keeps for the device PRN in every folder"},
    // Only the file's own name opens a device; the rest is read as the path it is.
    {1252, "C:\\NUL\\clip.mp4", ""},
    {1252, "C:\\in\\com0.mp4", ""},
    {1252, "C:\\in\\console.avi", ""},
    {932, "C:\\in\\COM" SUP1 ".avi", ""},
    // A "?" that stands for no entry on disk was typed.
    {1252, "C:\\in\\a?.avi", "holds \"?\", which no file name may hold"},
};

TEST(Pathnames, SourcesNamedAsDevicesAreRefusedNamingTheDevice) {
  for (const TNameCase& c : kSourceCases) {
    const TAnsiCodePageScope page(c.codePage);
    SCOPED_TRACE(std::to_string(c.codePage) + " \"" + c.path + "\"");
    EXPECT_EQ(std::string(c.problem), SourceNameProblem(c.path).c_str());
  }
}

TEST(Pathnames, FoldersAreReadByCharactersToo) {
  const TAnsiCodePageScope page(932);
  EXPECT_EQ("", ReservedCharacterProblem("C:\\" POKEMON "\\" SO, "folder"));
  EXPECT_EQ("holds \"|\", which no folder name may hold", ReservedCharacterProblem("C:\\" POKEMON "|", "folder"));
  EXPECT_EQ("", FolderNamesProblem("C:\\" HYO "\\" SO "\\"));
  EXPECT_EQ("has the folder name \"com3\", which the system keeps for the device COM3 in every folder",
            FolderNamesProblem("C:\\" HYO "\\com3\\"));
  EXPECT_EQ("names no folder after the drive D: (it would go into that drive's current folder)",
            FolderNamesProblem("D:" HYO));
}

TEST(Pathnames, TheLengthLimitCountsCharactersNotBytes) {
  // 200 double-byte characters after "C:\": 403 bytes, 203 characters.
  std::string path = "C:\\";
  for (int i = 0; i < 200; ++i) path += HYO;
  {
    const TAnsiCodePageScope page(932);
    EXPECT_EQ("", PathProblem(path.c_str()));
  }
  const TAnsiCodePageScope page(1252);
  EXPECT_EQ("is longer than the system allows (403 characters, at most 259)", PathProblem(path.c_str()));
}

TEST(Pathnames, UnderUtf8TheLengthLimitCountsCharactersToo) {
  // 200 characters of three bytes each after "C:\": 603 bytes, 203 characters.
  std::string path = "C:\\";
  for (int i = 0; i < 200; ++i) path += "\xE8\xA1\xA8";
  const TAnsiCodePageScope page(65001);
  EXPECT_EQ("", PathProblem(path.c_str()));
  EXPECT_EQ("", OutputNameProblem((path + ".mp4").c_str()));
  path += std::string(60, 'x');
  EXPECT_EQ("is longer than the system allows (263 characters, at most 259)", PathProblem(path.c_str()));
}

// Every kind's output extensions, those of one kind together.
const std::vector<std::vector<std::string>> kKindExtensions = {
    {".3gp", ".3g2"}, {".avi"}, {".mpg"}, {".mp4"}, {".wmv"}, {".rm"},  {".mov"}, {".flv"}, {".mp3"},
    {".wma"},         {".wav"}, {".aac"}, {".ogg"}, {".ra"},  {".ape"}, {".mpc"}, {".flac"},
};

// Each kind's output named with each kind's extension: its own kind's taken, every other
// refused naming the name's extension and the job's own.
TEST(Pathnames, AnOutputNamedWithAnotherKindsExtensionIsRefusedNamingBoth) {
  for (const std::vector<std::string>& ownKind : kKindExtensions) {
    for (const std::string& own : ownKind) {
      for (const std::vector<std::string>& nameKind : kKindExtensions) {
        for (const std::string& given : nameKind) {
          SCOPED_TRACE("a " + own + " output named clip" + given);
          const std::string problem = OutputKindProblem(("C:\\out\\clip" + given).c_str(), own.c_str()).c_str();
          if (&ownKind == &nameKind) {
            EXPECT_EQ("", problem);
            continue;
          }
          EXPECT_EQ(0u, problem.find("has the extension \"" + given + "\" of ")) << problem;
          EXPECT_NE(std::string::npos, problem.find("but the job writes ")) << problem;
          const std::string ending = "(\"" + own + "\")";
          EXPECT_EQ(ending, problem.substr(problem.size() - std::min(problem.size(), ending.size()))) << problem;
        }
      }
    }
  }
}

struct TKindCase {
  const char* path;
  // The extension the job's kind writes.
  const char* extension;
  // What OutputKindProblem answers: "" for a name the output may have.
  const char* problem;
};

const TKindCase kKindCases[] = {
    {"C:\\out\\song.mp4", ".mp3", "has the extension \".mp4\" of MP4 video outputs, but the job writes MP3 audio (\".mp3\")"},
    {"name.MOV", ".ogg", "has the extension \".MOV\" of MOV video outputs, but the job writes OGG audio (\".ogg\")"},
    {"D:/clips/clip.mp3", ".mp4", "has the extension \".mp3\" of MP3 audio outputs, but the job writes MP4 video (\".mp4\")"},
    {"\\\\server\\share\\clip.wma", ".wmv", "has the extension \".wma\" of WMA audio outputs, but the job writes WMV video (\".wmv\")"},
    {"C:\\out\\clip.rm", ".ra", "has the extension \".rm\" of REAL video outputs, but the job writes RA audio (\".ra\")"},
    {"C:\\out\\clip.3g2", ".avi", "has the extension \".3g2\" of 3GPP video outputs, but the job writes AVI video (\".avi\")"},
    // The kind's own extension, in any letter case, after any other.
    {"C:\\out\\Song.MP3", ".mp3", ""},
    {"C:\\out\\clip.mp4.mp3", ".mp3", ""},
    {"C:\\out\\clip.3gp", ".3g2", ""},
    // No extension, or one no kind's outputs have: the name as typed.
    {"C:\\out\\song.xyz", ".mp3", ""},
    {"C:\\out\\song.m4a", ".mp4", ""},
    {"C:\\out\\song", ".mp3", ""},
    {"C:\\out.mp4\\song", ".mp3", ""},
    {"C:/out.mp4/song", ".mp3", ""},
    // A job whose kind writes no extension (its profile could not be read) has no kind.
    {"C:\\out\\song.mp4", "", ""},
};

TEST(Pathnames, TheKindOfAnOutputNameIsItsLastNamesExtension) {
  for (const TKindCase& c : kKindCases) {
    SCOPED_TRACE(std::string(c.path) + " for " + c.extension);
    EXPECT_EQ(std::string(c.problem), OutputKindProblem(c.path, c.extension).c_str());
  }
}

}  // namespace
