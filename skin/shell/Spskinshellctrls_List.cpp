// The shell file list: its folder, its rows, navigation, links, editing and commands.
#include "skin/shell/Spskinshellctrls_List.h"

#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/Masks.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/windowing/Menus.h"
#include "skin/shell/Spfilectrl.h"
#include "skin/shell/Spskinshellctrls.h"
#include "skin/shell/Spskinshellctrls_Combo.h"
#include "skin/shell/Spskinshellctrls_Support.h"

using shellctrls::TBusyCursor;

namespace {

// Whether a file name passes a mask of patterns joined by ";" or "|": the first pattern
// that is "*", or that holds a "." and matches the name, lets it pass.
// The mask is read by characters: a trail byte "|" does not end a pattern.
bool PassesMask(const AnsiString& name, const AnsiString& mask) {
  int start = 1;
  for (int i = 1;; i += mask.CharLength(i)) {
    if (i <= mask.Length() && !mask.IsDelimiter(";|", i)) continue;
    const AnsiString pattern = mask.SubString(start, i - start);
    if (pattern == "*") return true;
    if (pattern.Pos(".") > 0 && MatchesMask(name, pattern)) return true;
    if (i > mask.Length()) return false;
    start = i + 1;
  }
}

}  // namespace

TspCustomShellListView::TspCustomShellListView(TComponent* owner)
    : TspSkinCustomListView(owner),
      largeImages_(shellctrls::SystemImageList(false)),
      smallImages_(shellctrls::SystemImageList(true)) {
  SetHideSelection(false);
}

TspCustomShellListView::~TspCustomShellListView() {
  notifier_.reset();
  Items()->SetCount(0);
  folders_.clear();
}

void TspCustomShellListView::CreateWnd() {
  TspSkinCustomListView::CreateWnd();
  ApplySystemImages();
  // A window made anew (another view style) keeps listing the same folder.
  if (!currentFolder_) CreateRoot();
  RootChanged();
}

void TspCustomShellListView::DestroyWnd() {
  ClearItems();
  TspSkinCustomListView::DestroyWnd();
}

void TspCustomShellListView::ApplySystemImages() {
  SendMessageA(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(smallImages_));
  SendMessageA(Handle(), LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(largeImages_));
}

void TspCustomShellListView::Loaded() {
  TspSkinCustomListView::Loaded();
  Populate();
  SetAutoRefresh(autoRefresh_);
}

void TspCustomShellListView::ClearItems() {
  if (!ComponentState().Contains(csDestroying)) Items()->SetCount(0);
  folders_.clear();
}

AnsiString TspCustomShellListView::Path() {
  return currentFolder_ ? currentFolder_->PathName() : AnsiString();
}

void TspCustomShellListView::CreateRoot() {
  TspShellFolder* fresh = CreateRootFolder(nullptr, oldRoot_, root_);
  // The rows' parent is the folder that goes.
  ClearItems();
  currentFolder_.reset(fresh);
}

void TspCustomShellListView::SetRoot(const AnsiString& root) {
  if (SameText(root, root_)) return;
  oldRoot_ = root_;
  root_ = root;
  CreateRoot();
  rootChanged_ = true;
  RootChanged();
}

namespace {

// AutoRefresh off for the scope, then as it was (nothing for no view).
class TAutoRefreshPause {
 public:
  explicit TAutoRefreshPause(TspCustomShellListView* view) : view_(view), saved_(view != nullptr && view->AutoRefresh()) {
    if (view_ != nullptr) view_->SetAutoRefresh(false);
  }
  ~TAutoRefreshPause() {
    if (view_ != nullptr) view_->SetAutoRefresh(saved_);
  }
  TAutoRefreshPause(const TAutoRefreshPause&) = delete;
  TAutoRefreshPause& operator=(const TAutoRefreshPause&) = delete;

 private:
  TspCustomShellListView* view_;
  bool saved_;
};

}  // namespace

void TspCustomShellListView::RootChanged() {
  if (updating_) return;
  TFlagScope updating(updating_, true);
  TAutoRefreshPause paused(refreshing_ ? nullptr : this);
  SynchPaths();
  Populate();
  if (ViewStyle() == vsReport) EnumColumns();
}

