// The skinned drive combo box.
#include "classlib/runtime/Format.h"
#include "classlib/runtime/UpdateScope.h"
#include "skin/shell/Spfilectrl.h"
#include "skin/shell/Spfilectrl_Text.h"

using namespace filectrl;

namespace {

// The pictures by drive kind, removable (2) to RAM disk (6).
constexpr std::array<const char*, 5> kDrivePictures{"SP_FLOPPY", "SP_HARD", "SP_NETWORK", "SP_CDROM", "SP_RAM"};

}  // namespace

TspSkinDriveComboBox::TspSkinDriveComboBox(TComponent* owner) : TspSkinComboBox(owner) {
  OnChange = TNotifyEvent(this, &TspSkinDriveComboBox::NewChange);
  const TspDrawSkinItemEvent draw(this, &TspSkinDriveComboBox::DrawItem);
  SetListBoxDrawItem(draw);
  OnComboBoxDrawItem = draw;
  ReadBitmaps();
  const AnsiString current = GetCurrentDir();
  drive_ = current.IsEmpty() || current[1] == '\\' ? '\0' : current[1];
}

TspSkinDriveComboBox::~TspSkinDriveComboBox() {
  SetDirListBox(nullptr);
  Items()->Clear();
}

void TspSkinDriveComboBox::ReadBitmaps() {
  for (size_t i = 0; i < kDrivePictures.size(); ++i) {
    pictures_[i] = std::make_unique<TBitmap>();
    pictures_[i]->LoadFromResourceName(GetModuleHandleA(nullptr), kDrivePictures[i]);
  }
}

TBitmap* TspSkinDriveComboBox::KindPicture(UINT driveType) const {
  if (driveType < DRIVE_REMOVABLE || driveType > DRIVE_RAMDISK) return nullptr;
  return pictures_[driveType - DRIVE_REMOVABLE].get();
}

void TspSkinDriveComboBox::CreateWnd() {
  TspSkinComboBox::CreateWnd();
  BuildList();
  SetDrive(drive_);
}

void TspSkinDriveComboBox::BuildList() {
  TStrings* items = Items();
  TUpdateScope<TStrings> update(items);
  items->Clear();
  const DWORD drives = GetLogicalDrives();
  for (int bit = 0; bit < 26; ++bit) {
    if ((drives & (1u << bit)) == 0) continue;
    const char lower = static_cast<char>('a' + bit);
    const char letter = textCase_ == tcUpperCase ? UpperLetter(lower) : lower;
    const UINT kind = GetDriveTypeA((AnsiString(letter) + ":\\").c_str());
    TBitmap* picture = KindPicture(kind);
    if (picture == nullptr) continue;
    AnsiString text;
    if (kind == DRIVE_REMOVABLE) text = AnsiString(letter) + ":";
    else if (kind == DRIVE_REMOTE) text = Format("%s: %s", AnsiString(letter), DriveNetworkText(letter));
    else text = Format("%s: %s", AnsiString(letter), DriveLabelText(letter));
    items->AddObject(text, picture);
  }
}

void TspSkinDriveComboBox::SetDrive(char letter) {
  if (ItemIndex() != -1 && SameLetter(letter, drive_)) return;
  if (letter != '\0') {
    drive_ = textCase_ == tcUpperCase ? UpperLetter(letter) : LowerLetter(letter);
    TStrings* items = Items();
    int found = -1;
    for (int i = 0; i < items->Count() && found == -1; ++i) {
      const AnsiString text = items->Strings(i);
      if (text.Length() >= 2 && SameLetter(text[1], drive_) && text[2] == ':') found = i;
    }
    SetItemIndex(found);
  } else {
    drive_ = '\0';
    SetItemIndex(-1);
  }
  if (dirList_ != nullptr) dirList_->DriveChange(drive_);
  Change();
}

void TspSkinDriveComboBox::NewChange(TObject*) {
  if (ItemIndex() != -1) SetDrive(Items()->Strings(ItemIndex())[1]);
}

void TspSkinDriveComboBox::SetTextCase(TTextCase value) {
  const char held = drive_;
  textCase_ = value;
  BuildList();
  SetDrive(held);
}

void TspSkinDriveComboBox::SetDirListBox(TspSkinDirectoryListBox* list) {
  if (dirList_ != nullptr) {
    dirList_->driveBox_ = nullptr;
    dirList_->RemoveFreeNotification(this);
  }
  dirList_ = list;
  if (list == nullptr) return;
  list->driveBox_ = this;
  list->FreeNotification(this);
}

void TspSkinDriveComboBox::Notification(TComponent* component, TOperation operation) {
  TspSkinComboBox::Notification(component, operation);
  if (operation == opRemove && component == dirList_) dirList_ = nullptr;
}

void TspSkinDriveComboBox::DrawItem(TCanvas* canvas, int index, int, int, TRect rect, TOwnerDrawState) {
  if (index < 0 || index >= Items()->Count()) return;
  auto* picture = static_cast<TBitmap*>(Items()->Objects(index));
  int textLeft = rect.Left + 6;
  if (picture != nullptr && !picture->Empty()) {
    picture->SetTransparent(true);
    canvas->Draw(rect.Left, (rect.Top + rect.Bottom - picture->Height()) / 2, picture);
    textLeft += picture->Width();
  }
  canvas->Brush()->SetStyle(bsClear);
  canvas->TextOut(textLeft, rect.Top + rect.Height() / 2 - canvas->TextHeight("Wg") / 2, Items()->Strings(index));
}
