// The skinned directory list box.
#include "classlib/runtime/Format.h"
#include "classlib/runtime/UpdateScope.h"
#include "skin/shell/Spfilectrl.h"
#include "skin/shell/Spfilectrl_Text.h"

using namespace filectrl;

namespace {

constexpr std::array<const char*, 3> kFolderPictures{"SP_OPENFOLDER", "SP_CLOSEDFOLDER", "SP_CURRENTFOLDER"};

}  // namespace

TspSkinDirectoryListBox::TspSkinDirectoryListBox(TComponent* owner) : TspSkinListBox(owner) {
  OnDrawItem = TspDrawSkinItemEvent(this, &TspSkinDirectoryListBox::DrawItem);
  SetWidth(145);
  SetSorted(false);
  ReadBitmaps();
  directory_ = GetCurrentDir();
}

TspSkinDirectoryListBox::~TspSkinDirectoryListBox() {
  SetFileListBox(nullptr);
  if (driveBox_ != nullptr) driveBox_->SetDirListBox(nullptr);
  Items()->Clear();
}

void TspSkinDirectoryListBox::ReadBitmaps() {
  for (size_t i = 0; i < kFolderPictures.size(); ++i) {
    pictures_[i] = std::make_unique<TBitmap>();
    pictures_[i]->LoadFromResourceName(GetModuleHandleA(nullptr), kFolderPictures[i]);
    pictures_[i]->SetTransparent(true);
  }
}

void TspSkinDirectoryListBox::CreateWnd() {
  TspSkinListBox::CreateWnd();
  BuildList();
}

void TspSkinDirectoryListBox::ReadVolumeCase() {
  const AnsiString root = ExtractFileDrive(directory_) + "\\";
  DWORD flags = 0;
  TErrorModeScope quiet;
  if (!GetVolumeInformationA(root.c_str(), nullptr, 0, nullptr, nullptr, &flags, nullptr, 0)) flags = 0;
  preserveCase_ = (flags & (FILE_CASE_PRESERVED_NAMES | FILE_CASE_SENSITIVE_SEARCH)) != 0;
  caseSensitive_ = (flags & FILE_CASE_SENSITIVE_SEARCH) != 0;
}

void TspSkinDirectoryListBox::BuildList() {
  TStrings* items = Items();
  {
    TUpdateScope<TStrings> update(items);
    items->Clear();
    ReadVolumeCase();
    const AnsiString root = ExtractFileDrive(directory_) + "\\";
    AnsiString path = directory_;
    const bool share = root.Length() >= 2 && root[2] == '\\';
    if (share) {
      items->AddObject(root, OpenPicture());
      path = directory_.SubString(root.Length() + 1, directory_.Length());
    }
    if (!path.IsEmpty()) {
      if (path.IsDelimiter("\\", path.Length())) {
        items->AddObject(path, CurrentPicture());
      } else {
        int start = 1;
        for (int at = NextBackslash(path, 1); at > 0; at = NextBackslash(path, start)) {
          AnsiString part = path.SubString(start, at - start);
          if (start == 1 && !share) part += "\\";
          items->AddObject(part, OpenPicture());
          start = at + 1;
        }
        items->AddObject(path.SubString(start, path.Length()), CurrentPicture());
      }
    }
    currentIndex_ = items->Count() - 1;
    TStringList names;
    names.SetSorted(true);
    ReadDirectoryNames(directory_, &names);
    for (int i = 0; i < names.Count(); ++i) items->AddObject(DisplayCase(names.Strings(i)), ClosedPicture());
  }
  ForgetItemWidths();
  if (HandleAllocated()) {
    SetItemIndex(currentIndex_);
    UpDateScrollBar();
  }
}

int TspSkinDirectoryListBox::ReadDirectoryNames(const AnsiString& path, TStrings* list) {
  int added = 0;
  TSearchRec rec;
  for (int found = FindFirst(JoinPath(path, "*.*"), faDirectory, rec); found == 0; found = FindNext(rec)) {
    if ((rec.Attr & faDirectory) == 0 || rec.Name == "." || rec.Name == "..") continue;
    list->Add(rec.Name);
    ++added;
  }
  FindClose(rec);
  return added;
}

AnsiString TspSkinDirectoryListBox::DisplayCase(const AnsiString& name) const {
  return preserveCase_ || caseSensitive_ ? name : LowerFileName(name);
}

