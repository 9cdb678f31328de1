#include "app/Outputsettingsfrm.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <vector>

#include "app/Detachedevent.h"
#include "app/Dropshadow.h"
#include "app/Lastsettings.h"
#include "app/Resourcefrm.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/graphics/Cursors.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"
#include "app/Settingbasefrm.h"
#include "app/Skinpieces.h"
#include "engine/Videoprofilekinds.h"

namespace {

constexpr int kFirstAudioCategory = 8;
constexpr char kNoProfileEntry[] = "No Profile in this category";
constexpr char kCustomEntry[] = "Custom...";
constexpr char kSettingsNotTaken[] = ".\nThe settings are not taken.";
// The tall dialog holds the format panels the profile editor lends (laid out for 670 x 290
// of client area) below the settings.
constexpr int kTallExtra = 555;
constexpr int kShortExtra = 222;

// A video category's profile kind: a new profile with the kind's defaults, and the editor's
// reading of the kind's page into one.
struct TVideoKind {
  std::unique_ptr<TVideoProfile> (*Make)(const AnsiString& name, const AnsiString& filePath);
  void (*Read)(TEditProfileForm& editor, TVideoProfile* profile);
  TspSkinPanel* TEditProfileForm::*Panel;
};

template <class P>
std::unique_ptr<TVideoProfile> MakeProfile(const AnsiString& name, const AnsiString& filePath) {
  return std::make_unique<P>(name, filePath);
}

template <class P, void (TEditProfileForm::*ReadPage)(P*)>
void ReadProfile(TEditProfileForm& editor, TVideoProfile* profile) {
  (editor.*ReadPage)(static_cast<P*>(profile));
}

template <class P, void (TEditProfileForm::*ReadPage)(P*)>
constexpr TVideoKind VideoKind(TspSkinPanel* TEditProfileForm::*panel) {
  return {&MakeProfile<P>, &ReadProfile<P, ReadPage>, panel};
}

// One output category, by code: where the environment describes it, its list title, its
// word in the name of a new profile (video) and its output extension (audio).
struct TCategory {
  TOutputCategory Layout;
  const char* Title;
  const char* KindName;
  const char* Extension;
  TVideoKind Video;
};

using E = TEditProfileForm;
const TCategory kCategories[TOutputSettingsForm::kCategoryCount] = {
    {ocThreeGP, "3GP Video Settings", "3GP", "", VideoKind<T3GPProfile, &E::Read3GPProfile>(&E::My3GPPanel)},
    {ocAVI, "AVI Video Settings", "AVI", "", VideoKind<TAVIProfile, &E::ReadAVIProfile>(&E::AVIPanel)},
    {ocMPEG, "MPEG Video Settings", "MPEG", "", VideoKind<TMPEGProfile, &E::ReadMPEGProfile>(&E::MPEGPanel)},
    {ocMP4, "MP4 Video Settings", "MP4", "", VideoKind<TMP4Profile, &E::ReadMP4Profile>(&E::MP4Panel)},
    {ocWMV, "WMV Video Settings", "WMV", "", VideoKind<TWMVProfile, &E::ReadWMVProfile>(&E::WMVPanel)},
    {ocREAL, "Real Video Settings", "Real", "", VideoKind<TRealProfile, &E::ReadRealProfile>(&E::RealPanel)},
    {ocMOV, "MOV Video Settings", "MOV", "", VideoKind<TMOVProfile, &E::ReadMOVProfile>(&E::MOVPanel)},
    {ocFLV, "FLV Video Settings", "FLV", "", VideoKind<TFLVProfile, &E::ReadFLVProfile>(&E::FLVPanel)},
    {ocMP3, "MP3 Settings", "", "mp3", {}},
    {ocWMA, "WMA Settings", "", "wma", {}},
    {ocWAV, "WAV Settings", "", "wav", {}},
    {ocRA, "RA Settings", "", "ra", {}},
    {ocOGG, "OGG Settings", "", "ogg", {}},
    {ocAAC, "AAC Settings", "", "aac", {}},
    {ocAPE, "APE Settings", "", "ape", {}},
    {ocMPC, "MPC Settings", "", "mpc", {}},
    {ocFLAC, "FLAC Settings", "", "flac", {}},
};

bool IsVideo(int code) { return code >= 0 && code < kFirstAudioCategory; }
bool IsCategory(int code) { return code >= 0 && code < TOutputSettingsForm::kCategoryCount; }

void PlaceAt(TControl* control, const RECT& r) {
  control->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

AnsiString SelectedText(const TspSkinComboBox* list) {
  const int index = list->ItemIndex();
  return index < 0 ? AnsiString() : list->Items()->Strings(index);
}

constexpr int kArrowKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};

}  // namespace

