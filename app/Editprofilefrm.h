#pragma once
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <memory>

#include "classlib/runtime/Strings.h"
#include "classlib/windowing/Forms.h"
#include "classlib/windowing/Menus.h"
#include "engine/Videoprofilekinds.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_CheckRadio.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinctrls_SpinEdit.h"
#include "skin/controls/Skinmenus_Popup.h"
#include "skin/form/Formskinner.h"
#include "skin/shell/Skintabs.h"

// The editor of the video output profiles: one tab sheet per output format, each with
// the format's panel of fields, and the list of that format's profiles above it. The
// output settings dialog keeps one hidden and borrows its eight panels: ShowProfile puts
// a profile on its format's panel and Read<X>Profile turns a panel back into a profile.
//
// A list whose shown value it does not hold (a frame rate, bitrate or channel count
// outside its items) is left without a selection and the panel keeps that value, so
// showing and reading a profile never alters it.
class TEditProfileForm : public TForm {
  CLASSLIB_CLASS(TEditProfileForm, TForm)
 public:
  explicit TEditProfileForm(TComponent* owner);
  ~TEditProfileForm() override;

  // Puts `profile` on the page of its format (null: "(empty)" and no panel) and takes
  // its additional parameters into ParamNames and ParamValues.
  void ShowProfile(TVideoProfile* profile);
  // Write the page of one format into `profile`: the name, every field of the page and
  // the additional parameters of ParamNames and ParamValues.
  void Read3GPProfile(T3GPProfile* profile);
  void ReadAVIProfile(TAVIProfile* profile);
  void ReadMPEGProfile(TMPEGProfile* profile);
  void ReadMP4Profile(TMP4Profile* profile);
  void ReadWMVProfile(TWMVProfile* profile);
  void ReadRealProfile(TRealProfile* profile);
  void ReadMOVProfile(TMOVProfile* profile);
  void ReadFLVProfile(TFLVProfile* profile);

  // Lists the profiles of the active page's format and shows the remembered one.
  void FillProfileList();
  // Offers to store the page when it holds a new profile or differs from the profile
  // listed (fields or additional parameters); answers whether the caller may go on. A
  // page the engine would not convert with is refused with its reason and not stored.
  bool SaveIfChanged();
  // Closing asks the same, with Cancel besides: false keeps the editor open.
  bool CloseQuery() override;
  void SelectRememberedProfile(const AnsiString& name);
  void RememberProfileName(const AnsiString& name);
  // The format code of the active page.
  int ActiveFormat() const;

  bool IsNewProfile = false;
  bool Ready = false;
  int CurrentFormat = 3;
  int CurrentIndex = -1;
  bool Filling = false;
  AnsiString LastProfileName[8];
  std::unique_ptr<TStringList> ParamNames;
  std::unique_ptr<TStringList> ParamValues;

  // Opens a popup menu at a screen point; replaceable where no menu may open.
  std::function<void(TPopupMenu* menu, int x, int y)> PopupMenuAt;

