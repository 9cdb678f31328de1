// The directory list: the chain of open folders, the current folder and its subfolders
// with their pictures at their indents, moving by double click and Enter with a linked
// file list, label and the current directory following.
#include <gtest/gtest.h>

#include <algorithm>

#include "FileCtrlsFixture.h"
#include "window_support.h"

using namespace filetest;

namespace {

using Names = std::vector<std::string>;

std::string CurrentDir() {
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  return current;
}

// The parts of a path between its backslashes ("C:\a\b" -> "C:", "a", "b").
Names PartsOf(const std::string& path) {
  Names parts;
  size_t start = 0;
  for (size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', start)) {
    parts.push_back(path.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(path.substr(start));
  return parts;
}

bool SamePath(const std::string& a, const AnsiString& b) { return AnsiCompareText(a.c_str(), b) == 0; }

class DirListTest : public FileCtrlsTest {
 protected:
  void SetUp() override {
    FileCtrlsTest::SetUp();
    deep = In("one\\two");
    MakeFolder(In("one"));
    MakeFolder(deep);
    MakeFolder(deep + "\\beta");
    MakeFolder(deep + "\\alpha");
    MakeFile(deep + "\\clip.avi");
    MakeFile(deep + "\\alpha\\inner.avi");
    dirs = new TspSkinDirectoryListBox(form);
    dirs->SetParent(form);
    dirs->SetBounds(10, 10, 400, 300);
    dirs->HandleNeeded();
  }
  void TearDown() override {
    delete files;
    delete label;
    delete dirs;
    FileCtrlsTest::TearDown();
  }
  void PlaceFiles() {
    files = new TspSkinFileListBox(form);
    files->SetParent(form);
    files->SetBounds(10, 10, 100, 100);
    files->HandleNeeded();
    dirs->SetFileListBox(files);
  }
  // Moves the list to `path` and checks where it and the process are.
  void ExpectAt(const std::string& path) {
    EXPECT_TRUE(SamePath(path, dirs->Directory())) << dirs->Directory();
    EXPECT_TRUE(SamePath(path, CurrentDir().c_str())) << CurrentDir();
    if (files != nullptr) EXPECT_TRUE(SamePath(path, files->Directory())) << files->Directory();
  }
  // A user's double click on row `index` of the inner list.
  void DoubleClickRow(int index) {
    const TRect rect = dirs->ItemRect(index);
    const LPARAM at = MAKELPARAM(rect.Left + 40, (rect.Top + rect.Bottom) / 2);
    HWND list = dirs->ListBox()->Handle();
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
    SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
  }
  int IndexOf(const std::string& text) {
    for (int i = 0; i < dirs->Items()->Count(); ++i) {
      if (SamePath(text, dirs->Items()->Strings(i))) return i;
    }
    return -1;
  }

  std::string deep;
  TspSkinDirectoryListBox* dirs = nullptr;
  TspSkinFileListBox* files = nullptr;
  TspSkinStdLabel* label = nullptr;
};

}  // namespace

TEST_F(DirListTest, ADriveRootIsTheCurrentItemFollowedByItsSubfolders) {
  dirs->SetDirectory("C:\\");
  ASSERT_GT(dirs->Items()->Count(), 1);
  EXPECT_TRUE(SamePath("C:\\", dirs->Items()->Strings(0)));
  EXPECT_EQ(dirs->CurrentPicture(), dirs->Items()->Objects(0));
  EXPECT_EQ(0, dirs->ItemIndex());
  Names expected;
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA("C:\\*", &data);
  ASSERT_NE(INVALID_HANDLE_VALUE, search);
  do {
    const std::string name = data.cFileName;
    const bool folderEntry = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (folderEntry && name != "." && name != "..") expected.push_back(name);
  } while (FindNextFileA(search, &data));
  FindClose(search);
  Names listed;
  for (int i = 1; i < dirs->Items()->Count(); ++i) {
    listed.push_back(dirs->Items()->Strings(i).str());
    EXPECT_EQ(dirs->ClosedPicture(), dirs->Items()->Objects(i)) << listed.back();
  }
  std::sort(expected.begin(), expected.end());
  Names sortedListed = listed;
  std::sort(sortedListed.begin(), sortedListed.end());
  EXPECT_EQ(expected, sortedListed);
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), [](const std::string& a, const std::string& b) {
    return AnsiCompareText(a.c_str(), b.c_str()) < 0;
  }));
}

TEST_F(DirListTest, AListPlacedAtADriveRootSelectsTheRootItself) {
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
  std::unique_ptr<TspSkinDirectoryListBox> atRoot(new TspSkinDirectoryListBox(form));
  atRoot->SetParent(form);
  atRoot->SetBounds(10, 10, 200, 200);
  atRoot->HandleNeeded();
  ASSERT_GT(atRoot->Items()->Count(), 1);
  EXPECT_EQ(0, atRoot->ItemIndex()) << "not the root's first subfolder";
  dirs->SetDirectory(deep.c_str());
  std::unique_ptr<TspSkinDirectoryListBox> below(new TspSkinDirectoryListBox(form));
  below->SetParent(form);
  below->HandleNeeded();
  EXPECT_EQ(AnsiString("two"), below->Items()->Strings(below->ItemIndex())) << "the current folder of a new list";
}

