#include "app/Oggsettingfrm.h"

#include <cmath>

#include "app/Detachedevent.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/SysUtils.h"

namespace {

constexpr int kStartPosition = 400;
// Entries of the bitrate lists ("64", "80", "96", "112", "128", "160", "192", "224",
// "256", "320").
constexpr int k64 = 0;
constexpr int k128 = 4;
constexpr int k256 = 8;
constexpr int kNone = -1;
// The plug-in's modes.
enum TOggMode { omQuality = 0, omVBR = 1, omABR = 2, omCBR = 3 };

}  // namespace

double EstimateOggBitrate(double quality) {
  double kbps = 0;
  if (quality < 4.1) {
    kbps = 16 * quality + 64;
  } else if (quality < 8.1) {
    kbps = 32 * quality;
  } else if (quality < 9.1) {
    kbps = 32 * quality + 32 * (quality - 8);
  } else {
    kbps = 32 * quality + 32 * (quality - 8) + 116 * (quality - 9);
  }
  return std::trunc(10 * kbps) * 0.1;
}

TOggSettingForm::TOggSettingForm(TComponent* owner) : TSettingBaseForm(owner) {
  ReadDialogResource(StaticClass());
  rbQualitySettingsClick(rbQualitySettings);
  tbQuality->SetPosition(kStartPosition);
}

void TOggSettingForm::SelectQuietly(TFrComboBox* list, int index) {
  const TDetachedEvent<TNotifyEvent> detached(list->OnChange);
  list->SetItemIndex(index);
}

void TOggSettingForm::SelectBitrates(int minimum, int nominal, int maximum) {
  SelectQuietly(cbMinBitrate, minimum);
  SelectQuietly(cbNominalBitrate, nominal);
  SelectQuietly(cbMaxBitrate, maximum);
}

void TOggSettingForm::rbQualitySettingsClick(TObject*) {
  const bool quality = rbQualitySettings->GetChecked();
  for (TControl* control : std::initializer_list<TControl*>{tbQuality, lblWorst, lblBest, lblQualityCaption,
                                                            lblQualityValue, lblBitrateCaption, lblBitrateValue}) {
    control->SetEnabled(quality);
  }
  cbMinBitrate->SetEnabled(rbVBR->GetChecked());
  cbMaxBitrate->SetEnabled(rbVBR->GetChecked());
  cbNominalBitrate->SetEnabled(rbABR->GetChecked() || rbCBR->GetChecked());
  if (rbVBR->GetChecked()) {
    SelectQuietly(cbMinBitrate, k64);
    SelectQuietly(cbMaxBitrate, k256);
  } else if (rbABR->GetChecked()) {
    SelectBitrates(kNone, k128, kNone);
  } else if (rbCBR->GetChecked()) {
    SelectBitrates(k128, k128, k128);
  }
}

void TOggSettingForm::tbQualityChange(TObject*) {
  quality_ = tbQuality->Position() * 0.01;
  estimatedBitrate_ = EstimateOggBitrate(quality_);
  lblQualityValue->SetCaption(FloatToStr(quality_));
  lblBitrateValue->SetCaption(FloatToStr(estimatedBitrate_) + " kbps");
}

void TOggSettingForm::cbNominalBitrateChange(TObject*) {
  if (!rbCBR->GetChecked()) return;
  const int nominal = cbNominalBitrate->ItemIndex();
  SelectBitrates(nominal, nominal, nominal);
}

void TOggSettingForm::cbMinBitrateChange(TObject*) {
  if (cbMaxBitrate->ItemIndex() < cbMinBitrate->ItemIndex()) SelectQuietly(cbMinBitrate, cbMaxBitrate->ItemIndex());
}

void TOggSettingForm::cbMaxBitrateChange(TObject*) {
  if (cbMaxBitrate->ItemIndex() < cbMinBitrate->ItemIndex()) SelectQuietly(cbMaxBitrate, cbMinBitrate->ItemIndex());
}

// A list without a chosen entry (only code can leave one so) gives the entry the mode
// starts with.
int TOggSettingForm::GetParams(EncoderParamBlock& block) {
  TParamWriter writer(block);
  if (rbVBR->GetChecked()) {
    writer.Add(0, omVBR);
    writer.Add(2, ChosenNumber(cbMinBitrate, 64));
    writer.Add(3, ChosenNumber(cbMaxBitrate, 256));
  } else if (rbABR->GetChecked() || rbCBR->GetChecked()) {
    writer.Add(0, rbABR->GetChecked() ? omABR : omCBR);
    writer.Add(4, ChosenNumber(cbNominalBitrate, 128));
  } else {
    if (rbQualitySettings->GetChecked()) writer.Add(0, omQuality);
    writer.Add(1, tbQuality->Position());
  }
  return writer.Count();
}

void RegisterOggSettingForm() {
  using O = TOggSettingForm;
  RegisterFormClass(
      O::StaticClass(),
      {Handler("rbQualitySettingsClick", &O::rbQualitySettingsClick), Handler("tbQualityChange", &O::tbQualityChange),
       Handler("cbMinBitrateChange", &O::cbMinBitrateChange),
       Handler("cbNominalBitrateChange", &O::cbNominalBitrateChange),
       Handler("cbMaxBitrateChange", &O::cbMaxBitrateChange)},
      {Field("TopPanel", &O::TopPanel), Field("lblTitle", &O::lblTitle),
       Field("rbQualitySettings", &O::rbQualitySettings), Field("tbQuality", &O::tbQuality),
       Field("lblWorst", &O::lblWorst), Field("lblBest", &O::lblBest), Field("lblQualityCaption", &O::lblQualityCaption),
       Field("lblQualityValue", &O::lblQualityValue), Field("lblBitrateCaption", &O::lblBitrateCaption),
       Field("lblBitrateValue", &O::lblBitrateValue), Field("rbVBR", &O::rbVBR), Field("rbABR", &O::rbABR),
       Field("rbCBR", &O::rbCBR), Field("cbMinBitrate", &O::cbMinBitrate),
       Field("cbNominalBitrate", &O::cbNominalBitrate), Field("cbMaxBitrate", &O::cbMaxBitrate),
       Field("BottomPanel", &O::BottomPanel), Field("btnOK", &O::btnOK), Field("btnCancel", &O::btnCancel)});
}
