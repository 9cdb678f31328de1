#include "app/Editprofilefrm.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "app/Detachedevent.h"
#include "app/Dropshadow.h"
#include "app/Resourcefrm.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/graphics/Cursors.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"

namespace {

constexpr int kPageCount = 8;
// The format code of each page, in page order (AVI, WMV, RealMedia, MP4, MPEG-1/2, MOV,
// 3GP, FLV); the pages follow the environment's output categories.
constexpr int kPageFormats[kPageCount] = {1, 4, 5, 3, 2, 6, 0, 7};
constexpr int kMP4Format = 3;
constexpr int kMOVFormat = 6;
constexpr int kMPEG4H264Index = 3;  // "H264(AVC)" on the MP4 and MOV pages
constexpr int kAVIH264Index = 7;
constexpr int kSnapH264 = 16;
constexpr int kSnapOther = 2;
constexpr int kWMVQualityWithoutVBR = 90;

int PageOfFormat(int formatCode) {
  for (int page = 0; page < kPageCount; ++page) {
    if (kPageFormats[page] == formatCode) return page;
  }
  return -1;
}

// The value of a list item: the number its text starts with, in bit/s for "kbps" items
// ("12.2 kbps" = 12200, "48000 Hz" = 48000, "23.97 fps" = 23.97, "2 (Stereo)" = 2).
double ItemValue(const AnsiString& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (std::string_view(end).find("kbps") != std::string_view::npos) return std::round(number * 1000);
  return number;
}

// The two numbers of a frame-size item ("176 x 144 (QCIF)").
bool ItemSize(const AnsiString& text, int& width, int& height) {
  char* end = nullptr;
  const long w = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str()) return false;
  while (*end == ' ' || *end == 'x') ++end;
  char* last = nullptr;
  const long h = std::strtol(end, &last, 10);
  if (last == end) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

AnsiString SelectedText(const TspSkinComboBox* list) {
  const int index = list->ItemIndex();
  return index < 0 ? AnsiString() : list->Items()->Strings(index);
}

// Replaces the items by `items`, selects `selected` and leaves the list's handler out.
void SetListItems(TspSkinComboBox* list, std::initializer_list<const char*> items, const char* selected) {
  TDetachedEvent<TNotifyEvent> detached(list->OnChange);
  list->Items()->Clear();
  for (const char* item : items) list->Items()->Add(item);
  list->SetItemIndex(list->Items()->IndexOf(selected));
}

// Selects the first item, then the first whose text equals `name` exactly.
void SelectNamed(TspSkinComboBox* list, const AnsiString& name) {
  if (list->Items()->Count() > 0) list->SetItemIndex(0);
  const int index = list->Items()->IndexOf(name);
  if (index >= 0 && list->Items()->Strings(index) == name) list->SetItemIndex(index);
}

// Selects the last item, then the first whose value equals `value`.
void SelectValueOrLast(TspSkinComboBox* list, double value) {
  const int count = list->Items()->Count();
  int chosen = count - 1;
  for (int i = 0; i < count; ++i) {
    if (ItemValue(list->Items()->Strings(i)) == value) {
      chosen = i;
      break;
    }
  }
  list->SetItemIndex(chosen);
}

void CopyList(TspSkinComboBox* target, const TComboBox* source) {
  target->Items()->Clear();
  if (source != nullptr) target->Items()->Assign(source->Items());
  if (target->Items()->Count() > 0) target->SetItemIndex(0);
}

int32_t KbpsToBitrate(const TspSkinSpinEdit* edit) { return static_cast<int32_t>(std::trunc(edit->Value() * 1000)); }
void ShowKbps(TspSkinSpinEdit* edit, int32_t bitrate) { edit->SetValue(bitrate / 1000); }

}  // namespace

TEditProfileForm::TEditProfileForm(TComponent* owner)
    : TForm(owner), ParamNames(std::make_unique<TStringList>()), ParamValues(std::make_unique<TStringList>()) {
  ReadFormResource(this, StaticClass());
  ApplyEnvironment();
  MyCursor hourglass(crHourGlass);
  IsNewProfile = false;
  Ready = false;
  CurrentFormat = kMP4Format;
  CurrentIndex = -1;
  Filling = false;
  pcFormatsChange(nullptr);
  InitPages();
}

TEditProfileForm::~TEditProfileForm() = default;

void TEditProfileForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

TspSkinTabSheet* TEditProfileForm::Sheet(int page) const {
  TspSkinTabSheet* const sheets[kPageCount] = {tsAVI, tsWMV, tsReal, tsMP4, tsMPEG, tsMOV, ts3GP, tsFLV};
  return sheets[page];
}

TspSkinPanel* TEditProfileForm::FormatPanel(int page) const {
  TspSkinPanel* const panels[kPageCount] = {AVIPanel, WMVPanel, RealPanel, MP4Panel,
                                            MPEGPanel, MOVPanel, My3GPPanel, FLVPanel};
  return panels[page];
}

TMenuItem* TEditProfileForm::NewMenuItem(int page) const {
  TMenuItem* const items[kPageCount] = {mnuNewAVIProfile, mnuNewWMVProfile, mnuNewRealProfile, mnuNewMP4Profile,
                                        mnuNewMPEGProfile, mnuNewMOVProfile, mnuNew3GPProfile, mnuNewFLVProfile};
  return items[page];
}

void TEditProfileForm::ApplyEnvironment() {
  SetCaption(EnvLoader.ApplicationName + " - " + "Profile Editor");
  int visibleTabs = 0;
  for (int page = 0; page < kPageCount; ++page) {
    const OutputFormatEntry& entry = EnvLoader.FormatEntries[page];
    Sheet(page)->SetTabVisible(entry.Show);
    Sheet(page)->SetCaption(entry.Text);
    NewMenuItem(page)->SetVisible(entry.Show);
    NewMenuItem(page)->SetCaption("New " + entry.Text + " Profile");
    if (entry.Show) ++visibleTabs;
  }
  if (visibleTabs < 2) pcFormats->HideTabs();
}

void TEditProfileForm::InitPages() {
  HidePanels();
  for (const TFrameSize& size : {AVISize(), MPEGSize(), MP4Size(), MOVSize(), FLVSize(), WMVSize(), RealSize()}) {
    MatchFrameSizePreset(size);
  }
  cbAVIVideoCodecChange(nullptr);
  cbMP4VideoCodecChange(nullptr);
  cbMOVVideoCodecChange(nullptr);
  cbAVI_AudioCodecChange(nullptr);
  for (const TRateControl& rate : {AVIRate(), MPEGRate(), MP4Rate()}) ApplyRateControl(rate);
  Apply3GPVideoCodec();
  Apply3GPAudioCodec();
  ApplyWMVSystemProfile();
  ApplyWMVVBR();
  ApplyRealVideoCodec();
  LoadSystemProfiles();
  LoadWMVAudioFormats();
  LoadRealAudioFormats();
  FillProfileList();
  Ready = true;
}

