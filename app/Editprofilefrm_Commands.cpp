// The profile editor's commands: new, save, copy and delete, the profile list's choice
// and the question whether to store the page before any of them goes on.
#include <memory>

#include "app/Editprofilefrm.h"
#include "app/Profileadvancedsettingsfrm.h"
#include "app/Resourcefrm.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/Format.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/Forms.h"
#include "engine/Quorinvccommon.h"

namespace {

const char kSaveNewQuestion[] = "Do You Want To Save Profile:\n%s?";
const char kOverwriteQuestion[] = "There is already a Profile having the same name of %s,\nDo you want to overwrite it?";
const char kModifiedQuestion[] = "Profile:%s\n has been modified ,Do you want to save it?";
const char kDeleteQuestion[] = "Do you want delete profile:\n%s?";
const char kSaveFailed[] = "Failed to save the Profile file:\n";
const char kNotSaved[] = ".\nThe profile is not saved.";

// Every question of the editor: Yes and No (with Cancel when closing) and the question
// icon; answers the button.
int Ask(const char* question, const AnsiString& name, unsigned buttons = MB_YESNO) {
  return ShowMessageBox(Format(question, {name}), Application->Title(), buttons | MB_ICONINFORMATION);
}

bool AskYes(const char* question, const AnsiString& name) { return Ask(question, name) == IDYES; }

TProfileManager* Manager() { return ResourceForm != nullptr ? ResourceForm->ProfileManager() : nullptr; }

bool SameFilePath(const AnsiString& a, const AnsiString& b) {
  return !a.IsEmpty() && SameText(ExpandFileName(a), ExpandFileName(b));
}

bool SameStrings(TStrings* a, TStrings* b) {
  if (a->Count() != b->Count()) return false;
  for (int i = 0; i < a->Count(); ++i) {
    if (a->Strings(i) != b->Strings(i)) return false;
  }
  return true;
}

// The fields and the additional parameters alike.
bool SamePage(const TVideoProfile& a, const TVideoProfile& b) {
  return a.IsEqual(&b) && SameStrings(a.AdditionalParamNames(), b.AdditionalParamNames()) &&
         SameStrings(a.AdditionalParamValues(), b.AdditionalParamValues());
}

}  // namespace

std::unique_ptr<TVideoProfile> TEditProfileForm::ReadPage(int formatCode) {
  const auto read = [](auto profile, auto reader) {
    reader(profile.get());
    return std::unique_ptr<TVideoProfile>(std::move(profile));
  };
  switch (formatCode) {
    case 0: return read(std::make_unique<T3GPProfile>("", ""), [this](auto* p) { Read3GPProfile(p); });
    case 1: return read(std::make_unique<TAVIProfile>("", ""), [this](auto* p) { ReadAVIProfile(p); });
    case 2: return read(std::make_unique<TMPEGProfile>("", ""), [this](auto* p) { ReadMPEGProfile(p); });
    case 3: return read(std::make_unique<TMP4Profile>("", ""), [this](auto* p) { ReadMP4Profile(p); });
    case 4: return read(std::make_unique<TWMVProfile>("", ""), [this](auto* p) { ReadWMVProfile(p); });
    case 5: return read(std::make_unique<TRealProfile>("", ""), [this](auto* p) { ReadRealProfile(p); });
    case 6: return read(std::make_unique<TMOVProfile>("", ""), [this](auto* p) { ReadMOVProfile(p); });
    default: return read(std::make_unique<TFLVProfile>("", ""), [this](auto* p) { ReadFLVProfile(p); });
  }
}

TVideoProfile* TEditProfileForm::ListedProfile() const {
  if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(listedProfiles_.size())) return nullptr;
  return listedProfiles_[static_cast<size_t>(CurrentIndex)];
}

bool TEditProfileForm::SaveIfChanged() {
  const TPageOffer offer = OfferToStorePage(MB_YESNO);
  return offer == TPageOffer::Unchanged || offer == TPageOffer::Stored;
}

