// The shell drive and folder combo boxes.
#include "skin/shell/Spskinshellctrls_Combo.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/Format.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/UpdateScope.h"
#include "skin/data/Spconst.h"
#include "skin/shell/Spfilectrl_Text.h"
#include "skin/shell/Spskinshellctrls.h"
#include "skin/shell/Spskinshellctrls_List.h"
#include "skin/shell/Spskinshellctrls_Support.h"
#include "skin/shell/Spskinshellctrls_Tree.h"


namespace {

// Draws image `image` of `list` vertically centred at the rectangle's left (none for -1)
// and the text after an icon column of `iconWidth` (kept free when `reserve`).
void DrawIconAndText(TCanvas* canvas, HIMAGELIST list, int image, int iconWidth, int iconHeight, bool reserve,
                     UINT style, TRect textRect, const AnsiString& text) {
  if (list != nullptr && image >= 0)
    ImageList_DrawEx(list, image, canvas->Handle(), textRect.Left, textRect.Top + (textRect.Height() - iconHeight) / 2,
                     iconWidth, iconHeight, CLR_NONE, CLR_NONE, style);
  if (reserve) textRect.Left += iconWidth + 4;
  canvas->Brush()->SetStyle(bsClear);
  canvas->TextOut(textRect.Left, textRect.Top + textRect.Height() / 2 - canvas->TextHeight("Wg") / 2, text);
}

struct TItemIDListFree {
  void operator()(ITEMIDLIST* list) const { FreeItemIDList(list); }
};
using TOwnedItemID = std::unique_ptr<ITEMIDLIST, TItemIDListFree>;

struct TPrefixListFree {
  void operator()(TList* prefixes) const { FreeItemIDPrefixList(prefixes); }
};

}  // namespace

// The drive box

TspSkinShellDriveComboBox::TspSkinShellDriveComboBox(TComponent* owner)
    : TspSkinCustomComboBox(owner), images_(shellctrls::SystemImageList(true)) {
  SetStyle(spcbFixedStyle);
  const TspDrawSkinItemEvent draw(this, &TspSkinShellDriveComboBox::DrawItem);
  SetListBoxDrawItem(draw);
  OnComboBoxDrawItem = draw;
}

// The system's image list is shared with the whole process: nothing to free.
TspSkinShellDriveComboBox::~TspSkinShellDriveComboBox() = default;

void TspSkinShellDriveComboBox::CreateWnd() {
  TspSkinCustomComboBox::CreateWnd();
  BuildList();
}

char TspSkinShellDriveComboBox::DriveAt(int index) const {
  return index >= 0 && index < static_cast<int>(letters_.size()) ? letters_[static_cast<size_t>(index)] : '\0';
}

void TspSkinShellDriveComboBox::BuildList() {
  char remembered = '\0';
  if (Items()->Count() > 0) {
    if (ItemIndex() >= 0) {
      currentIndex_ = ItemIndex();
      remembered = DriveAt(currentIndex_);
    }
    Items()->Clear();
    letters_.clear();
  }
  images_ = shellctrls::SystemImageList(true);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char root[] = {letter, ':', '\\', '\0'};
    const UINT type = GetDriveTypeA(root);
    if (type > spdtRAM || !driveTypes_.Contains(static_cast<TspDriveType>(type))) continue;
    SHFILEINFOA info{};
    SHGetFileInfoA(root, 0, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_DISPLAYNAME | SHGFI_SMALLICON);
    const int item = Items()->AddObject(info.szDisplayName, reinterpret_cast<TObject*>(static_cast<intptr_t>(info.iIcon)));
    letters_ += letter;
    if (letter == remembered) {
      currentIndex_ = item;
      SetItemIndex(item);
      SetDrive(letter);
    }
  }
  if (letters_.empty()) {
    drive_ = '\0';  // no drive of the types: none selected
  } else if (remembered == '\0') {
    // A remembered position past a shorter list starts again at the first drive.
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(letters_.size())) currentIndex_ = 0;
    SetDrive(DriveAt(currentIndex_));
  }
  Repaint();
}

