#include "app/Lamesettingfrm.h"

#include <array>

#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/SysUtils.h"

namespace {

enum TMpegVersion { mvMpeg1, mvMpeg2, mvMpeg25 };

constexpr int kBitrateCount = 14;
// The bitrates in kbit/s of MPEG-1 and of MPEG-2 and 2.5.
constexpr std::array<int, kBitrateCount> kMpeg1Bitrates = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, kBitrateCount> kMpeg2Bitrates = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
// The MPEG version and sample rate of each entry of cbSamplerate.
constexpr TMpegVersion kEntryVersions[] = {mvMpeg1, mvMpeg1, mvMpeg1, mvMpeg2, mvMpeg2, mvMpeg2, mvMpeg25, mvMpeg25, mvMpeg25};
constexpr int kEntryRates[] = {44100, 48000, 32000, 22050, 24000, 16000, 11025, 12000, 8000};
// The plug-in's algorithm quality of each entry of cbAlgorithmQuality.
constexpr int kAlgorithmQualities[] = {0, 1, 2, 5, 7, 9};

// The entries a list shows when the form resource is read; a list left without a chosen
// entry (only code can do that) stands for them.
constexpr int kDefaultBitrate = 128;
constexpr int kDefaultSamplerateEntry = 0;
constexpr int kDefaultQualityEntry = 2;
constexpr int kDefaultChannelEntry = 0;
constexpr int kDefaultVBRQuality = 0;
constexpr int kDefaultVBRMethod = 1;
// The entries chosen after a refill: 128 of MPEG-1, 64 of the others, and the ends.
constexpr int kMpeg1StartEntry = 8;
constexpr int kMpeg2StartEntry = 7;

constexpr int kAutomatic = -1;
// The plug-in's bitrate modes.
enum TLameMode { lmCBR = 0, lmABR = 1, lmVBR = 2 };

int Truncated(TFrSpinEdit* edit) { return static_cast<int>(edit->Value()); }

}  // namespace

TLameSettingForm::TLameSettingForm(TComponent* owner) : TSettingBaseForm(owner) {
  ReadDialogResource(StaticClass());
  rbAutomaticClick(rbAutomatic);
  rbCBRClick(rbCBR);
  rbChannelAutoSelectClick(rbChannelAutoSelect);
  chkDisableAllFiltersClick(chkDisableAllFilters);
  chkDisableATHClick(chkDisableATH);
}

void TLameSettingForm::rbAutomaticClick(TObject*) { cbSamplerate->SetEnabled(rbSpecify->GetChecked()); }

void TLameSettingForm::rbChannelAutoSelectClick(TObject*) { cbChannelMode->SetEnabled(rbChannelSpecify->GetChecked()); }

void TLameSettingForm::rbCBRClick(TObject*) {
  const bool cbr = rbCBR->GetChecked();
  const bool vbr = rbVBR->GetChecked();
  cbCBRValue->SetEnabled(cbr);
  chkFreeFormatBitstream->SetEnabled(cbr);
  cbABRValue->SetEnabled(rbABR->GetChecked());
  for (TControl* control : std::initializer_list<TControl*>{chkMinVBR, chkMaxVBR, rgVBRMethod, cbVBRQualityLevel,
                                                            chkEnforceMinimumBitrate, chkWriteVBRInfoTag}) {
    control->SetEnabled(vbr);
  }
  cbVBRMinValue->SetEnabled(vbr && chkMinVBR->GetChecked());
  cbVBRMaxValue->SetEnabled(vbr && chkMaxVBR->GetChecked());
}

void TLameSettingForm::chkMinVBRClick(TObject*) { cbVBRMinValue->SetEnabled(chkMinVBR->GetChecked()); }

void TLameSettingForm::chkMaxVBRClick(TObject*) { cbVBRMaxValue->SetEnabled(chkMaxVBR->GetChecked()); }

void TLameSettingForm::chkDisableAllFiltersClick(TObject*) {
  const bool filters = !chkDisableAllFilters->GetChecked();
  chkLowpassFilter->SetEnabled(filters);
  chkHighpassFilter->SetEnabled(filters);
  edtLowpassFilterValue->SetEnabled(filters && chkLowpassFilter->GetChecked());
  edtHighpassFilterValue->SetEnabled(filters && chkHighpassFilter->GetChecked());
}

