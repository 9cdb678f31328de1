// The file path routines: folders made, paths joined, shortened and split, drive labels,
// and the current directory put back by the splitting.
#include <gtest/gtest.h>

#include "FileCtrlsFixture.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/stdctrls/Label.h"
#include "skin/shell/Spfilectrl_Text.h"
#include "tests/support/code_page_scope.h"

using namespace filetest;

namespace {

// A letter no drive answers to, 0 when every letter is taken.
char MissingDrive() {
  const DWORD drives = GetLogicalDrives();
  for (int bit = 25; bit >= 3; --bit) {
    if ((drives & (1u << bit)) == 0) return static_cast<char>('A' + bit);
  }
  return '\0';
}

std::string CurrentDir() {
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  return current;
}

// The system's text for refusing to make `path` current.
AnsiString RefusalText(const std::string& path) {
  const std::string before = CurrentDir();
  EXPECT_FALSE(SetCurrentDirectoryA(path.c_str())) << path;
  const DWORD code = GetLastError();
  SetCurrentDirectoryA(before.c_str());
  return SysErrorMessage(code);
}

class PathsTest : public FileCtrlsTest {};

}  // namespace

TEST_F(PathsTest, ForceDirectoriesMakesEveryMissingLevelAndAnswersWhetherTheFolderIsThere) {
  const std::string deep = In("one\\two\\");
  EXPECT_TRUE(ForceDirectories(deep.c_str()));
  EXPECT_TRUE(DirectoryExists(In("one").c_str()));
  EXPECT_TRUE(DirectoryExists(In("one\\two").c_str()));

  MakeFolder(In("kept"));
  MakeFile(In("kept\\inside.txt"));
  EXPECT_TRUE(ForceDirectories(In("kept").c_str()));
  EXPECT_TRUE(FileExists(In("kept\\inside.txt").c_str())) << "an existing folder is left as it is";
  EXPECT_TRUE(ForceDirectories("C:\\"));

  EXPECT_FALSE(ForceDirectories(""));
  const char missing = MissingDrive();
  ASSERT_NE('\0', missing);
  const std::string onMissing = std::string(1, missing) + ":\\made\\here";
  EXPECT_FALSE(ForceDirectories(onMissing.c_str()));
}

TEST_F(PathsTest, JoinPathPutsExactlyOneBackslashBetween) {
  struct Case {
    const char* path;
    const char* name;
    const char* joined;
  };
  for (const Case& c : {Case{"C:\\", "a.avi", "C:\\a.avi"}, Case{"C:\\video", "a.avi", "C:\\video\\a.avi"},
                        Case{"C:\\video\\", "clips", "C:\\video\\clips"}, Case{"", "a.avi", "\\a.avi"}}) {
    EXPECT_EQ(AnsiString(c.joined), JoinPath(c.path, c.name)) << c.path << " + " << c.name;
  }
}

// Code page 932: "表" 95 5C and "ソ" 83 5C end in the byte of "\".
TEST_F(PathsTest, UnderADoubleByteCodePageATrailByteIsNoBackslash) {
  const testsupport::TAnsiCodePageScope page(932);
  EXPECT_EQ(AnsiString("C:\\\x95\x5C\\a.avi"), JoinPath("C:\\\x95\x5C", "a.avi"));
  EXPECT_EQ(AnsiString("C:\\\x83\x5C\\a.avi"), JoinPath("C:\\\x83\x5C\\", "a.avi"));
  EXPECT_EQ(6, filectrl::NextBackslash("C:\\\x83\x5C\\a", 4));
  EXPECT_EQ(0, filectrl::NextBackslash("\x95\x5Cx", 1));
}

TEST_F(PathsTest, DropFirstFolderPutsDotsInPlaceOfOneMoreFolderEachTime) {
  struct Case {
    const char* before;
    const char* after;
  };
  for (const Case& c : {Case{"\\a\\b\\c\\", "\\...\\b\\c\\"}, Case{"\\...\\b\\c\\", "\\...\\c\\"},
                        Case{"\\...\\c\\", "\\...\\"}, Case{"a\\b\\", "...\\b\\"}, Case{"...\\", ""},
                        Case{"\\", ""}, Case{"name", ""}}) {
    AnsiString folder = c.before;
    DropFirstFolder(folder);
    EXPECT_EQ(AnsiString(c.after), folder) << c.before;
  }
}

TEST_F(PathsTest, PathDepthCountsTheBackslashes) {
  EXPECT_EQ(0, PathDepth("name.avi"));
  EXPECT_EQ(1, PathDepth("C:\\"));
  EXPECT_EQ(3, PathDepth("C:\\a\\b\\c"));
  EXPECT_EQ(4, PathDepth("\\\\server\\share\\a"));
}

