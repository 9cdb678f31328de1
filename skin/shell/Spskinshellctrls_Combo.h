#pragma once
#include <string>

#include "classlib/runtime/Collections.h"
#include "classlib/runtime/Sets.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/shell/Spfilectrl.h"
#include "skin/shell/Spskinshellctrls_Folder.h"
#include "skin/shell/Spskinshellctrls_Shell.h"

using TDriveTypes = TSet<TspDriveType>;

class TspCustomShellTreeView;
class TspCustomShellListView;

// A skinned box of the drives A to Z whose type is in DriveTypes, each with the shell's
// small icon and display name; one drive stays selected (Drive). Item i's object is its
// icon index in the system's small-icon list (shared, never freed).
class TspSkinShellDriveComboBox : public TspSkinCustomComboBox {
  CLASSLIB_CLASS(TspSkinShellDriveComboBox, TspSkinCustomComboBox)
 public:
  explicit TspSkinShellDriveComboBox(TComponent* owner);
  ~TspSkinShellDriveComboBox() override;

  // Lists the drives anew, keeping the selected drive when it is still listed (a drive
  // that went leaves none selected). With no drive listed Drive is #0.
  virtual void BuildList();
  // Selects the drive of a letter (either case); an unlisted letter changes nothing.
  void SetDrive(char letter);
  char Drive() const { return drive_; }
  // Takes the system's small-icon list again, then BuildList.
  void UpdateDrives();
  TDriveTypes DriveTypes() const { return driveTypes_; }
  // Rebuilds only when the set differs.
  void SetDriveTypes(TDriveTypes types);
  // The letter of item `index` (#0 outside the list).
  char DriveAt(int index) const;
  int CurrentIndex() const { return currentIndex_; }

  void Change() override;
  // Paints an item (list and face): the drive's icon, then its name.
  void DrawItem(TCanvas* canvas, int index, int itemWidth, int itemHeight, TRect textRect, TOwnerDrawState state);

  // Fired by Change, apart from the base class's text-change event.
  TNotifyEvent OnChange;

 protected:
  void CreateWnd() override;

 private:
  std::string letters_;
  HIMAGELIST images_ = nullptr;
  TDriveTypes driveTypes_{spdtFloppy, spdtFixed, spdtNetwork, spdtCDROM, spdtRAM};
  int currentIndex_ = 0;
  char drive_ = '\0';
};

// One item of the folder box: a folder of the path or of the root's children.
class TspItemEx : public TCollectionItem {
  CLASSLIB_CLASS(TspItemEx, TCollectionItem)
 public:
  explicit TspItemEx(TCollection* collection) : TCollectionItem(collection) {}
  // Copies the texts and numbers and makes a folder of its own for the same item.
  void Assign(TPersistent* source) override;

  AnsiString Caption() const { return caption_; }
  void SetCaption(const AnsiString& value) { caption_ = value; }
  // Owned by the combo box, which frees it.
  TspShellFolder* Folder() const { return folder_; }
  void SetFolder(TspShellFolder* value) { folder_ = value; }
  int Level() const { return level_; }
  void SetLevel(int value) { level_ = value; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value) { imageIndex_ = value; }
  int SelectedImageIndex() const { return selectedImageIndex_; }
  void SetSelectedImageIndex(int value) { selectedImageIndex_ = value; }

 private:
  AnsiString caption_;
  TspShellFolder* folder_ = nullptr;
  int level_ = 0;
  int imageIndex_ = -1;
  int selectedImageIndex_ = -1;
};

class TspItemsEx : public TCollection {
  CLASSLIB_CLASS(TspItemsEx, TCollection)
 public:
  TspItemsEx() : TCollection(TspItemEx::StaticClass()) {}
  TspItemEx* Add() { return static_cast<TspItemEx*>(TCollection::Add()); }
  TspItemEx* Insert(int index) { return static_cast<TspItemEx*>(TCollection::Insert(index)); }
  TspItemEx* AddItem(const AnsiString& caption, int imageIndex, int selectedImageIndex, int level,
                     TspShellFolder* folder);
  TspItemEx* Items(int index) const { return static_cast<TspItemEx*>(TCollection::Items(index)); }
  void SetItems(int index, TspItemEx* value) { TCollection::SetItems(index, value); }
};