TOutputCategory TOutputSettingsForm::OutputCategoryOf(int code) { return kCategories[code].Layout; }

TOutputSettingsForm::TOutputSettingsForm(TComponent* owner) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  LinkIconsToRadios();
  InitCommon();
  CheckFirstOrNone(LayoutIcons());
  LoadLastSettings();
}

TOutputSettingsForm::TOutputSettingsForm(TComponent* owner, const TConvertJob& job) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  LinkIconsToRadios();
  InitCommon();
  const int first = LayoutIcons();
  // The first shown category is only the fallback: choosing it first would fill its page
  // for nothing when the job's own follows.
  if (!ShowJob(job)) CheckFirstOrNone(first);
}

// The borrowed panels sit in VideoPanel; the editor that owns them goes first, so they
// leave with it and nothing is freed twice.
TOutputSettingsForm::~TOutputSettingsForm() {
  profileEditor_.reset();
  job_.reset();
  FreePreset();
}

void TOutputSettingsForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

TspSkinCheckRadioBox* TOutputSettingsForm::CategoryRadio(int code) const {
  TspSkinCheckRadioBox* const radios[kCategoryCount] = {rb3GP, rbAVI, rbMPEG, rbMP4, rbWMV, rbReal,
                                                        rbMOV, rbFLV, rbMP3, rbWMA, rbWAV, rbRA,
                                                        rbOGG, rbAAC, rbAPE, rbMPC, rbFLAC};
  return radios[code];
}

TImage* TOutputSettingsForm::CategoryImage(int code) const {
  TImage* const images[kCategoryCount] = {Image3GP, ImageAVI, ImageMPEG, ImageMP4, ImageWMV, ImageReal,
                                          ImageMov, ImageFLV, ImageMP3, ImageWMA, ImageWAV, ImageRA,
                                          ImageOGG, ImageAAC, ImageAPE, ImageMPC, ImageFLAC};
  return images[code];
}

int TOutputSettingsForm::CurrentCategory() const {
  for (int code = 0; code < kCategoryCount; ++code) {
    if (CategoryRadio(code)->Checked()) return code;
  }
  return kNoCategory;
}

// ---- construction

// A click area's Tag holds its category's code (a pointer does not fit a Tag everywhere).
void TOutputSettingsForm::LinkIconsToRadios() {
  for (int code = 0; code < kCategoryCount; ++code) {
    CategoryImage(code)->SetTag(code);
    CategoryRadio(code)->OnEnter = TNotifyEvent(this, &TOutputSettingsForm::CategoryRadioEnter);
  }
}

// The row is one radio group: the category an arrow key brings the focus to is chosen.
void TOutputSettingsForm::CategoryRadioEnter(TObject* sender) {
  const bool byArrow = std::any_of(std::begin(kArrowKeys), std::end(kArrowKeys),
                                   [](int key) { return (GetKeyState(key) & 0x8000) != 0; });
  if (auto* radio = dynamic_cast<TspSkinCheckRadioBox*>(sender); radio != nullptr && byArrow && !radio->Checked())
    radio->SetChecked(true);
}

