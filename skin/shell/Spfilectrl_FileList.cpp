// The skinned file list box and the filter combo box.
#include "classlib/runtime/Format.h"
#include "classlib/runtime/UpdateScope.h"
#include "classlib/windowing/Screen.h"
#include "skin/shell/Spfilectrl.h"
#include "skin/shell/Spfilectrl_Text.h"

using namespace filectrl;

namespace {

// The attribute bits the search asks for: the members other than spftNormal.
int SearchAttributes(TspFileType type) {
  int attributes = 0;
  for (int member = spftReadOnly; member <= spftArchive; ++member) {
    if (type.Contains(static_cast<TspFileAttr>(member))) attributes |= 1 << member;
  }
  return attributes;
}

// Puts the screen cursor back when a listing ends, also by an error.
class TScreenCursorScope {
 public:
  TScreenCursorScope() : saved_(Screen->Cursor()) {}
  ~TScreenCursorScope() { Screen->SetCursor(saved_); }
  TScreenCursorScope(const TScreenCursorScope&) = delete;
  TScreenCursorScope& operator=(const TScreenCursorScope&) = delete;

 private:
  TCursor saved_;
};

}  // namespace

TspSkinFileListBox::TspSkinFileListBox(TComponent* owner) : TspSkinListBox(owner) {
  SetWidth(145);
  SetMultiSelect(false);
  SetSorted(true);
  directory_ = GetCurrentDir();
}

TspSkinFileListBox::~TspSkinFileListBox() {
  if (dirListBox_ != nullptr) dirListBox_->SetFileListBox(nullptr);
  if (filterBox_ != nullptr) filterBox_->SetFileListBox(nullptr);
}

void TspSkinFileListBox::CreateWnd() {
  TspSkinListBox::CreateWnd();
  ReadFileNames();
}

void TspSkinFileListBox::ReadFileNames() {
  if (!HandleAllocated()) return;
  const int attributes = SearchAttributes(fileType_);
  const bool normal = fileType_.Contains(spftNormal);
  ChDir(directory_);
  TStrings* items = Items();
  {
    TScreenCursorScope cursor;
    TUpdateScope<TStrings> update(items);
    items->Clear();
    AnsiString masks = mask_;
    while (!masks.IsEmpty()) {
      const int separator = masks.Pos(";");
      const AnsiString pattern = separator > 0 ? masks.SubString(1, separator - 1) : masks;
      masks.Delete(1, separator > 0 ? separator : masks.Length());
      TSearchRec rec;
      for (int found = FindFirst(pattern, attributes, rec); found == 0; found = FindNext(rec)) {
        if (!normal && (rec.Attr & attributes) == 0) continue;
        const AnsiString text = (rec.Attr & faDirectory) != 0 ? Format("[%s]", rec.Name) : rec.Name;
        if (items->Add(text) == 100) Screen->SetCursor(crHourGlass);
      }
    }
  }
  ForgetItemWidths();
  UpDateScrollBar();
  Change();
}

void TspSkinFileListBox::Change() {
  lastSelection_ = ItemIndex();
  ShowNameInEdit();
  OnChange(this);
}

void TspSkinFileListBox::ShowNameInEdit() {
  if (fileEdit_ == nullptr) return;
  fileEdit_->SetText(ItemIndex() != -1 ? GetFileName() : mask_);
  fileEdit_->SelectAll();
}

void TspSkinFileListBox::ListBoxClick() {
  TspSkinListBox::ListBoxClick();
  if (ItemIndex() != lastSelection_) Change();
}

AnsiString TspSkinFileListBox::GetFileName() {
  const int index = ItemIndex();
  return index != -1 ? Items()->Strings(index) : AnsiString();
}

AnsiString TspSkinFileListBox::GetFilePath() {
  const AnsiString name = GetFileName();
  return name.IsEmpty() ? AnsiString() : JoinPath(directory_, name);
}

void TspSkinFileListBox::SetFileName(const AnsiString& name) {
  if (SameFileName(name, GetFileName())) return;
  // Of several names equal but for case, the first in the list is taken.
  int found = -1;
  TStrings* items = Items();
  for (int i = 0; i < items->Count() && found == -1; ++i) {
    if (SameFileName(items->Strings(i), name)) found = i;
  }
  SetItemIndex(found);
  Change();
}