void TLameSettingForm::chkDisableATHClick(TObject*) {
  const bool ath = !chkDisableATH->GetChecked();
  chkOnlyUseATH->SetEnabled(ath);
  chkLowerTheATH->SetEnabled(ath);
  edtLowerATHValue->SetEnabled(ath && chkLowerTheATH->GetChecked());
}

void TLameSettingForm::cbSamplerateClick(TObject*) { FillBitrateList(); }

void TLameSettingForm::FillBitrateList() {
  const TMpegVersion version = kEntryVersions[ChosenIndex(cbSamplerate, kDefaultSamplerateEntry)];
  const auto& bitrates = version == mvMpeg1 ? kMpeg1Bitrates : kMpeg2Bitrates;
  for (TFrComboBox* list : {cbCBRValue, cbABRValue, cbVBRMinValue, cbVBRMaxValue}) {
    list->Items()->Clear();
    for (int bitrate : bitrates) list->Items()->Add(IntToStr(bitrate));
  }
  const int start = version == mvMpeg1 ? kMpeg1StartEntry : kMpeg2StartEntry;
  cbCBRValue->SetItemIndex(start);
  cbABRValue->SetItemIndex(start);
  cbVBRMinValue->SetItemIndex(0);
  cbVBRMaxValue->SetItemIndex(kBitrateCount - 1);
}

void TLameSettingForm::WriteModeParams(TParamWriter& writer) {
  if (rbCBR->GetChecked()) {
    writer.Add(0, lmCBR);
    writer.Add(1, ChosenNumber(cbCBRValue, kDefaultBitrate));
    writer.AddFlag(10, chkFreeFormatBitstream->GetChecked());
  } else if (rbABR->GetChecked()) {
    writer.Add(0, lmABR);
    writer.Add(2, ChosenNumber(cbABRValue, kDefaultBitrate));
  } else {
    writer.Add(0, lmVBR);
    if (chkMinVBR->GetChecked()) writer.Add(4, ChosenNumber(cbVBRMinValue, kDefaultBitrate));
    if (chkMaxVBR->GetChecked()) writer.Add(5, ChosenNumber(cbVBRMaxValue, kDefaultBitrate));
    writer.Add(11, rgVBRMethod->ItemIndex() >= 0 ? rgVBRMethod->ItemIndex() : kDefaultVBRMethod);
    writer.Add(12, ChosenIndex(cbVBRQualityLevel, kDefaultVBRQuality));
    writer.AddFlag(13, chkEnforceMinimumBitrate->GetChecked());
    writer.AddFlag(14, chkWriteVBRInfoTag->GetChecked());
  }
}

void TLameSettingForm::WriteFlagParams(TParamWriter& writer) {
  writer.AddFlag(40, chkWaveHeader->GetChecked());
  writer.AddFlag(16, chkOriginal->GetChecked());
  writer.AddFlag(15, chkCopyright->GetChecked());
  writer.AddFlag(17, chkCRCErrorProt->GetChecked());
  writer.AddFlag(19, chkStrictISOBitstream->GetChecked());
  writer.AddFlag(18, chkDisableBitReservoir->GetChecked());
  writer.AddFlag(21, chkPrivate->GetChecked());
  writer.AddFlag(28, chkDisableAllFilters->GetChecked());
  writer.AddFlag(22, chkLowpassFilter->GetChecked());
  writer.Add(23, Truncated(edtLowpassFilterValue));
  writer.AddFlag(25, chkHighpassFilter->GetChecked());
  writer.Add(26, Truncated(edtHighpassFilterValue));
  writer.AddFlag(29, chkDisableATH->GetChecked());
  writer.AddFlag(30, chkOnlyUseATH->GetChecked());
  writer.AddFlag(31, chkLowerTheATH->GetChecked());
  writer.Add(32, Truncated(edtLowerATHValue));
  writer.AddFlag(33, chkDisableTemporalMaskingEffect->GetChecked());
  writer.AddFlag(34, chkDisableShortBlocks->GetChecked());
}