// Every way of closing the editor (Close, Esc, the caption's x) asks as a page change does;
// Cancel, or a Yes whose page is not stored, keeps the editor open with the page.
bool TEditProfileForm::CloseQuery() {
  if (!TForm::CloseQuery()) return false;
  const TPageOffer offer = OfferToStorePage(MB_YESNOCANCEL);
  return offer != TPageOffer::Cancelled && offer != TPageOffer::Failed;
}

TEditProfileForm::TPageOffer TEditProfileForm::OfferToStorePage(unsigned buttons) {
  if (!Ready) return TPageOffer::Unchanged;
  std::unique_ptr<TVideoProfile> built = ReadPage(CurrentFormat);
  if (IsNewProfile) {
    // A new profile left as New made it is no edit of the person's: closing drops it unasked.
    if ((buttons & MB_TYPEMASK) == MB_YESNOCANCEL && freshNewPage_ != nullptr && SamePage(*freshNewPage_, *built))
      return TPageOffer::Unchanged;
    const int answer = Ask(kSaveNewQuestion, built->ProfileName, buttons);
    if (answer == IDCANCEL) return TPageOffer::Cancelled;
    IsNewProfile = false;
    if (answer != IDYES) return TPageOffer::Declined;
    // Refused, the page stays a new profile for the next command to ask about.
    IsNewProfile = RefusedByTheEngine(*built, kNotSaved);
    return !IsNewProfile && StoreProfile(std::move(built), nullptr) ? TPageOffer::Stored : TPageOffer::Failed;
  }
  TVideoProfile* listed = ListedProfile();
  if (listed == nullptr || SamePage(*listed, *built)) return TPageOffer::Unchanged;
  const int answer = Ask(kModifiedQuestion, built->ProfileName, buttons);
  if (answer == IDCANCEL) return TPageOffer::Cancelled;
  if (answer != IDYES) return TPageOffer::Declined;
  if (RefusedByTheEngine(*built, kNotSaved)) return TPageOffer::Failed;
  TProfileManager* manager = Manager();
  if (manager == nullptr || manager->IndexOf(listed) < 0) return TPageOffer::Stored;
  return StoreProfile(std::move(built), listed) ? TPageOffer::Stored : TPageOffer::Failed;
}

bool TEditProfileForm::StoreProfile(std::unique_ptr<TVideoProfile> built, TVideoProfile* replaced) {
  TProfileManager* manager = Manager();
  if (manager == nullptr) return false;
  const AnsiString path = MakeProfileFileName(built.get());
  std::vector<TVideoProfile*> dropped;
  if (replaced != nullptr) dropped.push_back(replaced);
  bool asked = false;
  for (int i = 0; i < manager->GetCount(); ++i) {
    TVideoProfile* other = manager->GetProfile(i);
    if (other == replaced) continue;
    if (other->ProfileName != built->ProfileName && !SameFilePath(other->FilePath(), path)) continue;
    if (!asked && !AskYes(kOverwriteQuestion, built->ProfileName)) return false;
    asked = true;
    dropped.push_back(other);
  }
  if (!built->SaveToFile("")) {
    ShowMessageBox(kSaveFailed + path, Application->Title(), MB_ICONSTOP);
    return false;
  }
  for (TVideoProfile* old : dropped) {
    if (!SameFilePath(old->FilePath(), path)) old->DeleteFile();
    manager->RemoveProfile(manager->IndexOf(old));
  }
  manager->AddProfile(std::move(built));
  return true;
}

template <class P>
void TEditProfileForm::StartNewProfile(const char* name) {
  SaveIfChanged();
  IsNewProfile = true;
  const P profile(name, "");
  ShowOnItsPage(profile);
  freshNewPage_ = ReadPage(CurrentFormat);
  if (edtName->CanFocus()) edtName->SetFocus();
}

void TEditProfileForm::btnNewClick(TObject*) {
  POINT cursor{};
  GetCursorPos(&cursor);
  if (PopupMenuAt) {
    PopupMenuAt(NewPopupMenu, cursor.x, cursor.y);
  } else {
    NewPopupMenu->Popup(cursor.x, cursor.y);
  }
}