void TspCustomShellListView::SynchPaths() {
  const bool rootChanged = std::exchange(rootChanged_, false);
  if (rootChanged) {
    if (treeView_ != nullptr) treeView_->SetRoot(root_);
  } else if (currentFolder_) {
    TspItemIDList id(CopyItemIDList(currentFolder_->AbsoluteID()));
    if (treeView_ != nullptr) treeView_->SetPathFromID(id.Get());
    if (comboBox_ != nullptr) comboBox_->TreeUpdate(id.Get());
  }
}

void TspCustomShellListView::SetPathFromID(LPCITEMIDLIST id) {
  if (updating_) return;
  if (currentFolder_ && SameItemIDs(currentFolder_->AbsoluteID(), id)) return;
  // The list may be one of the rows' or the folder's own: copied before they go.
  TspItemIDList wanted(CopyItemIDList(id));
  ClearItems();
  currentFolder_.reset();
  rootChanged_ = false;
  currentFolder_.reset(FolderFromAbsoluteID(wanted.Get()));
  RootChanged();
  OnPathChange(this);
}

void TspCustomShellListView::TreeUpdate(LPCITEMIDLIST id) {
  if (updating_) return;
  if (currentFolder_ && SameItemIDs(currentFolder_->AbsoluteID(), id)) return;
  SetPathFromID(id);
}

void TspCustomShellListView::SetPath(const AnsiString& path) {
  TspItemIDList id(shellctrls::ParsePath(path));
  SetPathFromID(id.Get());
}

void TspCustomShellListView::Back() {
  if (!currentFolder_) return;
  TspItemIDList parent(CopyItemIDList(currentFolder_->AbsoluteID()));
  StripLastItemID(parent.Get());
  SetPathFromID(parent.Get());
}

AnsiString TspCustomShellListView::ItemPath(const TspShellFolder* folder) const {
  if (folderPath_.IsEmpty()) return folder->FullObjectName();
  return JoinPath(folderPath_, GetDisplayNameText(currentFolder_->ShellFolder(), folder->RelativeID(),
                                                  SHGDN_INFOLDER | SHGDN_FORPARSING));
}

bool TspCustomShellListView::AcceptsItem(TspShellFolder* folder, bool isFolder) {
  bool accepted = isFolder || PassesMask(ExtractFileName(ItemPath(folder)), mask_);
  if (accepted) OnAddFolder(this, folder, accepted);
  return accepted;
}

void TspCustomShellListView::Populate() {
  if (Loading() && !HandleAllocated()) return;
  ClearItems();
  TBusyCursor busy;
  IShellFolder* shell = currentFolder_ ? currentFolder_->ShellFolder() : nullptr;
  folderPath_ = shell != nullptr && currentFolder_->Properties().Contains(fpFileSystem)
                    ? currentFolder_->FullObjectName()
                    : AnsiString();
  TspComRef<IEnumIDList> items;
  if (shell == nullptr ||
      shell->EnumObjects(shellctrls::EnumerationOwner(), ObjectTypesToFlags(objectTypes_), items.Put()) != S_OK ||
      !items)
    return;
  for (;;) {
    TspItemIDList id;
    ULONG fetched = 0;
    if (items->Next(1, id.Put(), &fetched) != S_OK || fetched != 1) break;
    // Only folders have a shell folder of their own: binding a file costs every way
    // the shell has to try.
    const bool shellFolder = ItemIsFolder(shell, id.Get());
    TspComRef<IShellFolder> own = shellFolder ? BindShellFolder(shell, id.Get(), nullptr) : TspComRef<IShellFolder>();
    TRow row{std::make_unique<TspShellFolder>(currentFolder_.get(), own.Get(), id.Get()), false};
    row.IsFolder = shellFolder && row.Folder->IsFolder();
    if (AcceptsItem(row.Folder.get(), row.IsFolder)) folders_.push_back(std::move(row));
  }
  if (sorted_) SortRows(-1);
  Items()->SetCount(FolderCount());
}

TspShellFolder* TspCustomShellListView::GetFolder(int index) {
  return index >= 0 && index < FolderCount() ? folders_[static_cast<size_t>(index)].Folder.get() : nullptr;
}

