#include "skin/shell/Spskinshellctrls_Tree.h"

#include <string>

#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/Format.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/SystemActions.h"
#include "classlib/runtime/UpdateScope.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/Menus.h"
#include "classlib/windowing/Screen.h"
#include "skin/data/Spconst.h"
#include "skin/shell/Spskinshellctrls.h"
#include "skin/shell/Spskinshellctrls_Combo.h"
#include "skin/shell/Spskinshellctrls_List.h"
#include "skin/shell/Spskinshellctrls_Support.h"

using shellctrls::TBusyCursor;

namespace {

int CompareByParent(TTreeNode* a, TTreeNode* b, LPARAM parentFolder) {
  auto* folder = reinterpret_cast<IShellFolder*>(parentFolder);
  const HRESULT order = folder->CompareIDs(0, TspCustomShellTreeView::NodeFolder(a)->RelativeID(),
                                           TspCustomShellTreeView::NodeFolder(b)->RelativeID());
  return static_cast<short>(HRESULT_CODE(order));
}

HIMAGELIST SmallSystemImageList() {
  HIMAGELIST list = shellctrls::SystemImageList(true);
  if (list != nullptr) ImageList_SetBkColor(list, CLR_NONE);
  return list;
}

// A copy of a node's absolute list, none for no node.
LPITEMIDLIST NodeAbsoluteID(const TTreeNode* node) {
  const TspShellFolder* folder = TspCustomShellTreeView::NodeFolder(node);
  return folder != nullptr ? CopyItemIDList(folder->AbsoluteID()) : nullptr;
}

}  // namespace

TspCustomShellTreeView::TspCustomShellTreeView(TComponent* owner)
    : TspSkinCustomTreeView(owner), systemImages_(SmallSystemImageList()) {
  SetShowRoot(false);
  SetRightClickSelect(true);
}

TspCustomShellTreeView::~TspCustomShellTreeView() {
  notifier_.reset();
  if (HandleAllocated()) FreeNodeFolders();
  delete rootFolder_;
}

TspShellFolder* TspCustomShellTreeView::NodeFolder(const TTreeNode* node) {
  return node != nullptr ? static_cast<TspShellFolder*>(node->Data()) : nullptr;
}

TspShellFolder* TspCustomShellTreeView::SelectedFolder() { return HandleAllocated() ? NodeFolder(Selected()) : nullptr; }

TspShellFolder* TspCustomShellTreeView::GetFolder(int index) {
  if (!HandleAllocated() || Items()->GetFirstNode() == nullptr) return nullptr;
  return NodeFolder(Items()->Item(index));
}

AnsiString TspCustomShellTreeView::Path() {
  TspShellFolder* folder = SelectedFolder();
  return folder != nullptr ? folder->PathName() : AnsiString();
}

void TspCustomShellTreeView::Loaded() {
  TspSkinCustomTreeView::Loaded();
  // A streamed AutoRefresh gets its notifier with the first selection (the root's).
  CreateRoot();
}

void TspCustomShellTreeView::CreateWnd() {
  TspSkinCustomTreeView::CreateWnd();
  ClearItems();
  if (Images() == nullptr) ApplyImageList();
  if (loadingRoot_ || Loading()) return;
  CreateRoot();
  if (!savedPath_.IsEmpty()) SetPath(savedPath_);
}

void TspCustomShellTreeView::DestroyWnd() {
  FreeNodeFolders();
  TspSkinCustomTreeView::DestroyWnd();
}

void TspCustomShellTreeView::FreeNodeFolders() {
  for (TTreeNode* node = Items()->GetFirstNode(); node != nullptr; node = node->GetNext()) {
    delete NodeFolder(node);
    node->SetData(nullptr);
  }
}

void TspCustomShellTreeView::ClearItems() {
  if (HandleAllocated()) Items()->Clear();
}

void TspCustomShellTreeView::CreateRoot() {
  if (Loading()) return;
  AnsiString failure;
  try {
    rootFolder_ = CreateRootFolder(rootFolder_, oldRoot_, root_);
  } catch (const Exception& e) {
    failure = e.Message();
  }
  if (rootFolder_ != nullptr && HandleAllocated()) BuildRootNode();
  if (!failure.IsEmpty()) throw Exception(failure);
}