void TEditProfileForm::LoadSystemProfiles() {
  CopyList(cbSystemProfile, ResourceForm != nullptr ? ResourceForm->cbSystemProfile : nullptr);
}

void TEditProfileForm::LoadWMVAudioFormats() {
  CopyList(cbWMVAudioFormat, ResourceForm != nullptr ? ResourceForm->cbWMVAudioFormat : nullptr);
}

void TEditProfileForm::LoadRealAudioFormats() {
  CopyList(cbRealAudioFormat, ResourceForm != nullptr ? ResourceForm->cbRealAudioFormat : nullptr);
}

void TEditProfileForm::HidePanels() {
  for (int page = 0; page < kPageCount; ++page) FormatPanel(page)->SetVisible(false);
}

int TEditProfileForm::ActiveFormat() const {
  const int page = pcFormats->ActivePageIndex();
  return page >= 0 && page < kPageCount ? kPageFormats[page] : CurrentFormat;
}

void TEditProfileForm::FillProfileList() {
  if (Filling) return;
  Filling = true;
  TDetachedEvent<TNotifyEvent> quiet(cbProfiles->OnChange);
  cbProfiles->Items()->Clear();
  listedProfiles_.clear();
  const int code = ActiveFormat();
  ListProfilesOfFormat(code, cbProfiles->Items(), listedProfiles_);
  if (!listedProfiles_.empty()) {
    SelectRememberedProfile(LastProfileName[code]);
    CurrentIndex = cbProfiles->ItemIndex();
    ShowProfile(listedProfiles_.at(static_cast<size_t>(CurrentIndex)));
  } else {
    cbProfiles->Items()->Add("No Profile in this category");
    cbProfiles->SetItemIndex(0);
    CurrentIndex = -1;
    ShowProfile(nullptr);
  }
  Filling = false;
}

void TEditProfileForm::SelectRememberedProfile(const AnsiString& name) {
  cbProfiles->SetItemIndex(ListedProfileIndex(cbProfiles->Items(), name));
}

void TEditProfileForm::RememberProfileName(const AnsiString& name) { LastProfileName[ActiveFormat()] = name; }

void TEditProfileForm::pcFormatsChange(TObject*) {
  if (Ready) SaveIfChanged();
  if (TTabSheet* active = pcFormats->ActivePage()) ProfileInfoPanel->SetParent(active);
  const int code = ActiveFormat();
  if (code != CurrentFormat) {
    CurrentFormat = code;
    FillProfileList();
  }
}

void TEditProfileForm::btnCloseClick(TObject*) { Close(); }

void TEditProfileForm::FormKeyPress(TObject*, char& key) {
  if (key == 27) SetModalResult(mrCancel);
}

// ---- showing and reading

void TEditProfileForm::ShowProfile(TVideoProfile* profile) {
  ParamNames->Clear();
  ParamValues->Clear();
  cbProfiles->SetHint(profile != nullptr ? ProfileHint(*profile) : AnsiString());
  if (profile == nullptr) {
    edtName->SetText("(empty)");
    HidePanels();
    return;
  }
  ShowOnItsPage(*profile);
  TStringList* names = profile->AdditionalParamNames();
  TStringList* values = profile->AdditionalParamValues();
  for (int i = 0; i < names->Count(); ++i) {
    ParamNames->Add(names->Strings(i));
    ParamValues->Add(values->Strings(i));
  }
}

void TEditProfileForm::ShowOnItsPage(const TVideoProfile& profile) {
  if (auto* p = dynamic_cast<const T3GPProfile*>(&profile)) Show3GPProfile(*p);
  if (auto* p = dynamic_cast<const TAVIProfile*>(&profile)) ShowAVIProfile(*p);
  if (auto* p = dynamic_cast<const TMPEGProfile*>(&profile)) ShowMPEGProfile(*p);
  if (auto* p = dynamic_cast<const TIsoMediaProfile*>(&profile)) ShowIsoMediaProfile(profile.FormatCode(), *p);
  if (auto* p = dynamic_cast<const TFLVProfile*>(&profile)) ShowFLVProfile(*p);
  if (auto* p = dynamic_cast<const TWMVProfile*>(&profile)) ShowWMVProfile(*p);
  if (auto* p = dynamic_cast<const TRealProfile*>(&profile)) ShowRealProfile(*p);
}

template <class F>
void TEditProfileForm::ShowOnPage(int formatCode, const TVideoProfile* profile, F fields) {
  const int page = PageOfFormat(formatCode);
  Ready = false;
  pcFormats->SetActivePage(Sheet(page));
  pcFormatsChange(nullptr);
  Ready = true;
  edtName->SetText(profile->ProfileName);
  fields();
  HidePanels();
  FormatPanel(page)->SetVisible(true);
}

void TEditProfileForm::ReadCommon(TVideoProfile* profile) const {
  profile->ProfileName = edtName->Text();
  profile->AdditionalParamNames()->Assign(ParamNames.get());
  profile->AdditionalParamValues()->Assign(ParamValues.get());
}

void TEditProfileForm::ShowListValue(TspSkinComboBox* list, double value) {
  for (int i = 0; i < list->Items()->Count(); ++i) {
    if (ItemValue(list->Items()->Strings(i)) == value) {
      keptValues_.erase(list);
      list->SetItemIndex(i);
      return;
    }
  }
  keptValues_[list] = value;
  list->SetItemIndex(-1);
}

double TEditProfileForm::ReadListValue(TspSkinComboBox* list) const {
  if (list->ItemIndex() >= 0) return ItemValue(list->Items()->Strings(list->ItemIndex()));
  const auto kept = keptValues_.find(list);
  return kept == keptValues_.end() ? 0.0 : kept->second;
}

void TEditProfileForm::ShowIndex(TspSkinComboBox* list, int index) {
  if (index >= 0 && index < list->Items()->Count()) {
    keptValues_.erase(list);
    list->SetItemIndex(index);
    return;
  }
  keptValues_[list] = index;
  list->SetItemIndex(-1);
}

int TEditProfileForm::ReadIndex(TspSkinComboBox* list) const {
  if (list->ItemIndex() >= 0) return list->ItemIndex();
  const auto kept = keptValues_.find(list);
  return kept == keptValues_.end() ? 0 : static_cast<int>(kept->second);
}

void TEditProfileForm::ShowAudio(const TAudioControls& audio, int32_t frequency, int32_t channels, int32_t bitrate) {
  ShowListValue(audio.Frequency, frequency);
  ShowListValue(audio.Channels, channels);
  ShowListValue(audio.Bitrate, bitrate);
}

void TEditProfileForm::ReadAudio(const TAudioControls& audio, int32_t& frequency, int32_t& channels,
                                 int32_t& bitrate) const {
  frequency = static_cast<int32_t>(ReadListValue(audio.Frequency));
  channels = static_cast<int32_t>(ReadListValue(audio.Channels));
  bitrate = static_cast<int32_t>(ReadListValue(audio.Bitrate));
}

void TEditProfileForm::ShowSize(const TFrameSize& size, int width, int height) {
  size.Width->SetValue(width);
  size.Height->SetValue(height);
  MatchFrameSizePreset(size);
}

