// The six linked controls placed by a form resource: the links read back, and the chain
// of drive, folder, file list, label, edit and filter working once loaded.
#include <gtest/gtest.h>

#include "FileCtrlsFixture.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "window_support.h"

using namespace filetest;

namespace {

class TFileCtrlsForm : public TForm {
  CLASSLIB_CLASS(TFileCtrlsForm, TForm)
 public:
  explicit TFileCtrlsForm(TComponent* owner) : TForm(owner) { ReadFormResource(this, StaticClass()); }

  TspSkinDriveComboBox* Drives = nullptr;
  TspSkinDirectoryListBox* Folders = nullptr;
  TspSkinFileListBox* Files = nullptr;
  TspSkinStdLabel* PathLabel = nullptr;
  TEdit* FileName = nullptr;
  TspSkinFilterComboBox* Filters = nullptr;
  int folderChanges = 0;
  void FoldersChange(TObject*) { ++folderChanges; }
};

class FileCtrlsFormTest : public FileCtrlsTest {
 protected:
  static void SetUpTestSuite() {
    FileCtrlsTest::SetUpTestSuite();
    RegisterFormClass(TFileCtrlsForm::StaticClass(), {Handler("FoldersChange", &TFileCtrlsForm::FoldersChange)},
                      {Field("Drives", &TFileCtrlsForm::Drives), Field("Folders", &TFileCtrlsForm::Folders),
                       Field("Files", &TFileCtrlsForm::Files), Field("PathLabel", &TFileCtrlsForm::PathLabel),
                       Field("FileName", &TFileCtrlsForm::FileName), Field("Filters", &TFileCtrlsForm::Filters)});
  }
};

}  // namespace

TEST_F(FileCtrlsFormTest, TheLinkedBoxesReadBackAndWorkTogetherOnceLoaded) {
  MakeFolder(In("movies"));
  MakeFile(In("movies\\one.avi"));
  MakeFile(In("movies\\two.mpg"));
  MakeFolder(In("movies\\series.avi"));
  ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
  std::unique_ptr<TFileCtrlsForm> shown(testsupport::ShowForm<TFileCtrlsForm>(nullptr));
  TFileCtrlsForm* f = shown.get();
  EXPECT_EQ(f->Folders, f->Drives->DirList());
  EXPECT_EQ(f->Drives, f->Folders->DriveBox());
  EXPECT_EQ(f->Files, f->Folders->FileList());
  EXPECT_EQ(f->Folders, f->Files->DirListBox());
  EXPECT_EQ(f->PathLabel, f->Folders->DirLabel());
  EXPECT_EQ(f->FileName, f->Files->FileEdit());
  EXPECT_EQ(f->Files, f->Filters->FileList());
  EXPECT_EQ(f->Filters, f->Files->FilterBox());
  EXPECT_EQ(tcUpperCase, f->Drives->TextCase());
  EXPECT_EQ((TspFileType{spftDirectory, spftNormal}), f->Files->FileType());
  EXPECT_EQ(AnsiString("Videos|*.avi|Movies|*.mpg"), f->Filters->Filter());
  EXPECT_EQ(AnsiString("*.avi"), f->Files->Mask());

  f->folderChanges = 0;
  f->Folders->SetDirectory(In("movies").c_str());
  EXPECT_EQ(1, f->folderChanges);
  EXPECT_EQ(0, AnsiCompareText(In("movies").c_str(), f->Files->Directory()));
  EXPECT_EQ((std::vector<std::string>{"[series.avi]", "one.avi"}), ItemTexts(f->Files->Items()));
  EXPECT_EQ(static_cast<char>(toupper(folder[0])), f->Drives->Drive());
  const std::string caption = f->PathLabel->Caption().str();
  EXPECT_EQ("\\movies", caption.substr(caption.size() - 7)) << caption;
  EXPECT_NE(std::string::npos, caption.find("...\\")) << caption;

  f->Filters->SetItemIndex(1);
  EXPECT_EQ(AnsiString("*.mpg"), f->Files->Mask());
  EXPECT_EQ(AnsiString("*.mpg"), f->FileName->Text());
  f->Files->SetFileName("two.mpg");
  EXPECT_EQ(AnsiString("two.mpg"), f->FileName->Text());
}
