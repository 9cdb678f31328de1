#pragma once
#include "app/Settingbasefrm.h"
#include "classlib/comctrls/TrackBar.h"
#include "classlib/windowing/Button.h"
#include "framed/FrCmboBx.h"
#include "framed/FrLabel.h"
#include "framed/FrPanel.h"
#include "framed/FrRadChk.h"

// The bitrate in kbit/s that the Vorbis encoder gives about at `quality` (0.01 .. 10.00),
// cut to one decimal.
double EstimateOggBitrate(double quality);

// The Ogg Vorbis encoder's settings: a quality (the track bar's position in hundredths)
// with its estimated bitrate, or the bitrate manager with a variable (minimum and
// maximum), average or constant (nominal) bitrate.
class TOggSettingForm : public TSettingBaseForm {
  CLASSLIB_CLASS(TOggSettingForm, TSettingBaseForm)
 public:
  explicit TOggSettingForm(TComponent* owner);

  int GetParams(EncoderParamBlock& block) override;

  void rbQualitySettingsClick(TObject* sender);
  void tbQualityChange(TObject* sender);
  void cbMinBitrateChange(TObject* sender);
  void cbNominalBitrateChange(TObject* sender);
  void cbMaxBitrateChange(TObject* sender);

  TFrPanel* TopPanel = nullptr;
  TFrLabel* lblTitle = nullptr;
  TFrRadioButton* rbQualitySettings = nullptr;
  TTrackBar* tbQuality = nullptr;
  TFrLabel* lblWorst = nullptr;
  TFrLabel* lblBest = nullptr;
  TFrLabel* lblQualityCaption = nullptr;
  TFrLabel* lblQualityValue = nullptr;
  TFrLabel* lblBitrateCaption = nullptr;
  TFrLabel* lblBitrateValue = nullptr;
  TFrRadioButton* rbVBR = nullptr;
  TFrRadioButton* rbABR = nullptr;
  TFrRadioButton* rbCBR = nullptr;
  TFrComboBox* cbMinBitrate = nullptr;
  TFrComboBox* cbNominalBitrate = nullptr;
  TFrComboBox* cbMaxBitrate = nullptr;
  TFrPanel* BottomPanel = nullptr;
  TButton* btnOK = nullptr;
  TButton* btnCancel = nullptr;

 private:
  // Selects entries of the bitrate lists from code, without their change handlers.
  void SelectBitrates(int minimum, int nominal, int maximum);
  static void SelectQuietly(TFrComboBox* list, int index);

  double quality_ = 0;
  double estimatedBitrate_ = 0;
};

// Registers the dialog's form class for its form resource.
void RegisterOggSettingForm();
