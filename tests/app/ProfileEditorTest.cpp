#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/Editprofilefrm.h"
#include "app/Resourcefrm.h"
#include "classlib/formres/LiveForms.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Quorinvcenvloader.h"
#include "engine/Videoprofilekinds.h"
#include "import_hook.h"
#include "skin/boxes/Skinboxes_ListBox.h"
#include "skin/controls/Skinctrls_Classes.h"
#include "skin/form/Formskinner.h"
#include "skin/shell/Spskinshellctrls.h"
#include "window_support.h"

using namespace testsupport;

namespace {

// The editor over a resource holder with the shipped profiles and the WMV and RealMedia
// plug-ins beside the program.
class ProfileEditor : public AppFixture {
 protected:
  static void TearDownTestSuite() { holder_.reset(); }

  void SetUp() override {
    AppFixture::SetUp();
    UseProfileHolder(holder_);
  }
  void TearDown() override {
    editor_.reset();
    AppFixture::TearDown();
  }

  TEditProfileForm* Editor() {
    if (editor_ == nullptr) editor_.reset(NewForm<TEditProfileForm>(Application));
    return editor_.get();
  }
  TEditProfileForm* ShownEditor() {
    if (editor_ == nullptr) editor_.reset(ShowForm<TEditProfileForm>(Application));
    return editor_.get();
  }

  // Reads the page of `code` into a new profile of that kind.
  static std::unique_ptr<TVideoProfile> ReadPage(TEditProfileForm* editor, int code) {
    switch (code) {
      case 0: return Read<T3GPProfile>(editor, &TEditProfileForm::Read3GPProfile);
      case 1: return Read<TAVIProfile>(editor, &TEditProfileForm::ReadAVIProfile);
      case 2: return Read<TMPEGProfile>(editor, &TEditProfileForm::ReadMPEGProfile);
      case 3: return Read<TMP4Profile>(editor, &TEditProfileForm::ReadMP4Profile);
      case 4: return Read<TWMVProfile>(editor, &TEditProfileForm::ReadWMVProfile);
      case 5: return Read<TRealProfile>(editor, &TEditProfileForm::ReadRealProfile);
      case 6: return Read<TMOVProfile>(editor, &TEditProfileForm::ReadMOVProfile);
      default: return Read<TFLVProfile>(editor, &TEditProfileForm::ReadFLVProfile);
    }
  }
  template <class P>
  static std::unique_ptr<TVideoProfile> Read(TEditProfileForm* editor, void (TEditProfileForm::*read)(P*)) {
    auto profile = std::make_unique<P>("", "");
    (editor->*read)(profile.get());
    return profile;
  }

  static std::string Selected(TspSkinComboBox* list) {
    return list->ItemIndex() < 0 ? std::string("<none>") : list->Items()->Strings(list->ItemIndex()).c_str();
  }
  static std::vector<std::string> Items(TspSkinComboBox* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->Items()->Count(); ++i) items.push_back(list->Items()->Strings(i).c_str());
    return items;
  }

  // Replaces the text of a spin edit by typed keys, leaving the focus in it.
  static void TypeInto(TspSkinSpinEdit* edit, const std::string& text) {
    edit->Editor()->SetFocus();
    ServeApplication(20);
    PressKey(VK_END);
    for (int i = 0; i < 12; ++i) PressKey(VK_BACK);
    TypeText(text);
    ServeApplication(50);
  }
  // Moves the focus on to `next`, so the edit holding it is left.
  static void FocusOn(TWinControl* next) {
    next->SetFocus();
    ServeApplication(50);
  }

  static std::unique_ptr<TResourceForm> holder_;
  std::unique_ptr<TEditProfileForm> editor_;
};

std::unique_ptr<TResourceForm> ProfileEditor::holder_;

std::vector<std::string> Strings(TStringList* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->Count(); ++i) items.push_back(list->Strings(i).c_str());
  return items;
}

