#pragma once
#include <memory>
#include <vector>

#include "app/Editprofilefrm.h"
#include "classlib/stdctrls/Image.h"
#include "classlib/windowing/Forms.h"
#include "engine/Audioencoderscheme.h"
#include "engine/Audiopresets.h"
#include "engine/Convertjob.h"
#include "engine/Quorinvcenvloader.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_CheckRadio.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_ScrollPanel.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/form/Formskinner.h"

// The output of new and selected jobs: one of seventeen output categories (eight video
// containers, nine audio kinds), then a video profile of that category, which the
// borrowed parameter page of a hidden profile editor can change, or an audio preset.
//
// Categories are numbered by their code (0 3GP, 1 AVI, 2 MPEG, 3 MP4, 4 WMV, 5 RealMedia,
// 6 MOV, 7 FLV, 8 MP3, 9 WMA, 10 WAV, 11 RA, 12 OGG, 13 AAC, 14 APE, 15 MPC, 16 FLAC);
// the video codes equal TVideoProfile::FormatCode.
//
// Plain mode remembers the choices in the settings file on OK. Embedded mode shows one
// job's output for the advanced dialog, which takes MainPanel over and hooks the radio
// boxes and the Custom button; it never writes the settings file.
class TOutputSettingsForm : public TForm {
  CLASSLIB_CLASS(TOutputSettingsForm, TForm)
 public:
  static constexpr int kCategoryCount = 17;
  static constexpr int kNoCategory = -1;
  // The output category of the dialog's category `code` (0 .. kCategoryCount - 1), the
  // number the last settings remember it by.
  static TOutputCategory OutputCategoryOf(int code);

  // Plain mode.
  explicit TOutputSettingsForm(TComponent* owner);
  // Embedded mode for `job` (not kept).
  TOutputSettingsForm(TComponent* owner, const TConvertJob& job);
  ~TOutputSettingsForm() override;

  // The profile read from the current video category's page, held by the dialog's job
  // until the next call; null for an audio category or none.
  TVideoProfile* GetSelectedProfile();
  // The scheme of the current audio category, held by the dialog's job; null without a
  // preset.
  TAudioEncoderScheme* GetSelectedAudioScheme();
  // Reads the page's choice into the dialog's job (GetSelectedProfile, else
  // GetSelectedAudioScheme). False when it is a profile the engine would refuse to convert
  // with: a box has told why (the setting, its value and its range) and that the settings
  // are not taken.
  bool ReadChoice();
  // The checked category's code, or kNoCategory.
  int CurrentCategory() const;
  // The category's radio box.
  TspSkinCheckRadioBox* CategoryRadio(int code) const;
  // The category's click area.
  TImage* CategoryImage(int code) const;
  // The remembered entry name of a category.
  const AnsiString& LastProfileName(int code) const { return LastProfileNames[code]; }
  TEditProfileForm* ProfileEditor() const { return profileEditor_.get(); }
  // The current audio category's preset, or null.
  PresetBase* Preset() const { return preset_.get(); }

  // Handlers of the form resource.
  void rb3GPClick(TObject* sender);
  void ImageAVIClick(TObject* sender);
  void Image3GPClick(TObject* sender);
  void cbProfilesChange(TObject* sender);
  void btnCustomClick(TObject* sender);
  void btnOkClick(TObject* sender);
  void FormKeyPress(TObject* sender, char& key);

  int TallHeight = 0;
  int ShortHeight = 0;
  bool ShowCustom = false;