TspShellFolder* TspCustomShellListView::SelectedFolder() {
  return HandleAllocated() ? GetFolder(ItemIndex()) : nullptr;
}

AnsiString TspCustomShellListView::GetSelectedFile() {
  const int index = HandleAllocated() ? ItemIndex() : -1;
  if (index < 0 || index >= FolderCount() || folders_[static_cast<size_t>(index)].IsFolder) return AnsiString();
  return folders_[static_cast<size_t>(index)].Folder->FullObjectName();
}

void TspCustomShellListView::GetSelectedFiles(TStrings* files) {
  files->Clear();
  if (!HandleAllocated()) return;
  for (int i = 0; i < FolderCount(); ++i) {
    const TRow& row = folders_[static_cast<size_t>(i)];
    if (!row.IsFolder && IsSelected(i)) files->Add(row.Folder->FullObjectName());
  }
}

void TspCustomShellListView::Refresh() {
  // A refresh asked for while the list moves (the notifier's) would lose the folder.
  if (updating_ || !currentFolder_ || !HandleAllocated()) return;
  TFlagScope refreshing(refreshing_, true);
  const int selected = ItemIndex();
  ClearSelection();
  TspItemIDList id(CopyItemIDList(currentFolder_->AbsoluteID()));
  ClearItems();
  currentFolder_.reset();
  SetPathFromID(id.Get());
  if (selected >= 0 && selected < Items()->Count()) SetItemIndex(selected);
}

void TspCustomShellListView::SetMask(const AnsiString& mask) {
  if (mask == mask_) return;
  mask_ = mask;
  RootChanged();
}

void TspCustomShellListView::SetObjectTypes(TShellObjectTypes types) {
  objectTypes_ = types;
  if (!Loading()) RootChanged();
}

void TspCustomShellListView::SetSorted(bool value) {
  if (value == sorted_) return;
  sorted_ = value;
  Populate();
}

void TspCustomShellListView::SetViewStyle(TViewStyle value) {
  TspSkinCustomListView::SetViewStyle(value);
  if (value == vsReport) EnumColumns();
}

void TspCustomShellListView::SetAutoRefresh(bool value) {
  autoRefresh_ = value;
  if (Loading()) return;
  notifier_.reset();
  if (!value) return;
  notifier_ = std::make_unique<TspShellChangeNotifier>(nullptr);
  notifier_->SetWatchSubTree(false);
  notifier_->SetRoot(currentFolder_ ? currentFolder_->PathName() : AnsiString());
  notifier_->SetOnChange(TThreadMethod(this, &TspCustomShellListView::Refresh));
}

// Links

void TspCustomShellListView::SetTreeView(TspCustomShellTreeView* tree) {
  if (tree == treeView_) return;
  if (treeView_ != nullptr) treeView_->LinkListView(nullptr);
  treeView_ = tree;
  if (tree == nullptr) return;
  tree->FreeNotification(this);
  tree->LinkListView(this);
  tree->SetRoot(root_);
}

void TspCustomShellListView::SetComboBox(TspCustomShellComboBox* box) {
  if (box == comboBox_) return;
  if (comboBox_ != nullptr) comboBox_->LinkListView(nullptr);
  comboBox_ = box;
  if (box == nullptr) return;
  box->FreeNotification(this);
  box->LinkListView(this);
  box->SetRoot(root_);
}

void TspCustomShellListView::Notification(TComponent* component, TOperation operation) {
  TspSkinCustomListView::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == treeView_) treeView_ = nullptr;
  if (component == comboBox_) comboBox_ = nullptr;
}

// Navigation and editing

bool TspCustomShellListView::OpenSelectedFolder() {
  const int index = ItemIndex();
  if (index < 0 || index >= FolderCount() || !folders_[static_cast<size_t>(index)].IsFolder) return false;
  TspItemIDList id(CopyItemIDList(folders_[static_cast<size_t>(index)].Folder->AbsoluteID()));
  SetPathFromID(id.Get());
  return true;
}

void TspCustomShellListView::DblClick() {
  if (autoNavigate_) OpenSelectedFolder();
  TspSkinCustomListView::DblClick();
}