void TEditProfileForm::ReadSize(const TFrameSize& size, TVideoProfile* profile) const {
  profile->Width = static_cast<int32_t>(size.Width->Value());
  profile->Height = static_cast<int32_t>(size.Height->Value());
}

void TEditProfileForm::ApplyFrameSizePreset(const TFrameSize& size) {
  TDetachedEvent<TNotifyEvent> width(size.Width->OnChange);
  TDetachedEvent<TNotifyEvent> height(size.Height->OnChange);
  const int index = size.List->ItemIndex();
  int w = 0;
  int h = 0;
  if (index < 0 || index >= size.List->Items()->Count() - 1 || !ItemSize(size.List->Items()->Strings(index), w, h)) {
    w = 0;
    h = 0;
  }
  size.Width->SetValue(w);
  size.Height->SetValue(h);
}

void TEditProfileForm::MatchFrameSizePreset(const TFrameSize& size) {
  TDetachedEvent<TNotifyEvent> list(size.List->OnChange);
  const int presets = size.List->Items()->Count() - 1;
  int chosen = presets;
  for (int i = 0; i < presets; ++i) {
    int w = 0;
    int h = 0;
    if (ItemSize(size.List->Items()->Strings(i), w, h) && w == size.Width->Value() && h == size.Height->Value()) {
      chosen = i;
      break;
    }
  }
  size.List->SetItemIndex(chosen);
}

void TEditProfileForm::SetSizeIncrement(const TFrameSize& size, bool h264) {
  const int step = h264 ? kSnapH264 : kSnapOther;
  size.Width->SetIncrement(step);
  size.Height->SetIncrement(step);
}

void TEditProfileForm::edtFLVWidthEditExit(TObject* sender) {
  auto* edit = dynamic_cast<TspSkinSpinEdit*>(sender);
  if (edit == nullptr) return;
  const int v = static_cast<int>(std::trunc(edit->Value()));
  const int i = static_cast<int>(std::trunc(edit->Increment()));
  if (i <= 0) return;
  if (i * (v / i) != edit->Value()) edit->SetValue((v / i) * i);
}

void TEditProfileForm::ApplyRateControl(const TRateControl& rate) {
  const bool enabled = rate.UseVBR->Enabled() && rate.UseVBR->Checked();
  rate.Max->SetEnabled(enabled);
  if (rate.Min != nullptr) rate.Min->SetEnabled(rate.Max->Enabled());
}

void TEditProfileForm::ShowRateControl(const TRateControl& rate, bool useVBR, int32_t bitrate, int32_t max,
                                       int32_t min) {
  (useVBR ? rate.UseVBR : rate.UseCBR)->SetChecked(true);
  ShowKbps(rate.Max, useVBR ? max : bitrate);
  if (rate.Min != nullptr) ShowKbps(rate.Min, useVBR ? min : 0);
  ApplyRateControl(rate);
}

void TEditProfileForm::ReadRateControl(const TRateControl& rate, int32_t bitrate, bool& useVBR, int32_t& max,
                                       int32_t* min) const {
  useVBR = rate.UseVBR->Checked();
  max = useVBR ? KbpsToBitrate(rate.Max) : bitrate;
  if (min != nullptr) *min = useVBR ? KbpsToBitrate(rate.Min) : 0;
}

// ---- AVI

void TEditProfileForm::ShowAVIProfile(const TAVIProfile& p) {
  ShowOnPage(p.FormatCode(), &p, [&] {
    ShowSize(AVISize(), p.Width, p.Height);
    ShowListValue(cbAVIFrameRate, p.FrameRate);
    ShowIndex(cbAVIVideoCodec, p.AVIVideoCodec);
    cbAVIVideoCodecChange(nullptr);
    ShowKbps(edtAVIVideoBitrate, p.VideoBitrate);
    ShowRateControl(AVIRate(), p.UseVBR, p.VideoBitrate, p.VideoVBRMaxBitrate, p.VideoVBRMinBitrate);
    ShowIndex(cbAVI_AudioCodec, p.AVIAudioCodec);
    cbAVI_AudioCodecChange(nullptr);
    ShowAudio(AVIAudio(), p.AudioFrequency, p.AudioChannels, p.AudioBitrate);
  });
}

void TEditProfileForm::ReadAVIProfile(TAVIProfile* profile) {
  ReadCommon(profile);
  ReadSize(AVISize(), profile);
  profile->FrameRate = ReadListValue(cbAVIFrameRate);
  profile->AVIVideoCodec = static_cast<uint8_t>(ReadIndex(cbAVIVideoCodec));
  profile->VideoBitrate = KbpsToBitrate(edtAVIVideoBitrate);
  ReadRateControl(AVIRate(), profile->VideoBitrate, profile->UseVBR, profile->VideoVBRMaxBitrate,
                  &profile->VideoVBRMinBitrate);
  profile->AVIAudioCodec = static_cast<uint8_t>(ReadIndex(cbAVI_AudioCodec));
  ReadAudio(AVIAudio(), profile->AudioFrequency, profile->AudioChannels, profile->AudioBitrate);
}

void TEditProfileForm::cbAVIFrameSizeChange(TObject*) { ApplyFrameSizePreset(AVISize()); }
void TEditProfileForm::edtAVIWidthChange(TObject*) { MatchFrameSizePreset(AVISize()); }
void TEditProfileForm::cbAVIVideoCodecChange(TObject*) {
  SetSizeIncrement(AVISize(), cbAVIVideoCodec->ItemIndex() == kAVIH264Index);
}
void TEditProfileForm::cbAVI_AudioCodecChange(TObject*) {
  const int codec = cbAVI_AudioCodec->ItemIndex();
  cbAVIAudioBitrate->SetEnabled(codec < 1 || codec > 4);  // PCM, ADPCM, A-LAW and U-LAW have no bitrate
}
void TEditProfileForm::rbAVIUseCBRClick(TObject*) { ApplyRateControl(AVIRate()); }

// ---- MPEG-1/2

void TEditProfileForm::ShowMPEGProfile(const TMPEGProfile& p) {
  ShowOnPage(p.FormatCode(), &p, [&] {
    ShowSize(MPEGSize(), p.Width, p.Height);
    (p.MPEGVersion != 0 ? rbMPEG2 : rbMPEG1)->SetChecked(true);
    ShowListValue(cbMPEGFrameRate, p.FrameRate);
    ShowKbps(edtMPEGVideoBitrate, p.VideoBitrate);
    ShowRateControl(MPEGRate(), p.UseVBR, p.VideoBitrate, p.VideoVBRMaxBitrate, p.VideoVBRMinBitrate);
    ShowIndex(cbMPEGAudioType, p.MPEGAudioType);
    ShowAudio(MPEGAudio(), p.AudioFrequency, p.AudioChannels, p.AudioBitrate);
  });
}

