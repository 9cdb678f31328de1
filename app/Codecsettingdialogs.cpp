#include "app/Codecsettingdialogs.h"

#include "app/Aacsettingfrm.h"
#include "app/Apesettingfrm.h"
#include "app/Lamesettingfrm.h"
#include "app/Musepacksettingfrm.h"
#include "app/Oggsettingfrm.h"
#include "app/Wavesettingfrm.h"
#include "engine/Audiopresets.h"

namespace {

template <class F>
TSettingBaseForm* MakeDialog() {
  return NewForm<F>(nullptr);
}

void RegisterFormClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterAACSettingForm();
  RegisterAPESettingForm();
  RegisterLameSettingForm();
  RegisterMusePackSettingForm();
  RegisterOggSettingForm();
  RegisterWaveSettingForm();
}

}  // namespace

void RegisterCodecSettingsDialogs() {
  RegisterFormClasses();
  RegisterSettingsDialog(TAudioKind::Mp3, &MakeDialog<TLameSettingForm>);
  RegisterSettingsDialog(TAudioKind::Wav, &MakeDialog<TWaveSettingForm>);
  RegisterSettingsDialog(TAudioKind::Aac, &MakeDialog<TAACSettingForm>);
  RegisterSettingsDialog(TAudioKind::Ogg, &MakeDialog<TOggSettingForm>);
  RegisterSettingsDialog(TAudioKind::Ape, &MakeDialog<TAPESettingForm>);
  RegisterSettingsDialog(TAudioKind::Mpc, &MakeDialog<TMusePackSettingForm>);
}
