// The main window's output profile box: every video profile and every audio preset,
// grouped by output format and marked with the format's icon.
#include "app/Editprofilefrm.h"
#include "app/Lastsettings.h"
#include "app/Mainfrm.h"
#include "app/Outputsettingsfrm.h"
#include "app/Resourcefrm.h"
#include "app/Skinpieces.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/UpdateScope.h"
#include "engine/Audioencoderscheme.h"
#include "engine/Audiopresets.h"
#include "engine/Quorinvccommon.h"
#include "engine/Videoprofile.h"
#include "imaging/Pngimage.h"

namespace {

// The box's formats in their order: the category whose show flag and icon they take,
// and the video format code (-1 for an audio kind).
struct TBoxFormat {
  TOutputCategory Category;
  int VideoCode;
};
constexpr TBoxFormat kBoxFormats[] = {
    {ocAVI, 1}, {ocMPEG, 2}, {ocWMV, 4},  {ocREAL, 5}, {ocMP4, 3},  {ocMOV, 6},
    {ocThreeGP, 0}, {ocFLV, 7}, {ocMP3, -1}, {ocWMA, -1}, {ocWAV, -1}, {ocAAC, -1},
    {ocOGG, -1}, {ocRA, -1}, {ocAPE, -1}, {ocMPC, -1}, {ocFLAC, -1}};

std::unique_ptr<PresetBase> MakePreset(TOutputCategory category) {
  switch (category) {
    case ocMP3: return std::make_unique<LamePreset>();
    case ocWMA: return std::make_unique<WMA9Preset>(ExecutableFolder() + "WMA9Format.Lst");
    case ocWAV: return std::make_unique<WavPreset>();
    case ocAAC: return std::make_unique<AacPreset>();
    case ocOGG: return std::make_unique<OggPreset>();
    case ocRA: return std::make_unique<RealPreset>(ExecutableFolder() + "Audiences.Lst");
    case ocAPE: return std::make_unique<ApePreset>();
    case ocMPC: return std::make_unique<MpcPreset>();
    default: return std::make_unique<FlacPreset>();
  }
}

}  // namespace

void TMainForm::FillOutputProfiles() {
  fillingProfiles_ = true;
  ClearOutputProfiles();
  {
    // The box's list takes its rows without redrawing after each one.
    const TUpdateScope<TStrings> hold(cbOutputProfile->Items());
    for (const TBoxFormat& format : kBoxFormats) {
      if (!EnvLoader.FormatEntries[format.Category].Show) continue;
      const int icon = AddFormatIcon(format.Category);
      if (format.VideoCode >= 0) {
        AddProfileItems(format.Category, format.VideoCode, icon);
      } else {
        AddPresetItems(format.Category, *MakePreset(format.Category), icon);
      }
    }
  }
  // The box shows what the next job will use: the profile or preset the output settings
  // dialog chooses for its last category, else the first entry.
  const int remembered = RememberedEntryIndex();
  cbOutputProfile->SetItemIndex(remembered >= 0 ? remembered : (profileEntries_.empty() ? -1 : 0));
  fillingProfiles_ = false;
}

// The entry of the profile or preset the output settings dialog remembers for its last
// category; when it remembers none of that category's entries (a first run), the
// category's first entry, which the dialog then chooses.
int TMainForm::RememberedEntryIndex() const {
  const int code = ReadSetting(lastsettings::LastFormat);
  if (code < 0 || code >= lastsettings::kFormatCount) return -1;
  // The settings number the categories as the dialog orders them.
  const TOutputCategory category = TOutputSettingsForm::OutputCategoryOf(code);
  const AnsiString remembered = ReadSetting(lastsettings::LastProfile[code]);
  int first = -1;
  for (size_t i = 0; i < profileEntries_.size(); ++i) {
    if (profileEntries_[i]->Category != category) continue;
    if (profileEntries_[i]->Caption == remembered) return static_cast<int>(i);
    if (first < 0) first = static_cast<int>(i);
  }
  return first;
}

int TMainForm::EntryIndexNamed(const AnsiString& caption) const {
  if (caption.IsEmpty()) return -1;
  for (size_t i = 0; i < profileEntries_.size(); ++i) {
    if (profileEntries_[i]->Caption == caption) return static_cast<int>(i);
  }
  return -1;
}

int TMainForm::AddFormatIcon(TOutputCategory category) {
  TPNGObject picture;
  if (!LoadSkinFile(EnvLoader.MainFormIconFile[category], [&](const AnsiString& path) { picture.LoadFromFile(path); }))
    return -1;
  auto* item = static_cast<TspPngImageItem*>(IconImageList->PngImages()->Add());
  item->SetPngImage(&picture);
  return item->Index();
}

void TMainForm::AddProfileItems(TOutputCategory category, int formatCode, int iconIndex) {
  if (ResourceForm == nullptr || ResourceForm->ProfileManager() == nullptr) return;
  TProfileManager* manager = ResourceForm->ProfileManager();
  for (int i = 0; i < manager->GetCount(); ++i) {
    const TVideoProfile* profile = manager->GetProfile(i);
    if (profile->FormatCode() != formatCode) continue;
    auto entry = std::make_unique<TOutputProfileEntry>();
    entry->Kind = TOutputProfileEntry::Video;
    entry->Caption = profile->ProfileName;
    entry->Category = category;
    entry->ImageIndex = iconIndex;
    entry->Profile = profile->Clone();
    AddProfileEntry(std::move(entry));
  }
}