void TspCustomShellTreeView::BuildRootNode() {
  TFlagScope loading(loadingRoot_, true);
  ClearItems();
  auto* folder = new TspShellFolder(nullptr, rootFolder_->ShellFolder(), rootFolder_->AbsoluteID());
  TTreeNode* node = Items()->AddObject(
      nullptr, GetDisplayNameText(DesktopFolder->ShellFolder(), folder->AbsoluteID(), SHGDN_NORMAL), folder);
  SetShellImages(node, folder);
  node->SetHasChildren(folder->SubFolders() || ItemIDCount(folder->AbsoluteID()) == 0);
  node->Expand(false);
  SetSelected(node);
}

void TspCustomShellTreeView::SetRoot(const AnsiString& root) {
  if (SameText(root, root_)) return;
  oldRoot_ = root_;
  root_ = root;
  RootChanged();
}

void TspCustomShellTreeView::RootChanged() {
  if (updating_) return;
  TFlagScope updating(updating_, true);
  CreateRoot();
  if (listView_ != nullptr) listView_->SetRoot(root_);
}

void TspCustomShellTreeView::SetObjectTypes(TShellObjectTypes types) {
  objectTypes_ = types;
  RootChanged();
}

void TspCustomShellTreeView::SetShellImages(TTreeNode* node, const TspShellFolder* folder) {
  if (!useShellImages_ || Images() != nullptr) return;
  node->SetImageIndex(GetShellImage(folder->AbsoluteID(), false, false));
  node->SetSelectedIndex(GetShellImage(folder->AbsoluteID(), false, true));
}

void TspCustomShellTreeView::PopulateNode(TTreeNode* node) {
  TspShellFolder* parent = NodeFolder(node);
  if (parent == nullptr || parent->ShellFolder() == nullptr) return;
  TBusyCursor busy;
  TUpdateScope<TTreeNodes> batch(Items());
  TspComRef<IEnumIDList> items;
  if (parent->ShellFolder()->EnumObjects(shellctrls::EnumerationOwner(), ObjectTypesToFlags(objectTypes_), items.Put()) != S_OK || !items)
    return;
  for (;;) {
    TspItemIDList item;
    ULONG fetched = 0;
    if (items->Next(1, item.Put(), &fetched) != S_OK || fetched != 1) break;
    InitNode(Items()->AddChildObject(node, "", nullptr), item.Get(), node);
  }
  Items()->CustomSort(node, &CompareByParent, reinterpret_cast<LPARAM>(parent->ShellFolder()), false);
}

void TspCustomShellTreeView::InitNode(TTreeNode* node, LPCITEMIDLIST id, TTreeNode* parent) {
  TspShellFolder* parentFolder = NodeFolder(parent);
  TspComRef<IShellFolder> own = BindShellFolder(parentFolder->ShellFolder(), id, nullptr);
  auto* folder = new TspShellFolder(parentFolder, own.Get(), id);
  node->SetData(folder);
  node->SetText(folder->DisplayName());
  SetShellImages(node, folder);
  if (node->SelectedIndex() == 0) node->SetSelectedIndex(node->ImageIndex());
  bool hasChildren = folder->SubFolders();
  if (objectTypes_.Contains(otNonFolders) && own)
    hasChildren = FolderHasObjects(own.Get(), ObjectTypesToFlags(objectTypes_));
  node->SetHasChildren(hasChildren);
  bool canAdd = true;
  OnAddFolder(this, folder, canAdd);
  if (!canAdd) node->Delete();
}

bool TspCustomShellTreeView::CanExpand(TTreeNode* node) {
  if (!TspSkinCustomTreeView::CanExpand(node)) return false;
  TspShellFolder* folder = NodeFolder(node);
  if (folder == nullptr) return true;
  if (ItemIDCount(folder->AbsoluteID()) == 0 || folder->IsFolder()) {
    if (node->HasChildren() && node->GetFirstChild() == nullptr) PopulateNode(node);
  } else {
    TShellOpenRequest open;
    open.File = folder->PathName();
    open.Directory = ExtractFilePath(open.File);
    open.Show = SW_HIDE;
    ShellOpen(open);
  }
  node->SetHasChildren(node->GetFirstChild() != nullptr);
  return true;
}