void TOutputSettingsForm::InitCommon() {
  ShowCustom = ReadSetting(lastsettings::ShowCustom) != 0;
  // Both modes know the names chosen last: a category chosen on the page shows its own.
  for (int code = 0; code < kCategoryCount; ++code) LastProfileNames[code] = ReadSetting(lastsettings::LastProfile[code]);
  btnCustom->SetDown(ShowCustom);
  OnShow = TNotifyEvent(this, &TOutputSettingsForm::FormShow);
  MyCursor hourglass(crHourGlass);
  profileEditor_.reset(NewForm<TEditProfileForm>(this));
  job_ = std::make_unique<TConvertJob>("");
}

int TOutputSettingsForm::LayoutIcons() {
  LoadSkinFile(EnvLoader.OutputSettingsIconsBackgroundFile,
               [this](const AnsiString& path) { BackgroundIconImage->Picture()->LoadFromFile(path); });
  PlaceAt(BackgroundIconImage, EnvLoader.IconsBackgroundRect);
  TallHeight = EnvLoader.IconsPanelHeight + kTallExtra;
  ShortHeight = EnvLoader.IconsPanelHeight + kShortExtra;
  SetDialogHeight(TallHeight);
  IconsPanel->SetHeight(EnvLoader.IconsPanelHeight);
  int first = kNoCategory;
  std::vector<int> shownLefts;
  for (int layout = 0; layout < kCategoryCount; ++layout) {
    int code = 0;
    while (kCategories[code].Layout != layout) ++code;
    const OutputFormatEntry& entry = EnvLoader.FormatEntries[layout];
    CategoryImage(code)->SetVisible(entry.Show);
    PlaceAt(CategoryImage(code), entry.IconRect);
    TspSkinCheckRadioBox* radio = CategoryRadio(code);
    radio->SetVisible(entry.Show);
    radio->SetCaption(entry.Text);
    PlaceAt(radio, entry.TextRect);
    if (entry.Show && first == kNoCategory) first = code;
    if (entry.Show) shownLefts.push_back(entry.TextRect.left);
  }
  // The strip's buttons step by one category, so that each comes whole into view; a
  // step of the strip's width would leave the category at its edge cut in both views.
  if (shownLefts.size() >= 2) IconsPanel->SetScrollOffset(std::abs(shownLefts[1] - shownLefts[0]));
  return first;
}

void TOutputSettingsForm::CheckFirstOrNone(int first) {
  if (first != kNoCategory) {
    CategoryRadio(first)->SetChecked(true);
  } else {
    for (int code = 0; code < kCategoryCount; ++code) CategoryRadio(code)->SetChecked(false);
  }
}

void TOutputSettingsForm::LoadLastSettings() {
  try {
    chkFixAspectRatio->SetChecked(ReadSetting(lastsettings::FixAspectRatio) != 0);
    const int code = ReadSetting(lastsettings::LastFormat);
    if (!IsCategory(code)) return;
    CheckCategory(code);
    rb3GPClick(nullptr);
    SelectProfileByName(LastProfileNames[code]);
    if (!IsVideo(code)) {
      TakeSelectedPresetParams();
      return;
    }
    const AnsiString last = ExecutableFolder() + EnvLoader.LastVideoProfileFileName;
    // The page shows the last customised profile while the list shows the remembered name,
    // when the list still holds that name: a profile renamed or removed since leaves the
    // listed one on the page, whose settings a job then takes.
    if (!FileExists(last) || SelectedText(cbProfiles) != LastProfileNames[code]) return;
    std::unique_ptr<TVideoProfile> profile = kCategories[code].Video.Make(LastProfileNames[code], last);
    // A file of another kind, of another profile or one that cannot be read leaves the
    // listed profile shown.
    if (profile->LoadFromFile() && profile->ProfileName == LastProfileNames[code])
      ShowOnPage(profile.get());
  } catch (const Exception&) {
    // What was set so far stays; the dialog opens with it.
  }
}

