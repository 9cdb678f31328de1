#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Addfoldersearch.h"
#include "classlib/windowing/Forms.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_CheckRadio.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/form/Formskinner.h"
#include "skin/shell/Spskinshellctrls_Tree.h"

// Picks a folder (the tree opens at the one searched last), a file type and whether
// subfolders count, then searches the folder on
// a worker thread, showing how many files were found and where it searches. The search's
// end, "Stop", Esc or the close button close the dialog; the opener then reads whether a
// search started and what it found. Freeing the dialog ends the search and waits for it.
class TAddFolderForm : public TForm {
  CLASSLIB_CLASS(TAddFolderForm, TForm)
 public:
  explicit TAddFolderForm(TComponent* owner);
  ~TAddFolderForm() override;

  bool IsSearchStarted() const { return searchStarted_; }
  int GetFoundFileCount() const { return static_cast<int>(foundFiles_.size()); }
  // The full paths found, in the order found.
  const std::vector<AnsiString>& GetFoundFiles() const { return foundFiles_; }
  // What the search left out, "path: reason" with the path in full, in the order met.
  const std::vector<std::wstring>& GetLeftOut() const { return leftOut_; }
  // The search in hand (none before "Add Folder").
  SearchFile_Multithread* Search() const { return search_.get(); }

  // The search's reports (window thread).
  void AddFoundFile(const AnsiString& path);
  void ShowSearchedFolder(const AnsiString& folder);
  void AddLeftOut(const std::wstring& what) { leftOut_.push_back(what); }

  // The extension patterns of file type `index` of cbFileType.
  static AnsiString FileTypePatterns(int index);

  void btnAddFolderClick(TObject* sender);
  void DirTreeViewChange(TObject* sender, TTreeNode* node);
  void FormKeyPress(TObject* sender, char& key);

  TspFormSkinner* DSF = nullptr;
  TspSkinPanel* SkinPanelFileList = nullptr;
  TspSkinDirTreeView* DirTreeView = nullptr;
  TspSkinComboBox* cbFileType = nullptr;
  TspSkinCheckRadioBox* chkIncludedSubdir = nullptr;
  TspSkinButton* btnAddFolder = nullptr;
  TspSkinPanel* InfoPanel = nullptr;
  TspSkinStdLabel* lblFoundFilesCount = nullptr;
  TspSkinStdLabel* lblCurrentFolder = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  // The selected folder's path by its long name, ending in "\".
  AnsiString SearchFolder();
  void SearchEnded(TObject* sender);
  void OpenAtLastFolder(TObject* sender);
  // Writes the chosen folder as the one the dialog opens at next time.
  void RememberSearchedFolder();

  std::vector<AnsiString> foundFiles_;
  std::vector<std::wstring> leftOut_;
  std::unique_ptr<SearchFile_Multithread> search_;
  bool searchStarted_ = false;
  bool buttonStarted_ = false;
  SearchLimitList conditions_;
};

// Registers the dialog's form class for its form resource.
void RegisterAddFolderForm();