// Profiles whose values the pages' lists lack, one per kind, with two additional parameters.
std::vector<std::unique_ptr<TVideoProfile>> UnlistedValueProfiles() {
  std::vector<std::unique_ptr<TVideoProfile>> profiles;
  auto avi = std::make_unique<TAVIProfile>("Odd AVI", "");
  avi->Width = 642, avi->Height = 362, avi->FrameRate = 14.985, avi->AVIVideoCodec = 7, avi->VideoBitrate = 777000;
  avi->UseVBR = true, avi->VideoVBRMaxBitrate = 900000, avi->VideoVBRMinBitrate = 100000, avi->AVIAudioCodec = 1;
  avi->AudioFrequency = 96000, avi->AudioChannels = 6, avi->AudioBitrate = 100000;
  profiles.push_back(std::move(avi));
  auto mpeg = std::make_unique<TMPEGProfile>("Odd MPEG", "");
  mpeg->Width = 480, mpeg->Height = 576, mpeg->MPEGVersion = 1, mpeg->FrameRate = 50.0, mpeg->VideoBitrate = 6000000;
  mpeg->UseVBR = false, mpeg->VideoVBRMaxBitrate = 6000000, mpeg->MPEGAudioType = 1;
  mpeg->AudioFrequency = 22050, mpeg->AudioChannels = 6, mpeg->AudioBitrate = 100000;
  profiles.push_back(std::move(mpeg));
  auto mp4 = std::make_unique<TMP4Profile>("Odd MP4", "");
  mp4->Width = 368, mp4->Height = 208, mp4->VideoCodec = 3, mp4->FrameRate = 14.985, mp4->VideoBitrate = 123000;
  mp4->UseVBR = true, mp4->VideoVBRMaxBitrate = 200000, mp4->VideoVBRMinBitrate = 50000;
  mp4->AudioFrequency = 12000, mp4->AudioChannels = 6, mp4->AudioBitrate = 100000;
  profiles.push_back(std::move(mp4));
  auto mov = std::make_unique<TMOVProfile>("Odd MOV", "");
  mov->Width = 100, mov->Height = 50, mov->VideoCodec = 5, mov->FrameRate = 17.0, mov->VideoBitrate = 300000;
  mov->AudioFrequency = 44100, mov->AudioChannels = 6, mov->AudioBitrate = 100000;
  profiles.push_back(std::move(mov));
  auto flv = std::make_unique<TFLVProfile>("Odd FLV", "");
  flv->Width = 480, flv->Height = 360, flv->FrameRate = 1.0, flv->VideoBitrate = 400000;
  flv->AudioFrequency = 44100, flv->AudioChannels = 6, flv->AudioBitrate = 100000;
  profiles.push_back(std::move(flv));
  auto gp = std::make_unique<T3GPProfile>("Odd 3GP", "");
  gp->Format3GP = 1, gp->VideoCodec = 1, gp->Width = 320, gp->Height = 240, gp->FrameRate = 17.0;
  gp->VideoBitrate = 99000, gp->VideoBitrateTolerance = 20000, gp->AudioCodec = 2, gp->AudioFrequency = 32000;
  gp->AudioChannels = 6, gp->AudioBitrate = 96000;
  profiles.push_back(std::move(gp));
  auto wmv = std::make_unique<TWMVProfile>("Odd WMV", "");
  wmv->Width = 720, wmv->Height = 576, wmv->WMVVersion = 1, wmv->FrameRate = 14.985, wmv->VideoBitrate = 2000000;
  wmv->UseVBR = true, wmv->VBRVideoQuality = 75;
  profiles.push_back(std::move(wmv));
  auto real = std::make_unique<TRealProfile>("Odd Real", "");
  real->Width = 352, real->Height = 288, real->RealVersion = 2, real->FrameRate = 14.985, real->VideoBitrate = 500000;
  real->UseVBR = true, real->VideoVBRMaxBitrate = 800000, real->VideoNoiseReduction = true;
  profiles.push_back(std::move(real));
  for (auto& profile : profiles) {
    profile->SetAdditionalParam("Threads", "4");
    profile->SetAdditionalParam("Preset", "slow");
  }
  return profiles;
}