bool TOutputSettingsForm::ShowJob(const TConvertJob& job) {
  chkFixAspectRatio->SetChecked(job.FixAspectRatio);
  chkDisableAudio->SetChecked(job.DisableAudio);
  job_->SetProfile(job.GetProfile() != nullptr ? job.GetProfile()->Clone() : nullptr);
  if (TVideoProfile* profile = job_->GetProfile()) {
    CheckCategory(profile->FormatCode());
    SelectProfileByName(profile->ProfileName);
    ShowOnPage(profile);
    return true;
  }
  const TAudioEncoderScheme* scheme = job.GetAudioScheme();
  if (scheme == nullptr) return false;
  for (int code = kFirstAudioCategory; code < kCategoryCount; ++code) {
    if (scheme->Extension != kCategories[code].Extension) continue;
    CheckCategory(code);
    rb3GPClick(nullptr);
    const int index = cbProfiles->Items()->IndexOf(scheme->PresetName);
    if (index >= 0 && cbProfiles->Items()->Strings(index) == scheme->PresetName) {
      SelectEntry(index);
      cbProfilesChange(cbProfiles);
    }
    return true;
  }
  return false;
}

// ---- choosing a category

void TOutputSettingsForm::CheckCategory(int code) { CategoryRadio(code)->SetChecked(true); }

// Scrolls the category strip so that the category's icon and radio box show whole; only
// once the strip is on the screen with its real width (the dialog opens at the start of
// the strip).
void TOutputSettingsForm::ScrollToCategory(int code) {
  if (!IconsPanel->HandleAllocated() || !IsWindowVisible(IconsPanel->Handle())) return;
  const TControl* image = CategoryImage(code);
  const TControl* radio = CategoryRadio(code);
  IconsPanel->ScrollInView(Rect(std::min(image->Left(), radio->Left()), 0,
                                std::max(image->Left() + image->Width(), radio->Left() + radio->Width()),
                                IconsPanel->ClientHeight()));
}

// The strip opens at its start; a category far along it (the remembered one, or the job's)
// is scrolled to once the strip is on the screen.
void TOutputSettingsForm::FormShow(TObject*) {
  const int code = CurrentCategory();
  if (IsCategory(code)) {
    ScrollToCategory(code);
    // The focus starts on the chosen category, as on a radio group's checked button (the
    // strip's first stop would scroll the strip back to its start).
    if (CategoryRadio(code)->CanFocus()) SetActiveControl(CategoryRadio(code));
  }
  // A damaged background picture is named over the dialog, which shows without it.
  if (ResourceForm != nullptr) ResourceForm->ReportSkinProblems();
}

void TOutputSettingsForm::rb3GPClick(TObject*) {
  FreePreset();
  const int code = CurrentCategory();
  if (IsCategory(code)) ScrollToCategory(code);
  if (IsVideo(code)) {
    ChooseVideoCategory(code);
  } else if (IsCategory(code)) {
    ChooseAudioCategory(code);
  }
  chkFixAspectRatio->SetVisible(IsVideo(code));
  chkDisableAudio->SetVisible(IsVideo(code));
  FillProfileList();
}

void TOutputSettingsForm::ChooseVideoCategory(int code) {
  for (int other = 0; other < kFirstAudioCategory; ++other) {
    if (other != code) (profileEditor_.get()->*kCategories[other].Video.Panel)->SetVisible(false);
  }
  TspSkinPanel* panel = profileEditor_.get()->*kCategories[code].Video.Panel;
  panel->SetParent(VideoPanel);
  panel->SetAlign(alClient);
  panel->SetVisible(true);
  btnCustom->SetEnabled(true);
  btnCustom->SetDown(ShowCustom);
  btnCustomClick(btnCustom);
  lblSettingsTitle->SetCaption(kCategories[code].Title);
}

void TOutputSettingsForm::ChooseAudioCategory(int code) {
  lblSettingsTitle->SetCaption(kCategories[code].Title);
  preset_ = CreatePresetForExtension(kCategories[code].Extension);
  // A new category starts without the pairs of the one before.
  scheme_.Params = EncoderParamBlock{};
  btnCustom->SetDown(false);
  btnCustom->SetEnabled(preset_->HasSettingsDialog());
  // With the button up the parameter page and its title go, as a click would take them.
  VideoPanel->SetVisible(false);
  lblSettingsTitle->SetVisible(false);
  SetDialogHeight(ShortHeight);
}