void TspSkinShellDriveComboBox::SetDrive(char letter) {
  letter = filectrl::UpperLetter(letter);
  if (letter != drive_) {
    const size_t hit = letter == '\0' ? std::string::npos : letters_.find(letter);
    if (hit == std::string::npos) return;
    drive_ = letter;
    currentIndex_ = static_cast<int>(hit);
    // Change selecting the chosen item comes here with it selected already.
    if (ItemIndex() != currentIndex_) SetItemIndex(currentIndex_);
    return;
  }
  const int index = currentIndex_ < 0 ? 0 : currentIndex_;
  if (ItemIndex() != index && index < Items()->Count()) SetItemIndex(index);
}

void TspSkinShellDriveComboBox::Change() {
  if (ItemIndex() >= 0) currentIndex_ = ItemIndex();
  SetDrive(DriveAt(currentIndex_));
  OnChange(this);
}

void TspSkinShellDriveComboBox::UpdateDrives() {
  images_ = shellctrls::SystemImageList(true);
  BuildList();
}

void TspSkinShellDriveComboBox::SetDriveTypes(TDriveTypes types) {
  if (types == driveTypes_) return;
  driveTypes_ = types;
  if (HandleAllocated()) BuildList();
}

void TspSkinShellDriveComboBox::DrawItem(TCanvas* canvas, int index, int, int, TRect textRect, TOwnerDrawState) {
  if (index < 0 || index >= Items()->Count()) return;
  int width = 0;
  int height = 0;
  const bool icons = images_ != nullptr && ImageList_GetImageCount(images_) > 0 &&
                     ImageList_GetIconSize(images_, &width, &height);
  const auto image = static_cast<int>(reinterpret_cast<intptr_t>(Items()->Objects(index)));
  DrawIconAndText(canvas, icons ? images_ : nullptr, image, width, height, icons, ILD_TRANSPARENT, textRect,
                  Items()->Strings(index));
}

// The folder box's items

void TspItemEx::Assign(TPersistent* source) {
  const auto* item = dynamic_cast<const TspItemEx*>(source);
  if (item == nullptr) {
    TCollectionItem::Assign(source);
    return;
  }
  caption_ = item->caption_;
  level_ = item->level_;
  imageIndex_ = item->imageIndex_;
  selectedImageIndex_ = item->selectedImageIndex_;
  folder_ = item->folder_ != nullptr ? FolderFromAbsoluteID(item->folder_->AbsoluteID()) : nullptr;
}

TspItemEx* TspItemsEx::AddItem(const AnsiString& caption, int imageIndex, int selectedImageIndex, int level,
                               TspShellFolder* folder) {
  TspItemEx* item = Add();
  item->SetCaption(caption);
  item->SetImageIndex(imageIndex);
  item->SetSelectedImageIndex(selectedImageIndex);
  item->SetLevel(level);
  item->SetFolder(folder);
  return item;
}

// The folder box

TspCustomShellComboBox::TspCustomShellComboBox(TComponent* owner)
    : TspSkinCustomComboBox(owner), itemsEx_(new TspItemsEx), systemImages_(shellctrls::SystemImageList(true)) {
  if (systemImages_ != nullptr) ImageList_GetIconSize(systemImages_, &iconWidth_, &iconHeight_);
  SetListBoxDrawItem(TspDrawSkinItemEvent(this, &TspCustomShellComboBox::DrawItem));
  OnComboBoxDrawItem = TspDrawSkinItemEvent(this, &TspCustomShellComboBox::ComboDrawItem);
}

TspCustomShellComboBox::~TspCustomShellComboBox() {
  for (int i = 0; i < itemsEx_->Count(); ++i) delete itemsEx_->Items(i)->Folder();
  delete itemsEx_;
  delete rootFolder_;
}

void TspCustomShellComboBox::Loaded() {
  TspSkinCustomComboBox::Loaded();
  CreateRoot();
}

void TspCustomShellComboBox::CreateWnd() {
  TspSkinCustomComboBox::CreateWnd();
  SetUseShellImages(useShellImages_);
  // CreateRoot fills the strings and selects the root; copying them again would lose it.
  if (itemsEx_->Count() == 0) CreateRoot();
  else CheckItems();
}

