#pragma once
// The skinned open and save dialogs: Execute builds a modal window in code (a tool bar
// with the look-in box and back, up, new-folder and view-menu buttons, the shell file
// list with skinned scroll bars, the name edit, the filter box, Open or Save and Cancel),
// skinned by its own form skinner, and answers the file chosen. The window keeps the
// folders visited for the back button; the dialog keeps the file, the filter item, the
// size and the view style from run to run.
#include <memory>
#include <vector>

#include "classlib/comctrls/ListView.h"
#include "classlib/graphics/GraphicsObjects.h"
#include "classlib/runtime/Component.h"
#include "classlib/runtime/Lists.h"
#include "classlib/windowing/Forms.h"
#include "skin/shell/Spskindialogs_Component.h"
#include "skin/shell/Spskindialogs_DialogEdit.h"

class TListItem;
class TMenuItem;
class TspFormSkinner;
class TspItemIDList;
class TspSkinButton;
class TspSkinData;
class TspSkinEdit;
class TspSkinFileListView;
class TspSkinFilterComboBox;
class TspSkinMenuSpeedButton;
class TspSkinPanel;
class TspSkinPopupMenu;
class TspSkinScrollBar;
class TspSkinShellComboBox;
class TspSkinSpeedButton;
class TspSkinStdLabel;
class TspSkinToolBar;

// The window of the open and save dialogs, built in code; its controls are owned by it.
class TspOpenDlgForm : public TForm {
  CLASSLIB_CLASS(TspOpenDlgForm, TForm)
 public:
  TspOpenDlgForm(TComponent* owner, bool saveMode, TspSkinData* ctrlSkinData, bool toolButtonsTransparent);
  ~TspOpenDlgForm() override;

  // Back walks the visited folders in reverse; the first folder stays.
  void BackToolButtonClick(TObject* sender);
  void UpToolButtonClick(TObject* sender);
  // Makes "New Folder", from the second of a run on "New Folder(n)", in the list's
  // folder and starts renaming it; a refused folder raises EInOutError.
  void NewFolderToolButtonClick(TObject* sender);
  void IconItemClick(TObject* sender);
  void SmallIconItemClick(TObject* sender);
  void ListItemClick(TObject* sender);
  void ReportItemClick(TObject* sender);
  // Enter: a pattern filters the list, a folder path moves it, a name acts as the Open
  // button.
  void EditKeyPress(TObject* sender, char& key);
  // Enter on a file acts as the Open button.
  void FLVKeyPress(TObject* sender, char& key);
  // A selected file's name goes to the edit; OnFolderChange follows.
  void FLVChange(TObject* sender, TListItem* item, bool selected);
  // The list moved: the folder joins the history; OnFolderChange follows.
  void FLVPathChange(TObject* sender);
  // A double-clicked file is chosen (after the overwrite question when asked).
  void FLVDBLClick(TObject* sender);
  // The list shows the chosen filter's files.
  void FCBChange(TObject* sender);
  void OpenButtonClick(TObject* sender);
  // The list's folder becomes the first of the history.
  void InitHistory();

  // The file chosen when the window closed with OK (save names not yet completed).
  const AnsiString& ChosenFileName() const { return chosen_; }

  TspFormSkinner* FormSkinner() const { return skinner_; }
  TspSkinToolBar* ToolBar() const { return toolBar_; }
  TspSkinShellComboBox* LookInBox() const { return lookInBox_; }
  TspSkinSpeedButton* BackButton() const { return backButton_; }
  TspSkinSpeedButton* UpButton() const { return upButton_; }
  TspSkinSpeedButton* NewFolderButton() const { return newFolderButton_; }
  TspSkinMenuSpeedButton* ViewMenuButton() const { return viewMenuButton_; }
  TspSkinPopupMenu* ViewMenu() const { return viewMenu_; }
  // The view menu's items: large icons, small icons, list, details.
  TMenuItem* ViewItem(int index) const { return viewItems_[index]; }
  TspSkinPanel* ListPanel() const { return listPanel_; }
  TspSkinPanel* BottomPanel() const { return bottomPanel_; }
  TspSkinScrollBar* HScrollBar() const { return hScrollBar_; }
  TspSkinScrollBar* VScrollBar() const { return vScrollBar_; }
  TspSkinFileListView* FileList() const { return fileList_; }
  TspSkinEdit* FileNameEdit() const { return fileNameEdit_; }
  TspSkinFilterComboBox* FilterBox() const { return filterBox_; }
  TspSkinButton* OpenButton() const { return openButton_; }
  TspSkinButton* CancelButton() const { return cancelButton_; }
  TspSkinStdLabel* LookInLabel() const { return lookInLabel_; }
  TspSkinStdLabel* FileNameLabel() const { return fileNameLabel_; }
  TspSkinStdLabel* FileTypeLabel() const { return fileTypeLabel_; }

