#include "app/Musepacksettingfrm.h"

#include "app/Detachedevent.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/Format.h"

namespace {

// Preset i stands for the position kFirstPreset + kPresetStep * i.
constexpr int kFirstPreset = 200;
constexpr int kPresetStep = 100;
constexpr int kLastPreset = 800;

}  // namespace

TMusePackSettingForm::TMusePackSettingForm(TComponent* owner) : TSettingBaseForm(owner) {
  ReadDialogResource(StaticClass());
}

void TMusePackSettingForm::FormCreate(TObject*) { cbQualityPresetsChange(cbQualityPresets); }

void TMusePackSettingForm::cbQualityPresetsChange(TObject*) {
  const int preset = ChosenIndex(cbQualityPresets, -1);
  if (preset >= 0) tbQuality->SetPosition(kFirstPreset + kPresetStep * preset);
}

void TMusePackSettingForm::tbQualityChange(TObject*) {
  const int position = tbQuality->Position();
  lblQualityValue->SetCaption(Format("%1.2f", position / 100.0));
  if (position < kFirstPreset || position > kLastPreset) return;
  const TDetachedEvent<TNotifyEvent> detached(cbQualityPresets->OnChange);
  cbQualityPresets->SetItemIndex((position - kFirstPreset) / kPresetStep);
}

int TMusePackSettingForm::GetParams(EncoderParamBlock& block) {
  TParamWriter writer(block);
  writer.Add(0, tbQuality->Position());
  return writer.Count();
}

void RegisterMusePackSettingForm() {
  using M = TMusePackSettingForm;
  RegisterFormClass(M::StaticClass(),
                    {Handler("FormCreate", &M::FormCreate),
                     Handler("cbQualityPresetsChange", &M::cbQualityPresetsChange),
                     Handler("tbQualityChange", &M::tbQualityChange)},
                    {Field("TopPanel", &M::TopPanel), Field("lblTitle", &M::lblTitle),
                     Field("cbQualityPresets", &M::cbQualityPresets), Field("tbQuality", &M::tbQuality),
                     Field("lblQualityValue", &M::lblQualityValue), Field("BottomPanel", &M::BottomPanel),
                     Field("btnOK", &M::btnOK), Field("btnCancel", &M::btnCancel)});
}