void TspCustomShellComboBox::DestroyWnd() {
  ClearItemsEx();
  TspSkinCustomComboBox::DestroyWnd();
}

TspItemEx* TspCustomShellComboBox::ItemAt(int index) const {
  return index >= 0 && index < itemsEx_->Count() ? itemsEx_->Items(index) : nullptr;
}

AnsiString TspCustomShellComboBox::Path() {
  TspItemEx* item = ItemAt(ItemIndex());
  return item != nullptr && item->Folder() != nullptr ? item->Folder()->PathName() : AnsiString();
}

TspShellFolder* TspCustomShellComboBox::GetFolder(int index) {
  const int count = itemsEx_->Count();
  if (count == 0 || index < 0) return nullptr;
  return itemsEx_->Items(std::min(index, count - 1))->Folder();
}

TspShellFolder* TspCustomShellComboBox::InitItem(TspShellFolder* parent, LPCITEMIDLIST relative) {
  TspComRef<IShellFolder> own = BindShellFolder(parent->ShellFolder(), relative, nullptr);
  return new TspShellFolder(parent, own.Get(), relative);
}

int TspCustomShellComboBox::GetShellImageIndex(TspShellFolder* folder) {
  return useShellImages_ ? GetShellImage(folder->AbsoluteID(), false, false) : -1;
}

void TspCustomShellComboBox::SetUseShellImages(bool value) {
  useShellImages_ = value;
  iconWidth_ = iconHeight_ = 16;
  if (value && systemImages_ != nullptr) ImageList_GetIconSize(systemImages_, &iconWidth_, &iconHeight_);
}

void TspCustomShellComboBox::InsertItem(int index, TspShellFolder* folder) {
  TspItemEx* item = itemsEx_->Insert(index);
  item->SetFolder(folder);
  item->SetCaption(folder->DisplayName());
  item->SetLevel(folder->Level());
  item->SetImageIndex(GetShellImageIndex(folder));
  item->SetSelectedImageIndex(item->ImageIndex());
}

void TspCustomShellComboBox::AddItemsEx(int index, TspShellFolder* parent) {
  IShellFolder* shell = parent->ShellFolder();
  TspComRef<IEnumIDList> items;
  OleCheck(shell != nullptr ? shell->EnumObjects(nullptr, ObjectTypesToFlags(objectTypes_), items.Put()) : E_NOINTERFACE);
  shellctrls::TSortFolderScope sortFolder(shell);
  TUpdateScope<TCollection> update(itemsEx_);
  std::vector<TOwnedItemID> children;
  while (items) {
    LPITEMIDLIST id = nullptr;
    ULONG fetched = 0;
    if (items->Next(1, &id, &fetched) != S_OK || fetched != 1) {
      FreeItemIDList(id);
      break;
    }
    children.emplace_back(id);
  }
  std::stable_sort(children.begin(), children.end(), [](const TOwnedItemID& a, const TOwnedItemID& b) {
    return shellctrls::CompareWithSortFolder(a.get(), b.get()) < 0;
  });
  for (size_t k = 0; k < children.size(); ++k)
    InsertItem(index + static_cast<int>(k) + 1, InitItem(parent, children[k].get()));
}

void TspCustomShellComboBox::CreateRoot() {
  if (Loading()) return;
  TUpdateScope<TCollection> update(itemsEx_);
  ClearItemsEx();
  rootFolder_ = CreateRootFolder(rootFolder_, oldRoot_, root_);
  auto* top = new TspShellFolder(nullptr, rootFolder_->ShellFolder(), rootFolder_->AbsoluteID());
  const int image = GetShellImageIndex(top);
  itemsEx_->AddItem(top->DisplayName(), image, image, 0, top);
  Init();
  CheckItems();
  SetItemIndex(0);
  if (useShellImages_) {
    SetUseShellImages(false);
    SetUseShellImages(true);
  }
}