TEST_F(DirListTest, AFolderShowsItsChainThenItselfThenItsSubfoldersAtTheirIndents) {
  dirs->SetDirectory(deep.c_str());
  const Names parts = PartsOf(deep);
  const int depth = static_cast<int>(parts.size()) - 1;
  ASSERT_EQ(static_cast<int>(parts.size()) + 2, dirs->Items()->Count());
  EXPECT_TRUE(SamePath(parts[0] + "\\", dirs->Items()->Strings(0)));
  for (int i = 0; i < depth; ++i) {
    if (i > 0) EXPECT_TRUE(SamePath(parts[static_cast<size_t>(i)], dirs->Items()->Strings(i)));
    EXPECT_EQ(dirs->OpenPicture(), dirs->Items()->Objects(i)) << i;
  }
  EXPECT_EQ(AnsiString("two"), dirs->Items()->Strings(depth));
  EXPECT_EQ(dirs->CurrentPicture(), dirs->Items()->Objects(depth));
  EXPECT_EQ(depth, dirs->ItemIndex());
  EXPECT_EQ(AnsiString("alpha"), dirs->Items()->Strings(depth + 1));
  EXPECT_EQ(AnsiString("beta"), dirs->Items()->Strings(depth + 2));
  EXPECT_EQ(dirs->ClosedPicture(), dirs->Items()->Objects(depth + 2));

  // Each folder picture's fill starts 2 pixels into the picture, which stands at the row's
  // text start (2) plus its indent: 4 per chain level from 2, subfolders 6 past the depth.
  dirs->SetItemIndex(-1);
  testsupport::ServeApplication(50);
  auto shot = testsupport::CaptureWindow(dirs->ListBox()->Handle());
  struct Row {
    int index;
    TColor colour;
    int indent;
  };
  for (const Row& row : {Row{0, kOpenFolderColour, 2}, Row{1, kOpenFolderColour, 6},
                         Row{depth, kCurrentFolderColour, depth * 4 + 2},
                         Row{depth + 1, kClosedFolderColour, depth * 4 + 6},
                         Row{depth + 2, kClosedFolderColour, depth * 4 + 6}}) {
    const TRect rect = dirs->ItemRect(row.index);
    const int middle = (rect.Top + rect.Bottom) / 2;
    EXPECT_EQ(rect.Left + 2 + row.indent + 2, FirstColumnOf(shot.get(), middle, row.colour)) << "row " << row.index;
  }
}

TEST_F(DirListTest, DoubleClickAndEnterMoveUpTheChainAndIntoSubfolders) {
  PlaceFiles();
  dirs->SetDirectory(deep.c_str());
  const int depth = dirs->CurrentIndex();
  HWND list = dirs->ListBox()->Handle();

  DoubleClickRow(IndexOf("alpha"));
  ExpectAt(deep + "\\alpha");
  EXPECT_EQ((Names{"inner.avi"}), ItemTexts(files->Items()));

  DoubleClickRow(depth - 1);  // "one" in the chain above "two" and "alpha"
  ExpectAt(In("one"));
  EXPECT_EQ(0, files->Items()->Count());

  dirs->SetItemIndex(IndexOf("two"));
  SendMessageA(list, WM_CHAR, VK_RETURN, 0);
  ExpectAt(deep);
  EXPECT_EQ((Names{"clip.avi"}), ItemTexts(files->Items()));

  dirs->SetItemIndex(dirs->CurrentIndex() - 1);
  SendMessageA(list, WM_CHAR, VK_RETURN, 0);
  ExpectAt(In("one"));
  EXPECT_EQ(0, files->Items()->Count());
}

TEST_F(DirListTest, ANarrowLabelShowsThePathShortened) {
  label = new TspSkinStdLabel(form);
  label->SetParent(form);
  label->SetAutoSize(false);
  label->SetBounds(10, 300, 120, 16);
  dirs->SetDirLabel(label);
  dirs->SetDirectory(deep.c_str());
  const AnsiString caption = label->Caption();
  const std::string text = caption.str();
  EXPECT_NE(std::string::npos, text.find("...\\")) << text;
  EXPECT_EQ("\\two", text.substr(text.size() - 4)) << text;
  TCanvas* canvas = label->Canvas();
  canvas->Font()->Assign(label->Font());
  EXPECT_LE(canvas->TextWidth(caption), 120) << text;

  label->SetBounds(10, 300, 2000, 16);
  dirs->SetDirectory(In("one").c_str());
  EXPECT_TRUE(SamePath(In("one"), label->Caption())) << "a wide label shows the whole path";
}

TEST_F(DirListTest, AFreedFileListOrLabelIsUnlinked) {
  PlaceFiles();
  label = new TspSkinStdLabel(form);
  dirs->SetDirLabel(label);
  delete files;
  files = nullptr;
  delete label;
  label = nullptr;
  EXPECT_EQ(nullptr, dirs->FileList());
  EXPECT_EQ(nullptr, dirs->DirLabel());
  dirs->SetDirectory(deep.c_str());
  ExpectAt(deep);
}