  // Handlers of the form resource.
  void pcFormatsChange(TObject* sender);
  void btnCloseClick(TObject* sender);
  void btnNewClick(TObject* sender);
  void mnuNew3GPProfileClick(TObject* sender);
  void mnuNewAVIProfileClick(TObject* sender);
  void mnuNewMPEGProfileClick(TObject* sender);
  void mnuNewMP4ProfileClick(TObject* sender);
  void mnuNewWMVProfileClick(TObject* sender);
  void mnuNewRealProfileClick(TObject* sender);
  void mnuNewMOVProfileClick(TObject* sender);
  void mnuNewFLVProfileClick(TObject* sender);
  void btnSaveClick(TObject* sender);
  void btnSaveAsClick(TObject* sender);
  void btnDeleteProfileClick(TObject* sender);
  void cbProfilesChange(TObject* sender);
  // The "M" button of every page: the additional parameters in their own dialog.
  void btnMP4VideoCodecConfigClick(TObject* sender);
  void FormKeyPress(TObject* sender, char& key);
  void edtFLVWidthEditExit(TObject* sender);
  void cbAVIFrameSizeChange(TObject* sender);
  void edtAVIWidthChange(TObject* sender);
  void cbAVIVideoCodecChange(TObject* sender);
  void cbAVI_AudioCodecChange(TObject* sender);
  void rbAVIUseCBRClick(TObject* sender);
  void cbMPEGFrameSizeChange(TObject* sender);
  void edtMPEGWidthChange(TObject* sender);
  void cbMPEGAudioTypeChange(TObject* sender);
  void rbMPEGUseCBRClick(TObject* sender);
  void cbMP4FrameSizeChange(TObject* sender);
  void edtMP4WidthChange(TObject* sender);
  void cbMP4VideoCodecChange(TObject* sender);
  void rbMP4UseCBRClick(TObject* sender);
  void cbMOVFrameSizeChange(TObject* sender);
  void edtMOVWidthChange(TObject* sender);
  void cbMOVVideoCodecChange(TObject* sender);
  void cbFLVFrameSizeChange(TObject* sender);
  void edtFLVWidthChange(TObject* sender);
  void cb3GPVideoCodecChange(TObject* sender);
  void cb3GPAudioCodecChange(TObject* sender);
  void chkUseSystemProfileClick(TObject* sender);
  void chkWMVUseVBRClick(TObject* sender);
  void cbWMVFrameSizeChange(TObject* sender);
  void edtWMVWidthChange(TObject* sender);
  void cbRealVideoCodecChange(TObject* sender);
  void rbRealUseCBRClick(TObject* sender);
  void cbRealFrameSizeChange(TObject* sender);
  void edtRealWidthChange(TObject* sender);