void TOutputSettingsForm::FreePreset() { preset_.reset(); }

void TOutputSettingsForm::FillProfileList() {
  if (filling_) return;
  filling_ = true;
  TDetachedEvent<TNotifyEvent> detached(cbProfiles->OnChange);
  cbProfiles->Items()->Clear();
  listedProfiles_.clear();
  const int code = CurrentCategory();
  if (IsVideo(code)) {
    ListProfilesOfFormat(code, cbProfiles->Items(), listedProfiles_);
    if (!listedProfiles_.empty()) {
      SelectProfileByName(LastProfileNames[code]);
      ShowSelectedProfile();
    } else {
      cbProfiles->Items()->Add(kNoProfileEntry);
      SelectEntry(0);
      ShowOnPage(nullptr);
    }
  } else if (preset_ != nullptr) {
    FillPresetList();
    SelectProfileByName(LastProfileNames[code]);
    TakeSelectedPresetParams();
  }
  filling_ = false;
}

void TOutputSettingsForm::FillPresetList() {
  for (int i = 0; i < preset_->GetPresetCount(); ++i) cbProfiles->Items()->Add(preset_->GetPresetName(i).c_str());
  cbProfiles->Items()->Add(kCustomEntry);
  SelectEntry(0);
}

void TOutputSettingsForm::SelectProfileByName(const AnsiString& name) {
  SelectEntry(ListedProfileIndex(cbProfiles->Items(), name));
}

// The skinned combo box runs OnChange for a selection from code too.
void TOutputSettingsForm::SelectEntry(int index) {
  TDetachedEvent<TNotifyEvent> detached(cbProfiles->OnChange);
  cbProfiles->SetItemIndex(index);
}

void TOutputSettingsForm::ShowSelectedProfile() {
  const int index = cbProfiles->ItemIndex();
  if (index >= 0 && index < static_cast<int>(listedProfiles_.size())) {
    ShowOnPage(listedProfiles_[static_cast<size_t>(index)]);
  }
}

// The page holds the profile's values; a fault of its file (a value the file gave that is
// no number, a key it left out) is kept beside them, so that what is read back from the
// page is refused as the file would be, and the list's hint names it.
void TOutputSettingsForm::ShowOnPage(TVideoProfile* profile) {
  profileEditor_->ShowProfile(profile);
  pageProblem_ = profile != nullptr ? profile->FileProblem() : AnsiString();
  cbProfiles->SetHint(profile != nullptr ? ProfileHint(*profile) : AnsiString());
}

// "Custom..." stands one past the presets, so it asks for index GetPresetCount.
void TOutputSettingsForm::TakeSelectedPresetParams() {
  if (preset_ == nullptr) return;
  const int index = cbProfiles->ItemIndex();
  if (index < 0) {
    scheme_.Params.count = 0;
    return;
  }
  preset_->GetPresetParams(index, scheme_.Params);
}

void TOutputSettingsForm::RememberProfileName(const AnsiString& name) {
  const int code = CurrentCategory();
  if (IsCategory(code)) LastProfileNames[code] = name;
}

void TOutputSettingsForm::cbProfilesChange(TObject*) {
  if (IsVideo(CurrentCategory())) {
    ShowSelectedProfile();
  } else {
    TakeSelectedPresetParams();
  }
  RememberProfileName(SelectedText(cbProfiles));
}

// ---- the click areas

void TOutputSettingsForm::ImageAVIClick(TObject* sender) {
  const auto* image = dynamic_cast<TComponent*>(sender);
  if (image == nullptr || !IsCategory(image->Tag())) return;
  TspSkinCheckRadioBox* radio = CategoryRadio(image->Tag());
  radio->SetChecked(true);
  if (radio->CanFocus()) radio->SetFocus();
  rb3GPClick(radio);
}