  TNotifyEvent OnFolderChange;
  bool CheckFileExists = true;
  bool OverwritePromt = false;
  AnsiString DefaultExt;

 protected:
  // The variants' bottom panel: the edit and the filter box 280 wide at the left, the
  // buttons beside them, anchored at the left and top (the Cancel button, when asked, at
  // the top and right).
  void FixBottomLayout(bool anchorCancel);
  // The list's folder with a trailing "\" + `name`.
  AnsiString InListFolder(const AnsiString& name);
  // Closes the window with OK and `file` chosen.
  void Choose(const AnsiString& file);

 private:
  void BuildToolBar(bool transparent);
  void BuildViewMenu();
  void BuildList();
  void BuildBottomPanel();
  TspSkinStdLabel* NewLabel(TWinControl* parent, const AnsiString& caption);
  TspSkinButton* NewBottomButton(const AnsiString& caption, int top);
  void SetViewStyle(TViewStyle style, int item);
  void AppendHistory();
  void FocusFirstItem();
  void FolderChanged();
  // The save name completed as Execute completes it.
  AnsiString SaveName(const AnsiString& name);
  // Asks whether the file may be overwritten; true on OK.
  bool OverwriteConfirmed();

  bool saveMode_;
  std::vector<std::unique_ptr<TspItemIDList>> history_;
  bool goingBack_ = false;
  TspSkinData* ctrlSkinData_;
  int newFolderCount_ = 0;
  AnsiString chosen_;
  TspFormSkinner* skinner_ = nullptr;
  TspSkinPanel* listPanel_ = nullptr;
  TspSkinPanel* bottomPanel_ = nullptr;
  TspSkinScrollBar* hScrollBar_ = nullptr;
  TspSkinScrollBar* vScrollBar_ = nullptr;
  TspSkinFileListView* fileList_ = nullptr;
  TspSkinEdit* fileNameEdit_ = nullptr;
  TspSkinFilterComboBox* filterBox_ = nullptr;
  TspSkinShellComboBox* lookInBox_ = nullptr;
  TspSkinButton* openButton_ = nullptr;
  TspSkinButton* cancelButton_ = nullptr;
  TspSkinStdLabel* lookInLabel_ = nullptr;
  TspSkinStdLabel* fileNameLabel_ = nullptr;
  TspSkinStdLabel* fileTypeLabel_ = nullptr;
  TspSkinToolBar* toolBar_ = nullptr;
  TspSkinSpeedButton* newFolderButton_ = nullptr;
  TspSkinSpeedButton* upButton_ = nullptr;
  TspSkinSpeedButton* backButton_ = nullptr;
  TspSkinMenuSpeedButton* viewMenuButton_ = nullptr;
  TspSkinPopupMenu* viewMenu_ = nullptr;
  TMenuItem* viewItems_[4] = {};
};

class TspSkinOpenDialog : public TspSkinDialogComponent {
  CLASSLIB_CLASS(TspSkinOpenDialog, TspSkinDialogComponent)
 public:
  explicit TspSkinOpenDialog(TComponent* owner);
  ~TspSkinOpenDialog() override;

  // True when the user confirmed a file; FileName, Files and FilterIndex then hold the
  // result. The filter item, the client size and the view style are kept in any case.
  bool Execute();
  // While the window is open, the full name of the file selected in its list.
  AnsiString GetSelectedFile();