void ExpectRoundTrip(TEditProfileForm* editor, TVideoProfile* profile,
                     const std::function<std::unique_ptr<TVideoProfile>(TEditProfileForm*, int)>& read) {
  SCOPED_TRACE(profile->ProfileName.c_str());
  editor->ShowProfile(profile);
  const auto back = read(editor, profile->FormatCode());
  EXPECT_TRUE(back->IsEqual(profile));
  EXPECT_EQ(back->Width, profile->Width);
  EXPECT_EQ(back->Height, profile->Height);
  EXPECT_EQ(Strings(back->AdditionalParamNames()), Strings(profile->AdditionalParamNames()));
  EXPECT_EQ(Strings(back->AdditionalParamValues()), Strings(profile->AdditionalParamValues()));
}

TEST_F(ProfileEditor, EveryShippedProfileReadsBackEqual) {
  TProfileManager* manager = holder_->ProfileManager();
  ASSERT_GE(manager->GetCount(), 8);
  for (int i = 0; i < manager->GetCount(); ++i) ExpectRoundTrip(Editor(), manager->GetProfile(i), ReadPage);
}

TEST_F(ProfileEditor, ValuesTheListsLackAndAdditionalParametersReadBackUnchanged) {
  for (auto& profile : UnlistedValueProfiles()) ExpectRoundTrip(Editor(), profile.get(), ReadPage);
  TAVIProfile avi("AVI", "");
  avi.FrameRate = 14.985;
  avi.AudioChannels = 6;
  Editor()->ShowProfile(&avi);
  EXPECT_EQ("<none>", Selected(Editor()->cbAVIFrameRate));
  EXPECT_EQ("<none>", Selected(Editor()->cbAVIChannels));
}

TEST_F(ProfileEditor, ShowingSwitchesToTheFormatsPageAndPanel) {
  TEditProfileForm* editor = Editor();
  EXPECT_EQ(holder_->FormSkinData, editor->FormSkinner->SkinData());
  EXPECT_FALSE(editor->FormSkinner->Sizeable);
  TFLVProfile flv("Small FLV", "");
  editor->ShowProfile(&flv);
  EXPECT_EQ(editor->tsFLV, editor->pcFormats->ActivePage());
  EXPECT_EQ(7, editor->CurrentFormat);
  EXPECT_TRUE(editor->FLVPanel->Visible());
  EXPECT_FALSE(editor->MP4Panel->Visible());
  EXPECT_EQ(editor->tsFLV, editor->ProfileInfoPanel->Parent());
  EXPECT_EQ("Small FLV", std::string(editor->edtName->Text().c_str()));
  editor->ShowProfile(nullptr);
  EXPECT_EQ("(empty)", std::string(editor->edtName->Text().c_str()));
  EXPECT_FALSE(editor->FLVPanel->Visible());
}

// Each page's "More Settings" button ("M") stands right beside its video codec choice, on
// its row and before the audio half of the page.
TEST_F(ProfileEditor, EachMoreSettingsButtonStandsBesideItsVideoCodecChoice) {
  struct TBeside {
    TControl* button;
    TControl* codec;
  };
  constexpr int kMostGap = 8;
  constexpr int kAudioHalf = 340;  // where the audio labels of every page start
  TEditProfileForm* e = Editor();
  const TBeside pages[] = {
      {e->btnAVIConfig, e->cbAVIVideoCodec},   {e->btnWMVConfig, e->cbWMVVersion},
      {e->btnRealConfig, e->cbRealVideoCodec}, {e->btnMP4Config, e->cbMP4VideoCodec},
      {e->btnMPEGConfig, e->rbMPEG2},          {e->btnMOVConfig, e->cbMOVVideoCodec},
      {e->btn3GPConfig, e->cb3GPVideoCodec},   {e->btnFLVConfig, e->cbFLVVideoCodec},
  };
  for (const TBeside& page : pages) {
    const TControl* button = page.button;
    const TControl* codec = page.codec;
    const std::string name = button->Name().c_str();
    EXPECT_EQ(button->Parent(), codec->Parent()) << name;
    EXPECT_LE(std::abs(button->Top() - codec->Top()), 2) << name << " at " << button->Top() << ", its codec at "
                                                         << codec->Top();
    const int gap = button->Left() - (codec->Left() + codec->Width());
    EXPECT_TRUE(gap >= 0 && gap <= kMostGap) << name << " " << gap << " pixels right of its codec choice";
    EXPECT_LE(button->Left() + button->Width(), kAudioHalf) << name;
  }
}