void TEditProfileForm::mnuNew3GPProfileClick(TObject*) { StartNewProfile<T3GPProfile>("New 3GP Profile"); }
void TEditProfileForm::mnuNewAVIProfileClick(TObject*) { StartNewProfile<TAVIProfile>("New AVI Profile"); }
void TEditProfileForm::mnuNewMPEGProfileClick(TObject*) { StartNewProfile<TMPEGProfile>("New MPEG Profile"); }
void TEditProfileForm::mnuNewMP4ProfileClick(TObject*) { StartNewProfile<TMP4Profile>("New MP4 Profile"); }
void TEditProfileForm::mnuNewWMVProfileClick(TObject*) { StartNewProfile<TWMVProfile>("New WMV Profile"); }
void TEditProfileForm::mnuNewRealProfileClick(TObject*) { StartNewProfile<TRealProfile>("New Real Profile"); }
void TEditProfileForm::mnuNewMOVProfileClick(TObject*) { StartNewProfile<TMOVProfile>("New MOV Profile"); }
void TEditProfileForm::mnuNewFLVProfileClick(TObject*) { StartNewProfile<TFLVProfile>("New FLV Profile"); }

void TEditProfileForm::btnSaveClick(TObject*) {
  // A page the engine would refuse stays as it is, to be mended.
  if (Ready && RefusedByTheEngine(*ReadPage(CurrentFormat), kNotSaved)) return;
  SaveIfChanged();
  RememberProfileName(edtName->Text());
  FillProfileList();
}

void TEditProfileForm::btnSaveAsClick(TObject*) {
  SaveIfChanged();
  if (CurrentIndex == -1) return;
  IsNewProfile = true;
  freshNewPage_.reset();
  edtName->SetText(edtName->Text() + " - Copy");
}

void TEditProfileForm::btnDeleteProfileClick(TObject*) {
  if (!SaveIfChanged()) return;
  TProfileManager* manager = Manager();
  if (manager == nullptr) return;
  const AnsiString name = edtName->Text();
  int picked = -1;
  for (int i = 0; i < manager->GetCount() && picked < 0; ++i) {
    if (manager->GetProfile(i)->ProfileName == name && AskYes(kDeleteQuestion, name)) picked = i;
  }
  if (picked < 0) return;
  manager->DeleteProfile(picked);
  const int count = manager->GetCount();
  TVideoProfile* next = nullptr;
  if (picked < count) {
    next = manager->GetProfile(picked);
  } else if (count > 0) {
    next = manager->GetProfile(count - 1);
  }
  ShowProfile(next);
  FillProfileList();
}

void TEditProfileForm::cbProfilesChange(TObject*) {
  SaveIfChanged();
  const int index = cbProfiles->ItemIndex();
  const bool listed = index >= 0 && index < static_cast<int>(listedProfiles_.size());
  ShowProfile(listed ? listedProfiles_[static_cast<size_t>(index)] : nullptr);
  CurrentIndex = listed ? index : -1;
  RememberProfileName(cbProfiles->Text());
}

void TEditProfileForm::btnMP4VideoCodecConfigClick(TObject*) {
  std::unique_ptr<TProfileAdvancedSettingsForm> dialog(NewForm<TProfileAdvancedSettingsForm>(this));
  dialog->SetProperties(ParamNames.get(), ParamValues.get());
  dialog->ShowModal();
}

AnsiString ProfileHint(const TVideoProfile& profile) {
  const AnsiString problem = profile.SettingsProblem();
  return problem.IsEmpty() ? profile.ProfileName : problem + ": a job given it fails";
}

bool RefusedByTheEngine(const TVideoProfile& built, const char* outcome) {
  const AnsiString problem = built.SettingsProblem();
  if (problem.IsEmpty()) return false;
  ShowMessageBox(problem + outcome, Application->Title(), MB_ICONSTOP);
  return true;
}