void TspCustomShellComboBox::Init() {
  TUpdateScope<TCollection> update(itemsEx_);
  AddItemsEx(0, rootFolder_);
  if (root_ != "rfDesktop") return;
  TspItemIDList drives;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, drives.Put()))) return;
  const int index = IndexFromID(drives.Get());
  if (index >= 0) AddItemsEx(index, itemsEx_->Items(index)->Folder());
}

int TspCustomShellComboBox::IndexFromID(LPCITEMIDLIST id) {
  for (int i = itemsEx_->Count() - 1; i >= 0; --i) {
    TspShellFolder* folder = itemsEx_->Items(i)->Folder();
    if (folder != nullptr && SameItemIDs(id, folder->AbsoluteID())) return i;
  }
  return -1;
}

void TspCustomShellComboBox::SetPathFromID(LPCITEMIDLIST id) {
  TUpdateScope<TCollection> update(itemsEx_);
  // The list may be an item's own: kept through the rebuild.
  TOwnedItemID wanted(CopyItemIDList(id));
  CreateRoot();
  const std::unique_ptr<TList, TPrefixListFree> ancestors(ItemIDPrefixList(wanted.get()));
  const auto ancestor = [&ancestors](int i) { return static_cast<LPCITEMIDLIST>(ancestors->Items(i)); };
  // The deepest ancestor listed already anchors the path items.
  int found = ancestors->Count() - 1;
  int anchor = -1;
  while (found >= 0 && (anchor = IndexFromID(ancestor(found))) < 0) --found;
  if (anchor < 0) return;
  int last = anchor;
  const auto insertBelowLast = [this, &last](LPCITEMIDLIST absolute) {
    TOwnedItemID relative(LastItemIDCopy(absolute));
    TspShellFolder* folder = InitItem(itemsEx_->Items(last)->Folder(), relative.get());
    InsertItem(++last, folder);
  };
  for (int i = found + 1; i < ancestors->Count(); ++i) insertBelowLast(ancestor(i));
  if (IndexFromID(wanted.get()) < 0) insertBelowLast(wanted.get());
  CheckItems();
  SetItemIndex(IndexFromID(wanted.get()));
}

void TspCustomShellComboBox::SetPath(const AnsiString& path) {
  TspItemIDList id(shellctrls::ParsePath(path));
  try {
    SetPathFromID(id.Get());
  } catch (const EOleError&) {
    throw EInvalidPath(Format(SErrorSettingPath.Text(), path));
  }
}

void TspCustomShellComboBox::TreeUpdate(LPCITEMIDLIST id) {
  if (updating_) return;
  TspShellFolder* selected = ItemIndex() >= 0 ? GetFolder(ItemIndex()) : nullptr;
  if (selected != nullptr && SameItemIDs(selected->AbsoluteID(), id)) return;
  TFlagScope updating(updating_, true);
  SetPathFromID(id);
}

void TspCustomShellComboBox::Change() {
  if (itemsEx_->UpdateCount() > 0 || updating_ || IsPopupVisible()) return;
  TspShellFolder* folder = GetFolder(ItemIndex());
  if (folder == nullptr) return;
  TFlagScope updating(updating_, true);
  TOwnedItemID id(CopyItemIDList(folder->AbsoluteID()));
  // The chosen folder's path items first, then the linked views follow.
  SetPathFromID(id.get());
  if (treeView_ != nullptr) treeView_->SetPathFromID(id.get());
  if (listView_ != nullptr) listView_->TreeUpdate(id.get());
}

void TspCustomShellComboBox::SetRoot(const AnsiString& root) {
  if (SameText(root, root_)) return;
  oldRoot_ = root_;
  root_ = root;
  RootChanged();
}

void TspCustomShellComboBox::RootChanged() {
  TFlagScope updating(updating_, true);
  ClearItemsEx();
  CreateRoot();
  if (treeView_ != nullptr) treeView_->SetRoot(root_);
  if (listView_ != nullptr) listView_->SetRoot(root_);
}

void TspCustomShellComboBox::SetObjectTypes(TShellObjectTypes types) {
  objectTypes_ = types;
  RootChanged();
}

