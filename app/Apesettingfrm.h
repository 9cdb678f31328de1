#pragma once
#include "app/Settingbasefrm.h"
#include "classlib/windowing/Button.h"
#include "framed/FrCmboBx.h"
#include "framed/FrLabel.h"
#include "framed/FrPanel.h"
#include "framed/FrRadChk.h"

// The Monkey's Audio encoder's settings: the tag format and the compression level.
class TAPESettingForm : public TSettingBaseForm {
  CLASSLIB_CLASS(TAPESettingForm, TSettingBaseForm)
 public:
  explicit TAPESettingForm(TComponent* owner);

  int GetParams(EncoderParamBlock& block) override;

  TFrPanel* TopPanel = nullptr;
  TFrLabel* lblTitle = nullptr;
  TFrGroupBox* gbTagFormat = nullptr;
  TFrRadioButton* rbAPETag = nullptr;
  TFrRadioButton* rbId3Tag = nullptr;
  TFrComboBox* cbCompressionLevel = nullptr;
  TFrPanel* BottomPanel = nullptr;
  TButton* btnOK = nullptr;
  TButton* btnCancel = nullptr;
};

// Registers the dialog's form class for its form resource.
void RegisterAPESettingForm();
