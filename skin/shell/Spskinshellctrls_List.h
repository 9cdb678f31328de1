#pragma once
#include <memory>
#include <vector>

#include "skin/controls/Skinctrls_ListView.h"
#include "skin/shell/Spskinshellctrls_Folder.h"
#include "skin/shell/Spskinshellctrls_Menus.h"
#include "skin/shell/Spskinshellctrls_Notifier.h"
#include "skin/shell/Spskinshellctrls_Shell.h"
#include "skin/shell/Spskinshellctrls_Tree.h"

class TspCustomShellComboBox;

// A skinned owner-data list of one shell folder's items: folders first, files filtered
// by Mask, the shell's icons and (in report view) detail columns, column sorting,
// keyboard and double-click navigation, renaming, the shell's context menu and an
// optional change notifier. A linked tree and folder combo box follow it and it follows
// them. Row i shows Folder i of the list's own item list.
class TspCustomShellListView : public TspSkinCustomListView, public IShellCommandVerb {
  CLASSLIB_CLASS(TspCustomShellListView, TspSkinCustomListView)
 public:
  explicit TspCustomShellListView(TComponent* owner);
  ~TspCustomShellListView() override;

  // The listed folder's parsing name; empty without one.
  AnsiString Path();
  // Lists the folder the text names; raises EInvalidPath "Error setting path: "..."".
  void SetPath(const AnsiString& path);
  // Lists the folder of an absolute list (nothing when it is listed already), then
  // OnPathChange.
  void SetPathFromID(LPCITEMIDLIST id);
  // Lists the parent of the listed folder.
  void Back();
  // Lists the folder anew, keeping the selected row.
  void Refresh();
  // Reads the folder's items again (in the shell's order when Sorted).
  virtual void Populate();
  void RootChanged();
  void CreateRoot();
  // Moves the linked tree (Root, or the listed folder) and combo box.
  void SynchPaths();
  void ClearItems();
  // Rebuilds the report view's columns from the folder's detail interfaces.
  void EnumColumns();

  // The listed folder; none before the window exists.
  TspShellFolder* CurrentFolder() const { return currentFolder_.get(); }
  int FolderCount() const { return static_cast<int>(folders_.size()); }
  TspShellFolder* SelectedFolder();
  // The folder of row `index`; none for an empty list or an index outside it.
  TspShellFolder* GetFolder(int index);
  // The selected file's full name; empty for a folder or no selection.
  AnsiString GetSelectedFile();
  // The full names of the selected files (folders left out).
  void GetSelectedFiles(TStrings* files);
  // Starts editing the selected row's label.
  void EditText();
  // Called by the linked tree and combo box after they moved.
  void TreeUpdate(LPCITEMIDLIST id);

  const AnsiString& Root() const { return root_; }
  // Nothing when the text equals Root ignoring case; raises "Error setting path: "...""
  // (Root then keeps its old text) when the shell cannot open it.
  void SetRoot(const AnsiString& root);
  const AnsiString& Mask() const { return mask_; }
  void SetMask(const AnsiString& mask);
  TShellObjectTypes ObjectTypes() const { return objectTypes_; }
  void SetObjectTypes(TShellObjectTypes types);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  bool AutoRefresh() const { return autoRefresh_; }
  void SetAutoRefresh(bool value);
  bool AutoNavigate() const { return autoNavigate_; }
  void SetAutoNavigate(bool value) { autoNavigate_ = value; }
  bool AutoContextMenus() const { return autoContextMenus_; }
  void SetAutoContextMenus(bool value) { autoContextMenus_ = value; }
  // Report view gets its columns anew.
  void SetViewStyle(TViewStyle value);
  TspCustomShellTreeView* ShellTreeView() const { return treeView_; }
  void SetTreeView(TspCustomShellTreeView* tree);
  TspCustomShellComboBox* ShellComboBox() const { return comboBox_; }
  void SetComboBox(TspCustomShellComboBox* box);
  // The link alone, as a linked control sets it.
  void LinkTreeView(TspCustomShellTreeView* tree) { treeView_ = tree; }
  void LinkComboBox(TspCustomShellComboBox* box) { comboBox_ = box; }
  // The column of the last column sort (-1: none) and its direction.
  int SortColumn() const { return sortColumn_; }
  bool SortDescending() const { return descending_; }
  // The working change notifier (none while AutoRefresh is off).
  TspShellChangeNotifier* Notifier() const { return notifier_.get(); }

  TAddFolderEvent OnAddFolder;
  // After every change of the listed folder.
  TNotifyEvent OnPathChange;

  void ExecuteCommand(const AnsiString& verb, bool& handled) override;
  void CommandCompleted(const AnsiString& verb, bool succeeded) override;

  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void Loaded() override;

 protected:
  void CreateWnd() override;
  void DestroyWnd() override;
  void Notification(TComponent* component, TOperation operation) override;
  bool OwnerDataFetch(TListItem* item) override;
  int OwnerDataFind(TItemFind find, const AnsiString& text, int start, bool wrap) override;
  void ColClick(TListColumn* column) override;
  void DblClick() override;
  bool Edit(TListItem* item, AnsiString& text) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void DoContextPopup(const TPoint& mousePos, bool& handled) override;

 private:
  bool Loading() const { return ComponentState().Contains(csLoading); }
  bool Editing();
  bool AcceptsItem(TspShellFolder* folder, bool isFolder);
  void SortRows(int column);
  int CharWidth();
  void AddColumn(const AnsiString& caption, TAlignment alignment, int characters);
  void EnumShellFolder2Columns(IShellFolder2* folder);
  void EnumShellDetailsColumns(IShellDetails* details);
  void AddFileColumns();
  // Lists the selected row's folder; false when the row is no folder.
  bool OpenSelectedFolder();
  void ApplySystemImages();
  AnsiString ColumnCaption(const char* key, const AnsiString& builtIn);

  int previousSortColumn_ = -1;
  int sortColumn_ = -1;
  bool descending_ = false;
  AnsiString oldRoot_;
  AnsiString root_ = "rfDesktop";
  std::unique_ptr<TspShellFolder> currentFolder_;
  bool autoContextMenus_ = true;
  bool autoRefresh_ = false;
  bool autoNavigate_ = true;
  bool sorted_ = true;
  bool updating_ = false;
  TShellObjectTypes objectTypes_{otFolders, otNonFolders};
  HIMAGELIST largeImages_ = nullptr;
  HIMAGELIST smallImages_ = nullptr;
  // One row: its item and whether it counts as a folder (asked once).
  struct TRow {
    std::unique_ptr<TspShellFolder> Folder;
    bool IsFolder = false;
  };
  std::vector<TRow> folders_;
  TspCustomShellTreeView* treeView_ = nullptr;
  TspCustomShellComboBox* comboBox_ = nullptr;
  std::unique_ptr<TspShellChangeNotifier> notifier_;
  bool rootChanged_ = false;
  // Set while Refresh reads the same folder again: the notifier, whose report may be
  // running the refresh, stays.
  bool refreshing_ = false;
  AnsiString savedDirectory_;
  AnsiString mask_ = "*.*|*.*";
};

class TspSkinFileListView : public TspCustomShellListView {
  CLASSLIB_CLASS(TspSkinFileListView, TspCustomShellListView)
 public:
  using TspCustomShellListView::TspCustomShellListView;
};

// The file list's published properties for form resources.
void RegisterShellListView();
