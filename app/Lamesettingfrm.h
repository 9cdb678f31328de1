#pragma once
#include "app/Settingbasefrm.h"
#include "classlib/windowing/Button.h"
#include "framed/FrCmboBx.h"
#include "framed/FrLabel.h"
#include "framed/FrPanel.h"
#include "framed/FrRadChk.h"
#include "framed/FrRadGrp.h"
#include "framed/FrSpnEdt.h"

// The MP3 encoder's settings: bitrate mode and values, sample rate, channel mode,
// algorithm quality, stream flags, filters and the absolute threshold of hearing.
class TLameSettingForm : public TSettingBaseForm {
  CLASSLIB_CLASS(TLameSettingForm, TSettingBaseForm)
 public:
  explicit TLameSettingForm(TComponent* owner);

  int GetParams(EncoderParamBlock& block) override;

  void rbAutomaticClick(TObject* sender);
  void rbCBRClick(TObject* sender);
  void cbSamplerateClick(TObject* sender);
  void chkMinVBRClick(TObject* sender);
  void chkMaxVBRClick(TObject* sender);
  void rbChannelAutoSelectClick(TObject* sender);
  void chkDisableAllFiltersClick(TObject* sender);
  void chkDisableATHClick(TObject* sender);
  // Fills the four bitrate lists with the bitrates of the chosen sample rate's MPEG
  // version and chooses their starting entries.
  void FillBitrateList();

  TFrPanel* TopPanel = nullptr;
  TFrLabel* lblTitle = nullptr;
  TFrComboBox* cbAlgorithmQuality = nullptr;
  TFrGroupBox* gbSamplerate = nullptr;
  TFrRadioButton* rbAutomatic = nullptr;
  TFrRadioButton* rbSpecify = nullptr;
  TFrComboBox* cbSamplerate = nullptr;
  TFrGroupBox* gbBitrate = nullptr;
  TFrRadioButton* rbCBR = nullptr;
  TFrComboBox* cbCBRValue = nullptr;
  TFrRadioButton* rbABR = nullptr;
  TFrComboBox* cbABRValue = nullptr;
  TFrRadioButton* rbVBR = nullptr;
  TFrCheckBox* chkFreeFormatBitstream = nullptr;
  TFrCheckBox* chkMinVBR = nullptr;
  TFrComboBox* cbVBRMinValue = nullptr;
  TFrCheckBox* chkMaxVBR = nullptr;
  TFrComboBox* cbVBRMaxValue = nullptr;
  TFrComboBox* cbVBRQualityLevel = nullptr;
  TFrRadioGroup* rgVBRMethod = nullptr;
  TFrCheckBox* chkEnforceMinimumBitrate = nullptr;
  TFrCheckBox* chkWriteVBRInfoTag = nullptr;
  TFrGroupBox* gbStream = nullptr;
  TFrCheckBox* chkWaveHeader = nullptr;
  TFrCheckBox* chkOriginal = nullptr;
  TFrCheckBox* chkCopyright = nullptr;
  TFrCheckBox* chkCRCErrorProt = nullptr;
  TFrCheckBox* chkStrictISOBitstream = nullptr;
  TFrCheckBox* chkDisableBitReservoir = nullptr;
  TFrCheckBox* chkPrivate = nullptr;
  TFrGroupBox* gbFilter = nullptr;
  TFrCheckBox* chkDisableAllFilters = nullptr;
  TFrCheckBox* chkLowpassFilter = nullptr;
  TFrSpinEdit* edtLowpassFilterValue = nullptr;
  TFrCheckBox* chkHighpassFilter = nullptr;
  TFrSpinEdit* edtHighpassFilterValue = nullptr;
  TFrGroupBox* gbATH = nullptr;
  TFrCheckBox* chkDisableATH = nullptr;
  TFrCheckBox* chkOnlyUseATH = nullptr;
  TFrCheckBox* chkLowerTheATH = nullptr;
  TFrSpinEdit* edtLowerATHValue = nullptr;
  TFrGroupBox* gbOther = nullptr;
  TFrCheckBox* chkDisableTemporalMaskingEffect = nullptr;
  TFrCheckBox* chkDisableShortBlocks = nullptr;
  TFrGroupBox* gbChannelMode = nullptr;
  TFrRadioButton* rbChannelAutoSelect = nullptr;
  TFrRadioButton* rbChannelSpecify = nullptr;
  TFrComboBox* cbChannelMode = nullptr;
  TFrPanel* BottomPanel = nullptr;
  TButton* btnOK = nullptr;
  TButton* btnCancel = nullptr;

 private:
  // The pairs of the bitrate mode and its values.
  void WriteModeParams(TParamWriter& writer);
  // The pairs of the stream flags, filters and hearing threshold.
  void WriteFlagParams(TParamWriter& writer);
};

// Registers the dialog's form class for its form resource.
void RegisterLameSettingForm();