  bool OverwritePromt() const { return overwritePromt_; }
  void SetOverwritePromt(bool value) { overwritePromt_ = value; }
  const AnsiString& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const AnsiString& value) { defaultExt_ = value; }
  bool CheckFileExists() const { return checkFileExists_; }
  void SetCheckFileExists(bool value) { checkFileExists_ = value; }
  bool MultiSelection() const { return multiSelection_; }
  void SetMultiSelection(bool value) { multiSelection_ = value; }
  const AnsiString& LVHeaderSkinDataName() const { return lvHeaderSkinDataName_; }
  void SetLVHeaderSkinDataName(const AnsiString& value) { lvHeaderSkinDataName_ = value; }
  const AnsiString& InitialDir() const { return initialDir_; }
  void SetInitialDir(const AnsiString& value) { initialDir_ = value; }
  const AnsiString& Filter() const { return filter_; }
  void SetFilter(const AnsiString& value) { filter_ = value; }
  const AnsiString& FileName() const { return fileName_; }
  // Also fills the open window's name edit.
  void SetFileName(const AnsiString& value);
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int value) { filterIndex_ = value; }
  bool CtrlAlphaBlend() const { return ctrlAlphaBlend_; }
  void SetCtrlAlphaBlend(bool value) { ctrlAlphaBlend_ = value; }
  BYTE CtrlAlphaBlendValue() const { return ctrlAlphaBlendValue_; }
  void SetCtrlAlphaBlendValue(BYTE value) { ctrlAlphaBlendValue_ = value; }
  bool CtrlAlphaBlendAnimation() const { return ctrlAlphaBlendAnimation_; }
  void SetCtrlAlphaBlendAnimation(bool value) { ctrlAlphaBlendAnimation_ = value; }
  TStrings* Files() const { return files_.get(); }
  bool SaveMode() const { return saveMode_; }
  TViewStyle ViewStyle() const { return viewStyle_; }

  // The window while Execute runs, else none.
  TspOpenDlgForm* Window() const { return window_; }

  // Sender: the window.
  TNotifyEvent OnFolderChange;

 protected:
  // The save dialog's constructor: its title and save mode.
  void BecomeSaveDialog();
  // The window of a run (the variants' windows add their panes), what a variant sets on
  // it last before it shows, its default client size, and what follows the modal run
  // whatever its result.
  virtual TspOpenDlgForm* NewWindow();
  virtual void PrepareVariant(TspOpenDlgForm*) {}
  virtual int DefaultClientWidth() const;
  virtual int DefaultClientHeight() const;
  virtual void WindowClosed(TspOpenDlgForm*) {}

 private:
  void PrepareWindow();
  // The folder the list starts in.
  AnsiString StartFolder() const;

  bool overwritePromt_ = false;
  AnsiString defaultExt_;
  bool checkFileExists_ = true;
  bool multiSelection_ = false;
  AnsiString lvHeaderSkinDataName_ = "resizebutton";
  TspOpenDlgForm* window_ = nullptr;
  AnsiString initialDir_;
  AnsiString filter_ = "All files|*.*";
  AnsiString fileName_;
  int filterIndex_ = 1;
  bool ctrlAlphaBlend_ = false;
  BYTE ctrlAlphaBlendValue_ = 225;
  bool ctrlAlphaBlendAnimation_ = false;
  std::unique_ptr<TStringList> files_;
  bool saveMode_ = false;
  TViewStyle viewStyle_ = vsList;
};

class TspSkinSaveDialog : public TspSkinOpenDialog {
  CLASSLIB_CLASS(TspSkinSaveDialog, TspSkinOpenDialog)
 public:
  explicit TspSkinSaveDialog(TComponent* owner);
};

// A skinned edit with a button that runs an open dialog (a save dialog for the save file
// edit) from the edit's text and takes the file chosen.
class TspSkinFileEdit : public TspSkinDialogEdit {
  CLASSLIB_CLASS(TspSkinFileEdit, TspSkinDialogEdit)
 public:
  explicit TspSkinFileEdit(TComponent* owner);
  ~TspSkinFileEdit() override;

  void ButtonClick(TObject* sender);

  // The dialog's filter.
  const AnsiString& Filter() const;
  void SetFilter(const AnsiString& value);
  const AnsiString& LVHeaderSkinDataName() const { return lvHeaderSkinDataName_; }
  void SetLVHeaderSkinDataName(const AnsiString& value) { lvHeaderSkinDataName_ = value; }
  TspSkinOpenDialog* Dialog() const { return dialog_; }

 protected:
  TspSkinFileEdit(TComponent* owner, bool saveMode);

 private:
  TspSkinOpenDialog* dialog_;
  AnsiString lvHeaderSkinDataName_ = "resizebutton";
};

class TspSkinSaveFileEdit : public TspSkinFileEdit {
  CLASSLIB_CLASS(TspSkinSaveFileEdit, TspSkinFileEdit)
 public:
  explicit TspSkinSaveFileEdit(TComponent* owner);
};