bool TspCustomShellTreeView::CanChange(TTreeNode* node) {
  if (!TspSkinCustomTreeView::CanChange(node)) return false;
  if (updating_ || node == nullptr) return true;
  TspShellFolder* folder = NodeFolder(node);
  if (folder != nullptr && ItemIDCount(folder->AbsoluteID()) > 0 && !folder->IsFolder() && node->Parent() != nullptr)
    folder = NodeFolder(node->Parent());
  if (folder != nullptr) {
    TFlagScope updating(updating_, true);
    UpdateLinked(folder->AbsoluteID());
  }
  const bool refresh = autoRefresh_;
  SetAutoRefresh(false);
  nodeToMonitor_ = node;
  SetAutoRefresh(refresh);
  nodeToMonitor_ = nullptr;
  return true;
}

TTreeNode* TspCustomShellTreeView::NodeFromRelativeID(TTreeNode* parent, LPCITEMIDLIST id) {
  if (parent == nullptr) return nullptr;
  IShellFolder* folder = NodeFolder(parent)->ShellFolder();
  for (TTreeNode* child = parent->GetFirstChild(); child != nullptr; child = child->GetNextSibling()) {
    if (folder != nullptr && HRESULT_CODE(folder->CompareIDs(0, NodeFolder(child)->RelativeID(), id)) == 0)
      return child;
  }
  return nullptr;
}

TTreeNode* TspCustomShellTreeView::NodeFromAbsoluteID(TTreeNode* start, LPCITEMIDLIST id) {
  for (TTreeNode* node = start; node != nullptr; node = node->GetNext()) {
    if (SameItemIDs(NodeFolder(node)->AbsoluteID(), id)) return node;
  }
  return nullptr;
}

TTreeNode* TspCustomShellTreeView::FolderExists(LPCITEMIDLIST id, TTreeNode* node) {
  if (node == nullptr) return nullptr;
  const int level = node->Level();
  for (TTreeNode* n = node; n != nullptr && (n == node || n->Level() > level); n = n->GetNext()) {
    if (SameItemIDs(NodeFolder(n)->AbsoluteID(), id)) return n;
  }
  return nullptr;
}

void TspCustomShellTreeView::UpdateLinked(LPCITEMIDLIST id) {
  if (comboBox_ != nullptr) comboBox_->TreeUpdate(id);
  if (listView_ != nullptr) listView_->TreeUpdate(id);
}

void TspCustomShellTreeView::SetPathFromID(LPCITEMIDLIST id) {
  // While the tree leads its linked controls, their answer must not move it again.
  if (Loading() || updating_) return;
  TspShellFolder* selected = SelectedFolder();
  if (selected != nullptr && SameItemIDs(selected->AbsoluteID(), id)) return;
  TFlagScope updating(updating_, true);
  TUpdateScope<TTreeNodes> batch(Items());
  TTreeNode* current = Items()->GetFirstNode();
  TList* prefixes = ItemIDPrefixList(id);
  try {
    for (int i = 0; i < prefixes->Count() && current != nullptr; ++i) {
      TTreeNode* match = FolderExists(static_cast<LPCITEMIDLIST>(prefixes->Items(i)), current);
      if (match == nullptr) continue;
      match->Expand(false);
      current = match;
    }
  } catch (...) {
    FreeItemIDPrefixList(prefixes);
    throw;
  }
  FreeItemIDPrefixList(prefixes);
  TTreeNode* target = FolderExists(id, current);
  if (target == nullptr) return;
  SetSelected(target);
  UpdateLinked(NodeFolder(target)->AbsoluteID());
}

void TspCustomShellTreeView::SetPath(const AnsiString& path) {
  TspItemIDList id(shellctrls::ParsePath(path));
  SetPathFromID(id.Get());
  if (TTreeNode* node = Selected()) {
    node->Expand(false);
    CanChange(node);
  }
  savedPath_ = path;
}