TEST_F(PathsTest, MinimizeNameShrinksFolderByFolderUntilItFitsAndKeepsTheFileName) {
  TLabel* label = new TLabel(form);
  label->SetParent(form);
  label->Font()->SetName("Arial");
  label->Font()->SetSize(10);
  TBitmap measure;
  measure.SetSize(10, 10);
  TCanvas* canvas = measure.Canvas();
  canvas->Font()->Assign(label->Font());
  const AnsiString name = "C:\\videos\\holiday\\beach\\sunset clip.avi";
  const std::vector<AnsiString> forms = {name, "C:\\...\\holiday\\beach\\sunset clip.avi",
                                         "C:\\...\\beach\\sunset clip.avi", "C:\\...\\sunset clip.avi",
                                         "...\\sunset clip.avi", "sunset clip.avi"};
  for (size_t i = 0; i < forms.size(); ++i) {
    const int fits = canvas->TextWidth(forms[i]);
    EXPECT_EQ(forms[i], MinimizeName(name, canvas, fits)) << "a width that just fits form " << i;
    if (i + 1 < forms.size())
      EXPECT_EQ(forms[i + 1], MinimizeName(name, canvas, fits - 1)) << "one pixel short of form " << i;
  }
  EXPECT_EQ(AnsiString("sunset clip.avi"), MinimizeName(name, canvas, 1)) << "the file name is never cut";
  delete label;
}

TEST_F(PathsTest, ProcessPathSplitsTypedPathsAndLeavesTheCurrentDirectoryAsItWas) {
  MakeFolder(In("clips"));
  MakeFolder(In("clips\\inner"));
  MakeFile(In("clips\\a.avi"));
  ASSERT_TRUE(SetCurrentDirectoryA(In("clips").c_str()));
  const std::string before = CurrentDir();
  const char drive = folder[0];
  const std::string folderPart = folder.substr(2);
  struct Case {
    std::string text, folder, file;
  };
  for (const Case& c : {Case{"[inner]", folderPart + "\\clips\\inner", ""},
                        Case{In("clips\\*.avi"), folderPart + "\\clips", "*.avi"},
                        Case{In("clips\\inner"), folderPart + "\\clips\\inner", ""},
                        Case{In("clips\\a.avi"), folderPart + "\\clips", "a.avi"},
                        Case{folder.substr(0, 2) + "\\", "\\", ""}}) {
    char outDrive = '?';
    AnsiString outFolder, outFile;
    ProcessPath(c.text.c_str(), outDrive, outFolder, outFile);
    EXPECT_EQ(drive, outDrive) << c.text;
    EXPECT_EQ(0, AnsiCompareText(c.folder.c_str(), outFolder)) << c.text << " gave " << outFolder;
    EXPECT_EQ(AnsiString(c.file.c_str()), outFile) << c.text;
    EXPECT_EQ(before, CurrentDir()) << c.text;
  }
}

TEST_F(PathsTest, ProcessPathRaisesForAMissingFolderAndStillRestoresTheCurrentDirectory) {
  MakeFolder(In("here"));
  ASSERT_TRUE(SetCurrentDirectoryA(In("here").c_str()));
  const std::string before = CurrentDir();
  char drive = 0;
  AnsiString folderPart, file;
  try {
    ProcessPath(In("nowhere\\deeper").c_str(), drive, folderPart, file);
    FAIL() << "a missing folder raises";
  } catch (const EInOutError& error) {
    EXPECT_EQ(RefusalText(In("nowhere")), error.Message());
  }
  EXPECT_EQ(before, CurrentDir());
}

TEST_F(PathsTest, DriveLabelTextIsTheSystemsLabelInTheLettersCaseInBrackets) {
  char label[261] = {};
  if (!GetVolumeInformationA("C:\\", label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0)) label[0] = 0;
  std::string lower = label, upper = label;
  for (char& c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(AnsiString(("[" + lower + "]").c_str()), DriveLabelText('c'));
  EXPECT_EQ(AnsiString(("[" + upper + "]").c_str()), DriveLabelText('C'));
  const char missing = MissingDrive();
  ASSERT_NE('\0', missing);
  EXPECT_EQ(AnsiString("[]"), DriveLabelText(missing)) << "a drive that does not answer has no label";
  EXPECT_EQ(AnsiString("[]"), DriveNetworkText(missing)) << "no network name falls back on the label text";
}

TEST_F(PathsTest, ChDirNamesTheSystemsReasonWhenRefused) {
  try {
    ChDir(In("absent").c_str());
    FAIL() << "a missing folder raises";
  } catch (const EInOutError& error) {
    EXPECT_EQ(RefusalText(In("absent")), error.Message());
    EXPECT_FALSE(error.Message().IsEmpty());
  }
  ChDir(folder.c_str());
  EXPECT_EQ(0, AnsiCompareText(folder.c_str(), CurrentDir().c_str()));
}
