// The select-directory dialog and the directory edit, run modally and driven with real
// input inside Execute on folders the cases make.
#include <shlobj.h>

#include <string>

#include "DialogsFixture.h"
#include "classlib/comctrls/TreeView.h"
#include "classlib/runtime/FileUtils.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/form/Formskinner.h"
#include "skin/shell/Spskindialogs.h"
#include "skin/shell/Spskinshellctrls_Tree.h"
#include "window_support.h"

using namespace dialogtest;
using testsupport::OnNextModal;

namespace {

// The centre of a control in its own client coordinates, clicked for real.
void ClickCentre(TControl* control) { testsupport::Click(control, control->Width() / 2, control->Height() / 2); }

// The shell's display name of My Computer.
std::string MyComputerName() {
  LPITEMIDLIST drives = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &drives))) return {};
  SHFILEINFOA info{};
  SHGetFileInfoA(reinterpret_cast<LPCSTR>(drives), 0, &info, sizeof info, SHGFI_PIDL | SHGFI_DISPLAYNAME);
  CoTaskMemFree(drives);
  return info.szDisplayName;
}

class SelectDirectory : public testing::Test {
 protected:
  void SetUp() override {
    base_ = CaseFolder();
    MakeFolder(base_ + "\\a");
    MakeFolder(base_ + "\\a\\b");
  }
  std::string base_;
  TspSkinSelectDirectoryDialog dialog_{nullptr};
};

TEST_F(SelectDirectory, WithoutSkinsOpensAtTheDefaultSizeWithBuiltInTextsAndCancelKeepsTheFolder) {
  dialog_.SetDirectory((base_ + "\\a").c_str());
  TNotifyCount changes;
  dialog_.OnChange = changes.Event();
  auto watch = OnNextModal<TspSelDirDlgForm>([this](TspSelDirDlgForm* w) {
    EXPECT_EQ(w, dialog_.Window());
    EXPECT_EQ(280, w->ClientWidth());
    EXPECT_EQ(280, w->ClientHeight());
    EXPECT_EQ("Select folder", w->Caption().str());
    EXPECT_EQ("OK", w->OkButton()->Caption().str());
    EXPECT_EQ("Cancel", w->CancelButton()->Caption().str());
    EXPECT_TRUE(w->FormSkinner()->BorderIcons.Empty());
    EXPECT_EQ(nullptr, w->ToolPanel());
    EXPECT_EQ(base_ + "\\a", w->DirTree()->Path().str());
    w->DirTree()->SetPath((base_ + "\\a\\b").c_str());
    w->SetClientSize(330, 310);  // as the user leaves it
    ClickCentre(w->CancelButton());
  });
  EXPECT_FALSE(dialog_.Execute());
  EXPECT_EQ(base_ + "\\a", dialog_.Directory().str());
  EXPECT_EQ(0, changes.count);
  EXPECT_EQ(330, dialog_.DialogWidth());
  EXPECT_EQ(310, dialog_.DialogHeight());
  EXPECT_EQ(nullptr, dialog_.Window());
}

