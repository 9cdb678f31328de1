#pragma once
#include <memory>

#include "skin/controls/Skinctrls_TreeView.h"
#include "skin/shell/Spskinshellctrls_Folder.h"
#include "skin/shell/Spskinshellctrls_Menus.h"
#include "skin/shell/Spskinshellctrls_Notifier.h"
#include "skin/shell/Spskinshellctrls_Shell.h"

class TspCustomShellListView;
class TspCustomShellComboBox;
class TIdentTable;

// The names of TShellObjectType values in form resources.
const TIdentTable& ShellObjectTypeIdents();

// Asked for every folder before its node joins the tree; clearing CanAdd drops the node.
using TAddFolderEvent = TEvent<TObject*, TspShellFolder*, bool&>;

// A skinned tree of the shell namespace. Its top node is the folder Root names, every
// node's Data is an owned TspShellFolder, children are listed from the shell when a node
// is first expanded and sorted as their parent folder sorts them. Icons come from the
// system's small image list (shared with the whole process, never freed) unless Images
// is set. Right-clicking shows the item's shell context menu; with AutoRefresh a change
// notifier watches the selected folder and refreshes the selected node.
class TspCustomShellTreeView : public TspSkinCustomTreeView, public IShellCommandVerb {
  CLASSLIB_CLASS(TspCustomShellTreeView, TspSkinCustomTreeView)
 public:
  explicit TspCustomShellTreeView(TComponent* owner);
  ~TspCustomShellTreeView() override;

  // The selected node's folder; none without a selection.
  TspShellFolder* SelectedFolder();
  // The folder of node `index` in tree order; none for an empty tree.
  TspShellFolder* GetFolder(int index);
  static TspShellFolder* NodeFolder(const TTreeNode* node);

  // The selected folder's parsing name; empty without a selection.
  AnsiString Path();
  // Expands down to the folder the text names and selects it; raises EInvalidPath
  // "Error setting path: "..."" when the shell cannot parse it. Applied again after the
  // window is made anew.
  void SetPath(const AnsiString& path);
  // Expands every ancestor of the absolute list and selects its node (nothing when it is
  // selected already, none when it cannot be found).
  void SetPathFromID(LPCITEMIDLIST id);
  void ExpandMyComputer();
  // Lists `node` anew from the shell, keeping which of its nodes were expanded, the
  // selection and the top visible node.
  void Refresh(TTreeNode* node);
  // Refreshes the selected node (the change notifier's handler).
  void RefreshEvent();
  // Removes every node (their folders go with them).
  void ClearItems();
  // Builds the tree on Root: one top node, expanded and selected. A Root the shell
  // cannot open raises "Error setting path: "..."" after the tree was built again on
  // the previous root, whose text Root then holds.
  void CreateRoot();
  void RootChanged();
  void PopulateNode(TTreeNode* node);
  // Sets up a new child of `parent` for the relative list; a refused one is deleted.
  void InitNode(TTreeNode* node, LPCITEMIDLIST id, TTreeNode* parent);
  TTreeNode* NodeFromRelativeID(TTreeNode* parent, LPCITEMIDLIST id);
  TTreeNode* NodeFromAbsoluteID(TTreeNode* start, LPCITEMIDLIST id);
  // `node` or a node below it naming the absolute list; none.
  TTreeNode* FolderExists(LPCITEMIDLIST id, TTreeNode* node);

  const AnsiString& Root() const { return root_; }
  // Nothing when the text equals Root ignoring case.
  void SetRoot(const AnsiString& root);
  TShellObjectTypes ObjectTypes() const { return objectTypes_; }
  virtual void SetObjectTypes(TShellObjectTypes types);
  bool UseShellImages() const { return useShellImages_; }
  void SetUseShellImages(bool value);
  bool AutoRefresh() const { return autoRefresh_; }
  void SetAutoRefresh(bool value);
  bool AutoContextMenus() const { return autoContextMenus_; }
  void SetAutoContextMenus(bool value) { autoContextMenus_ = value; }
  // The working change notifier (none while AutoRefresh is off).
  TspShellChangeNotifier* Notifier() const { return notifier_.get(); }
  // The linked file list and folder box: they get Root and follow the selection.
  TspCustomShellListView* ShellListView() const { return listView_; }
  void SetListView(TspCustomShellListView* list);
  TspCustomShellComboBox* ShellComboBox() const { return comboBox_; }
  void SetComboBox(TspCustomShellComboBox* box);
  // The link alone, as a linked control sets it.
  void LinkListView(TspCustomShellListView* list) { listView_ = list; }
  void LinkComboBox(TspCustomShellComboBox* box) { comboBox_ = box; }
  // The system's small-icon image list.
  HIMAGELIST SystemImageList() const { return systemImages_; }

  TAddFolderEvent OnAddFolder;

  void ExecuteCommand(const AnsiString& verb, bool& handled) override;
  void CommandCompleted(const AnsiString& verb, bool succeeded) override;

  void WndProc(TMessage& message) override;
  void Loaded() override;

 protected:
  void CreateWnd() override;
  void DestroyWnd() override;
  bool CanExpand(TTreeNode* node) override;
  bool CanChange(TTreeNode* node) override;
  bool Edit(TTreeNode* node, AnsiString& text) override;
  void Delete(TTreeNode* node) override;
  void GetImageIndex(TTreeNode* node) override;
  void GetSelectedIndex(TTreeNode* node) override;
  void DoContextPopup(const TPoint& mousePos, bool& handled) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  bool Loading() const { return ComponentState().Contains(csLoading); }
  void BuildRootNode();
  void SetShellImages(TTreeNode* node, const TspShellFolder* folder);
  void ApplyImageList();
  void FreeNodeFolders();
  void RestoreExpansion(TTreeNode* old, TTreeNode* fresh);
  // The linked list and box follow to the folder of an absolute list.
  void UpdateLinked(LPCITEMIDLIST id);

  AnsiString savedPath_;
  AnsiString root_ = "rfDesktop";
  AnsiString oldRoot_;
  TspShellFolder* rootFolder_ = nullptr;
  TShellObjectTypes objectTypes_{otFolders};
  bool loadingRoot_ = false;
  bool autoContextMenus_ = true;
  bool updating_ = false;
  bool autoRefresh_ = false;
  bool imageListChanging_ = false;
  bool useShellImages_ = true;
  TspCustomShellListView* listView_ = nullptr;
  TspCustomShellComboBox* comboBox_ = nullptr;
  std::unique_ptr<TspShellChangeNotifier> notifier_;
  AnsiString savedDirectory_;
  TTreeNode* nodeToMonitor_ = nullptr;
  HIMAGELIST systemImages_ = nullptr;
};

class TspSkinDirTreeView : public TspCustomShellTreeView {
  CLASSLIB_CLASS(TspSkinDirTreeView, TspCustomShellTreeView)
 public:
  using TspCustomShellTreeView::TspCustomShellTreeView;
};

// The tree's published properties for form resources.
void RegisterShellTreeView();
