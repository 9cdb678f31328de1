#include "app/Aacsettingfrm.h"

#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/SysUtils.h"

namespace {

constexpr int kDefaultBandwidth = 18000;
// The plug-in's object type of each entry of cbAACObjectType ("Main", "Low Complexity", "LTP").
constexpr int kObjectTypes[] = {0, 1, 3};
constexpr int kMpeg2Entry = 0;

}  // namespace

TAACSettingForm::TAACSettingForm(TComponent* owner) : TSettingBaseForm(owner) {
  ReadDialogResource(StaticClass());
  chkQualityClick(chkQuality);
}

void TAACSettingForm::chkQualityClick(TObject*) {
  const bool on = chkQuality->GetChecked();
  tbQuality->SetEnabled(on);
  Label0->SetEnabled(on);
  Label100->SetEnabled(on);
}

void TAACSettingForm::tbQualityChange(TObject*) { lblQuality->SetCaption(IntToStr(tbQuality->Position())); }

int TAACSettingForm::GetParams(EncoderParamBlock& block) {
  TParamWriter writer(block);
  writer.Add(1, chkQuality->GetChecked() ? tbQuality->Position() : -1);
  writer.Add(0, ChosenIndex(cbBitrate, 0) > 0 ? ChosenNumber(cbBitrate, -1) : -1);
  writer.Add(2, ChosenNumber(cbBandwidth, kDefaultBandwidth));
  writer.AddFlag(3, ChosenIndex(cbMPEGVersion, -1) == kMpeg2Entry);
  const int objectType = ChosenIndex(cbAACObjectType, -1);
  if (objectType >= 0) writer.Add(4, kObjectTypes[objectType]);
  writer.AddFlag(6, chkUseTNS->GetChecked());
  writer.AddFlag(5, chkAllowMidSide->GetChecked());
  return writer.Count();
}

void RegisterAACSettingForm() {
  using A = TAACSettingForm;
  RegisterFormClass(
      A::StaticClass(), {Handler("chkQualityClick", &A::chkQualityClick), Handler("tbQualityChange", &A::tbQualityChange)},
      {Field("TopPanel", &A::TopPanel), Field("lblTitle", &A::lblTitle), Field("chkQuality", &A::chkQuality),
       Field("tbQuality", &A::tbQuality), Field("Label0", &A::Label0), Field("Label100", &A::Label100),
       Field("lblQuality", &A::lblQuality), Field("cbBitrate", &A::cbBitrate), Field("cbBandwidth", &A::cbBandwidth),
       Field("cbMPEGVersion", &A::cbMPEGVersion), Field("cbAACObjectType", &A::cbAACObjectType),
       Field("chkUseTNS", &A::chkUseTNS), Field("chkAllowMidSide", &A::chkAllowMidSide),
       Field("BottomPanel", &A::BottomPanel), Field("btnOK", &A::btnOK), Field("btnCancel", &A::btnCancel)});
}
