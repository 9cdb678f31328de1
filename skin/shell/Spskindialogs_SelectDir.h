#pragma once
// The skinned select-directory dialog: Execute builds a modal window in code (a shell
// folder tree with skinned scroll bars, OK and Cancel, and on request a tool bar with a
// path edit and a new-folder button), skinned by its own form skinner, and answers the
// folder chosen. The directory edit is a skinned edit whose button runs such a dialog.
#include <memory>

#include "classlib/graphics/GraphicsObjects.h"
#include "classlib/runtime/Component.h"
#include "classlib/windowing/Forms.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/shell/Spskindialogs_Component.h"
#include "skin/shell/Spskindialogs_DialogEdit.h"

class TspFormSkinner;
class TspSkinButton;
class TspSkinData;
class TspSkinDirTreeView;
class TspSkinPanel;
class TspSkinScrollBar;
class TspSkinSpeedButton;
class TTreeNode;

// The window of the select-directory dialog, built in code; its controls are owned by it.
class TspSelDirDlgForm : public TForm {
  CLASSLIB_CLASS(TspSelDirDlgForm, TForm)
 public:
  TspSelDirDlgForm(TComponent* owner, TspSkinData* ctrlSkinData, bool showToolBar, bool toolButtonsTransparent);

  // Enter with an existing folder in the path edit moves the tree there; the edit keeps
  // Enter from the default button.
  void EditKeyPress(TObject* sender, char& key);
  // The path edit follows the tree's selection.
  void DirTreeChange(TObject* sender, TTreeNode* node);
  // Makes "New Folder" in the selected folder unless it exists; a refused folder raises
  // EInOutError.
  void NewFolderToolButtonClick(TObject* sender);

  TspFormSkinner* FormSkinner() const { return skinner_; }
  TspSkinPanel* TreePanel() const { return treePanel_; }
  TspSkinPanel* ButtonPanel() const { return buttonPanel_; }
  TspSkinDirTreeView* DirTree() const { return tree_; }
  TspSkinScrollBar* VScrollBar() const { return vScrollBar_; }
  TspSkinScrollBar* HScrollBar() const { return hScrollBar_; }
  TspSkinButton* OkButton() const { return okButton_; }
  TspSkinButton* CancelButton() const { return cancelButton_; }
  // The tool bar's controls; none without the tool bar.
  TspSkinPanel* ToolPanel() const { return toolPanel_; }
  TspSkinSpeedButton* NewFolderButton() const { return newFolderButton_; }
  TspSkinEdit* PathEdit() const { return pathEdit_; }

 private:
  void BuildToolBar(bool toolButtonsTransparent);
  void BuildTree();
  void BuildButtons();
  TspSkinButton* NewButton(const AnsiString& caption, int left, TModalResult result);

  TspSkinData* ctrlSkinData_;
  bool showToolBar_;
  TspFormSkinner* skinner_ = nullptr;
  TspSkinPanel* treePanel_ = nullptr;
  TspSkinPanel* buttonPanel_ = nullptr;
  TspSkinDirTreeView* tree_ = nullptr;
  TspSkinScrollBar* vScrollBar_ = nullptr;
  TspSkinScrollBar* hScrollBar_ = nullptr;
  TspSkinButton* okButton_ = nullptr;
  TspSkinButton* cancelButton_ = nullptr;
  TspSkinPanel* toolPanel_ = nullptr;
  TspSkinSpeedButton* newFolderButton_ = nullptr;
  TspSkinEdit* pathEdit_ = nullptr;
};

class TspSkinSelectDirectoryDialog : public TspSkinDialogComponent {
  CLASSLIB_CLASS(TspSkinSelectDirectoryDialog, TspSkinDialogComponent)
 public:
  explicit TspSkinSelectDirectoryDialog(TComponent* owner);
  ~TspSkinSelectDirectoryDialog() override;

  // True when the user confirmed a folder with OK; Directory then holds it. The client
  // size at closing is kept in DialogWidth and DialogHeight in any case.
  bool Execute();

  const AnsiString& Directory() const { return directory_; }
  void SetDirectory(const AnsiString& value) { directory_ = value; }
  bool ShowToolBar() const { return showToolBar_; }
  void SetShowToolBar(bool value) { showToolBar_ = value; }

  // The window while Execute runs, else none.
  TspSelDirDlgForm* Window() const { return window_; }

 private:
  void PrepareWindow();

  TspSelDirDlgForm* window_ = nullptr;
  AnsiString directory_;
  bool showToolBar_ = false;
};

// A skinned edit with a button that runs a select-directory dialog (with its defaults)
// from the edit's text and takes the folder chosen.
class TspSkinDirectoryEdit : public TspSkinDialogEdit {
  CLASSLIB_CLASS(TspSkinDirectoryEdit, TspSkinDialogEdit)
 public:
  explicit TspSkinDirectoryEdit(TComponent* owner);
  ~TspSkinDirectoryEdit() override;

  void ButtonClick(TObject* sender);

  TspSkinSelectDirectoryDialog* Dialog() const { return dialog_; }

 private:
  TspSkinSelectDirectoryDialog* dialog_;
};