// ---- rules with real keystrokes

TEST_F(ProfileEditor, CustomSizeAndTypedSizeSelectsThePreset) {
  TEditProfileForm* editor = ShownEditor();
  TAVIProfile avi("AVI", "");
  avi.Width = 320, avi.Height = 240;
  editor->ShowProfile(&avi);
  ServeApplication(50);
  EXPECT_EQ("320 x 240(QVGA)", Selected(editor->cbAVIFrameSize));
  editor->cbAVIFrameSize->SetItemIndex(editor->cbAVIFrameSize->Items()->Count() - 1);
  EXPECT_EQ(0, editor->edtAVIWidth->Value());
  EXPECT_EQ(0, editor->edtAVIHeight->Value());
  TypeInto(editor->edtAVIWidth, "640");
  TypeInto(editor->edtAVIHeight, "480");
  EXPECT_EQ(640, editor->edtAVIWidth->Value());
  EXPECT_EQ("640 x 480(VGA)", Selected(editor->cbAVIFrameSize));
}

TEST_F(ProfileEditor, LeavingASizeEditSnapsToTheCodecsStep) {
  struct Case {
    int codec;
    const char* typed;
    double snapped;
  };
  const Case cases[] = {{0, "333", 332}, {7, "333", 320}, {7, "320", 320}};
  TEditProfileForm* editor = ShownEditor();
  TAVIProfile avi("AVI", "");
  editor->ShowProfile(&avi);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codec);
    editor->cbAVIVideoCodec->SetItemIndex(c.codec);
    TypeInto(editor->edtAVIWidth, c.typed);
    EXPECT_EQ(std::stod(c.typed), editor->edtAVIWidth->Value());
    FocusOn(editor->edtAVIVideoBitrate->Editor());
    EXPECT_EQ(c.snapped, editor->edtAVIWidth->Value());
  }
  // The codec alone changes no size.
  editor->edtAVIWidth->SetValue(333);
  editor->cbAVIVideoCodec->SetItemIndex(0);
  editor->cbAVIVideoCodec->SetItemIndex(7);
  EXPECT_EQ(333, editor->edtAVIWidth->Value());
  EXPECT_EQ(16, editor->edtAVIWidth->Increment());
}

TEST_F(ProfileEditor, FLVHeightMatchesThePresetsLikeTheWidth) {
  TEditProfileForm* editor = ShownEditor();
  TFLVProfile flv("FLV", "");
  flv.Width = 320, flv.Height = 200;
  editor->ShowProfile(&flv);
  EXPECT_EQ("320 x 200", Selected(editor->cbFLVFrameSize));
  TypeInto(editor->edtFLVHeight, "240");
  EXPECT_EQ("320 x 240(QVGA)", Selected(editor->cbFLVFrameSize)) << "keys go to: " << KeyTarget();
}

TEST_F(ProfileEditor, ChannelsAudioCodecAndConstantBitrateRules) {
  TEditProfileForm* editor = Editor();
  TAVIProfile avi("AVI", "");
  avi.AudioChannels = 1, avi.AudioBitrate = 128000, avi.AVIAudioCodec = 0;
  avi.VideoBitrate = 1500000, avi.UseVBR = true, avi.VideoVBRMaxBitrate = 2000000, avi.VideoVBRMinBitrate = 500000;
  editor->ShowProfile(&avi);
  EXPECT_EQ("1 (Mono)", Selected(editor->cbAVIChannels));
  EXPECT_TRUE(editor->cbAVIAudioBitrate->Enabled());
  EXPECT_TRUE(editor->edtAVIVideoVBRMaxBitrate->Enabled());
  EXPECT_TRUE(editor->edtAVIVideoVBRMinBitrate->Enabled());
  editor->cbAVI_AudioCodec->SetItemIndex(1);  // PCM
  EXPECT_FALSE(editor->cbAVIAudioBitrate->Enabled());
  editor->rbAVIUseCBR->SetChecked(true);
  EXPECT_FALSE(editor->edtAVIVideoVBRMaxBitrate->Enabled());
  EXPECT_FALSE(editor->edtAVIVideoVBRMinBitrate->Enabled());
  TAVIProfile back("", "");
  editor->ReadAVIProfile(&back);
  EXPECT_EQ(1, back.AVIAudioCodec);
  EXPECT_EQ(128000, back.AudioBitrate);
  EXPECT_FALSE(back.UseVBR);
  EXPECT_EQ(1500000, back.VideoVBRMaxBitrate);
  EXPECT_EQ(0, back.VideoVBRMinBitrate);
}