  TspFormSkinner* FormSkinner = nullptr;
  TspSkinPanel* MainPanel = nullptr;
  TspSkinScrollPanel* IconsPanel = nullptr;
  TImage* BackgroundIconImage = nullptr;
  TImage* Image3GP = nullptr;
  TImage* ImageAVI = nullptr;
  TImage* ImageMPEG = nullptr;
  TImage* ImageMP4 = nullptr;
  TImage* ImageWMV = nullptr;
  TImage* ImageReal = nullptr;
  TImage* ImageMov = nullptr;
  TImage* ImageFLV = nullptr;
  TImage* ImageMP3 = nullptr;
  TImage* ImageWMA = nullptr;
  TImage* ImageWAV = nullptr;
  TImage* ImageRA = nullptr;
  TImage* ImageOGG = nullptr;
  TImage* ImageAAC = nullptr;
  TImage* ImageAPE = nullptr;
  TImage* ImageMPC = nullptr;
  TImage* ImageFLAC = nullptr;
  TspSkinCheckRadioBox* rb3GP = nullptr;
  TspSkinCheckRadioBox* rbAVI = nullptr;
  TspSkinCheckRadioBox* rbMPEG = nullptr;
  TspSkinCheckRadioBox* rbMP4 = nullptr;
  TspSkinCheckRadioBox* rbWMV = nullptr;
  TspSkinCheckRadioBox* rbReal = nullptr;
  TspSkinCheckRadioBox* rbMOV = nullptr;
  TspSkinCheckRadioBox* rbFLV = nullptr;
  TspSkinCheckRadioBox* rbMP3 = nullptr;
  TspSkinCheckRadioBox* rbWMA = nullptr;
  TspSkinCheckRadioBox* rbWAV = nullptr;
  TspSkinCheckRadioBox* rbRA = nullptr;
  TspSkinCheckRadioBox* rbOGG = nullptr;
  TspSkinCheckRadioBox* rbAAC = nullptr;
  TspSkinCheckRadioBox* rbAPE = nullptr;
  TspSkinCheckRadioBox* rbMPC = nullptr;
  TspSkinCheckRadioBox* rbFLAC = nullptr;
  TspSkinPanel* ButtonsPanel = nullptr;
  TspSkinButton* btnOk = nullptr;
  TspSkinButton* btnCancel = nullptr;
  TspSkinPanel* SettingsPanel = nullptr;
  TspSkinStdLabel* lblProfileText = nullptr;
  TspSkinComboBox* cbProfiles = nullptr;
  TspSkinButton* btnCustom = nullptr;
  TspSkinCheckRadioBox* chkFixAspectRatio = nullptr;
  TspSkinCheckRadioBox* chkDisableAudio = nullptr;
  TspSkinStdLabel* lblSettingsTitle = nullptr;
  TspSkinPanel* VideoPanel = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  // The steps of construction.
  void LinkIconsToRadios();
  void CategoryRadioEnter(TObject* sender);
  void InitCommon();
  // Places the category icons and radio boxes; answers the first shown category's code,
  // or kNoCategory.
  int LayoutIcons();
  // Checks that category (its click runs), or unchecks every one for kNoCategory.
  void CheckFirstOrNone(int first);
  void LoadLastSettings();
  // Chooses the job's category and profile or preset; false when the job names no
  // category of the dialog (the choice is left as it was).
  bool ShowJob(const TConvertJob& job);

  void ChooseVideoCategory(int code);
  void ChooseAudioCategory(int code);
  void FreePreset();
  void FillProfileList();
  void FillPresetList();
  // Selects the first entry named exactly `name`, else entry 0; never runs cbProfilesChange.
  void SelectProfileByName(const AnsiString& name);
  void SelectEntry(int index);
  // Fills the scheme's parameter block from the selected preset entry.
  void TakeSelectedPresetParams();
  void RememberProfileName(const AnsiString& name);
  void ShowSelectedProfile();
  // Fills the parameter page from `profile` (none: the page is emptied).
  void ShowOnPage(TVideoProfile* profile);
  void RunSettingsDialog();
  void SaveLastSettings();
  void SetDialogHeight(int height);
  void CheckCategory(int code);
  void ScrollToCategory(int code);
  // Brings the category chosen before the window showed into view.
  void FormShow(TObject* sender);

  std::unique_ptr<TEditProfileForm> profileEditor_;
  std::unique_ptr<TConvertJob> job_;
  std::unique_ptr<PresetBase> preset_;
  TAudioEncoderScheme scheme_{};
  AnsiString LastProfileNames[kCategoryCount];
  // The manager's profiles listed in cbProfiles, by entry.
  std::vector<TVideoProfile*> listedProfiles_;
  // The fault of the file whose profile the page shows (TVideoProfile::FileProblem).
  AnsiString pageProblem_;
  bool filling_ = false;
};

// Registers the dialog's form class for its form resource.
void RegisterOutputSettingsForm();