void TOutputSettingsForm::Image3GPClick(TObject*) { ImageAVIClick(Image3GP); }

// ---- the Custom button

void TOutputSettingsForm::SetDialogHeight(int height) { SetHeight(height); }

void TOutputSettingsForm::btnCustomClick(TObject*) {
  const bool down = btnCustom->Down();
  lblSettingsTitle->SetVisible(down);
  const int code = CurrentCategory();
  if (IsVideo(code)) {
    ShowCustom = down;
    VideoPanel->SetVisible(down);
    SetDialogHeight(down ? TallHeight : ShortHeight);
    return;
  }
  SetDialogHeight(ShortHeight);
  VideoPanel->SetVisible(false);
  lblSettingsTitle->SetVisible(false);
  if (preset_ != nullptr && preset_->HasSettingsDialog()) RunSettingsDialog();
}

// A missing dialog counts as Cancel.
void TOutputSettingsForm::RunSettingsDialog() {
  std::unique_ptr<TSettingBaseForm> dialog(preset_->CreateSettingsDialog());
  const int result = dialog != nullptr ? dialog->ShowModal() : mrCancel;
  if (result != mrOk) {
    SelectEntry(0);
    cbProfilesChange(cbProfiles);
    return;
  }
  SelectEntry(cbProfiles->Items()->Count() - 1);
  scheme_.Params.count = dialog->GetParams(scheme_.Params);
}

// ---- what the callers take

TVideoProfile* TOutputSettingsForm::GetSelectedProfile() {
  const int code = CurrentCategory();
  if (!IsVideo(code)) {
    job_->SetProfile(nullptr);
    return nullptr;
  }
  const TVideoKind& kind = kCategories[code].Video;
  if (listedProfiles_.empty()) {
    job_->SetProfile(kind.Make(AnsiString("New ") + kCategories[code].KindName + " Profile", ""));
  } else {
    std::unique_ptr<TVideoProfile> profile = kind.Make("", "");
    kind.Read(*profileEditor_, profile.get());
    profile->KeepStoredProblem(pageProblem_);
    job_->SetProfile(std::move(profile));
  }
  return job_->GetProfile();
}

TAudioEncoderScheme* TOutputSettingsForm::GetSelectedAudioScheme() {
  if (preset_ == nullptr) {
    job_->SetAudioScheme(nullptr);
    return nullptr;
  }
  scheme_.PluginPath = preset_->GetPluginPath().c_str();
  scheme_.Extension = preset_->GetExtension().c_str();
  scheme_.PresetName = SelectedText(cbProfiles);
  job_->SetAudioScheme(&scheme_);
  return job_->GetAudioScheme();
}

// ---- closing

bool TOutputSettingsForm::ReadChoice() {
  const TVideoProfile* profile = GetSelectedProfile();
  if (profile == nullptr) GetSelectedAudioScheme();
  return profile == nullptr || !RefusedByTheEngine(*profile, kSettingsNotTaken);
}

void TOutputSettingsForm::btnOkClick(TObject*) {
  job_->DisableAudio = chkDisableAudio->Checked();
  job_->FixAspectRatio = chkFixAspectRatio->Checked();
  // Settings every job would fail with stay on the page, to be mended; nothing is kept.
  if (!ReadChoice()) return;
  SaveLastSettings();
  SetModalResult(mrOk);
}