TEST_F(ProfileEditor, EscapeCancelsFromEveryKindOfControl) {
  TEditProfileForm* editor = ShownEditor();
  TAVIProfile avi("AVI", "");
  editor->ShowProfile(&avi);
  ServeApplication(50);
  const std::vector<std::pair<const char*, TWinControl*>> focused = {
      {"spin edit", editor->edtAVIWidth->Editor()},
      {"combo box", editor->cbAVIFrameSize},
      {"edit", editor->edtName},
      {"page control", editor->pcFormats},
  };
  for (const auto& [name, control] : focused) {
    SCOPED_TRACE(name);
    editor->SetModalResult(mrNone);
    ASSERT_TRUE(control->CanFocus());
    control->SetFocus();
    ServeApplication(20);
    PressKey(VK_ESCAPE);
    ServeApplication(20);
    EXPECT_EQ(mrCancel, editor->ModalResult());
  }
}

// ---- 3GP, WMV and RealMedia

TEST_F(ProfileEditor, ThreeGPCodecsRebuildTheirLists) {
  TEditProfileForm* editor = Editor();
  T3GPProfile gp("3GP", "");
  gp.VideoCodec = 1, gp.Width = 320, gp.Height = 240, gp.FrameRate = 25.0;
  editor->ShowProfile(&gp);
  EXPECT_EQ("320 x 240(QVGA)", Selected(editor->cb3GPFrameSize));
  EXPECT_EQ("25 fps", Selected(editor->cb3GPFrameRate));
  editor->cb3GPVideoCodec->SetItemIndex(0);  // H263
  EXPECT_EQ((std::vector<std::string>{"128 x 96(SQCIF)", "176 x 144 (QCIF)", "352 x 288 (CIF)"}),
            Items(editor->cb3GPFrameSize));
  EXPECT_EQ("176 x 144 (QCIF)", Selected(editor->cb3GPFrameSize));
  EXPECT_EQ("15.00 fps", Selected(editor->cb3GPFrameRate));

  struct Case {
    int codec;
    int32_t bitrate;
    const char* shown;
    int32_t readBack;
  };
  for (const Case& c : {Case{0, 12200, "12.2 kbps", 12200}, Case{1, 8850, "8.85 kbps", 8850},
                        Case{1, 7000, "23.85 kbps", 23850}}) {
    SCOPED_TRACE(c.shown);
    gp.AudioCodec = static_cast<uint8_t>(c.codec);
    gp.AudioBitrate = c.bitrate;
    gp.AudioChannels = 1;
    editor->ShowProfile(&gp);
    EXPECT_EQ(c.shown, Selected(editor->cb3GPAudioBitrate));
    T3GPProfile back("", "");
    editor->Read3GPProfile(&back);
    EXPECT_EQ(c.readBack, back.AudioBitrate);
  }
  // A size the list lacks shows the last size.
  gp.VideoCodec = 0, gp.Width = 640, gp.Height = 480;
  editor->ShowProfile(&gp);
  EXPECT_EQ("352 x 288 (CIF)", Selected(editor->cb3GPFrameSize));
}

