// The open and save dialogs, run modally and driven with real input inside Execute on
// folders the cases make: save names, the overwrite question, typed names, the starting
// folder, back navigation, typed patterns, new folders and what is kept between runs.
#include <memory>
#include <string>
#include <vector>

#include "DialogsFixture.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Menus.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_MenuSpeedButton.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/form/Formskinner.h"
#include "skin/shell/Spfilectrl.h"
#include "skin/shell/Spskindialogs_OpenDlg.h"
#include "skin/shell/Spskinshellctrls_List.h"
#include "window_support.h"

using namespace dialogtest;
using testsupport::OnNextModal;

namespace {

void ClickCentre(TControl* control) { testsupport::Click(control, control->Width() / 2, control->Height() / 2); }

// Types `text` into the window's empty name edit.
void TypeName(TspOpenDlgForm* w, const std::string& text) {
  w->FileNameEdit()->SetFocus();
  w->FileNameEdit()->SetText("");
  testsupport::TypeText(text);
}

std::string ExecutableFolder() {
  char name[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, name, MAX_PATH);
  return ExtractFileDir(name).str();
}

// The row of the list showing `name`, or -1.
int RowOf(TspOpenDlgForm* w, const std::string& file) {
  for (int i = 0; i < w->FileList()->FolderCount(); ++i) {
    if (ExtractFileName(w->FileList()->GetFolder(i)->PathName()).str() == file) return i;
  }
  return -1;
}

class FileDialog : public testing::Test {
 protected:
  void SetUp() override { base_ = CaseFolder(); }
  std::string In(const std::string& name) const { return base_ + "\\" + name; }
  std::string base_;
};

TEST_F(FileDialog, ASavedNameTakesTheFiltersExtensionBeforeTheDefaultOneInTheListsFolder) {
  struct TCase {
    const char* filter;
    const char* saved;
  };
  for (const TCase& c : {TCase{"Video (*.avi)|*.avi", "clip.avi"}, TCase{"All files|*.*", "clip.mp4"}}) {
    TspSkinSaveDialog dialog(nullptr);
    dialog.SetInitialDir(base_.c_str());
    dialog.SetFilter(c.filter);
    dialog.SetDefaultExt("mp4");
    auto watch = OnNextModal<TspOpenDlgForm>([this](TspOpenDlgForm* w) {
      EXPECT_EQ(base_, w->FileList()->Path().str());
      TypeName(w, "clip");
      ClickCentre(w->OpenButton());
    });
    EXPECT_TRUE(dialog.Execute()) << c.filter;
    EXPECT_EQ(In(c.saved), dialog.FileName().str()) << c.filter;
  }
}

TEST_F(FileDialog, TheOverwriteQuestionConcernsTheNameThatIsSaved) {
  struct TCase {
    const char* existing;
    int questions;
  };
  for (const TCase& c : {TCase{"clip.avi", 1}, TCase{"clip.mp4", 0}}) {
    MakeFile(In(c.existing));
    TspSkinSaveDialog dialog(nullptr);
    dialog.SetInitialDir(base_.c_str());
    dialog.SetFilter("Video (*.avi)|*.avi");
    dialog.SetDefaultExt("mp4");
    dialog.SetOverwritePromt(true);
    TBoxSpy cancelled(mrCancel);
    bool openAfterQuestion = false;
    auto watch = OnNextModal<TspOpenDlgForm>([&](TspOpenDlgForm* w) {
      TypeName(w, "clip");
      ClickCentre(w->OpenButton());
      testsupport::ServeApplication(200);
      if (cancelled.Count() == 0) return;
      openAfterQuestion = w->Visible() && w->ModalResult() == mrNone;
      ClickCentre(w->CancelButton());
    });
    const bool saved = dialog.Execute();
    EXPECT_EQ(c.questions, cancelled.Count()) << c.existing;
    EXPECT_EQ(c.questions == 0, saved) << c.existing;
    EXPECT_EQ(c.questions == 1, openAfterQuestion) << c.existing;
    if (saved) EXPECT_EQ(In("clip.avi"), dialog.FileName().str());
    DeleteFileA(In(c.existing).c_str());
  }
}

TEST_F(FileDialog, AnOpenDialogTakesATypedNameOnlyWithoutCheckFileExistsAndASelectedFileAlways) {
  MakeFile(In("a.avi"));
  struct TCase {
    bool checkFileExists;
    bool select;
    bool confirmed;
    const char* chosen;
  };
  const TCase cases[] = {{true, false, false, ""}, {false, false, true, "typed.avi"}, {true, true, true, "a.avi"}};
  for (const TCase& c : cases) {
    TspSkinOpenDialog dialog(nullptr);
    dialog.SetInitialDir(base_.c_str());
    dialog.SetCheckFileExists(c.checkFileExists);
    auto watch = OnNextModal<TspOpenDlgForm>([&](TspOpenDlgForm* w) {
      if (c.select) {
        w->FileList()->SetItemIndex(RowOf(w, "a.avi"));
        testsupport::ServeApplication(50);
        EXPECT_EQ("a.avi", w->FileNameEdit()->Text().str());
      } else {
        TypeName(w, "typed.avi");
      }
      ClickCentre(w->OpenButton());
      testsupport::ServeApplication(50);
      if (w->ModalResult() == mrNone) ClickCentre(w->CancelButton());
    });
    EXPECT_EQ(c.confirmed, dialog.Execute()) << c.chosen;
    if (c.confirmed) {
      EXPECT_EQ(In(c.chosen), dialog.FileName().str());
      EXPECT_EQ(c.select ? 1 : 0, dialog.Files()->Count());
    }
  }
}

TEST_F(FileDialog, TheListStartsInTheFilesFolderElseAnExistingInitialDirElseTheProgramsFolder) {
  MakeFolder(In("a"));
  MakeFolder(In("b"));
  struct TCase {
    std::string fileName;
    std::string initialDir;
    std::string start;
    std::string edit;
  };
  const TCase cases[] = {
      {In("a\\x.avi"), In("b"), In("a"), "x.avi"},           // the file's folder wins
      {"", In("b"), In("b"), ""},                            // an existing InitialDir
      {"", In("gone"), ExecutableFolder(), ""},              // a missing InitialDir
      {"", "", ExecutableFolder(), ""},                      // none
      {In("gone\\x.avi"), "", ExecutableFolder(), "x.avi"},  // a remembered file whose folder went
      {In("gone\\x.avi"), In("b"), In("b"), "x.avi"},        // ... falls back like no file
  };
  for (const TCase& c : cases) {
    TspSkinOpenDialog dialog(nullptr);
    dialog.SetFileName(c.fileName.c_str());
    dialog.SetInitialDir(c.initialDir.c_str());
    std::string start, edit;
    auto watch = OnNextModal<TspOpenDlgForm>([&](TspOpenDlgForm* w) {
      start = w->FileList()->Path().str();
      edit = w->FileNameEdit()->Text().str();
      w->SetModalResult(mrCancel);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(c.start, start) << c.fileName << " | " << c.initialDir;
    EXPECT_EQ(c.edit, edit) << c.fileName << " | " << c.initialDir;
  }
}

TEST_F(FileDialog, BackWalksTheVisitedFoldersInReverseAndTheFirstClickDoesNothing) {
  MakeFolder(In("a"));
  MakeFolder(In("a\\b"));
  TspSkinOpenDialog dialog(nullptr);
  dialog.SetInitialDir(base_.c_str());
  std::vector<std::string> visited;
  auto watch = OnNextModal<TspOpenDlgForm>([&](TspOpenDlgForm* w) {
    ClickCentre(w->BackButton());
    visited.push_back(w->FileList()->Path().str());
    w->FileList()->SetPath(In("a").c_str());
    w->FileList()->SetPath(In("a\\b").c_str());
    for (int i = 0; i < 3; ++i) {
      ClickCentre(w->BackButton());
      visited.push_back(w->FileList()->Path().str());
    }
    ClickCentre(w->UpButton());
    visited.push_back(w->FileList()->Path().str());
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ((std::vector<std::string>{base_, In("a"), base_, base_, ExtractFileDir(base_.c_str()).str()}), visited);
}

TEST_F(FileDialog, ATypedPatternAndEnterFilterTheListButNotTheFilterBox) {
  MakeFile(In("one.mp3"));
  MakeFile(In("two.avi"));
  TspSkinOpenDialog dialog(nullptr);
  dialog.SetInitialDir(base_.c_str());
  dialog.SetFilter("All files|*.*|Video|*.avi");
  auto watch = OnNextModal<TspOpenDlgForm>([&](TspOpenDlgForm* w) {
    EXPECT_EQ(2, w->FileList()->FolderCount());
    TypeName(w, "*.mp3");
    testsupport::PressKey(VK_RETURN);
    testsupport::ServeApplication(50);
    EXPECT_EQ(1, w->FileList()->FolderCount());
    EXPECT_EQ(0, RowOf(w, "one.mp3"));
    EXPECT_EQ(0, w->FilterBox()->ItemIndex());
    EXPECT_EQ(mrNone, w->ModalResult());
    w->FilterBox()->SetItemIndex(1);
    testsupport::ServeApplication(50);
    EXPECT_EQ(0, RowOf(w, "two.avi"));
    ClickCentre(w->CancelButton());
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(2, dialog.FilterIndex());
}

TEST_F(FileDialog, TheSecondNewFolderOfARunIsNumbered) {
  TspSkinOpenDialog dialog(nullptr);
  dialog.SetInitialDir(base_.c_str());
  auto watch = OnNextModal<TspOpenDlgForm>([&](TspOpenDlgForm* w) {
    ClickCentre(w->NewFolderButton());
    testsupport::ServeApplication(50);
    EXPECT_GE(RowOf(w, "New Folder"), 0);
    ClickCentre(w->NewFolderButton());
    testsupport::ServeApplication(50);
    EXPECT_GE(RowOf(w, "New Folder(2)"), 0);
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(DirectoryExists(In("New Folder").c_str()));
  EXPECT_TRUE(DirectoryExists(In("New Folder(2)").c_str()));
}

TEST_F(FileDialog, WithoutSkinsTheWindowHasItsDefaultsAndKeepsSizeAndViewStyleAfterCancel) {
  TspSkinOpenDialog dialog(nullptr);
  dialog.SetInitialDir(base_.c_str());
  {
    auto watch = OnNextModal<TspOpenDlgForm>([&](TspOpenDlgForm* w) {
      EXPECT_EQ(w, dialog.Window());
      EXPECT_EQ(450, w->ClientWidth());
      EXPECT_EQ(290, w->ClientHeight());
      EXPECT_EQ("Open file", w->Caption().str());
      EXPECT_TRUE(w->FormSkinner()->BorderIcons.Empty());
      EXPECT_EQ("&Open", w->OpenButton()->Caption().str());
      EXPECT_EQ("Cancel", w->CancelButton()->Caption().str());
      EXPECT_EQ("File name:", w->FileNameLabel()->Caption().str());
      EXPECT_EQ("File type:", w->FileTypeLabel()->Caption().str());
      EXPECT_EQ("Look in: ", w->LookInLabel()->Caption().str());
      EXPECT_EQ("Go To Last Folder Visited", w->BackButton()->Hint().str());
      EXPECT_EQ(16, w->BackButton()->Glyph()->Width());
      EXPECT_LT(w->BackButton()->Left(), w->UpButton()->Left());
      EXPECT_LT(w->UpButton()->Left(), w->NewFolderButton()->Left());
      EXPECT_LT(w->NewFolderButton()->Left(), w->ViewMenuButton()->Left());
      EXPECT_EQ(vsList, w->FileList()->ViewStyle());
      EXPECT_TRUE(w->ViewItem(2)->Checked());
      EXPECT_EQ(w->FileNameEdit(), w->ActiveControl());
      w->ViewItem(3)->Click();
      w->SetClientSize(500, 320);
      ClickCentre(w->CancelButton());
    });
    EXPECT_FALSE(dialog.Execute());
  }
  EXPECT_EQ(500, dialog.DialogWidth());
  EXPECT_EQ(320, dialog.DialogHeight());
  EXPECT_EQ(nullptr, dialog.Window());
  auto watch = OnNextModal<TspOpenDlgForm>([&](TspOpenDlgForm* w) {
    EXPECT_EQ(500, w->ClientWidth());
    EXPECT_EQ(vsReport, w->FileList()->ViewStyle());
    EXPECT_TRUE(w->ViewItem(3)->Checked());
    EXPECT_FALSE(w->ViewItem(2)->Checked());
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog.Execute());
}

TEST_F(FileDialog, ASaveDialogSaysSaveAndAMissingKeyOfTheStringTableIsEmpty) {
  TTableSkin strings({"MSG_BTN_SAVE=Keep"});
  TspSkinSaveDialog dialog(nullptr);
  dialog.SetInitialDir(base_.c_str());
  dialog.SetCtrlSkinData(strings.skin.get());
  auto watch = OnNextModal<TspOpenDlgForm>([&](TspOpenDlgForm* w) {
    EXPECT_EQ("Save file", w->Caption().str());
    EXPECT_EQ("Keep", w->OpenButton()->Caption().str());
    EXPECT_EQ("", w->CancelButton()->Caption().str());
    EXPECT_EQ("", w->FileNameLabel()->Caption().str());
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog.Execute());
}

TEST_F(FileDialog, TheFileEditsRunTheirDialogFromTheTextAndTakeTheFileChosen) {
  MakeFile(In("a.avi"));
  struct TCase {
    bool save;
    const char* typed;
    const char* chosen;
  };
  for (const TCase& c : {TCase{false, "", "a.avi"}, TCase{true, "clip", "clip.avi"}}) {
    std::unique_ptr<TForm> owner(testsupport::ShowTestForm(300, 60));
    TspSkinFileEdit* edit = c.save ? new TspSkinSaveFileEdit(owner.get()) : new TspSkinFileEdit(owner.get());
    edit->SetParent(owner.get());
    edit->SetName("FileEdit1");
    edit->SetBounds(10, 10, 250, 22);
    EXPECT_EQ("", edit->Text().str());
    EXPECT_TRUE(edit->ButtonMode());
    edit->SetFilter("Video (*.avi)|*.avi");
    edit->SetText(In("a.avi").c_str());
    testsupport::ServeApplication(30);
    auto watch = OnNextModal<TspOpenDlgForm>([&](TspOpenDlgForm* w) {
      EXPECT_EQ(base_, w->FileList()->Path().str());
      EXPECT_EQ("a.avi", w->FileNameEdit()->Text().str());
      EXPECT_EQ(c.save ? "Save file" : "Open file", w->Caption().str());
      if (c.save) {
        TypeName(w, c.typed);
      } else {
        w->FileList()->SetItemIndex(RowOf(w, "a.avi"));
      }
      ClickCentre(w->OpenButton());
    });
    ClickEditButton(edit);
    EXPECT_EQ(In(c.chosen), edit->Text().str()) << c.chosen;
  }
}

// Keeps what the dialog answered as its selected file at each folder change.
struct TFolderChanges {
  TspSkinOpenDialog* dialog = nullptr;
  TObject* sender = nullptr;
  std::vector<std::string> selected;
  void Changed(TObject* s) {
    sender = s;
    selected.push_back(dialog->GetSelectedFile().str());
  }
};

TEST_F(FileDialog, OnFolderChangeFollowsItemsAndFoldersWithTheSelectedFile) {
  MakeFile(In("a.avi"));
  MakeFolder(In("sub"));
  TspSkinOpenDialog dialog(nullptr);
  dialog.SetInitialDir(base_.c_str());
  TFolderChanges changes;
  changes.dialog = &dialog;
  dialog.OnFolderChange = TNotifyEvent(&changes, &TFolderChanges::Changed);
  TObject* window = nullptr;
  auto watch = OnNextModal<TspOpenDlgForm>([&](TspOpenDlgForm* w) {
    window = w;
    changes.selected.clear();
    w->FileList()->SetItemIndex(RowOf(w, "a.avi"));
    testsupport::ServeApplication(50);
    ASSERT_FALSE(changes.selected.empty());
    EXPECT_EQ(In("a.avi"), changes.selected.back());
    changes.selected.clear();
    w->FileList()->SetPath(In("sub").c_str());
    testsupport::ServeApplication(50);
    ASSERT_FALSE(changes.selected.empty());
    EXPECT_EQ("", changes.selected.back());
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(window, changes.sender);
  EXPECT_EQ("", dialog.GetSelectedFile().str());
}

}  // namespace
