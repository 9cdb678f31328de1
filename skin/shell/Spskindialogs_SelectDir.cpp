#include "skin/shell/Spskindialogs_SelectDir.h"

#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Application.h"
#include "skin/controls/Skinctrls_Bevel.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_Faces.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/data/Skindata.h"
#include "skin/form/Formskinner.h"
#include "skin/shell/Spfilectrl.h"
#include "skin/shell/Spskindialogs_Shared.h"
#include "skin/shell/Spskinshellctrls_Tree.h"

namespace {

constexpr int kDefaultClientSize = 280;

TspSkinPanel* NewPanel(TComponent* owner, TWinControl* parent, TAlign align, TspSkinBorderStyle border) {
  auto* panel = new TspSkinPanel(owner);
  panel->SetParent(parent);
  panel->SetAlign(align);
  panel->SetBorderStyle(border);
  return panel;
}

}  // namespace

// ---- the window ----------------------------------------------------------------

TspSelDirDlgForm::TspSelDirDlgForm(TComponent* owner, TspSkinData* ctrlSkinData, bool showToolBar,
                                   bool toolButtonsTransparent)
    : TForm(owner, CreateNew), ctrlSkinData_(ctrlSkinData), showToolBar_(showToolBar) {
  SetKeyPreview(true);
  SetPosition(poScreenCenter);
  skinner_ = new TspFormSkinner(this);
  if (showToolBar_) BuildToolBar(toolButtonsTransparent);
  BuildTree();
  BuildButtons();
}

void TspSelDirDlgForm::BuildToolBar(bool toolButtonsTransparent) {
  toolPanel_ = NewPanel(this, this, alTop, TspSkinBorderStyle::bvNone);
  toolPanel_->SetDefaultHeight(25);
  toolPanel_->SetSkinDataName("toolpanel");
  newFolderButton_ = NewToolButton(this, toolPanel_, "SP_NEWFOLDER", toolButtonsTransparent,
                                   DialogText(ctrlSkinData_, "MSG_BTN_NEWFOLDER_HINT", SP_MSG_BTN_NEWFOLDER_HINT));
  newFolderButton_->SetAlign(alRight);
  newFolderButton_->SetDefaultHeight(25);
  newFolderButton_->SetDefaultWidth(27);
  newFolderButton_->OnClick = TNotifyEvent(this, &TspSelDirDlgForm::NewFolderToolButtonClick);
  auto* spacer = new TspSkinBevel(this);
  spacer->SetParent(toolPanel_);
  spacer->SetShape(bsSpacer);
  spacer->SetWidth(5);
  spacer->SetAlign(alRight);
  spacer->SetLeft(newFolderButton_->Left() - 5);
  pathEdit_ = new TspSkinEdit(this);
  pathEdit_->SetParent(toolPanel_);
  pathEdit_->SetAlign(alClient);
  pathEdit_->SetDefaultHeight(25);
  pathEdit_->SetSkinDataName("tooledit");
  pathEdit_->OnKeyPress = TKeyPressEvent(this, &TspSelDirDlgForm::EditKeyPress);
}

void TspSelDirDlgForm::BuildTree() {
  treePanel_ = NewPanel(this, this, alClient, TspSkinBorderStyle::bvFrame);
  treePanel_->SetHeight(200);
  vScrollBar_ = NewViewScrollBar(this, treePanel_, sbVertical);
  hScrollBar_ = NewViewScrollBar(this, treePanel_, sbHorizontal);
  tree_ = new TspSkinDirTreeView(this);
  tree_->SetParent(treePanel_);
  tree_->SetAlign(alClient);
  tree_->SetVScrollBar(vScrollBar_);
  tree_->SetHScrollBar(hScrollBar_);
  tree_->SetObjectTypes(tree_->ObjectTypes() + TShellObjectTypes{otHidden});
  tree_->SetHideSelection(false);
  tree_->OnChange = TTVChangedEvent(this, &TspSelDirDlgForm::DirTreeChange);
}

TspSkinButton* TspSelDirDlgForm::NewButton(const AnsiString& caption, int left, TModalResult result) {
  auto* button = new TspSkinButton(this);
  button->SetParent(buttonPanel_);
  button->SetCaption(caption);
  button->SetCanFocused(true);
  button->SetBounds(left, 15, 70, button->Height());
  button->SetDefaultHeight(25);
  button->SetModalResult(result);
  return button;
}