void TspSkinFileListBox::SetDirectory(const AnsiString& path) {
  if (SameFileName(path, directory_)) return;
  if (DirectoryExists(directory_)) ChDir(directory_);
  ChDir(path);
  directory_ = GetCurrentDir();
  ReadFileNames();
}

void TspSkinFileListBox::SetDrive(char letter) {
  if (!SameLetter(letter, GetDrive())) ApplyFilePath(Format("%s:", AnsiString(letter)));
}

void TspSkinFileListBox::SetMask(const AnsiString& value) {
  if (value == mask_) return;
  mask_ = value;
  ReadFileNames();
}

void TspSkinFileListBox::SetFileType(TspFileType value) {
  if (value == fileType_) return;
  fileType_ = value;
  ReadFileNames();
}

void TspSkinFileListBox::ApplyFilePath(const AnsiString& text) {
  if (text.IsEmpty() || SameFileName(text, GetFilePath())) return;
  char drive = '\0';
  AnsiString folder, file;
  ProcessPath(text, drive, folder, file);
  if (dirListBox_ != nullptr) dirListBox_->SetDirectory(text);
  else SetDirectory(drive != '\0' ? Format("%s:%s", AnsiString(drive), folder) : folder);
  if (HasWildcards(file)) {
    SetMask(file);
  } else if (!file.IsEmpty()) {
    SetFileName(file);
    if (FileExists(file) && ItemIndex() == -1) {
      SetMask(file);
      SetFileName(file);
    }
  }
}

void TspSkinFileListBox::SetFileEdit(TCustomEdit* edit) {
  if (fileEdit_ != nullptr) fileEdit_->RemoveFreeNotification(this);
  fileEdit_ = edit;
  if (edit == nullptr) return;
  edit->FreeNotification(this);
  ShowNameInEdit();
}

void TspSkinFileListBox::Notification(TComponent* component, TOperation operation) {
  TspSkinListBox::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == fileEdit_) fileEdit_ = nullptr;
  if (component == dirListBox_) dirListBox_ = nullptr;
  if (component == filterBox_) filterBox_ = nullptr;
}

// The filter box

TspSkinFilterComboBox::TspSkinFilterComboBox(TComponent* owner)
    : TspSkinComboBox(owner), masks_(std::make_unique<TStringList>()), filter_(kspDefaultFilter) {}

TspSkinFilterComboBox::~TspSkinFilterComboBox() { SetFileListBox(nullptr); }

void TspSkinFilterComboBox::CreateWnd() {
  TspSkinComboBox::CreateWnd();
  BuildList();
}

void TspSkinFilterComboBox::BuildList() {
  TStrings* items = Items();
  {
    TUpdateScope<TStrings> update(items);
    items->Clear();
    masks_->Clear();
    AnsiString rest = filter_;
    for (int bar = rest.Pos("|"); bar > 0; bar = rest.Pos("|")) {
      const AnsiString description = rest.SubString(1, bar - 1);
      rest.Delete(1, bar);
      const int next = rest.Pos("|");
      const AnsiString mask = next > 0 ? rest.SubString(1, next - 1) : rest;
      rest.Delete(1, next > 0 ? next : rest.Length());
      items->Add(description);
      masks_->Add(mask);
    }
  }
  if (items->Count() > 0) SetItemIndex(0);
}

AnsiString TspSkinFilterComboBox::GetMask() {
  const int count = Items()->Count();
  if (count == 0) return "*.*";
  if (ItemIndex() == -1) SetItemIndex(count - 1);
  return masks_->Strings(ItemIndex());
}

void TspSkinFilterComboBox::SetFilter(const AnsiString& value) {
  if (AnsiCompareText(value, filter_) == 0) return;
  filter_ = value;
  if (HandleAllocated()) BuildList();
  Change();
}

void TspSkinFilterComboBox::Change() {
  if (fileList_ != nullptr) fileList_->SetMask(GetMask());
  TspSkinComboBox::Change();
}

void TspSkinFilterComboBox::SetFileListBox(TspSkinFileListBox* list) {
  if (fileList_ != nullptr) {
    fileList_->filterBox_ = nullptr;
    fileList_->RemoveFreeNotification(this);
  }
  fileList_ = list;
  if (list == nullptr) return;
  list->FreeNotification(this);
  list->filterBox_ = this;
}

void TspSkinFilterComboBox::Notification(TComponent* component, TOperation operation) {
  TspSkinComboBox::Notification(component, operation);
  if (operation == opRemove && component == fileList_) fileList_ = nullptr;
}
