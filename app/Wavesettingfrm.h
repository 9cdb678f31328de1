#pragma once
#include "app/Settingbasefrm.h"
#include "classlib/windowing/Button.h"
#include "framed/FrCmboBx.h"
#include "framed/FrLabel.h"
#include "framed/FrPanel.h"

// The wave file encoder's settings: the compression, the sample rate and the channels.
class TWaveSettingForm : public TSettingBaseForm {
  CLASSLIB_CLASS(TWaveSettingForm, TSettingBaseForm)
 public:
  explicit TWaveSettingForm(TComponent* owner);

  int GetParams(EncoderParamBlock& block) override;

  TFrPanel* TopPanel = nullptr;
  TFrLabel* lblTitle = nullptr;
  TFrComboBox* cbCompression = nullptr;
  TFrComboBox* cbSamplerate = nullptr;
  TFrComboBox* cbChannelMode = nullptr;
  TFrPanel* BottomPanel = nullptr;
  TButton* btnOK = nullptr;
  TButton* btnCancel = nullptr;
};

// Registers the dialog's form class for its form resource.
void RegisterWaveSettingForm();