void TspCustomShellTreeView::ExpandMyComputer() {
  TspItemIDList drives;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, drives.Put()))) return;
  SetPathFromID(drives.Get());
  if (TTreeNode* node = Selected()) node->Expand(false);
}

void TspCustomShellTreeView::RestoreExpansion(TTreeNode* old, TTreeNode* fresh) {
  const int level = old->Level();
  for (TTreeNode* n = old; n != nullptr && (n == old || n->Level() > level); n = n->GetNext()) {
    if (!n->Expanded()) continue;
    if (TTreeNode* match = FolderExists(NodeFolder(n)->AbsoluteID(), fresh)) match->Expand(false);
  }
}

void TspCustomShellTreeView::Refresh(TTreeNode* node) {
  TspShellFolder* folder = NodeFolder(node);
  if (folder == nullptr || folder->ShellFolder() == nullptr) return;
  TspItemIDList top(NodeAbsoluteID(TopItem()));
  TspItemIDList selected(NodeAbsoluteID(Selected()));
  // The selection moves while the old nodes go; it must not renew the notifier, whose
  // report may be running this refresh.
  TFlagScope updating(updating_, true);
  TBusyCursor busy;
  TUpdateScope<TTreeNodes> batch(Items());
  auto* renewed = new TspShellFolder(folder->Parent(), folder->ShellFolder(), folder->RelativeID());
  TTreeNode* fresh = Items()->InsertObject(node, "", renewed);
  PopulateNode(fresh);
  SetShellImages(fresh, renewed);
  fresh->SetHasChildren(renewed->SubFolders() || fresh->GetFirstChild() != nullptr);
  fresh->SetText(renewed->DisplayName());
  RestoreExpansion(node, fresh);
  node->Delete();
  TTreeNode* first = Items()->GetFirstNode();
  if (TTreeNode* again = selected.Get() != nullptr ? FolderExists(selected.Get(), first) : nullptr) SetSelected(again);
  if (TTreeNode* again = top.Get() != nullptr ? FolderExists(top.Get(), first) : nullptr) SetTopItem(again);
}

void TspCustomShellTreeView::RefreshEvent() { Refresh(Selected()); }

void TspCustomShellTreeView::SetUseShellImages(bool value) {
  useShellImages_ = value;
  ApplyImageList();
}

void TspCustomShellTreeView::ApplyImageList() {
  if (!HandleAllocated()) return;
  HIMAGELIST list = nullptr;
  if (Images() != nullptr) list = Images()->Handle();
  else if (useShellImages_) list = systemImages_;
  TFlagScope changing(imageListChanging_, true);
  SendMessageA(Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(list));
}

void TspCustomShellTreeView::GetImageIndex(TTreeNode* node) {
  if (Images() != nullptr) TspSkinCustomTreeView::GetImageIndex(node);
}

void TspCustomShellTreeView::GetSelectedIndex(TTreeNode* node) {
  if (Images() != nullptr) TspSkinCustomTreeView::GetSelectedIndex(node);
}

void TspCustomShellTreeView::SetAutoRefresh(bool value) {
  autoRefresh_ = value;
  if (Loading()) return;
  notifier_.reset();
  if (!value) return;
  notifier_ = std::make_unique<TspShellChangeNotifier>(nullptr);
  notifier_->SetWatchSubTree(false);
  const TspShellFolder* watched = nodeToMonitor_ != nullptr ? NodeFolder(nodeToMonitor_) : rootFolder_;
  if (watched != nullptr) notifier_->SetRoot(watched->PathName());
  notifier_->SetOnChange(TThreadMethod(this, &TspCustomShellTreeView::RefreshEvent));
}

void TspCustomShellTreeView::SetListView(TspCustomShellListView* list) {
  if (list == listView_) return;
  if (listView_ != nullptr) listView_->LinkTreeView(nullptr);
  listView_ = list;
  if (list == nullptr) return;
  list->FreeNotification(this);
  list->SetRoot(root_);
  list->LinkTreeView(this);
}

void TspCustomShellTreeView::SetComboBox(TspCustomShellComboBox* box) {
  if (box == comboBox_) return;
  if (comboBox_ != nullptr) comboBox_->LinkTreeView(nullptr);
  comboBox_ = box;
  if (box == nullptr) return;
  box->FreeNotification(this);
  box->SetRoot(root_);
  box->LinkTreeView(this);
}