bool TspCustomShellListView::Editing() {
  return HandleAllocated() && SendMessageA(Handle(), LVM_GETEDITCONTROL, 0, 0) != 0;
}

void TspCustomShellListView::KeyDown(WORD& key, TShiftState shift) {
  TspSkinCustomListView::KeyDown(key, shift);
  if (!autoNavigate_) return;
  switch (key) {
    case VK_BACK:
      if (!Editing()) Back();
      break;
    case VK_RETURN:
      if (shift.Contains(ssAlt)) {
        InvokeVerb(SelectedFolder(), "properties");
        key = 0;
      } else {
        OpenSelectedFolder();
      }
      break;
    case VK_F5:
      Refresh();
      break;
    default:
      break;
  }
}

bool TspCustomShellListView::Edit(TListItem* item, AnsiString& text) {
  const int index = item->Index();
  if (index < 0 || index >= FolderCount() || text.IsEmpty()) return false;
  TspSkinCustomListView::Edit(item, text);
  const bool renamed = folders_[static_cast<size_t>(index)].Folder->Rename(shellctrls::WideText(text));
  UpdateItems(index, index);
  if (treeView_ != nullptr && treeView_->Selected() != nullptr) treeView_->Refresh(treeView_->Selected());
  return renamed;
}

void TspCustomShellListView::EditText() {
  const int index = HandleAllocated() ? ItemIndex() : -1;
  if (index < 0) return;
  SetFocus();
  SendMessageA(Handle(), LVM_EDITLABELA, static_cast<WPARAM>(index), 0);
}

// Context menus and their commands

void TspCustomShellListView::DoContextPopup(const TPoint& mousePos, bool& handled) {
  TspShellFolder* selected = SelectedFolder();
  if (autoContextMenus_ && selected != nullptr) {
    InvokeContextMenu(this, selected, mousePos.X, mousePos.Y);
    handled = true;
    Refresh();
    return;
  }
  TspSkinCustomListView::DoContextPopup(mousePos, handled);
}

void TspCustomShellListView::ExecuteCommand(const AnsiString& verb, bool& handled) {
  if (SameText(verb, "rename")) {
    EditText();
    handled = true;
  } else if (SameText(verb, "open")) {
    savedDirectory_ = GetCurrentDir();
    if (TspShellFolder* selected = SelectedFolder())
      SetCurrentDirectoryA(ExtractFilePath(selected->PathName()).c_str());
  }
}

void TspCustomShellListView::CommandCompleted(const AnsiString& verb, bool succeeded) {
  if (!succeeded) return;
  if (SameText(verb, "delete") || SameText(verb, "paste")) Refresh();
  else if (SameText(verb, "open")) SetCurrentDirectoryA(savedDirectory_.c_str());
}

void TspCustomShellListView::WndProc(TMessage& message) {
  // The menu on screen sees its messages; the list handles them as well.
  shellctrls::ForwardMenuMessage(message);
  TspSkinCustomListView::WndProc(message);
}

void RegisterShellListView() {
  using T = TspCustomShellListView;
  RegisterClassProperties(
      T::StaticClass(),
      {SetProperty<T, TShellObjectType>("ObjectTypes", &T::SetObjectTypes, ShellObjectTypeIdents(),
                                        "[otFolders,otNonFolders]"),
       StringProperty<T>("Root", &T::SetRoot, "rfDesktop"), StringProperty<T>("Mask", &T::SetMask, "*.*|*.*"),
       BoolProperty<T>("Sorted", &T::SetSorted, true), BoolProperty<T>("AutoRefresh", &T::SetAutoRefresh, false),
       BoolProperty<T>("AutoNavigate", &T::SetAutoNavigate, true),
       BoolProperty<T>("AutoContextMenus", &T::SetAutoContextMenus, true),
       ReferenceProperty<T, TspCustomShellTreeView>("ShellTreeView", &T::SetTreeView),
       ReferenceProperty<T, TspCustomShellComboBox>("ShellComboBox", &T::SetComboBox),
       EventProperty<T>("OnAddFolder", &T::OnAddFolder), EventProperty<T>("OnPathChange", &T::OnPathChange)});
  RegisterClassProperties(TspSkinFileListView::StaticClass(), {});
}