void TEditProfileForm::ReadMPEGProfile(TMPEGProfile* profile) {
  ReadCommon(profile);
  ReadSize(MPEGSize(), profile);
  profile->MPEGVersion = rbMPEG1->Checked() ? 0 : 1;
  profile->FrameRate = ReadListValue(cbMPEGFrameRate);
  profile->VideoBitrate = KbpsToBitrate(edtMPEGVideoBitrate);
  ReadRateControl(MPEGRate(), profile->VideoBitrate, profile->UseVBR, profile->VideoVBRMaxBitrate,
                  &profile->VideoVBRMinBitrate);
  profile->MPEGAudioType = static_cast<uint8_t>(ReadIndex(cbMPEGAudioType));
  ReadAudio(MPEGAudio(), profile->AudioFrequency, profile->AudioChannels, profile->AudioBitrate);
}

void TEditProfileForm::cbMPEGFrameSizeChange(TObject*) { ApplyFrameSizePreset(MPEGSize()); }
void TEditProfileForm::edtMPEGWidthChange(TObject*) { MatchFrameSizePreset(MPEGSize()); }
void TEditProfileForm::cbMPEGAudioTypeChange(TObject*) {}
void TEditProfileForm::rbMPEGUseCBRClick(TObject*) { ApplyRateControl(MPEGRate()); }

// ---- MP4 and MOV

TEditProfileForm::TIsoMediaPage TEditProfileForm::IsoMediaPage(int formatCode) const {
  if (formatCode == kMOVFormat) {
    return {MOVSize(), cbMOVVideoCodec, cbMOVFrameRate, edtMOVVideoBitrate, MOVAudio(), std::nullopt};
  }
  return {MP4Size(), cbMP4VideoCodec, cbMP4FrameRate, edtMP4VideoBitrate, MP4Audio(), MP4Rate()};
}

void TEditProfileForm::ShowIsoMediaProfile(int formatCode, const TIsoMediaProfile& p) {
  const TIsoMediaPage page = IsoMediaPage(formatCode);
  ShowOnPage(formatCode, &p, [&] {
    ShowSize(page.Size, p.Width, p.Height);
    ShowIndex(page.VideoCodec, p.VideoCodec);
    SetSizeIncrement(page.Size, page.VideoCodec->ItemIndex() == kMPEG4H264Index);
    ShowListValue(page.FrameRate, p.FrameRate);
    ShowKbps(page.VideoBitrate, p.VideoBitrate);
    if (page.Rate) {
      ShowRateControl(*page.Rate, p.UseVBR, p.VideoBitrate, p.VideoVBRMaxBitrate, p.VideoVBRMinBitrate);
    }
    ShowAudio(page.Audio, p.AudioFrequency, p.AudioChannels, p.AudioBitrate);
  });
}

void TEditProfileForm::ReadIsoMediaProfile(int formatCode, TIsoMediaProfile* profile) {
  const TIsoMediaPage page = IsoMediaPage(formatCode);
  ReadCommon(profile);
  ReadSize(page.Size, profile);
  profile->VideoCodec = static_cast<uint8_t>(ReadIndex(page.VideoCodec));
  profile->FrameRate = ReadListValue(page.FrameRate);
  profile->VideoBitrate = KbpsToBitrate(page.VideoBitrate);
  if (page.Rate) {
    ReadRateControl(*page.Rate, profile->VideoBitrate, profile->UseVBR, profile->VideoVBRMaxBitrate,
                    &profile->VideoVBRMinBitrate);
  }
  ReadAudio(page.Audio, profile->AudioFrequency, profile->AudioChannels, profile->AudioBitrate);
}

void TEditProfileForm::ReadMP4Profile(TMP4Profile* profile) { ReadIsoMediaProfile(kMP4Format, profile); }
void TEditProfileForm::ReadMOVProfile(TMOVProfile* profile) { ReadIsoMediaProfile(kMOVFormat, profile); }

void TEditProfileForm::cbMP4FrameSizeChange(TObject*) { ApplyFrameSizePreset(MP4Size()); }
void TEditProfileForm::edtMP4WidthChange(TObject*) { MatchFrameSizePreset(MP4Size()); }
void TEditProfileForm::cbMP4VideoCodecChange(TObject*) {
  SetSizeIncrement(MP4Size(), cbMP4VideoCodec->ItemIndex() == kMPEG4H264Index);
}
void TEditProfileForm::rbMP4UseCBRClick(TObject*) { ApplyRateControl(MP4Rate()); }
void TEditProfileForm::cbMOVFrameSizeChange(TObject*) { ApplyFrameSizePreset(MOVSize()); }
void TEditProfileForm::edtMOVWidthChange(TObject*) { MatchFrameSizePreset(MOVSize()); }
void TEditProfileForm::cbMOVVideoCodecChange(TObject*) {
  SetSizeIncrement(MOVSize(), cbMOVVideoCodec->ItemIndex() == kMPEG4H264Index);
}

// ---- FLV

void TEditProfileForm::ShowFLVProfile(const TFLVProfile& p) {
  ShowOnPage(p.FormatCode(), &p, [&] {
    ShowSize(FLVSize(), p.Width, p.Height);
    ShowListValue(cbFLVFrameRate, p.FrameRate);
    ShowKbps(edtFLVVideoBitrate, p.VideoBitrate);
    ShowAudio(FLVAudio(), p.AudioFrequency, p.AudioChannels, p.AudioBitrate);
  });
}

void TEditProfileForm::ReadFLVProfile(TFLVProfile* profile) {
  ReadCommon(profile);
  ReadSize(FLVSize(), profile);
  profile->FrameRate = ReadListValue(cbFLVFrameRate);
  profile->VideoBitrate = KbpsToBitrate(edtFLVVideoBitrate);
  ReadAudio(FLVAudio(), profile->AudioFrequency, profile->AudioChannels, profile->AudioBitrate);
}

void TEditProfileForm::cbFLVFrameSizeChange(TObject*) { ApplyFrameSizePreset(FLVSize()); }
void TEditProfileForm::edtFLVWidthChange(TObject*) { MatchFrameSizePreset(FLVSize()); }

// ---- 3GP

void TEditProfileForm::Apply3GPVideoCodec() {
  if (cb3GPVideoCodec->ItemIndex() == 0) {  // H263
    SetListItems(cb3GPFrameSize, {"128 x 96(SQCIF)", "176 x 144 (QCIF)", "352 x 288 (CIF)"}, "176 x 144 (QCIF)");
    SetListItems(cb3GPFrameRate, {"11.988 fps", "12.5 fps", "14.985 fps", "15.00 fps"}, "15.00 fps");
    return;
  }
  SetListItems(cb3GPFrameSize,
               {"128 x 96(SQCIF)", "160 x 120", "176 x 144 (QCIF)", "220 x 176", "240 x 192", "320 x 240(QVGA)",
                "352 x 288 (CIF)"},
               "176 x 144 (QCIF)");
  SetListItems(cb3GPFrameRate,
               {"11.988 fps", "12.5 fps", "14.985 fps", "15.00 fps", "18.00 fps", "20.00 fps", "23.98 fps", "25 fps",
                "29.97 fps", "30 fps"},
               "15.00 fps");
}