int TLameSettingForm::GetParams(EncoderParamBlock& block) {
  TParamWriter writer(block);
  WriteModeParams(writer);
  writer.Add(6, rbChannelAutoSelect->GetChecked() ? kAutomatic : ChosenIndex(cbChannelMode, kDefaultChannelEntry));
  writer.Add(7, kAlgorithmQualities[ChosenIndex(cbAlgorithmQuality, kDefaultQualityEntry)]);
  writer.Add(8, rbAutomatic->GetChecked() ? kAutomatic
                                          : kEntryRates[ChosenIndex(cbSamplerate, kDefaultSamplerateEntry)]);
  WriteFlagParams(writer);
  return writer.Count();
}

void RegisterLameSettingForm() {
  using L = TLameSettingForm;
  RegisterFormClass(
      L::StaticClass(),
      {Handler("rbAutomaticClick", &L::rbAutomaticClick), Handler("rbCBRClick", &L::rbCBRClick),
       Handler("cbSamplerateClick", &L::cbSamplerateClick), Handler("chkMinVBRClick", &L::chkMinVBRClick),
       Handler("chkMaxVBRClick", &L::chkMaxVBRClick), Handler("rbChannelAutoSelectClick", &L::rbChannelAutoSelectClick),
       Handler("chkDisableAllFiltersClick", &L::chkDisableAllFiltersClick),
       Handler("chkDisableATHClick", &L::chkDisableATHClick)},
      {Field("TopPanel", &L::TopPanel), Field("lblTitle", &L::lblTitle),
       Field("cbAlgorithmQuality", &L::cbAlgorithmQuality), Field("gbSamplerate", &L::gbSamplerate),
       Field("rbAutomatic", &L::rbAutomatic), Field("rbSpecify", &L::rbSpecify), Field("cbSamplerate", &L::cbSamplerate),
       Field("gbBitrate", &L::gbBitrate), Field("rbCBR", &L::rbCBR), Field("cbCBRValue", &L::cbCBRValue),
       Field("rbABR", &L::rbABR), Field("cbABRValue", &L::cbABRValue), Field("rbVBR", &L::rbVBR),
       Field("chkFreeFormatBitstream", &L::chkFreeFormatBitstream), Field("chkMinVBR", &L::chkMinVBR),
       Field("cbVBRMinValue", &L::cbVBRMinValue), Field("chkMaxVBR", &L::chkMaxVBR),
       Field("cbVBRMaxValue", &L::cbVBRMaxValue), Field("cbVBRQualityLevel", &L::cbVBRQualityLevel),
       Field("rgVBRMethod", &L::rgVBRMethod), Field("chkEnforceMinimumBitrate", &L::chkEnforceMinimumBitrate),
       Field("chkWriteVBRInfoTag", &L::chkWriteVBRInfoTag), Field("gbStream", &L::gbStream),
       Field("chkWaveHeader", &L::chkWaveHeader), Field("chkOriginal", &L::chkOriginal),
       Field("chkCopyright", &L::chkCopyright), Field("chkCRCErrorProt", &L::chkCRCErrorProt),
       Field("chkStrictISOBitstream", &L::chkStrictISOBitstream),
       Field("chkDisableBitReservoir", &L::chkDisableBitReservoir), Field("chkPrivate", &L::chkPrivate),
       Field("gbFilter", &L::gbFilter), Field("chkDisableAllFilters", &L::chkDisableAllFilters),
       Field("chkLowpassFilter", &L::chkLowpassFilter), Field("edtLowpassFilterValue", &L::edtLowpassFilterValue),
       Field("chkHighpassFilter", &L::chkHighpassFilter), Field("edtHighpassFilterValue", &L::edtHighpassFilterValue),
       Field("gbATH", &L::gbATH), Field("chkDisableATH", &L::chkDisableATH), Field("chkOnlyUseATH", &L::chkOnlyUseATH),
       Field("chkLowerTheATH", &L::chkLowerTheATH), Field("edtLowerATHValue", &L::edtLowerATHValue),
       Field("gbOther", &L::gbOther), Field("chkDisableTemporalMaskingEffect", &L::chkDisableTemporalMaskingEffect),
       Field("chkDisableShortBlocks", &L::chkDisableShortBlocks), Field("gbChannelMode", &L::gbChannelMode),
       Field("rbChannelAutoSelect", &L::rbChannelAutoSelect), Field("rbChannelSpecify", &L::rbChannelSpecify),
       Field("cbChannelMode", &L::cbChannelMode), Field("BottomPanel", &L::BottomPanel), Field("btnOK", &L::btnOK),
       Field("btnCancel", &L::btnCancel)});
}