void TspSelDirDlgForm::BuildButtons() {
  buttonPanel_ = NewPanel(this, this, alBottom, TspSkinBorderStyle::bvNone);
  buttonPanel_->SetHeight(50);
  okButton_ = NewButton(DialogText(ctrlSkinData_, "MSG_BTN_OK", SP_MSG_BTN_OK), 20, mrOk);
  okButton_->SetDefault(true);
  cancelButton_ = NewButton(DialogText(ctrlSkinData_, "MSG_BTN_CANCEL", SP_MSG_BTN_CANCEL), 100, mrCancel);
  cancelButton_->SetCancel(true);
}

void TspSelDirDlgForm::EditKeyPress(TObject*, char& key) {
  if (key != VK_RETURN) return;
  // Enter belongs to the path edit: it does not press the default button.
  key = 0;
  const AnsiString text = pathEdit_->Text();
  if (!text.IsEmpty() && DirectoryExists(text)) tree_->SetPath(text);
}

void TspSelDirDlgForm::DirTreeChange(TObject*, TTreeNode*) {
  if (showToolBar_) pathEdit_->SetText(tree_->Path());
}

void TspSelDirDlgForm::NewFolderToolButtonClick(TObject*) {
  const AnsiString folder = JoinPath(tree_->Path(), DialogText(ctrlSkinData_, "MSG_NEWFOLDER", SP_MSG_NEWFOLDER));
  TTreeNode* selected = tree_->Selected();
  if (selected == nullptr || DirectoryExists(folder) || folder.Pos(":\\") == 0) return;
  MakeFolder(folder);
  tree_->Refresh(selected);
}

// ---- the dialog ----------------------------------------------------------------

TspSkinSelectDirectoryDialog::TspSkinSelectDirectoryDialog(TComponent* owner)
    : TspSkinDialogComponent(owner, "Select folder", 200) {}

TspSkinSelectDirectoryDialog::~TspSkinSelectDirectoryDialog() = default;

void TspSkinSelectDirectoryDialog::PrepareWindow() {
  TspSelDirDlgForm* w = window_;
  ApplyDialogFrame(w, w->FormSkinner(), GetTitle(), Frame());
  SetControlsSkinData({w->TreePanel(), w->DirTree(), w->VScrollBar(), w->HScrollBar(), w->OkButton(),
                       w->CancelButton(), w->ButtonPanel()},
                      CtrlSkinData());
  if (showToolBar_) SetControlsSkinData({w->ToolPanel(), w->NewFolderButton(), w->PathEdit()}, CtrlSkinData());
  w->DirTree()->SetDefaultFont(DefaultFont());
  w->OkButton()->SetDefaultFont(DefaultFont());
  w->CancelButton()->SetDefaultFont(DefaultFont());
  if (!directory_.IsEmpty() && DirectoryExists(directory_)) {
    w->DirTree()->SetPath(directory_);
  } else {
    w->DirTree()->ExpandMyComputer();
  }
  SetDialogClientSize(w, w->FormSkinner(), SkinData(), DialogWidth(), DialogHeight(), kDefaultClientSize,
                      kDefaultClientSize);
}

bool TspSkinSelectDirectoryDialog::Execute() {
  std::unique_ptr<TspSelDirDlgForm> window(
      new TspSelDirDlgForm(Application, CtrlSkinData(), showToolBar_, ToolButtonsTransparent()));
  window_ = window.get();
  struct TForget {
    TspSelDirDlgForm*& window;
    ~TForget() { window = nullptr; }
  } forget{window_};
  PrepareWindow();
  const bool confirmed = window->ShowModal() == mrOk;
  KeepClientSize(window->ClientWidth(), window->ClientHeight());
  if (confirmed) {
    directory_ = window->DirTree()->Path();
    Change();
  }
  return confirmed;
}

// ---- the directory edit --------------------------------------------------------

TspSkinDirectoryEdit::TspSkinDirectoryEdit(TComponent* owner)
    : TspSkinDialogEdit(owner), dialog_(new TspSkinSelectDirectoryDialog(this)) {
  OnButtonClick = TNotifyEvent(this, &TspSkinDirectoryEdit::ButtonClick);
}

TspSkinDirectoryEdit::~TspSkinDirectoryEdit() = default;

void TspSkinDirectoryEdit::ButtonClick(TObject*) {
  dialog_->SetDirectory(Text());
  dialog_->SetSkinData(DlgSkinData());
  dialog_->SetCtrlSkinData(DlgCtrlSkinData());
  if (dialog_->Execute()) SetText(dialog_->Directory());
}