void TEditProfileForm::Apply3GPAudioCodec() {
  switch (cb3GPAudioCodec->ItemIndex()) {
    case 0:  // AMR-NB
      SetListItems(cb3GPFrequency, {"8000 Hz"}, "8000 Hz");
      SetListItems(cb3GPChannels, {"1 (Mono)"}, "1 (Mono)");
      SetListItems(cb3GPAudioBitrate,
                   {"4.75 kbps", "5.15 kbps", "5.9 kbps", "6.7 kbps", "7.4 kbps", "7.95 kbps", "10.2 kbps",
                    "12.2 kbps"},
                   "12.2 kbps");
      break;
    case 1:  // AMR-WB
      SetListItems(cb3GPFrequency, {"16000 Hz"}, "16000 Hz");
      SetListItems(cb3GPChannels, {"1 (Mono)"}, "1 (Mono)");
      SetListItems(cb3GPAudioBitrate,
                   {"6.6 kbps", "8.85 kbps", "12.65 kbps", "14.25 kbps", "15.85 kbps", "18.25 kbps", "19.85 kbps",
                    "23.05 kbps", "23.85 kbps"},
                   "23.85 kbps");
      break;
    default:  // AAC
      SetListItems(cb3GPFrequency,
                   {"48000 Hz", "44100 Hz", "32000 Hz", "24000 Hz", "22050 Hz", "16000 Hz", "12000 Hz", "11025 Hz",
                    "8000 Hz"},
                   "22050 Hz");
      SetListItems(cb3GPChannels, {"1 (Mono)", "2 (Stereo)"}, "2 (Stereo)");
      SetListItems(cb3GPAudioBitrate,
                   {"24 kbps", "32 kbps", "48 kbps", "56 kbps", "64 kbps", "96 kbps", "112 kbps", "128 kbps"},
                   "48 kbps");
      break;
  }
}

void TEditProfileForm::cb3GPVideoCodecChange(TObject*) { Apply3GPVideoCodec(); }
void TEditProfileForm::cb3GPAudioCodecChange(TObject*) { Apply3GPAudioCodec(); }

void TEditProfileForm::Show3GPProfile(const T3GPProfile& p) {
  ShowOnPage(p.FormatCode(), &p, [&] {
    ShowIndex(cb3GPVideoCodec, p.VideoCodec);
    Apply3GPVideoCodec();
    ShowIndex(cb3GPFormat, p.Format3GP);
    const int sizes = cb3GPFrameSize->Items()->Count();
    int chosen = sizes - 1;
    for (int i = 0; i < sizes; ++i) {
      int w = 0;
      int h = 0;
      if (ItemSize(cb3GPFrameSize->Items()->Strings(i), w, h) && w == p.Width && h == p.Height) {
        chosen = i;
        break;
      }
    }
    cb3GPFrameSize->SetItemIndex(chosen);
    ShowListValue(cb3GPFrameRate, p.FrameRate);
    ShowListValue(cb3GPVideoBitrate, p.VideoBitrate);
    edt3GPBitrateTolerance->SetValue(p.VideoBitrateTolerance / 1000);
    ShowIndex(cb3GPAudioCodec, p.AudioCodec);
    Apply3GPAudioCodec();
    SelectValueOrLast(cb3GPFrequency, p.AudioFrequency);
    ShowListValue(cb3GPChannels, p.AudioChannels);
    SelectValueOrLast(cb3GPAudioBitrate, p.AudioBitrate);
  });
}

void TEditProfileForm::Read3GPProfile(T3GPProfile* profile) {
  ReadCommon(profile);
  profile->Format3GP = static_cast<uint8_t>(ReadIndex(cb3GPFormat));
  profile->VideoCodec = static_cast<uint8_t>(ReadIndex(cb3GPVideoCodec));
  int w = 0;
  int h = 0;
  if (ItemSize(SelectedText(cb3GPFrameSize), w, h)) {
    profile->Width = w;
    profile->Height = h;
  }
  profile->FrameRate = ReadListValue(cb3GPFrameRate);
  profile->VideoBitrate = static_cast<int32_t>(ReadListValue(cb3GPVideoBitrate));
  profile->VideoBitrateTolerance = KbpsToBitrate(edt3GPBitrateTolerance);
  profile->AudioCodec = static_cast<uint8_t>(ReadIndex(cb3GPAudioCodec));
  profile->AudioFrequency = static_cast<int32_t>(ReadListValue(cb3GPFrequency));
  profile->AudioChannels = static_cast<int32_t>(ReadListValue(cb3GPChannels));
  profile->AudioBitrate = static_cast<int32_t>(ReadListValue(cb3GPAudioBitrate));
}

// ---- WMV

void TEditProfileForm::ApplyWMVSystemProfile() {
  const bool system = chkUseSystemProfile->Checked();
  cbSystemProfile->SetEnabled(system);
  for (TControl* control : std::initializer_list<TControl*>{cbWMVFrameSize, edtWMVWidth, edtWMVHeight, cbWMVVersion,
                                                            edtWMVVideoBitrate, chkWMVUseVBR, edtWMVVBRQuality,
                                                            cbWMVAudioFormat}) {
    control->SetEnabled(!system);
  }
}

void TEditProfileForm::ApplyWMVVBR() {
  edtWMVVBRQuality->SetEnabled(chkWMVUseVBR->Enabled() && chkWMVUseVBR->Checked());
}

void TEditProfileForm::chkUseSystemProfileClick(TObject*) { ApplyWMVSystemProfile(); }
void TEditProfileForm::chkWMVUseVBRClick(TObject*) { ApplyWMVVBR(); }
void TEditProfileForm::cbWMVFrameSizeChange(TObject*) { ApplyFrameSizePreset(WMVSize()); }
void TEditProfileForm::edtWMVWidthChange(TObject*) { MatchFrameSizePreset(WMVSize()); }

void TEditProfileForm::ShowWMVProfile(const TWMVProfile& p) {
  ShowOnPage(p.FormatCode(), &p, [&] {
    chkUseSystemProfile->SetChecked(p.UseSystemProfile);
    ApplyWMVSystemProfile();
    if (p.UseSystemProfile) SelectNamed(cbSystemProfile, p.SystemProfileName);
    ShowSize(WMVSize(), p.Width, p.Height);
    ShowIndex(cbWMVVersion, p.WMVVersion);
    ShowListValue(cbWMVFrameRate, p.FrameRate);
    ShowKbps(edtWMVVideoBitrate, p.VideoBitrate);
    chkWMVUseVBR->SetChecked(p.UseVBR);
    ApplyWMVVBR();
    edtWMVVBRQuality->SetValue(p.UseVBR ? p.VBRVideoQuality : kWMVQualityWithoutVBR);
    SelectNamed(cbWMVAudioFormat, p.AudioFormatName);
  });
}