TEST_F(SelectDirectory, OkGivesTheTreesFolderAndTheNextRunReopensThere) {
  dialog_.SetDirectory((base_ + "\\a").c_str());
  TNotifyCount changes;
  dialog_.OnChange = changes.Event();
  {
    auto watch = OnNextModal<TspSelDirDlgForm>([this](TspSelDirDlgForm* w) {
      w->DirTree()->SetPath((base_ + "\\a\\b").c_str());
      ClickCentre(w->OkButton());
    });
    EXPECT_TRUE(dialog_.Execute());
  }
  EXPECT_EQ(base_ + "\\a\\b", dialog_.Directory().str());
  EXPECT_EQ(1, changes.count);
  EXPECT_EQ(&dialog_, changes.sender);
  std::string reopened;
  auto watch = OnNextModal<TspSelDirDlgForm>([&reopened](TspSelDirDlgForm* w) {
    reopened = w->DirTree()->Path().str();
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog_.Execute());
  EXPECT_EQ(base_ + "\\a\\b", reopened);
}

TEST_F(SelectDirectory, AMissingDirectoryOpensAtMyComputer) {
  dialog_.SetDirectory((base_ + "\\gone").c_str());
  std::string selected;
  auto watch = OnNextModal<TspSelDirDlgForm>([&selected](TspSelDirDlgForm* w) {
    ASSERT_NE(nullptr, w->DirTree()->Selected());
    selected = w->DirTree()->Selected()->Text().str();
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog_.Execute());
  EXPECT_EQ(MyComputerName(), selected);
  EXPECT_EQ(base_ + "\\gone", dialog_.Directory().str());
}

TEST_F(SelectDirectory, TheSkinsMinimumWinsAndTheSizeAtClosingIsStored) {
  std::unique_ptr<TspSkinData> skin = LoadTestSkin();
  dialog_.SetSkinData(skin.get());
  dialog_.SetDialogWidth(20);
  dialog_.SetDialogHeight(15);
  int minWidth = 0, minHeight = 0;
  int openedWidth = 0, openedHeight = 0;
  auto watch = OnNextModal<TspSelDirDlgForm>([&](TspSelDirDlgForm* w) {
    minWidth = w->FormSkinner()->GetMinWidth();
    minHeight = w->FormSkinner()->GetMinHeight();
    openedWidth = w->ClientWidth();
    openedHeight = w->ClientHeight();
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog_.Execute());
  EXPECT_GT(minWidth, 20);
  EXPECT_GT(minHeight, 15);
  EXPECT_EQ(minWidth, openedWidth);
  EXPECT_EQ(minHeight, openedHeight);
  EXPECT_EQ(openedWidth, dialog_.DialogWidth());
  EXPECT_EQ(openedHeight, dialog_.DialogHeight());
}

TEST_F(SelectDirectory, TextsComeFromTheControlsStringTableAndAMissingKeyIsEmpty) {
  TTableSkin strings({"MSG_BTN_OK=Take it", "MSG_NEWFOLDER=Fresh"});
  dialog_.SetCtrlSkinData(strings.skin.get());
  dialog_.SetShowToolBar(true);
  dialog_.SetDirectory(base_.c_str());
  auto watch = OnNextModal<TspSelDirDlgForm>([this](TspSelDirDlgForm* w) {
    EXPECT_EQ("Take it", w->OkButton()->Caption().str());
    EXPECT_EQ("", w->CancelButton()->Caption().str());
    EXPECT_EQ("", w->NewFolderButton()->Hint().str());
    ClickCentre(w->NewFolderButton());
    EXPECT_TRUE(DirectoryExists((base_ + "\\Fresh").c_str()));
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog_.Execute());
}

TEST_F(SelectDirectory, ThePathEditFollowsTheTreeAndEnterWithAnExistingFolderMovesIt) {
  dialog_.SetShowToolBar(true);
  dialog_.SetDirectory(base_.c_str());
  auto watch = OnNextModal<TspSelDirDlgForm>([this](TspSelDirDlgForm* w) {
    TspSkinEdit* edit = w->PathEdit();
    EXPECT_EQ(base_, edit->Text().str());
    EXPECT_EQ(16, w->NewFolderButton()->Glyph()->Width());
    EXPECT_EQ(16, w->NewFolderButton()->Glyph()->Height());
    EXPECT_EQ("Create New Folder", w->NewFolderButton()->Hint().str());
    struct TCase {
      std::string typed;
      std::string treeAfter;
    };
    for (const TCase& c : {TCase{base_ + "\\a\\b", base_ + "\\a\\b"}, TCase{base_ + "\\none", base_ + "\\a\\b"}}) {
      edit->SetFocus();
      edit->SetText("");
      testsupport::TypeText(c.typed);
      testsupport::PressKey(VK_RETURN);
      EXPECT_EQ(c.treeAfter, w->DirTree()->Path().str()) << c.typed;
      EXPECT_EQ(mrNone, w->ModalResult()) << c.typed;
    }
    ClickCentre(w->CancelButton());
  });
  EXPECT_FALSE(dialog_.Execute());
}

TEST_F(SelectDirectory, TheNewFolderButtonMakesOneNewFolderAndShowsIt) {
  dialog_.SetShowToolBar(true);
  dialog_.SetDirectory(base_.c_str());
  auto watch = OnNextModal<TspSelDirDlgForm>([this](TspSelDirDlgForm* w) {
    ClickCentre(w->NewFolderButton());
    ClickCentre(w->NewFolderButton());
    TTreeNode* node = w->DirTree()->Selected();
    node->Expand(false);
    std::vector<std::string> children;
    for (TTreeNode* child = node->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
      children.push_back(child->Text().str());
    EXPECT_EQ((std::vector<std::string>{"a", "New Folder"}), children);
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog_.Execute());
  EXPECT_TRUE(DirectoryExists((base_ + "\\New Folder").c_str()));
  EXPECT_FALSE(DirectoryExists((base_ + "\\New Folder(2)").c_str()));
}

TEST_F(SelectDirectory, AFolderThatCannotBeMadeGivesOneErrorBoxAndTheWindowStaysOpen) {
  MakeFile(base_ + "\\New Folder");
  dialog_.SetShowToolBar(true);
  dialog_.SetDirectory(base_.c_str());
  testsupport::TRecordedActions actions;
  auto watch = OnNextModal<TspSelDirDlgForm>([&actions](TspSelDirDlgForm* w) {
    ClickCentre(w->NewFolderButton());
    ASSERT_EQ(1u, actions.Lines().size());
    EXPECT_EQ("box", actions.Lines()[0][0]);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(mrNone, w->ModalResult());
    ClickCentre(w->OkButton());
  });
  EXPECT_TRUE(dialog_.Execute());
  EXPECT_EQ(base_, dialog_.Directory().str());
}

TEST_F(SelectDirectory, TheDirectoryEditRunsTheDialogFromItsTextAndTakesTheFolder) {
  auto* form = testsupport::ShowTestForm(300, 60);
  std::unique_ptr<TForm> owner(form);
  auto* edit = new TspSkinDirectoryEdit(form);
  edit->SetParent(form);
  edit->SetName("DirEdit1");
  edit->SetBounds(10, 10, 250, 22);
  EXPECT_EQ("", edit->Text().str());
  EXPECT_TRUE(edit->ButtonMode());
  edit->SetText((base_ + "\\a").c_str());
  testsupport::ServeApplication(30);
  std::string opened;
  {
    auto watch = OnNextModal<TspSelDirDlgForm>([&](TspSelDirDlgForm* w) {
      opened = w->DirTree()->Path().str();
      EXPECT_EQ("Select folder", w->Caption().str());
      EXPECT_EQ(nullptr, w->ToolPanel());
      w->DirTree()->SetPath((base_ + "\\a\\b").c_str());
      ClickCentre(w->OkButton());
    });
    ClickEditButton(edit);
  }
  EXPECT_EQ(base_ + "\\a", opened);
  EXPECT_EQ(base_ + "\\a\\b", edit->Text().str());
  {
    auto watch = OnNextModal<TspSelDirDlgForm>([&](TspSelDirDlgForm* w) {
      w->DirTree()->SetPath(base_.c_str());
      ClickCentre(w->CancelButton());
    });
    ClickEditButton(edit);
  }
  EXPECT_EQ(base_ + "\\a\\b", edit->Text().str());
}

}  // namespace