  TspFormSkinner* FormSkinner = nullptr;
  TspSkinPopupMenu* NewPopupMenu = nullptr;
  TMenuItem* mnuNewAVIProfile = nullptr;
  TMenuItem* mnuNewWMVProfile = nullptr;
  TMenuItem* mnuNewRealProfile = nullptr;
  TMenuItem* mnuNewMP4Profile = nullptr;
  TMenuItem* mnuNewMPEGProfile = nullptr;
  TMenuItem* mnuNew3GPProfile = nullptr;
  TMenuItem* mnuNewMOVProfile = nullptr;
  TMenuItem* mnuNewFLVProfile = nullptr;
  TspSkinPanel* VideoPanel = nullptr;
  TspSkinPageControl* pcFormats = nullptr;
  TspSkinTabSheet* tsAVI = nullptr;
  TspSkinPanel* AVIPanel = nullptr;
  TspSkinButton* btnAVIConfig = nullptr;
  TspSkinComboBox* cbAVIFrameSize = nullptr;
  TspSkinSpinEdit* edtAVIWidth = nullptr;
  TspSkinSpinEdit* edtAVIHeight = nullptr;
  TspSkinComboBox* cbAVIFrameRate = nullptr;
  TspSkinComboBox* cbAVIVideoCodec = nullptr;
  TspSkinSpinEdit* edtAVIVideoBitrate = nullptr;
  TspSkinCheckRadioBox* rbAVIUseCBR = nullptr;
  TspSkinCheckRadioBox* rbAVIUseVBR = nullptr;
  TspSkinSpinEdit* edtAVIVideoVBRMaxBitrate = nullptr;
  TspSkinSpinEdit* edtAVIVideoVBRMinBitrate = nullptr;
  TspSkinComboBox* cbAVI_AudioCodec = nullptr;
  TspSkinComboBox* cbAVIFrequency = nullptr;
  TspSkinComboBox* cbAVIChannels = nullptr;
  TspSkinComboBox* cbAVIAudioBitrate = nullptr;
  TspSkinTabSheet* tsWMV = nullptr;
  TspSkinPanel* WMVPanel = nullptr;
  TspSkinButton* btnWMVConfig = nullptr;
  TspSkinCheckRadioBox* chkUseSystemProfile = nullptr;
  TspSkinComboBox* cbSystemProfile = nullptr;
  TspSkinComboBox* cbWMVFrameSize = nullptr;
  TspSkinSpinEdit* edtWMVWidth = nullptr;
  TspSkinSpinEdit* edtWMVHeight = nullptr;
  TspSkinComboBox* cbWMVFrameRate = nullptr;
  TspSkinSpinEdit* edtWMVVideoBitrate = nullptr;
  TspSkinComboBox* cbWMVVersion = nullptr;
  TspSkinCheckRadioBox* chkWMVUseVBR = nullptr;
  TspSkinSpinEdit* edtWMVVBRQuality = nullptr;
  TspSkinComboBox* cbWMVAudioFormat = nullptr;
  TspSkinTabSheet* tsReal = nullptr;
  TspSkinPanel* RealPanel = nullptr;
  TspSkinButton* btnRealConfig = nullptr;
  TspSkinComboBox* cbRealFrameSize = nullptr;
  TspSkinSpinEdit* edtRealWidth = nullptr;
  TspSkinSpinEdit* edtRealHeight = nullptr;
  TspSkinComboBox* cbRealVideoCodec = nullptr;
  TspSkinComboBox* cbRealFrameRate = nullptr;
  TspSkinSpinEdit* edtRealVideoBitrate = nullptr;
  TspSkinCheckRadioBox* rbRealUseCBR = nullptr;
  TspSkinCheckRadioBox* rbRealUseVBR = nullptr;
  TspSkinSpinEdit* edtRealVideoVBRMaxBitrate = nullptr;
  TspSkinCheckRadioBox* chkRealVideoNoiseReduction = nullptr;
  TspSkinComboBox* cbRealAudioFormat = nullptr;
  TspSkinTabSheet* tsMP4 = nullptr;
  TspSkinPanel* MP4Panel = nullptr;
  TspSkinButton* btnMP4Config = nullptr;
  TspSkinComboBox* cbMP4FrameSize = nullptr;
  TspSkinSpinEdit* edtMP4Width = nullptr;
  TspSkinSpinEdit* edtMP4Height = nullptr;
  TspSkinComboBox* cbMP4VideoCodec = nullptr;
  TspSkinComboBox* cbMP4FrameRate = nullptr;
  TspSkinSpinEdit* edtMP4VideoBitrate = nullptr;
  TspSkinCheckRadioBox* rbMP4UseCBR = nullptr;
  TspSkinCheckRadioBox* rbMP4UseVBR = nullptr;
  TspSkinSpinEdit* edtMP4VideoVBRMaxBitrate = nullptr;
  TspSkinSpinEdit* edtMP4VideoVBRMinBitrate = nullptr;
  TspSkinComboBox* cbMP4Frequency = nullptr;
  TspSkinComboBox* cbMP4Channels = nullptr;
  TspSkinComboBox* cbMP4AudioBitrate = nullptr;
  TspSkinTabSheet* tsMPEG = nullptr;
  TspSkinPanel* MPEGPanel = nullptr;
  TspSkinButton* btnMPEGConfig = nullptr;
  TspSkinComboBox* cbMPEGFrameSize = nullptr;
  TspSkinSpinEdit* edtMPEGWidth = nullptr;
  TspSkinSpinEdit* edtMPEGHeight = nullptr;
  TspSkinCheckRadioBox* rbMPEG1 = nullptr;
  TspSkinCheckRadioBox* rbMPEG2 = nullptr;
  TspSkinComboBox* cbMPEGFrameRate = nullptr;
  TspSkinSpinEdit* edtMPEGVideoBitrate = nullptr;
  TspSkinCheckRadioBox* rbMPEGUseCBR = nullptr;
  TspSkinCheckRadioBox* rbMPEGUseVBR = nullptr;
  TspSkinSpinEdit* edtMPEGVideoVBRMaxBitrate = nullptr;
  TspSkinSpinEdit* edtMPEGVideoVBRMinBitrate = nullptr;
  TspSkinComboBox* cbMPEGAudioType = nullptr;
  TspSkinComboBox* cbMPEGFrequency = nullptr;
  TspSkinComboBox* cbMPEGChannels = nullptr;
  TspSkinComboBox* cbMPEGAudioBitrate = nullptr;
  TspSkinTabSheet* tsMOV = nullptr;
  TspSkinPanel* MOVPanel = nullptr;
  TspSkinButton* btnMOVConfig = nullptr;
  TspSkinComboBox* cbMOVFrameSize = nullptr;
  TspSkinSpinEdit* edtMOVWidth = nullptr;
  TspSkinSpinEdit* edtMOVHeight = nullptr;
  TspSkinComboBox* cbMOVVideoCodec = nullptr;
  TspSkinComboBox* cbMOVFrameRate = nullptr;
  TspSkinSpinEdit* edtMOVVideoBitrate = nullptr;
  TspSkinComboBox* cbMOVFrequency = nullptr;
  TspSkinComboBox* cbMOVChannels = nullptr;
  TspSkinComboBox* cbMOVAudioBitrate = nullptr;
  TspSkinTabSheet* ts3GP = nullptr;
  TspSkinPanel* My3GPPanel = nullptr;
  TspSkinButton* btn3GPConfig = nullptr;
  TspSkinComboBox* cb3GPFormat = nullptr;
  TspSkinComboBox* cb3GPVideoCodec = nullptr;
  TspSkinComboBox* cb3GPFrameSize = nullptr;
  TspSkinComboBox* cb3GPFrameRate = nullptr;
  TspSkinComboBox* cb3GPVideoBitrate = nullptr;
  TspSkinSpinEdit* edt3GPBitrateTolerance = nullptr;
  TspSkinComboBox* cb3GPAudioCodec = nullptr;
  TspSkinComboBox* cb3GPFrequency = nullptr;
  TspSkinComboBox* cb3GPChannels = nullptr;
  TspSkinComboBox* cb3GPAudioBitrate = nullptr;
  TspSkinTabSheet* tsFLV = nullptr;
  TspSkinPanel* FLVPanel = nullptr;
  TspSkinButton* btnFLVConfig = nullptr;
  TspSkinComboBox* cbFLVFrameSize = nullptr;
  TspSkinSpinEdit* edtFLVWidth = nullptr;
  TspSkinSpinEdit* edtFLVHeight = nullptr;
  TspSkinComboBox* cbFLVFrameRate = nullptr;
  TspSkinComboBox* cbFLVVideoCodec = nullptr;
  TspSkinSpinEdit* edtFLVVideoBitrate = nullptr;
  TspSkinComboBox* cbFLVFrequency = nullptr;
  TspSkinComboBox* cbFLVChannels = nullptr;
  TspSkinComboBox* cbFLVAudioBitrate = nullptr;
  TspSkinPanel* ProfileInfoPanel = nullptr;
  TspSkinComboBox* cbProfiles = nullptr;
  TspSkinEdit* edtName = nullptr;
  TspSkinButton* btnNew = nullptr;
  TspSkinButton* btnSave = nullptr;
  TspSkinButton* btnSaveAs = nullptr;
  TspSkinButton* btnDeleteProfile = nullptr;
  TspSkinButton* btnClose = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  // What became of a page offered for storing.
  enum class TPageOffer { Unchanged, Stored, Declined, Failed, Cancelled };
  // Asks whether to store a new or changed page, with `buttons` (MB_YESNO, MB_YESNOCANCEL).
  TPageOffer OfferToStorePage(unsigned buttons);
  // The page of a new profile as New made it (none for a copy): closing asks only when the
  // person changed it.
  std::unique_ptr<TVideoProfile> freshNewPage_;
  // A page's frame-size list with its width and height edits.
  struct TFrameSize {
    TspSkinComboBox* List;
    TspSkinSpinEdit* Width;
    TspSkinSpinEdit* Height;
  };
  // A page's rate-control radio pair with its maximum and minimum edits (no minimum on
  // the RealMedia page).
  struct TRateControl {
    TspSkinCheckRadioBox* UseCBR;
    TspSkinCheckRadioBox* UseVBR;
    TspSkinSpinEdit* Max;
    TspSkinSpinEdit* Min;
  };