void TEditProfileForm::ReadWMVProfile(TWMVProfile* profile) {
  ReadCommon(profile);
  profile->UseSystemProfile = chkUseSystemProfile->Checked();
  profile->SystemProfileName = SelectedText(cbSystemProfile);
  ReadSize(WMVSize(), profile);
  profile->WMVVersion = static_cast<uint8_t>(ReadIndex(cbWMVVersion));
  profile->FrameRate = ReadListValue(cbWMVFrameRate);
  profile->VideoBitrate = KbpsToBitrate(edtWMVVideoBitrate);
  profile->UseVBR = chkWMVUseVBR->Checked();
  profile->VBRVideoQuality = profile->UseVBR ? static_cast<int32_t>(std::trunc(edtWMVVBRQuality->Value())) : 0;
  profile->AudioFormatName = SelectedText(cbWMVAudioFormat);
}

// ---- RealMedia

void TEditProfileForm::ApplyRealVideoCodec() {
  const bool vbrCodec = cbRealVideoCodec->ItemIndex() != 0;  // "Real Video 8 (CBR)" has no VBR
  if (!vbrCodec) rbRealUseCBR->SetChecked(true);
  rbRealUseCBR->SetEnabled(vbrCodec);
  rbRealUseVBR->SetEnabled(vbrCodec);
  edtRealVideoVBRMaxBitrate->SetEnabled(vbrCodec && rbRealUseVBR->Checked());
}

void TEditProfileForm::cbRealVideoCodecChange(TObject*) { ApplyRealVideoCodec(); }
void TEditProfileForm::rbRealUseCBRClick(TObject*) { edtRealVideoVBRMaxBitrate->SetEnabled(rbRealUseVBR->Checked()); }
void TEditProfileForm::cbRealFrameSizeChange(TObject*) { ApplyFrameSizePreset(RealSize()); }
void TEditProfileForm::edtRealWidthChange(TObject*) { MatchFrameSizePreset(RealSize()); }

void TEditProfileForm::ShowRealProfile(const TRealProfile& p) {
  ShowOnPage(p.FormatCode(), &p, [&] {
    ShowSize(RealSize(), p.Width, p.Height);
    ShowIndex(cbRealVideoCodec, p.RealVersion);
    ApplyRealVideoCodec();
    ShowListValue(cbRealFrameRate, p.FrameRate);
    ShowKbps(edtRealVideoBitrate, p.VideoBitrate);
    chkRealVideoNoiseReduction->SetChecked(p.VideoNoiseReduction);
    (p.UseVBR ? rbRealUseVBR : rbRealUseCBR)->SetChecked(true);
    ShowKbps(edtRealVideoVBRMaxBitrate, p.UseVBR ? p.VideoVBRMaxBitrate : p.VideoBitrate);
    SelectNamed(cbRealAudioFormat, p.AudioFormatName);
    ApplyRealVideoCodec();
  });
}

void TEditProfileForm::ReadRealProfile(TRealProfile* profile) {
  ReadCommon(profile);
  ReadSize(RealSize(), profile);
  profile->RealVersion = static_cast<uint8_t>(ReadIndex(cbRealVideoCodec));
  profile->FrameRate = ReadListValue(cbRealFrameRate);
  profile->VideoBitrate = KbpsToBitrate(edtRealVideoBitrate);
  TRateControl rate{rbRealUseCBR, rbRealUseVBR, edtRealVideoVBRMaxBitrate, nullptr};
  ReadRateControl(rate, profile->VideoBitrate, profile->UseVBR, profile->VideoVBRMaxBitrate, nullptr);
  profile->VideoNoiseReduction = chkRealVideoNoiseReduction->Checked();
  profile->AudioFormatName = SelectedText(cbRealAudioFormat);
}

void ListProfilesOfFormat(int formatCode, TStrings* names, std::vector<TVideoProfile*>& profiles) {
  TProfileManager* manager = ResourceForm != nullptr ? ResourceForm->ProfileManager() : nullptr;
  if (manager == nullptr) return;
  for (int i = 0; i < manager->GetCount(); ++i) {
    TVideoProfile* profile = manager->GetProfile(i);
    if (profile->FormatCode() != formatCode) continue;
    names->Add(profile->ProfileName);
    profiles.push_back(profile);
  }
}

int ListedProfileIndex(TStrings* names, const AnsiString& name) {
  for (int i = 0; !name.IsEmpty() && i < names->Count(); ++i) {
    if (names->Strings(i) == name) return i;
  }
  return 0;
}

