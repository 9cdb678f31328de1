// The file list on a fixture folder: masks, attribute selections, the linked edit and
// typed paths; the filter box's items and masks and the mask it hands the file list.
#include <gtest/gtest.h>

#include "FileCtrlsFixture.h"
#include "classlib/stdctrls/Edit.h"
#include "window_support.h"

using namespace filetest;

namespace {

using Names = std::vector<std::string>;

// The chosen name at each change of a file list.
struct TNameLog {
  TspSkinFileListBox* list = nullptr;
  std::vector<AnsiString> seen;
  void Fire(TObject*) { seen.push_back(list->GetFileName()); }
};

class FileListTest : public FileCtrlsTest {
 protected:
  void SetUp() override {
    FileCtrlsTest::SetUp();
    MakeFile(In("b.avi"));
    MakeFile(In("a.mpg"));
    MakeFile(In("c.avi"));
    MakeFile(In("notes.txt"));
    MakeFile(In("secret.avi"), FILE_ATTRIBUTE_HIDDEN);
    MakeFolder(In("clips"));
    MakeFolder(In("archive"));
    MakeFile(In("clips\\d.avi"));
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
  }
  void TearDown() override {
    delete filter;
    delete dirs;
    delete files;
    delete edit;
    FileCtrlsTest::TearDown();
  }

  // A file list on the form showing the fixture folder.
  void PlaceFiles() {
    files = new TspSkinFileListBox(form);
    files->SetParent(form);
    files->SetBounds(10, 10, 200, 200);
    files->HandleNeeded();
  }
  void PlaceEdit() {
    edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(220, 10, 180, 22);
    files->SetFileEdit(edit);
  }
  void PlaceDirs() {
    dirs = new TspSkinDirectoryListBox(form);
    dirs->SetParent(form);
    dirs->SetBounds(220, 40, 190, 200);
    dirs->HandleNeeded();
    dirs->SetFileListBox(files);
  }
  // Selects row `index` as a click does.
  void ChooseRow(int index) {
    files->SetItemIndex(index);
    files->ListBoxClick();
  }

  TspSkinFileListBox* files = nullptr;
  TspSkinDirectoryListBox* dirs = nullptr;
  TspSkinFilterComboBox* filter = nullptr;
  TEdit* edit = nullptr;
};

}  // namespace

TEST_F(FileListTest, MasksAndAttributeSelectionsChooseTheListedEntries) {
  PlaceFiles();
  struct Case {
    const char* mask;
    TspFileType type;
    Names listed;
  };
  const Case cases[] = {
      {"*.*", {spftNormal}, {"a.mpg", "b.avi", "c.avi", "notes.txt"}},
      {"*.avi;*.mpg", {spftNormal}, {"a.mpg", "b.avi", "c.avi"}},
      {"*.avi", {spftHidden}, {"secret.avi"}},
      {"*.*",
       {spftDirectory, spftNormal},
       {"[..]", "[.]", "[archive]", "[clips]", "a.mpg", "b.avi", "c.avi", "notes.txt"}},
      {"*.*", {spftDirectory}, {"[..]", "[.]", "[archive]", "[clips]"}},
  };
  for (const Case& c : cases) {
    files->SetMask(c.mask);
    files->SetFileType(c.type);
    EXPECT_EQ(c.listed, ItemTexts(files->Items())) << c.mask;
  }
}

TEST_F(FileListTest, TheLinkedEditShowsTheChosenNameOrTheMask) {
  PlaceFiles();
  files->SetMask("*.avi");
  PlaceEdit();
  EXPECT_EQ(AnsiString("*.avi"), edit->Text()) << "nothing chosen yet";
  TNameLog log{files};
  files->OnChange = TNotifyEvent(&log, &TNameLog::Fire);
  ChooseRow(1);
  EXPECT_EQ(AnsiString("c.avi"), edit->Text());
  EXPECT_EQ(AnsiString(In("c.avi").c_str()), files->GetFilePath());
  ChooseRow(1);
  EXPECT_EQ(std::vector<AnsiString>{"c.avi"}, log.seen) << "the same row again is no change";
}