// The last profile file is replaced only by a successful save: a failing one keeps the
// file of the run before.
void TOutputSettingsForm::SaveLastSettings() {
  // What the list shows on OK is the choice, also when the dialog selected it itself.
  const bool listsProfiles = !IsVideo(CurrentCategory()) || !listedProfiles_.empty();
  if (listsProfiles && cbProfiles->ItemIndex() >= 0) RememberProfileName(SelectedText(cbProfiles));
  WriteSetting(lastsettings::ShowCustom, ShowCustom ? 1 : 0);
  WriteSetting(lastsettings::FixAspectRatio, chkFixAspectRatio->Checked() ? 1 : 0);
  for (int code = 0; code < kCategoryCount; ++code) WriteSetting(lastsettings::LastProfile[code], LastProfileNames[code]);
  const int code = CurrentCategory();
  WriteSetting(lastsettings::LastFormat, IsCategory(code) ? code : EnvLoader.nDefaultFormat);
  if (IsVideo(code)) {
    GetSelectedProfile()->SaveToFile(ExecutableFolder() + EnvLoader.LastVideoProfileFileName);
  } else if (const TAudioEncoderScheme* scheme = GetSelectedAudioScheme()) {
    WriteSetting(lastsettings::LastAudioScheme, scheme->PresetName);
  }
}

void TOutputSettingsForm::FormKeyPress(TObject*, char& key) {
  if (key == VK_ESCAPE) SetModalResult(mrCancel);
}

void RegisterOutputSettingsForm() {
  using F = TOutputSettingsForm;
  RegisterFormClass(
      F::StaticClass(),
      {Handler("rb3GPClick", &F::rb3GPClick), Handler("ImageAVIClick", &F::ImageAVIClick),
       Handler("Image3GPClick", &F::Image3GPClick), Handler("cbProfilesChange", &F::cbProfilesChange),
       Handler("btnCustomClick", &F::btnCustomClick), Handler("btnOkClick", &F::btnOkClick),
       Handler("FormKeyPress", &F::FormKeyPress)},
      {Field("FormSkinner", &F::FormSkinner), Field("MainPanel", &F::MainPanel), Field("IconsPanel", &F::IconsPanel),
       Field("BackgroundIconImage", &F::BackgroundIconImage), Field("Image3GP", &F::Image3GP),
       Field("ImageAVI", &F::ImageAVI), Field("ImageMPEG", &F::ImageMPEG), Field("ImageMP4", &F::ImageMP4),
       Field("ImageWMV", &F::ImageWMV), Field("ImageReal", &F::ImageReal), Field("ImageMov", &F::ImageMov),
       Field("ImageFLV", &F::ImageFLV), Field("ImageMP3", &F::ImageMP3), Field("ImageWMA", &F::ImageWMA),
       Field("ImageWAV", &F::ImageWAV), Field("ImageRA", &F::ImageRA), Field("ImageOGG", &F::ImageOGG),
       Field("ImageAAC", &F::ImageAAC), Field("ImageAPE", &F::ImageAPE), Field("ImageMPC", &F::ImageMPC),
       Field("ImageFLAC", &F::ImageFLAC), Field("rb3GP", &F::rb3GP), Field("rbAVI", &F::rbAVI),
       Field("rbMPEG", &F::rbMPEG), Field("rbMP4", &F::rbMP4), Field("rbWMV", &F::rbWMV), Field("rbReal", &F::rbReal),
       Field("rbMOV", &F::rbMOV), Field("rbFLV", &F::rbFLV), Field("rbMP3", &F::rbMP3), Field("rbWMA", &F::rbWMA),
       Field("rbWAV", &F::rbWAV), Field("rbRA", &F::rbRA), Field("rbOGG", &F::rbOGG), Field("rbAAC", &F::rbAAC),
       Field("rbAPE", &F::rbAPE), Field("rbMPC", &F::rbMPC), Field("rbFLAC", &F::rbFLAC),
       Field("ButtonsPanel", &F::ButtonsPanel), Field("btnOk", &F::btnOk), Field("btnCancel", &F::btnCancel),
       Field("SettingsPanel", &F::SettingsPanel), Field("lblProfileText", &F::lblProfileText),
       Field("cbProfiles", &F::cbProfiles), Field("btnCustom", &F::btnCustom),
       Field("chkFixAspectRatio", &F::chkFixAspectRatio), Field("chkDisableAudio", &F::chkDisableAudio),
       Field("lblSettingsTitle", &F::lblSettingsTitle), Field("VideoPanel", &F::VideoPanel)});
}