void RegisterEditProfileForm() {
  RegisterFormClass(TEditProfileForm::StaticClass(),
                    {
       Handler("pcFormatsChange", &TEditProfileForm::pcFormatsChange),
       Handler("btnCloseClick", &TEditProfileForm::btnCloseClick),
       Handler("btnNewClick", &TEditProfileForm::btnNewClick),
       Handler("mnuNew3GPProfileClick", &TEditProfileForm::mnuNew3GPProfileClick),
       Handler("mnuNewAVIProfileClick", &TEditProfileForm::mnuNewAVIProfileClick),
       Handler("mnuNewMPEGProfileClick", &TEditProfileForm::mnuNewMPEGProfileClick),
       Handler("mnuNewMP4ProfileClick", &TEditProfileForm::mnuNewMP4ProfileClick),
       Handler("mnuNewWMVProfileClick", &TEditProfileForm::mnuNewWMVProfileClick),
       Handler("mnuNewRealProfileClick", &TEditProfileForm::mnuNewRealProfileClick),
       Handler("mnuNewMOVProfileClick", &TEditProfileForm::mnuNewMOVProfileClick),
       Handler("mnuNewFLVProfileClick", &TEditProfileForm::mnuNewFLVProfileClick),
       Handler("btnSaveClick", &TEditProfileForm::btnSaveClick),
       Handler("btnSaveAsClick", &TEditProfileForm::btnSaveAsClick),
       Handler("btnDeleteProfileClick", &TEditProfileForm::btnDeleteProfileClick),
       Handler("cbProfilesChange", &TEditProfileForm::cbProfilesChange),
       Handler("btnMP4VideoCodecConfigClick", &TEditProfileForm::btnMP4VideoCodecConfigClick),
       Handler("FormKeyPress", &TEditProfileForm::FormKeyPress),
       Handler("edtFLVWidthEditExit", &TEditProfileForm::edtFLVWidthEditExit),
       Handler("cbAVIFrameSizeChange", &TEditProfileForm::cbAVIFrameSizeChange),
       Handler("edtAVIWidthChange", &TEditProfileForm::edtAVIWidthChange),
       Handler("cbAVIVideoCodecChange", &TEditProfileForm::cbAVIVideoCodecChange),
       Handler("cbAVI_AudioCodecChange", &TEditProfileForm::cbAVI_AudioCodecChange),
       Handler("rbAVIUseCBRClick", &TEditProfileForm::rbAVIUseCBRClick),
       Handler("cbMPEGFrameSizeChange", &TEditProfileForm::cbMPEGFrameSizeChange),
       Handler("edtMPEGWidthChange", &TEditProfileForm::edtMPEGWidthChange),
       Handler("cbMPEGAudioTypeChange", &TEditProfileForm::cbMPEGAudioTypeChange),
       Handler("rbMPEGUseCBRClick", &TEditProfileForm::rbMPEGUseCBRClick),
       Handler("cbMP4FrameSizeChange", &TEditProfileForm::cbMP4FrameSizeChange),
       Handler("edtMP4WidthChange", &TEditProfileForm::edtMP4WidthChange),
       Handler("cbMP4VideoCodecChange", &TEditProfileForm::cbMP4VideoCodecChange),
       Handler("rbMP4UseCBRClick", &TEditProfileForm::rbMP4UseCBRClick),
       Handler("cbMOVFrameSizeChange", &TEditProfileForm::cbMOVFrameSizeChange),
       Handler("edtMOVWidthChange", &TEditProfileForm::edtMOVWidthChange),
       Handler("cbMOVVideoCodecChange", &TEditProfileForm::cbMOVVideoCodecChange),
       Handler("cbFLVFrameSizeChange", &TEditProfileForm::cbFLVFrameSizeChange),
       Handler("edtFLVWidthChange", &TEditProfileForm::edtFLVWidthChange),
       Handler("cb3GPVideoCodecChange", &TEditProfileForm::cb3GPVideoCodecChange),
       Handler("cb3GPAudioCodecChange", &TEditProfileForm::cb3GPAudioCodecChange),
       Handler("chkUseSystemProfileClick", &TEditProfileForm::chkUseSystemProfileClick),
       Handler("chkWMVUseVBRClick", &TEditProfileForm::chkWMVUseVBRClick),
       Handler("cbWMVFrameSizeChange", &TEditProfileForm::cbWMVFrameSizeChange),
       Handler("edtWMVWidthChange", &TEditProfileForm::edtWMVWidthChange),
       Handler("cbRealVideoCodecChange", &TEditProfileForm::cbRealVideoCodecChange),
       Handler("rbRealUseCBRClick", &TEditProfileForm::rbRealUseCBRClick),
       Handler("cbRealFrameSizeChange", &TEditProfileForm::cbRealFrameSizeChange),
       Handler("edtRealWidthChange", &TEditProfileForm::edtRealWidthChange)},
                    {
       Field("FormSkinner", &TEditProfileForm::FormSkinner),
       Field("NewPopupMenu", &TEditProfileForm::NewPopupMenu),
       Field("mnuNewAVIProfile", &TEditProfileForm::mnuNewAVIProfile),
       Field("mnuNewWMVProfile", &TEditProfileForm::mnuNewWMVProfile),
       Field("mnuNewRealProfile", &TEditProfileForm::mnuNewRealProfile),
       Field("mnuNewMP4Profile", &TEditProfileForm::mnuNewMP4Profile),
       Field("mnuNewMPEGProfile", &TEditProfileForm::mnuNewMPEGProfile),
       Field("mnuNew3GPProfile", &TEditProfileForm::mnuNew3GPProfile),
       Field("mnuNewMOVProfile", &TEditProfileForm::mnuNewMOVProfile),
       Field("mnuNewFLVProfile", &TEditProfileForm::mnuNewFLVProfile),
       Field("VideoPanel", &TEditProfileForm::VideoPanel),
       Field("pcFormats", &TEditProfileForm::pcFormats),
       Field("tsAVI", &TEditProfileForm::tsAVI),
       Field("AVIPanel", &TEditProfileForm::AVIPanel),
       Field("btnAVIConfig", &TEditProfileForm::btnAVIConfig),
       Field("cbAVIFrameSize", &TEditProfileForm::cbAVIFrameSize),
       Field("edtAVIWidth", &TEditProfileForm::edtAVIWidth),
       Field("edtAVIHeight", &TEditProfileForm::edtAVIHeight),
       Field("cbAVIFrameRate", &TEditProfileForm::cbAVIFrameRate),
       Field("cbAVIVideoCodec", &TEditProfileForm::cbAVIVideoCodec),
       Field("edtAVIVideoBitrate", &TEditProfileForm::edtAVIVideoBitrate),
       Field("rbAVIUseCBR", &TEditProfileForm::rbAVIUseCBR),
       Field("rbAVIUseVBR", &TEditProfileForm::rbAVIUseVBR),
       Field("edtAVIVideoVBRMaxBitrate", &TEditProfileForm::edtAVIVideoVBRMaxBitrate),
       Field("edtAVIVideoVBRMinBitrate", &TEditProfileForm::edtAVIVideoVBRMinBitrate),
       Field("cbAVI_AudioCodec", &TEditProfileForm::cbAVI_AudioCodec),
       Field("cbAVIFrequency", &TEditProfileForm::cbAVIFrequency),
       Field("cbAVIChannels", &TEditProfileForm::cbAVIChannels),
       Field("cbAVIAudioBitrate", &TEditProfileForm::cbAVIAudioBitrate),
       Field("tsWMV", &TEditProfileForm::tsWMV),
       Field("WMVPanel", &TEditProfileForm::WMVPanel),
       Field("btnWMVConfig", &TEditProfileForm::btnWMVConfig),
       Field("chkUseSystemProfile", &TEditProfileForm::chkUseSystemProfile),
       Field("cbSystemProfile", &TEditProfileForm::cbSystemProfile),
       Field("cbWMVFrameSize", &TEditProfileForm::cbWMVFrameSize),
       Field("edtWMVWidth", &TEditProfileForm::edtWMVWidth),
       Field("edtWMVHeight", &TEditProfileForm::edtWMVHeight),
       Field("cbWMVFrameRate", &TEditProfileForm::cbWMVFrameRate),
       Field("edtWMVVideoBitrate", &TEditProfileForm::edtWMVVideoBitrate),
       Field("cbWMVVersion", &TEditProfileForm::cbWMVVersion),
       Field("chkWMVUseVBR", &TEditProfileForm::chkWMVUseVBR),
       Field("edtWMVVBRQuality", &TEditProfileForm::edtWMVVBRQuality),
       Field("cbWMVAudioFormat", &TEditProfileForm::cbWMVAudioFormat),
       Field("tsReal", &TEditProfileForm::tsReal),
       Field("RealPanel", &TEditProfileForm::RealPanel),
       Field("btnRealConfig", &TEditProfileForm::btnRealConfig),
       Field("cbRealFrameSize", &TEditProfileForm::cbRealFrameSize),
       Field("edtRealWidth", &TEditProfileForm::edtRealWidth),
       Field("edtRealHeight", &TEditProfileForm::edtRealHeight),
       Field("cbRealVideoCodec", &TEditProfileForm::cbRealVideoCodec),
       Field("cbRealFrameRate", &TEditProfileForm::cbRealFrameRate),
       Field("edtRealVideoBitrate", &TEditProfileForm::edtRealVideoBitrate),
       Field("rbRealUseCBR", &TEditProfileForm::rbRealUseCBR),
       Field("rbRealUseVBR", &TEditProfileForm::rbRealUseVBR),
       Field("edtRealVideoVBRMaxBitrate", &TEditProfileForm::edtRealVideoVBRMaxBitrate),
       Field("chkRealVideoNoiseReduction", &TEditProfileForm::chkRealVideoNoiseReduction),
       Field("cbRealAudioFormat", &TEditProfileForm::cbRealAudioFormat),
       Field("tsMP4", &TEditProfileForm::tsMP4),
       Field("MP4Panel", &TEditProfileForm::MP4Panel),
       Field("btnMP4Config", &TEditProfileForm::btnMP4Config),
       Field("cbMP4FrameSize", &TEditProfileForm::cbMP4FrameSize),
       Field("edtMP4Width", &TEditProfileForm::edtMP4Width),
       Field("edtMP4Height", &TEditProfileForm::edtMP4Height),
       Field("cbMP4VideoCodec", &TEditProfileForm::cbMP4VideoCodec),
       Field("cbMP4FrameRate", &TEditProfileForm::cbMP4FrameRate),
       Field("edtMP4VideoBitrate", &TEditProfileForm::edtMP4VideoBitrate),
       Field("rbMP4UseCBR", &TEditProfileForm::rbMP4UseCBR),
       Field("rbMP4UseVBR", &TEditProfileForm::rbMP4UseVBR),
       Field("edtMP4VideoVBRMaxBitrate", &TEditProfileForm::edtMP4VideoVBRMaxBitrate),
       Field("edtMP4VideoVBRMinBitrate", &TEditProfileForm::edtMP4VideoVBRMinBitrate),
       Field("cbMP4Frequency", &TEditProfileForm::cbMP4Frequency),
       Field("cbMP4Channels", &TEditProfileForm::cbMP4Channels),
       Field("cbMP4AudioBitrate", &TEditProfileForm::cbMP4AudioBitrate),
       Field("tsMPEG", &TEditProfileForm::tsMPEG),
       Field("MPEGPanel", &TEditProfileForm::MPEGPanel),
       Field("btnMPEGConfig", &TEditProfileForm::btnMPEGConfig),
       Field("cbMPEGFrameSize", &TEditProfileForm::cbMPEGFrameSize),
       Field("edtMPEGWidth", &TEditProfileForm::edtMPEGWidth),
       Field("edtMPEGHeight", &TEditProfileForm::edtMPEGHeight),
       Field("rbMPEG1", &TEditProfileForm::rbMPEG1),
       Field("rbMPEG2", &TEditProfileForm::rbMPEG2),
       Field("cbMPEGFrameRate", &TEditProfileForm::cbMPEGFrameRate),
       Field("edtMPEGVideoBitrate", &TEditProfileForm::edtMPEGVideoBitrate),
       Field("rbMPEGUseCBR", &TEditProfileForm::rbMPEGUseCBR),
       Field("rbMPEGUseVBR", &TEditProfileForm::rbMPEGUseVBR),
       Field("edtMPEGVideoVBRMaxBitrate", &TEditProfileForm::edtMPEGVideoVBRMaxBitrate),
       Field("edtMPEGVideoVBRMinBitrate", &TEditProfileForm::edtMPEGVideoVBRMinBitrate),
       Field("cbMPEGAudioType", &TEditProfileForm::cbMPEGAudioType),
       Field("cbMPEGFrequency", &TEditProfileForm::cbMPEGFrequency),
       Field("cbMPEGChannels", &TEditProfileForm::cbMPEGChannels),
       Field("cbMPEGAudioBitrate", &TEditProfileForm::cbMPEGAudioBitrate),
       Field("tsMOV", &TEditProfileForm::tsMOV),
       Field("MOVPanel", &TEditProfileForm::MOVPanel),
       Field("btnMOVConfig", &TEditProfileForm::btnMOVConfig),
       Field("cbMOVFrameSize", &TEditProfileForm::cbMOVFrameSize),
       Field("edtMOVWidth", &TEditProfileForm::edtMOVWidth),
       Field("edtMOVHeight", &TEditProfileForm::edtMOVHeight),
       Field("cbMOVVideoCodec", &TEditProfileForm::cbMOVVideoCodec),
       Field("cbMOVFrameRate", &TEditProfileForm::cbMOVFrameRate),
       Field("edtMOVVideoBitrate", &TEditProfileForm::edtMOVVideoBitrate),
       Field("cbMOVFrequency", &TEditProfileForm::cbMOVFrequency),
       Field("cbMOVChannels", &TEditProfileForm::cbMOVChannels),
       Field("cbMOVAudioBitrate", &TEditProfileForm::cbMOVAudioBitrate),
       Field("ts3GP", &TEditProfileForm::ts3GP),
       Field("My3GPPanel", &TEditProfileForm::My3GPPanel),
       Field("btn3GPConfig", &TEditProfileForm::btn3GPConfig),
       Field("cb3GPFormat", &TEditProfileForm::cb3GPFormat),
       Field("cb3GPVideoCodec", &TEditProfileForm::cb3GPVideoCodec),
       Field("cb3GPFrameSize", &TEditProfileForm::cb3GPFrameSize),
       Field("cb3GPFrameRate", &TEditProfileForm::cb3GPFrameRate),
       Field("cb3GPVideoBitrate", &TEditProfileForm::cb3GPVideoBitrate),
       Field("edt3GPBitrateTolerance", &TEditProfileForm::edt3GPBitrateTolerance),
       Field("cb3GPAudioCodec", &TEditProfileForm::cb3GPAudioCodec),
       Field("cb3GPFrequency", &TEditProfileForm::cb3GPFrequency),
       Field("cb3GPChannels", &TEditProfileForm::cb3GPChannels),
       Field("cb3GPAudioBitrate", &TEditProfileForm::cb3GPAudioBitrate),
       Field("tsFLV", &TEditProfileForm::tsFLV),
       Field("FLVPanel", &TEditProfileForm::FLVPanel),
       Field("btnFLVConfig", &TEditProfileForm::btnFLVConfig),
       Field("cbFLVFrameSize", &TEditProfileForm::cbFLVFrameSize),
       Field("edtFLVWidth", &TEditProfileForm::edtFLVWidth),
       Field("edtFLVHeight", &TEditProfileForm::edtFLVHeight),
       Field("cbFLVFrameRate", &TEditProfileForm::cbFLVFrameRate),
       Field("cbFLVVideoCodec", &TEditProfileForm::cbFLVVideoCodec),
       Field("edtFLVVideoBitrate", &TEditProfileForm::edtFLVVideoBitrate),
       Field("cbFLVFrequency", &TEditProfileForm::cbFLVFrequency),
       Field("cbFLVChannels", &TEditProfileForm::cbFLVChannels),
       Field("cbFLVAudioBitrate", &TEditProfileForm::cbFLVAudioBitrate),
       Field("ProfileInfoPanel", &TEditProfileForm::ProfileInfoPanel),
       Field("cbProfiles", &TEditProfileForm::cbProfiles),
       Field("edtName", &TEditProfileForm::edtName),
       Field("btnNew", &TEditProfileForm::btnNew),
       Field("btnSave", &TEditProfileForm::btnSave),
       Field("btnSaveAs", &TEditProfileForm::btnSaveAs),
       Field("btnDeleteProfile", &TEditProfileForm::btnDeleteProfile),
       Field("btnClose", &TEditProfileForm::btnClose)});
}
