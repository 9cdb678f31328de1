#pragma once
#include "app/Settingbasefrm.h"
#include "classlib/comctrls/TrackBar.h"
#include "classlib/windowing/Button.h"
#include "framed/FrCmboBx.h"
#include "framed/FrLabel.h"
#include "framed/FrPanel.h"
#include "framed/FrRadChk.h"

// The AAC/MP4 encoder's settings: an optional quantizer quality, the bitrate per channel,
// the bandwidth, the MPEG version, the object type and the TNS and mid/side flags.
class TAACSettingForm : public TSettingBaseForm {
  CLASSLIB_CLASS(TAACSettingForm, TSettingBaseForm)
 public:
  explicit TAACSettingForm(TComponent* owner);

  int GetParams(EncoderParamBlock& block) override;

  void chkQualityClick(TObject* sender);
  void tbQualityChange(TObject* sender);

  TFrPanel* TopPanel = nullptr;
  TFrLabel* lblTitle = nullptr;
  TFrCheckBox* chkQuality = nullptr;
  TTrackBar* tbQuality = nullptr;
  TFrLabel* Label0 = nullptr;
  TFrLabel* Label100 = nullptr;
  TFrLabel* lblQuality = nullptr;
  TFrComboBox* cbBitrate = nullptr;
  TFrComboBox* cbBandwidth = nullptr;
  TFrComboBox* cbMPEGVersion = nullptr;
  TFrComboBox* cbAACObjectType = nullptr;
  TFrCheckBox* chkUseTNS = nullptr;
  TFrCheckBox* chkAllowMidSide = nullptr;
  TFrPanel* BottomPanel = nullptr;
  TButton* btnOK = nullptr;
  TButton* btnCancel = nullptr;
};

// Registers the dialog's form class for its form resource.
void RegisterAACSettingForm();