void TspCustomShellComboBox::SetTreeView(TspCustomShellTreeView* tree) {
  if (tree == treeView_) return;
  if (treeView_ != nullptr) treeView_->LinkComboBox(nullptr);
  treeView_ = tree;
  if (tree == nullptr) return;
  tree->FreeNotification(this);
  tree->SetRoot(root_);
  tree->LinkComboBox(this);
}

void TspCustomShellComboBox::SetListView(TspCustomShellListView* list) {
  if (list == listView_) return;
  if (listView_ != nullptr) listView_->LinkComboBox(nullptr);
  listView_ = list;
  if (list == nullptr) return;
  list->FreeNotification(this);
  list->SetRoot(root_);
  list->LinkComboBox(this);
}

void TspCustomShellComboBox::Notification(TComponent* component, TOperation operation) {
  TspSkinCustomComboBox::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == treeView_) treeView_ = nullptr;
  if (component == listView_) listView_ = nullptr;
}

void TspCustomShellComboBox::CheckItems() {
  TUpdateScope<TStrings> update(Items());
  Items()->Clear();
  for (int i = 0; i < itemsEx_->Count(); ++i) Items()->Add(itemsEx_->Items(i)->Caption());
}

void TspCustomShellComboBox::ClearItemsEx() {
  {
    TUpdateScope<TCollection> update(itemsEx_);
    for (int i = 0; i < itemsEx_->Count(); ++i) {
      delete itemsEx_->Items(i)->Folder();
      itemsEx_->Items(i)->SetFolder(nullptr);
    }
    itemsEx_->Clear();
  }
  CheckItems();
}

void TspCustomShellComboBox::ComboDrawItem(TCanvas* canvas, int index, int, int, TRect textRect, TOwnerDrawState) {
  if (TspItemEx* item = ItemAt(index))
    DrawIconAndText(canvas, systemImages_, item->ImageIndex(), iconWidth_, iconHeight_, systemImages_ != nullptr,
                    ILD_NORMAL, textRect, item->Caption());
}

void TspCustomShellComboBox::DrawItem(TCanvas* canvas, int index, int, int, TRect textRect, TOwnerDrawState) {
  TspItemEx* item = ItemAt(index);
  if (item == nullptr) return;
  textRect.Left += item->Level() * iconWidth_ / 2;
  DrawIconAndText(canvas, systemImages_, item->ImageIndex(), iconWidth_, iconHeight_, true, ILD_NORMAL, textRect,
                  item->Caption());
}

namespace {

const TIdentTable kDriveTypes("TDriveTypes", {{"vdtUnknown", vdtUnknown},
                                              {"spdtNoDrive", spdtNoDrive},
                                              {"spdtFloppy", spdtFloppy},
                                              {"spdtFixed", spdtFixed},
                                              {"spdtNetwork", spdtNetwork},
                                              {"spdtCDROM", spdtCDROM},
                                              {"spdtRAM", spdtRAM}});

}  // namespace

void RegisterShellComboBoxes() {
  using D = TspSkinShellDriveComboBox;
  RegisterClassProperties(
      D::StaticClass(),
      {SetProperty<D, TspDriveType>("DriveTypes", &D::SetDriveTypes, kDriveTypes,
                                    "[spdtFloppy,spdtFixed,spdtNetwork,spdtCDROM,spdtRAM]"),
       EventProperty<D>("OnChange", &D::OnChange)});
  using C = TspCustomShellComboBox;
  RegisterClassProperties(
      C::StaticClass(),
      {SetProperty<C, TShellObjectType>("ObjectTypes", &C::SetObjectTypes, ShellObjectTypeIdents(), "[otFolders]"),
       StringProperty<C>("Root", &C::SetRoot, "rfDesktop"),
       ReferenceProperty<C, TspCustomShellTreeView>("ShellTreeView", &C::SetTreeView),
       ReferenceProperty<C, TspCustomShellListView>("ShellListView", &C::SetListView)});
  RegisterClassProperties(TspSkinShellComboBox::StaticClass(), {});
}