void TspCustomShellTreeView::Notification(TComponent* component, TOperation operation) {
  TspSkinCustomTreeView::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == listView_) listView_ = nullptr;
  if (component == comboBox_) comboBox_ = nullptr;
}

void TspCustomShellTreeView::Delete(TTreeNode* node) {
  TspSkinCustomTreeView::Delete(node);
  if (node == nodeToMonitor_) nodeToMonitor_ = nullptr;
  delete NodeFolder(node);
  node->SetData(nullptr);
}

bool TspCustomShellTreeView::Edit(TTreeNode* node, AnsiString& text) {
  if (text.IsEmpty()) return false;
  TspSkinCustomTreeView::Edit(node, text);
  TspShellFolder* folder = NodeFolder(node);
  return folder != nullptr && folder->Rename(shellctrls::WideText(text));
}

void TspCustomShellTreeView::DoContextPopup(const TPoint& mousePos, bool& handled) {
  if (autoContextMenus_ && (PopupMenu() == nullptr || !PopupMenu()->AutoPopup())) {
    InvokeContextMenu(this, SelectedFolder(), mousePos.X, mousePos.Y);
    handled = true;
    return;
  }
  TspSkinCustomTreeView::DoContextPopup(mousePos, handled);
}

void TspCustomShellTreeView::ExecuteCommand(const AnsiString& verb, bool& handled) {
  if (SameText(verb, "rename") && Selected() != nullptr) {
    Selected()->EditText();
    handled = true;
  } else if (SameText(verb, "open") && SelectedFolder() != nullptr) {
    savedDirectory_ = GetCurrentDir();
    SetCurrentDirectoryA(ExtractFilePath(SelectedFolder()->PathName()).c_str());
  }
}

void TspCustomShellTreeView::CommandCompleted(const AnsiString& verb, bool succeeded) {
  TTreeNode* node = Selected();
  if (!succeeded || node == nullptr) return;
  if (SameText(verb, "delete")) {
    const AnsiString path = NodeFolder(node)->PathName();
    if (!FileExists(path) && !DirectoryExists(path)) node->Delete();
  } else if (SameText(verb, "paste")) {
    Refresh(node);
  } else if (SameText(verb, "open")) {
    SetCurrentDirectoryA(savedDirectory_.c_str());
  }
}

void TspCustomShellTreeView::WndProc(TMessage& message) {
  if (shellctrls::ForwardMenuMessage(message)) return;
  if (message.Msg == TVM_SETIMAGELIST && message.WParam == TVSIL_NORMAL && !imageListChanging_) {
    ApplyImageList();
    message.Result = 0;
    return;
  }
  if (message.Msg == WM_DESTROY) FreeNodeFolders();
  TspSkinCustomTreeView::WndProc(message);
}

namespace {

const TIdentTable kObjectTypes("TShellObjectTypes",
                               {{"otFolders", otFolders}, {"otNonFolders", otNonFolders}, {"otHidden", otHidden}});

}  // namespace

const TIdentTable& ShellObjectTypeIdents() { return kObjectTypes; }

void RegisterShellTreeView() {
  using T = TspCustomShellTreeView;
  RegisterClassProperties(T::StaticClass(),
                          {SetProperty<T, TShellObjectType>("ObjectTypes", &T::SetObjectTypes, kObjectTypes, "[otFolders]"),
                           StringProperty<T>("Root", &T::SetRoot, "rfDesktop"),
                           BoolProperty<T>("UseShellImages", &T::SetUseShellImages, true),
                           BoolProperty<T>("AutoRefresh", &T::SetAutoRefresh, false),
                           BoolProperty<T>("AutoContextMenus", &T::SetAutoContextMenus, true),
                           ReferenceProperty<T, TspCustomShellListView>("ShellListView", &T::SetListView),
                           ReferenceProperty<T, TspCustomShellComboBox>("ShellComboBox", &T::SetComboBox),
                           EventProperty<T>("OnAddFolder", &T::OnAddFolder)});
  RegisterClassProperties(TspSkinDirTreeView::StaticClass(), {});
}