  void ApplyEnvironment();
  void InitPages();
  void LoadSystemProfiles();
  void LoadWMVAudioFormats();
  void LoadRealAudioFormats();
  TspSkinTabSheet* Sheet(int page) const;
  TspSkinPanel* FormatPanel(int page) const;
  TMenuItem* NewMenuItem(int page) const;
  void HidePanels();
  // The common frame of the show routines: activates the format's page, shows the name,
  // runs `fields` and shows the format's panel alone.
  template <class F>
  void ShowOnPage(int formatCode, const TVideoProfile* profile, F fields);
  void Show3GPProfile(const T3GPProfile& p);
  void ShowAVIProfile(const TAVIProfile& p);
  void ShowMPEGProfile(const TMPEGProfile& p);
  void ShowIsoMediaProfile(int formatCode, const TIsoMediaProfile& p);
  void ShowFLVProfile(const TFLVProfile& p);
  void ShowWMVProfile(const TWMVProfile& p);
  void ShowRealProfile(const TRealProfile& p);
  void ReadIsoMediaProfile(int formatCode, TIsoMediaProfile* profile);
  void ReadCommon(TVideoProfile* profile) const;

  // Shows `profile` (not kept) through its format's show routine alone, so ParamNames and
  // ParamValues stay as they are.
  void ShowOnItsPage(const TVideoProfile& profile);