TEST_F(FileListTest, PathsAppliedFromTheEditMoveTheListsChangeTheMaskOrSelectAFile) {
  PlaceFiles();
  PlaceEdit();
  PlaceDirs();
  dirs->SetDirectory(folder.c_str());

  files->ApplyFilePath(In("clips").c_str());
  EXPECT_EQ(0, AnsiCompareText(In("clips").c_str(), files->Directory()));
  EXPECT_EQ(0, AnsiCompareText(In("clips").c_str(), dirs->Directory())) << "the linked directory list moves too";
  EXPECT_EQ(Names{"d.avi"}, ItemTexts(files->Items()));

  files->ApplyFilePath(folder.c_str());
  files->ApplyFilePath("*.avi");
  EXPECT_EQ(AnsiString("*.avi"), files->Mask());
  EXPECT_EQ(0, AnsiCompareText(folder.c_str(), files->Directory())) << "a mask leaves the folder";
  EXPECT_EQ((Names{"b.avi", "c.avi"}), ItemTexts(files->Items()));

  files->ApplyFilePath("C.AVI");
  EXPECT_EQ(AnsiString("c.avi"), files->GetFileName());
  EXPECT_EQ(AnsiString("c.avi"), edit->Text());
  EXPECT_EQ(AnsiString("*.avi"), files->Mask());

  files->ApplyFilePath("notes.txt");
  EXPECT_EQ(AnsiString("notes.txt"), files->Mask()) << "an existing file the mask hides becomes the mask";
  EXPECT_EQ(AnsiString("notes.txt"), files->GetFileName());
}

TEST_F(FileListTest, WithoutADirectoryListAnAppliedPathMovesTheFileListItself) {
  PlaceFiles();
  files->ApplyFilePath(In("clips\\d.avi").c_str());
  EXPECT_EQ(0, AnsiCompareText(In("clips").c_str(), files->Directory()));
  EXPECT_EQ(AnsiString("d.avi"), files->GetFileName());
  EXPECT_EQ(0, AnsiCompareText(In("clips\\d.avi").c_str(), files->GetFilePath()));
  files->SetDrive(folder[0]);
  EXPECT_EQ(0, AnsiCompareText(In("clips").c_str(), files->Directory())) << "the drive held moves nothing";
}

TEST_F(FileListTest, OfNamesEqualButForCaseTheFirstIsSelected) {
  PlaceFiles();
  files->SetMask("*.avi");
  files->Items()->Add("C.avi");
  ASSERT_EQ((Names{"b.avi", "C.avi", "c.avi"}), ItemTexts(files->Items()));
  files->SetFileName("c.AVI");
  EXPECT_EQ(1, files->ItemIndex());
  files->SetFileName("C.avi");
  EXPECT_EQ(1, files->ItemIndex()) << "a name equal to the selection ignoring case keeps it";
  files->SetFileName("missing.avi");
  EXPECT_EQ(-1, files->ItemIndex());
}

TEST_F(FileListTest, TheFilterBoxListsItsDescriptionsWithTheirMasks) {
  struct Case {
    const char* filter;
    Names items;
    Names masks;
  };
  const Case cases[] = {
      {"Videos|*.avi;*.mpg|All|*.*", {"Videos", "All"}, {"*.avi;*.mpg", "*.*"}},
      {"Videos|*.avi|Sounds", {"Videos"}, {"*.avi"}},
      {kspDefaultFilter, {"All files (*.*)"}, {"*.*"}},
  };
  filter = new TspSkinFilterComboBox(form);
  filter->SetParent(form);
  filter->SetBounds(10, 220, 200, 20);
  filter->HandleNeeded();
  EXPECT_EQ(AnsiString(kspDefaultFilter), filter->Filter());
  for (const Case& c : cases) {
    filter->SetFilter(c.filter);
    EXPECT_EQ(c.items, ItemTexts(filter->Items())) << c.filter;
    Names masks;
    for (int i = 0; i < filter->Items()->Count(); ++i) {
      filter->SetItemIndex(i);
      masks.push_back(filter->GetMask().str());
    }
    EXPECT_EQ(c.masks, masks) << c.filter;
  }
  filter->SetFilter("");
  EXPECT_EQ(AnsiString("*.*"), filter->GetMask()) << "no items";
}

TEST_F(FileListTest, ChoosingAFilterSetsTheLinkedFileListsMask) {
  PlaceFiles();
  filter = new TspSkinFilterComboBox(form);
  filter->SetParent(form);
  filter->SetBounds(10, 220, 200, 20);
  filter->SetFilter("Videos|*.avi|Movies|*.mpg|Text|*.txt");
  filter->HandleNeeded();
  filter->SetFileListBox(files);
  filter->SetItemIndex(1);
  EXPECT_EQ(AnsiString("*.mpg"), files->Mask());
  EXPECT_EQ(Names{"a.mpg"}, ItemTexts(files->Items()));
  filter->SetItemIndex(-1);
  EXPECT_EQ(AnsiString("*.txt"), filter->GetMask()) << "with none chosen the last is taken";
  EXPECT_EQ(AnsiString("*.txt"), files->Mask());
  delete files;
  files = nullptr;
  EXPECT_EQ(nullptr, filter->FileList()) << "a freed file list is unlinked";
  filter->SetItemIndex(0);
}