// A skinned box of the shell namespace path of one folder: the root folder, its
// children (under "rfDesktop" also My Computer's drives) and the chain of folders from
// the root down to the shown folder, each indented by its level. Choosing a folder moves
// a linked tree and list (once the drop-down list has closed); they move the box when
// they navigate.
class TspCustomShellComboBox : public TspSkinCustomComboBox {
  CLASSLIB_CLASS(TspCustomShellComboBox, TspSkinCustomComboBox)
 public:
  explicit TspCustomShellComboBox(TComponent* owner);
  ~TspCustomShellComboBox() override;

  const AnsiString& Root() const { return root_; }
  // Nothing when the text equals Root ignoring case; raises "Error setting path: "...""
  // (Root keeps its old text, the box is left empty) when the shell cannot open it.
  void SetRoot(const AnsiString& root);
  TShellObjectTypes ObjectTypes() const { return objectTypes_; }
  virtual void SetObjectTypes(TShellObjectTypes types);
  bool UseShellImages() const { return useShellImages_; }
  void SetUseShellImages(bool value);
  TspCustomShellTreeView* ShellTreeView() const { return treeView_; }
  void SetTreeView(TspCustomShellTreeView* tree);
  TspCustomShellListView* ShellListView() const { return listView_; }
  void SetListView(TspCustomShellListView* list);
  // The link alone, as a linked control sets it.
  void LinkTreeView(TspCustomShellTreeView* tree) { treeView_ = tree; }
  void LinkListView(TspCustomShellListView* list) { listView_ = list; }
  TspItemsEx* ItemsEx() const { return itemsEx_; }
  void SetItemsEx(TspItemsEx* value) { itemsEx_->Assign(value); }
  int IconWidth() const { return iconWidth_; }
  int IconHeight() const { return iconHeight_; }
  HIMAGELIST SystemImageList() const { return systemImages_; }

  // The selected folder's file-system path; empty without one.
  AnsiString Path();
  // Shows the folder the text names; raises EInvalidPath "Error setting path: "..."".
  void SetPath(const AnsiString& path);
  // Rebuilds the items and inserts the path down to the folder, which is selected.
  void SetPathFromID(LPCITEMIDLIST id);
  // Called by the linked views after they moved.
  void TreeUpdate(LPCITEMIDLIST id);
  // The last item naming the same item as the list, or -1.
  int IndexFromID(LPCITEMIDLIST id);
  // The folder of item `index` (past the end: the last item's); none without items.
  TspShellFolder* GetFolder(int index);
  TspShellFolder* InitItem(TspShellFolder* parent, LPCITEMIDLIST relative);
  int GetShellImageIndex(TspShellFolder* folder);
  // Inserts the sorted children of `parent` after item `index`.
  void AddItemsEx(int index, TspShellFolder* parent);
  void CreateRoot();
  virtual void Init();
  void RootChanged();
  // Copies the items' captions into the box's strings.
  void CheckItems();
  // Frees every item's folder and removes the items.
  void ClearItemsEx();
  void ComboDrawItem(TCanvas* canvas, int index, int itemWidth, int itemHeight, TRect textRect,
                     TOwnerDrawState state);
  void DrawItem(TCanvas* canvas, int index, int itemWidth, int itemHeight, TRect textRect, TOwnerDrawState state);

  void Change() override;
  void Loaded() override;

 protected:
  void CreateWnd() override;
  void DestroyWnd() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  bool Loading() const { return ComponentState().Contains(csLoading); }
  TspItemEx* ItemAt(int index) const;
  void InsertItem(int index, TspShellFolder* folder);
  void DrawFolderItem(TCanvas* canvas, int index, int indent, TRect textRect);

  TspItemsEx* itemsEx_;
  HIMAGELIST systemImages_ = nullptr;
  int iconHeight_ = 16;
  int iconWidth_ = 16;
  AnsiString oldRoot_;
  AnsiString root_ = "rfDesktop";
  TspShellFolder* rootFolder_ = nullptr;
  TspCustomShellTreeView* treeView_ = nullptr;
  TspCustomShellListView* listView_ = nullptr;
  TShellObjectTypes objectTypes_{otFolders};
  bool useShellImages_ = true;
  bool updating_ = false;
};

class TspSkinShellComboBox : public TspCustomShellComboBox {
  CLASSLIB_CLASS(TspSkinShellComboBox, TspCustomShellComboBox)
 public:
  using TspCustomShellComboBox::TspCustomShellComboBox;
};

// The boxes' published properties for form resources.
void RegisterShellComboBoxes();