TEST_F(ProfileEditor, WMVQualityAndSystemProfileRules) {
  TEditProfileForm* editor = Editor();
  TWMVProfile wmv("WMV", "");
  wmv.UseVBR = true, wmv.VBRVideoQuality = 70;
  editor->ShowProfile(&wmv);
  EXPECT_EQ(70, editor->edtWMVVBRQuality->Value());
  EXPECT_TRUE(editor->edtWMVVBRQuality->Enabled());
  editor->chkWMVUseVBR->SetChecked(false);
  EXPECT_FALSE(editor->edtWMVVBRQuality->Enabled());
  TWMVProfile back("", "");
  editor->ReadWMVProfile(&back);
  EXPECT_EQ(0, back.VBRVideoQuality);
  editor->ShowProfile(&back);
  EXPECT_EQ(90, editor->edtWMVVBRQuality->Value());

  editor->chkUseSystemProfile->SetChecked(true);
  EXPECT_TRUE(editor->cbSystemProfile->Enabled());
  for (TControl* control : std::initializer_list<TControl*>{editor->cbWMVFrameSize, editor->edtWMVWidth,
                                                            editor->cbWMVVersion, editor->cbWMVAudioFormat}) {
    EXPECT_FALSE(control->Enabled());
  }
  EXPECT_TRUE(editor->cbWMVFrameRate->Enabled());
  // An unknown audio format name selects the first item.
  ASSERT_GT(editor->cbWMVAudioFormat->Items()->Count(), 1);
  wmv.AudioFormatName = editor->cbWMVAudioFormat->Items()->Strings(1);
  editor->ShowProfile(&wmv);
  EXPECT_EQ(1, editor->cbWMVAudioFormat->ItemIndex());
  wmv.AudioFormatName = "No such format";
  editor->ShowProfile(&wmv);
  EXPECT_EQ(0, editor->cbWMVAudioFormat->ItemIndex());
}

TEST_F(ProfileEditor, RealVideo8AllowsOnlyConstantBitrate) {
  TEditProfileForm* editor = Editor();
  TRealProfile real("Real", "");
  real.RealVersion = 0, real.UseVBR = true, real.VideoBitrate = 300000, real.VideoVBRMaxBitrate = 600000;
  real.AudioFormatName = "No such format";
  editor->ShowProfile(&real);
  EXPECT_TRUE(editor->rbRealUseCBR->Checked());
  EXPECT_FALSE(editor->rbRealUseVBR->Enabled());
  EXPECT_FALSE(editor->edtRealVideoVBRMaxBitrate->Enabled());
  EXPECT_EQ(0, editor->cbRealAudioFormat->ItemIndex());
  TRealProfile back("", "");
  editor->ReadRealProfile(&back);
  EXPECT_FALSE(back.UseVBR);
  EXPECT_EQ(300000, back.VideoVBRMaxBitrate);
  editor->cbRealVideoCodec->SetItemIndex(2);
  EXPECT_TRUE(editor->rbRealUseVBR->Enabled());
  editor->rbRealUseVBR->SetChecked(true);
  EXPECT_TRUE(editor->edtRealVideoVBRMaxBitrate->Enabled());
}

// ---- the environment

TEST_F(ProfileEditor, EnvironmentGivesCaptionsAndVisibleFormats) {
  EnvLoader.ApplicationName = "Fixture Converter";
  for (int i = 0; i < 8; ++i) {
    EnvLoader.FormatEntries[i].Show = i != 2;
    EnvLoader.FormatEntries[i].Text = AnsiString("Fmt") + AnsiString(std::to_string(i).c_str());
  }
  TEditProfileForm* editor = Editor();
  EXPECT_EQ("Fixture Converter - Profile Editor", std::string(editor->Caption().c_str()));
  EXPECT_EQ("Fmt5", std::string(editor->tsMOV->Caption().c_str()));
  EXPECT_FALSE(editor->tsReal->TabVisible());
  EXPECT_TRUE(editor->tsWMV->TabVisible());
  EXPECT_EQ("New Fmt6 Profile", std::string(editor->mnuNew3GPProfile->Caption().c_str()));
  EXPECT_FALSE(editor->mnuNewRealProfile->Visible());
  EXPECT_FALSE(editor->pcFormats->TabsHidden());
}

TEST_F(ProfileEditor, OneFormatHidesTheTabRow) {
  for (int i = 0; i < 8; ++i) EnvLoader.FormatEntries[i].Show = i == 3;
  EXPECT_TRUE(Editor()->pcFormats->TabsHidden());
}