  // The commands' parts (Editprofilefrm_Commands.cpp).
  // A new profile of the kind of `formatCode` filled from that format's page.
  std::unique_ptr<TVideoProfile> ReadPage(int formatCode);
  // Shows a new profile of one kind, named `name`, to be stored by the next SaveIfChanged.
  template <class P>
  void StartNewProfile(const char* name);
  // The profile of cbProfiles' item at CurrentIndex, or null.
  TVideoProfile* ListedProfile() const;
  // Writes `built` to its file and puts it into the manager in place of `replaced` (may
  // be null) and of every other profile whose name or file it takes, once the user
  // agrees to overwrite those. False when declined or when the file cannot be written;
  // the manager and the files are then as they were.
  bool StoreProfile(std::unique_ptr<TVideoProfile> built, TVideoProfile* replaced);

  // Lists whose values are the numbers of their item texts.
  void ShowListValue(TspSkinComboBox* list, double value);
  double ReadListValue(TspSkinComboBox* list) const;
  void ShowSize(const TFrameSize& size, int width, int height);
  void ApplyFrameSizePreset(const TFrameSize& size);
  void MatchFrameSizePreset(const TFrameSize& size);
  void SetSizeIncrement(const TFrameSize& size, bool h264);
  void ApplyRateControl(const TRateControl& rate);
  void ShowRateControl(const TRateControl& rate, bool useVBR, int32_t bitrate, int32_t max, int32_t min);
  void Apply3GPVideoCodec();
  void Apply3GPAudioCodec();
  void ApplyRealVideoCodec();
  void ApplyWMVSystemProfile();
  void ApplyWMVVBR();

