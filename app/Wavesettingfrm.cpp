#include "app/Wavesettingfrm.h"

#include "classlib/formres/PropertyBinders.h"

namespace {

// The plug-in's format tag of each entry of cbCompression ("Standard", "U-Law", "A-Law",
// "IMA ADPCM", "Microsoft ADPCM").
constexpr int kCompressions[] = {2, 16, 17, 18, 19};
// The plug-in's channel count of each entry of cbChannelMode ("Auto", "Stereo", "Mono").
constexpr int kChannels[] = {-1, 2, 1};
constexpr int kAutomatic = -1;

}  // namespace

TWaveSettingForm::TWaveSettingForm(TComponent* owner) : TSettingBaseForm(owner) {
  ReadDialogResource(StaticClass());
}

int TWaveSettingForm::GetParams(EncoderParamBlock& block) {
  TParamWriter writer(block);
  const int compression = ChosenIndex(cbCompression, -1);
  if (compression >= 0) writer.Add(0, kCompressions[compression]);
  writer.Add(1, ChosenIndex(cbSamplerate, 0) > 0 ? ChosenNumber(cbSamplerate, kAutomatic) : kAutomatic);
  writer.Add(2, kChannels[ChosenIndex(cbChannelMode, 0)]);
  return writer.Count();
}

void RegisterWaveSettingForm() {
  using W = TWaveSettingForm;
  RegisterFormClass(W::StaticClass(), {},
                    {Field("TopPanel", &W::TopPanel), Field("lblTitle", &W::lblTitle),
                     Field("cbCompression", &W::cbCompression), Field("cbSamplerate", &W::cbSamplerate),
                     Field("cbChannelMode", &W::cbChannelMode), Field("BottomPanel", &W::BottomPanel),
                     Field("btnOK", &W::btnOK), Field("btnCancel", &W::btnCancel)});
}