// The output settings dialog shows any profile on a hidden editor, also one whose format's
// tab the environment hides: its page and panel come up and read back what was shown.
TEST_F(ProfileEditor, AProfileOfAFormatWhoseTabIsHiddenStillShowsAndReadsBack) {
  auto profiles = UnlistedValueProfiles();
  TVideoProfile* real = profiles[7].get();
  ASSERT_EQ(5, real->FormatCode());
  struct Case {
    const char* name;
    bool (*shown)(int entry);
  };
  const Case cases[] = {
      {"RealMedia hidden", [](int entry) { return entry != 2; }},
      {"only AVI shown", [](int entry) { return entry == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 8; ++i) EnvLoader.FormatEntries[i].Show = c.shown(i);
    editor_.reset();
    TEditProfileForm* editor = Editor();
    ASSERT_FALSE(editor->tsReal->TabVisible());
    ExpectRoundTrip(editor, real, ReadPage);
    EXPECT_EQ(editor->tsReal, editor->pcFormats->ActivePage());
    EXPECT_TRUE(editor->RealPanel->Visible());
    EXPECT_FALSE(editor->AVIPanel->Visible());
  }
}

TEST_F(ProfileEditor, AFormatWithoutProfilesListsNone) {
  // A holder over a folder with a single AVI profile: the MP4 page the editor opens on is empty.
  const std::string folder = std::string(ExecutableFolder().c_str()) + "editor-profiles\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  TAVIProfile avi("Only AVI", "");
  avi.SaveToFile((folder + "Only AVI.pf").c_str());
  const AnsiString savedPath = EnvLoader.ProfilePath;
  EnvLoader.ProfilePath = "editor-profiles\\";
  std::unique_ptr<TResourceForm> holder(NewForm<TResourceForm>(Application));
  holder->ProfileManager()->LoadProfiles();
  ResourceForm = holder.get();
  {
    std::unique_ptr<TEditProfileForm> editor(NewForm<TEditProfileForm>(Application));
    EXPECT_EQ((std::vector<std::string>{"No Profile in this category"}), Items(editor->cbProfiles));
    EXPECT_EQ(-1, editor->CurrentIndex);
    EXPECT_EQ("(empty)", std::string(editor->edtName->Text().c_str()));
    for (TspSkinPanel* panel : {editor->AVIPanel, editor->MP4Panel, editor->WMVPanel}) EXPECT_FALSE(panel->Visible());
    editor->pcFormats->SetActivePage(editor->tsAVI);
    editor->pcFormatsChange(nullptr);
    EXPECT_EQ((std::vector<std::string>{"Only AVI"}), Items(editor->cbProfiles));
    EXPECT_TRUE(editor->AVIPanel->Visible());
  }
  holder.reset();
  ResourceForm = holder_.get();
  EnvLoader.ProfilePath = savedPath;
  DeleteFileA((folder + "Only AVI.pf").c_str());
  RemoveDirectoryA(folder.c_str());
}

// ---- handles

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  EnumChildWindows(window, CountWindow, count);
  return TRUE;
}

int ThreadWindowCount() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

TEST_F(ProfileEditor, HiddenEditorsLeaveNoWindowsMenusOrGdiObjectsBehind) {
  auto profiles = UnlistedValueProfiles();
  auto cycle = [&] {
    std::unique_ptr<TEditProfileForm> editor(NewForm<TEditProfileForm>(Application));
    for (auto& profile : profiles) {
      editor->ShowProfile(profile.get());
      ReadPage(editor.get(), profile->FormatCode());
    }
  };
  cycle();
  ServeApplication(20);
  const int windows = ThreadWindowCount();
  // Every object made is watched until it is gone (Wine's GetGuiResources answers 0), over
  // enough cycles that a leak of one cycle in several shows too.
  constexpr int kCycles = 12;
  TMadeObjectsWatch made;
  for (int i = 0; i < kCycles; ++i) cycle();
  ServeApplication(20);
  EXPECT_EQ(windows, ThreadWindowCount());
  for (HANDLE object : made.Alive()) ADD_FAILURE() << "left behind: " << object << " type " << GetObjectType(object);
}

}  // namespace