int TspSkinDirectoryListBox::FileCompareText(const AnsiString& a, const AnsiString& b) const {
  return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

AnsiString TspSkinDirectoryListBox::GetItemPath(int index) {
  TStrings* items = Items();
  if (index < 0 || index >= items->Count()) return AnsiString();
  const AnsiString drive = ExtractFileDrive(directory_);
  if (index == 0) return drive + "\\";
  TObject* kind = items->Objects(index);
  if (kind == ClosedPicture()) return JoinPath(directory_, items->Strings(index));
  if (kind == CurrentPicture()) return directory_;
  const AnsiString rest = directory_.SubString(drive.Length() + 1, directory_.Length());
  int at = 0;
  for (int i = 0; i <= index; ++i) {
    at = NextBackslash(rest, at + 1);
    if (at == 0) return directory_;
  }
  return drive + rest.SubString(1, at - 1);
}

void TspSkinDirectoryListBox::OpenCurrent() { SetDirectory(GetItemPath(ItemIndex())); }

void TspSkinDirectoryListBox::SetDirectory(const AnsiString& path) {
  if (path.IsEmpty() || FileCompareText(path, directory_) == 0) return;
  char drive = '\0';
  AnsiString folder, file;
  ProcessPath(path, drive, folder, file);
  if (!SameLetter(drive, GetDrive())) {
    inSetDirectory_ = true;
    try {
      if (driveBox_ != nullptr) driveBox_->SetDrive(drive);
      else DriveChange(drive);
    } catch (...) {
      inSetDirectory_ = false;
      throw;
    }
    inSetDirectory_ = false;
  }
  SetDir(folder);
}

void TspSkinDirectoryListBox::SetDir(const AnsiString& path) {
  if (DirectoryExists(directory_)) ChDir(directory_);
  ChDir(path);
  directory_ = GetCurrentDir();
  BuildList();
  Change();
}

void TspSkinDirectoryListBox::DriveChange(char letter) {
  if (SameLetter(letter, GetDrive())) return;
  if (letter != '\0') {
    try {
      ChDir(AnsiString(letter) + ":");
      directory_ = GetCurrentDir();
    } catch (const EInOutError&) {
      // A drive that cannot be entered (no disc) keeps the folder shown.
    }
  }
  if (!inSetDirectory_) {
    BuildList();
    Change();
  }
}

void TspSkinDirectoryListBox::SetDrive(char letter) {
  if (!SameLetter(letter, GetDrive())) SetDirectory(Format("%s:", AnsiString(letter)));
}

void TspSkinDirectoryListBox::Change() {
  if (fileList_ != nullptr) fileList_->SetDirectory(directory_);
  SetDirLabelCaption();
  OnChange(this);
}

void TspSkinDirectoryListBox::SetDirLabelCaption() {
  if (dirLabel_ == nullptr) return;
  // Measured in the label's font off screen: a label not yet placed has no canvas to draw on.
  TBitmap measure;
  measure.SetSize(1, 1);
  measure.Canvas()->Font()->Assign(dirLabel_->Font());
  const int width = dirLabel_->AutoSize() ? Width() : dirLabel_->Width();
  dirLabel_->SetCaption(MinimizeName(directory_, measure.Canvas(), width));
}

void TspSkinDirectoryListBox::SetFileListBox(TspSkinFileListBox* list) {
  if (fileList_ != nullptr) {
    fileList_->dirListBox_ = nullptr;
    fileList_->RemoveFreeNotification(this);
  }
  fileList_ = list;
  if (list == nullptr) return;
  list->dirListBox_ = this;
  list->FreeNotification(this);
}

void TspSkinDirectoryListBox::SetDirLabel(TspSkinStdLabel* label) {
  if (dirLabel_ != nullptr) dirLabel_->RemoveFreeNotification(this);
  dirLabel_ = label;
  if (label != nullptr) label->FreeNotification(this);
  SetDirLabelCaption();
}

void TspSkinDirectoryListBox::Notification(TComponent* component, TOperation operation) {
  TspSkinListBox::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == fileList_) fileList_ = nullptr;
  if (component == driveBox_) driveBox_ = nullptr;
  if (component == dirLabel_) dirLabel_ = nullptr;
}

void TspSkinDirectoryListBox::ListBoxDblClick() {
  TspSkinListBox::ListBoxDblClick();
  OpenCurrent();
}

void TspSkinDirectoryListBox::ListBoxKeyPress(char& key) {
  TspSkinListBox::ListBoxKeyPress(key);
  if (key == '\r') OpenCurrent();
}

int TspSkinDirectoryListBox::ItemIndent(int index) {
  if (index >= 0 && index < Items()->Count() && Items()->Objects(index) == ClosedPicture())
    return PathDepth(directory_) * 4 + 6;
  return index * 4 + 2;
}

void TspSkinDirectoryListBox::DrawItem(TCanvas* canvas, int index, int, int, TRect rect, TOwnerDrawState) {
  if (index < 0 || index >= Items()->Count()) return;
  const int indent = ItemIndent(index) - ListBox()->HorizontalOffset();
  auto* picture = static_cast<TBitmap*>(Items()->Objects(index));
  int pictureWidth = 16;
  if (picture != nullptr) {
    pictureWidth = picture->Width();
    canvas->Draw(rect.Left + indent, (rect.Top + rect.Bottom - picture->Height()) / 2, picture);
  }
  canvas->Brush()->SetStyle(bsClear);
  TRect textRect = rect;
  textRect.Left += pictureWidth + indent + 4;
  const AnsiString text = Items()->Strings(index);
  DrawTextA(canvas->Handle(), text.c_str(), text.Length(), textRect.AsRECT(),
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

int TspSkinDirectoryListBox::GetFullItemWidth(int index, TCanvas* canvas) {
  const int width = TspSkinListBox::GetFullItemWidth(index, canvas);
  auto* picture = static_cast<TBitmap*>(Items()->Objects(index));
  if (picture == nullptr) return width + index * 4 + 22;
  return width + picture->Width() + ItemIndent(index) + 4;
}
