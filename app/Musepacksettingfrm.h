#pragma once
#include "app/Settingbasefrm.h"
#include "classlib/comctrls/TrackBar.h"
#include "classlib/windowing/Button.h"
#include "framed/FrCmboBx.h"
#include "framed/FrLabel.h"
#include "framed/FrPanel.h"

// The Musepack encoder's settings: a quality from 0.01 to 10.00 (the track bar's position
// in hundredths), chosen directly or through one of seven presets at 2.00 ... 8.00.
class TMusePackSettingForm : public TSettingBaseForm {
  CLASSLIB_CLASS(TMusePackSettingForm, TSettingBaseForm)
 public:
  explicit TMusePackSettingForm(TComponent* owner);

  int GetParams(EncoderParamBlock& block) override;

  void FormCreate(TObject* sender);
  void cbQualityPresetsChange(TObject* sender);
  void tbQualityChange(TObject* sender);

  TFrPanel* TopPanel = nullptr;
  TFrLabel* lblTitle = nullptr;
  TFrComboBox* cbQualityPresets = nullptr;
  TTrackBar* tbQuality = nullptr;
  TFrLabel* lblQualityValue = nullptr;
  TFrPanel* BottomPanel = nullptr;
  TButton* btnOK = nullptr;
  TButton* btnCancel = nullptr;
};

// Registers the dialog's form class for its form resource.
void RegisterMusePackSettingForm();