void TMainForm::AddPresetItems(TOutputCategory category, const PresetBase& preset, int iconIndex) {
  for (int i = 0; i < preset.GetPresetCount(); ++i) {
    auto entry = std::make_unique<TOutputProfileEntry>();
    entry->Kind = TOutputProfileEntry::Audio;
    entry->Caption = preset.GetPresetName(i).c_str();
    entry->Category = category;
    entry->ImageIndex = iconIndex;
    entry->Scheme = std::make_unique<TAudioEncoderScheme>();
    entry->Scheme->PluginPath = preset.GetPluginPath().c_str();
    entry->Scheme->Extension = preset.GetExtension().c_str();
    entry->Scheme->PresetName = entry->Caption;
    preset.GetPresetParams(i, entry->Scheme->Params);
    AddProfileEntry(std::move(entry));
  }
}

void TMainForm::AddProfileEntry(std::unique_ptr<TOutputProfileEntry> entry) {
  TspComboExItem* item = cbOutputProfile->ItemsEx()->Add();
  item->SetCaption(entry->Caption);
  item->SetImageIndex(entry->ImageIndex);
  item->SetData(entry.get());
  profileEntries_.push_back(std::move(entry));
}

void TMainForm::ClearOutputProfiles() {
  cbOutputProfile->ClearItemsEx();
  profileEntries_.clear();
  IconImageList->PngImages()->Clear();
}

void TMainForm::ApplyEntry(const TOutputProfileEntry& entry, TConvertJob& job) {
  job.State = jsQueued;
  if (entry.Kind == TOutputProfileEntry::Audio) {
    job.SetAudioScheme(entry.Scheme.get());
    job.DisableAudio = false;
    job.GivenPath = ChangeFileExt(job.GivenPath, "." + entry.Scheme->Extension);
    return;
  }
  // A job that was to give audio only must not turn silent; others keep their choice.
  if (job.GetAudioScheme() != nullptr) job.DisableAudio = false;
  job.SetAudioScheme(nullptr);
  job.SetProfile(entry.Profile->Clone());
  job.GivenPath = ChangeFileExt(job.GivenPath, entry.Profile->Extension());
}

const TOutputProfileEntry* TMainForm::ChosenEntry() const {
  const int index = cbOutputProfile->ItemIndex();
  return index >= 0 && index < static_cast<int>(profileEntries_.size()) ? profileEntries_[static_cast<size_t>(index)].get()
                                                                        : nullptr;
}

void TMainForm::ApplyOutputProfile(TObject*) {
  if (!BatchIdle()) return;
  const TOutputProfileEntry* entry = ChosenEntry();
  const std::vector<TConvertJob*> selected = SelectedJobs();
  if (selected.empty() || entry == nullptr) return;
  for (TConvertJob* job : selected) ApplyEntry(*entry, *job);
  lvFileList->Invalidate();
  // A profile whose file the engine refuses is given all the same, and said so at once.
  if (entry->Kind == TOutputProfileEntry::Video && !entry->Profile->SettingsProblem().IsEmpty())
    ShowMessageLine(ProfileHint(*entry->Profile));
}

void TMainForm::cbOutputProfileChange(TObject* sender) {
  const TOutputProfileEntry* entry = ChosenEntry();
  const bool video = entry != nullptr && entry->Kind == TOutputProfileEntry::Video;
  cbOutputProfile->SetHint(video ? ProfileHint(*entry->Profile) : cbOutputProfile->Text());
  if (!fillingProfiles_) ApplyOutputProfile(sender);
}

int TMainForm::EntryIndexOf(const TConvertJob& job) const {
  for (size_t i = 0; i < profileEntries_.size(); ++i) {
    const TOutputProfileEntry& entry = *profileEntries_[i];
    if (job.GetProfile() != nullptr && entry.Kind == TOutputProfileEntry::Video &&
        entry.Profile->IsEqual(job.GetProfile())) {
      return static_cast<int>(i);
    }
    if (job.GetAudioScheme() != nullptr && entry.Kind == TOutputProfileEntry::Audio &&
        entry.Caption == job.GetAudioScheme()->PresetName) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void TMainForm::SetProfileIndexQuietly(int index) {
  const TNotifyEvent closeUp = cbOutputProfile->OnCloseUp;
  cbOutputProfile->OnCloseUp = TNotifyEvent();
  fillingProfiles_ = true;
  cbOutputProfile->SetItemIndex(index);
  fillingProfiles_ = false;
  cbOutputProfile->OnCloseUp = closeUp;
}

void TMainForm::ShowJobProfile(TConvertJob* job, bool selected) {
  if (lvFileList->SelCount() > 1) {
    SetProfileIndexQuietly(-1);
    return;
  }
  if (job == nullptr || !selected) return;
  // A profile changed in the advanced settings is no entry's any more: the entry of its
  // name stands for it, and without one the box shows none rather than another's.
  int index = EntryIndexOf(*job);
  if (index < 0 && job->GetProfile() != nullptr) index = EntryIndexNamed(job->GetProfile()->ProfileName);
  SetProfileIndexQuietly(index);
}