  TFrameSize AVISize() const { return {cbAVIFrameSize, edtAVIWidth, edtAVIHeight}; }
  TFrameSize MPEGSize() const { return {cbMPEGFrameSize, edtMPEGWidth, edtMPEGHeight}; }
  TFrameSize MP4Size() const { return {cbMP4FrameSize, edtMP4Width, edtMP4Height}; }
  TFrameSize MOVSize() const { return {cbMOVFrameSize, edtMOVWidth, edtMOVHeight}; }
  TFrameSize FLVSize() const { return {cbFLVFrameSize, edtFLVWidth, edtFLVHeight}; }
  TFrameSize WMVSize() const { return {cbWMVFrameSize, edtWMVWidth, edtWMVHeight}; }
  TFrameSize RealSize() const { return {cbRealFrameSize, edtRealWidth, edtRealHeight}; }
  TRateControl AVIRate() const { return {rbAVIUseCBR, rbAVIUseVBR, edtAVIVideoVBRMaxBitrate, edtAVIVideoVBRMinBitrate}; }
  TRateControl MPEGRate() const {
    return {rbMPEGUseCBR, rbMPEGUseVBR, edtMPEGVideoVBRMaxBitrate, edtMPEGVideoVBRMinBitrate};
  }
  // A page's frequency, channel and audio bitrate lists.
  struct TAudioControls {
    TspSkinComboBox* Frequency;
    TspSkinComboBox* Channels;
    TspSkinComboBox* Bitrate;
  };
  // The controls the MP4 and MOV pages share (only MP4 has rate control).
  struct TIsoMediaPage {
    TFrameSize Size;
    TspSkinComboBox* VideoCodec;
    TspSkinComboBox* FrameRate;
    TspSkinSpinEdit* VideoBitrate;
    TAudioControls Audio;
    std::optional<TRateControl> Rate;
  };
  TIsoMediaPage IsoMediaPage(int formatCode) const;
  // Lists whose item index is the value; an index outside the list is kept as is.
  void ShowIndex(TspSkinComboBox* list, int index);
  int ReadIndex(TspSkinComboBox* list) const;
  void ShowAudio(const TAudioControls& audio, int32_t frequency, int32_t channels, int32_t bitrate);
  void ReadAudio(const TAudioControls& audio, int32_t& frequency, int32_t& channels, int32_t& bitrate) const;
  void ReadSize(const TFrameSize& size, TVideoProfile* profile) const;
  void ReadRateControl(const TRateControl& rate, int32_t bitrate, bool& useVBR, int32_t& max, int32_t* min) const;
  TAudioControls AVIAudio() const { return {cbAVIFrequency, cbAVIChannels, cbAVIAudioBitrate}; }
  TAudioControls MPEGAudio() const { return {cbMPEGFrequency, cbMPEGChannels, cbMPEGAudioBitrate}; }
  TAudioControls MP4Audio() const { return {cbMP4Frequency, cbMP4Channels, cbMP4AudioBitrate}; }
  TAudioControls MOVAudio() const { return {cbMOVFrequency, cbMOVChannels, cbMOVAudioBitrate}; }
  TAudioControls FLVAudio() const { return {cbFLVFrequency, cbFLVChannels, cbFLVAudioBitrate}; }
  TRateControl MP4Rate() const { return {rbMP4UseCBR, rbMP4UseVBR, edtMP4VideoVBRMaxBitrate, edtMP4VideoVBRMinBitrate}; }

  // The value each list without a selection stands for (what the shown profile held).
  std::map<const TspSkinComboBox*, double> keptValues_;
  // The manager's profiles listed in cbProfiles, by item index.
  std::vector<TVideoProfile*> listedProfiles_;
};

// Registers the editor's form class for its form resource.
void RegisterEditProfileForm();

// Lists the resource holder's profiles of one format: their names added to names, the
// profiles themselves to profiles, in the manager's order.
void ListProfilesOfFormat(int formatCode, TStrings* names, std::vector<TVideoProfile*>& profiles);

// The index of the listed profile named exactly name, or 0 (the first) when none is.
int ListedProfileIndex(TStrings* names, const AnsiString& name);

// Tells in a box why the engine would refuse to convert with `built` (its own check, naming
// the setting, its value and its range), then `outcome` (".\nThe profile is not saved."),
// and answers true; false, telling nothing, when it would convert.
bool RefusedByTheEngine(const TVideoProfile& built, const char* outcome);

// What a list's hint says of a listed profile: its name, or, when the engine would refuse
// to convert with it (a fault of its file, a setting out of its range), why.
AnsiString ProfileHint(const TVideoProfile& profile);
