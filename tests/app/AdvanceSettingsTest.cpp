// The advanced job settings dialog over generated media and the shipped profiles: what OK
// writes into the job and what every other close leaves, the aspect text, the pages and
// their sizes, the embedded output settings, the stream choice driving the preview
// decoder, and the job report.
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdvanceFixture.h"
#include "import_hook.h"
#include "scratch_folder.h"
#include "app/Advancesettingsfrm.h"
#include "app/Dropshadow.h"
#include "app/Jobreport.h"
#include "app/Lastsettings.h"
#include "app/Resourcefrm.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Videoprofilekinds.h"
#include "skin/shell/Spskinshellctrls.h"
#include "tests/engine/conversion/ConversionTestSupport.h"
#include "window_support.h"

using namespace testsupport;
using conversiontest::MediaPath;

namespace {

using A = TAdvanceForm;

// What a close must leave of a job as it was.
struct TJobSnapshot {
  std::string GivenPath, AspectText;
  double ClipStart, ClipEnd;
  int CropLeft, CropRight, CropTop, CropBottom, VideoStream, AudioStream;
  bool FixAspectRatio, DisableAudio;
  int State;
  std::unique_ptr<TVideoProfile> Profile;
  std::unique_ptr<TAudioEncoderScheme> Scheme;

  explicit TJobSnapshot(const TConvertJob& job)
      : GivenPath(job.GivenPath.c_str()),
        AspectText(job.AspectText.c_str()),
        ClipStart(job.ClipStart),
        ClipEnd(job.ClipEnd),
        CropLeft(job.CropLeft),
        CropRight(job.CropRight),
        CropTop(job.CropTop),
        CropBottom(job.CropBottom),
        VideoStream(job.VideoStream),
        AudioStream(job.AudioStream),
        FixAspectRatio(job.FixAspectRatio),
        DisableAudio(job.DisableAudio),
        State(job.State),
        Profile(job.GetProfile() != nullptr ? job.GetProfile()->Clone() : nullptr),
        Scheme(job.GetAudioScheme() != nullptr ? std::make_unique<TAudioEncoderScheme>(*job.GetAudioScheme())
                                               : nullptr) {}

  void ExpectEqual(const TConvertJob& job) const {
    EXPECT_EQ(GivenPath, job.GivenPath.c_str());
    EXPECT_EQ(AspectText, job.AspectText.c_str());
    EXPECT_EQ(ClipStart, job.ClipStart);
    EXPECT_EQ(ClipEnd, job.ClipEnd);
    EXPECT_EQ((std::vector<int>{CropLeft, CropRight, CropTop, CropBottom, VideoStream, AudioStream}),
              (std::vector<int>{job.CropLeft, job.CropRight, job.CropTop, job.CropBottom, job.VideoStream,
                                job.AudioStream}));
    EXPECT_EQ(FixAspectRatio, job.FixAspectRatio);
    EXPECT_EQ(DisableAudio, job.DisableAudio);
    EXPECT_EQ(State, job.State.load());
    if (Profile != nullptr) {
      ASSERT_NE(job.GetProfile(), nullptr);
      EXPECT_EQ(Profile->FormatCode(), job.GetProfile()->FormatCode());
      EXPECT_EQ(Profile->ProfileName, job.GetProfile()->ProfileName);
      EXPECT_TRUE(Profile->IsEqual(job.GetProfile()));
      EXPECT_EQ(job.GetAudioScheme(), nullptr);
    }
    if (Scheme != nullptr) {
      ASSERT_NE(job.GetAudioScheme(), nullptr);
      EXPECT_EQ(Scheme->PresetName, job.GetAudioScheme()->PresetName);
      EXPECT_EQ(Scheme->Extension, job.GetAudioScheme()->Extension);
      EXPECT_EQ(job.GetProfile(), nullptr);
    }
  }
};


// ---- the aspect text

TEST_F(AdvanceSettings, OkRefusesAnInvalidAspectTextAndStoresAValidOne) {
  struct TAspectCase {
    std::string Typed;
    bool Valid;
    const char* Stored;
  };
  // The refused ones first: the dialog stays open through them.
  const TAspectCase cases[] = {
      {"-2", false, ""},        {"0:5", false, ""},   {"4:0", false, ""},          {"4x:3", false, ""},
      {"1.5:1", false, ""},     {"abc", false, ""},   {"", false, ""},             {"-4:-3", false, ""},
      {"99999999999:1", false, ""}, {std::string(300, '7'), false, ""},
      {"4:3", true, "4:3"},     {" 16:9", true, " 16:9"}, {"1.7777", true, "1.7777"}, {"235:100", true, "235:100"},
      {"AUTO ", true, ""},
  };
  auto job = ProbedJob();
  job->AspectText = "5:4";
  TJobSnapshot before(*job);
  A* dialog = Open(*job);
  dialog->edtCropLeft->SetValue(12);
  for (const TAspectCase& c : cases) {
    SCOPED_TRACE("\"" + c.Typed.substr(0, 20) + "\"");
    dialog->SetModalResult(mrNone);
    dialog->cbAspectRatio->SetText(c.Typed.c_str());
    EXPECT_EQ(c.Valid, dialog->IsAspectRatioValid());
    TRecordedActions actions;
    dialog->btnOk->ButtonClick();
    if (c.Valid) {
      EXPECT_TRUE(actions.Lines().empty());
      EXPECT_EQ(mrOk, dialog->ModalResult());
      EXPECT_EQ(std::string(c.Stored), job->AspectText.c_str());
      EXPECT_EQ(12, job->CropLeft);
      continue;
    }
    EXPECT_EQ((std::vector<std::vector<std::string>>{
                  {"box", "Invalid Aspect Ratio!", EnvLoader.ApplicationName.c_str(), "64", "1"}}),
              actions.Lines());
    EXPECT_EQ(mrNone, dialog->ModalResult());
    before.ExpectEqual(*job);
  }
}

// ---- the output name

TEST_F(AdvanceSettings, OkRefusesAnOutputNameNoFileCanHaveAndStoresAGoodOne) {
  struct TNameCase {
    std::string Typed;
    // What the message says is wrong; null for a name OK takes.
    const char* Problem;
  };
  // A name with no drive or share would be taken against the program's current folder.
  static constexpr const char* kNoDrive =
      "names no drive or network share (as \"C:\\Videos\\clip.mp4\" does): it would be taken against the "
      "program's current folder";
  // The refused ones first: the dialog stays open through them.
  const TNameCase cases[] = {
      {"Z:\\tmp\\explore\\gui2\\base.aviZ:\\tmp\\explore\\gui3\\trim crop \xFC.avi",
       "holds \":\" at character 30; a colon may only follow the drive letter at the start"},
      {":clip.avi", "holds \":\" at character 1; a colon may only follow the drive letter at the start"},
      {"1:\\out\\clip.avi", "holds \":\" at character 2; a colon may only follow the drive letter at the start"},
      {"C:\\out\\clip.avi:stream",
       "holds \":\" at character 16; a colon may only follow the drive letter at the start"},
      {"C:\\out\\a*b.avi", "holds \"*\", which no file name may hold"},
      {"C:\\out\\what?.avi", "holds \"?\", which no file name may hold"},
      {"C:\\out\\\"quoted\".avi", "holds \"\"\", which no file name may hold"},
      {"C:\\out\\<clip>.avi", "holds \"<\", which no file name may hold"},
      {"C:\\out>\\clip.avi", "holds \">\", which no file name may hold"},
      {"C:\\out\\a|b.avi", "holds \"|\", which no file name may hold"},
      {"C:\\out\\clip\t.avi", "holds a tab, which no file name may hold"},
      {"", "is empty"},
      {"   ", "is empty"},
      {"C:\\out\\", "ends in \"\\\": it names a folder, not a file"},
      {"\\\\server\\share\\clips/", "ends in \"/\": it names a folder, not a file"},
      {"C:", "has no file name"},
      {"C:\\out\\..", "has no file name"},
      {"C:\\out\\ . ", "has no file name"},
      {"C:\\out\\nul.avi", "has the file name \"nul.avi\", which the system keeps for the device NUL in every folder"},
      {"C:\\out\\Con", "has the file name \"Con\", which the system keeps for the device CON in every folder"},
      {"C:\\out\\lpt3.x.avi",
       "has the file name \"lpt3.x.avi\", which the system keeps for the device LPT3 in every folder"},
      {"C:\\aux\\clip.avi", "has the folder name \"aux\", which the system keeps for the device AUX in every folder"},
      {"Z:name.avi", "names no folder after the drive Z: (it would go into that drive's current folder)"},
      {"C:clip.mp4", "names no folder after the drive C: (it would go into that drive's current folder)"},
      {".mp4", "has no file name, only the extension \".mp4\""},
      {"clip.mp4", kNoDrive},
      {"sub folder\\clip.mp4", kNoDrive},
      {"\\out\\clip.mp4", kNoDrive},
      {"C:\\out\\name.", "has the file name \"name.\", which ends in a dot that the system would drop"},
      {"C:\\out\\name ", "has the file name \"name \", which ends in a blank that the system would drop"},
      {" C:\\out\\clip.avi", "begins with a blank"},
      {"C:\\out\\trim crop \xFC.mp4", nullptr},
      {"\\\\server\\share\\clips\\clip.mp4", nullptr},
      {"\\\\?\\C:\\out\\long form.mp4", nullptr},
      {"D:/forward/slashes.mp4", nullptr},
  };
  auto job = ProbedJob();
  TJobSnapshot before(*job);
  A* dialog = Open(*job);
  dialog->edtCropLeft->SetValue(12);
  for (const TNameCase& c : cases) {
    SCOPED_TRACE("\"" + c.Typed + "\"");
    dialog->SetModalResult(mrNone);
    dialog->edtName->SetText(c.Typed.c_str());
    TRecordedActions actions;
    dialog->btnOk->ButtonClick();
    if (c.Problem == nullptr) {
      EXPECT_TRUE(actions.Lines().empty());
      EXPECT_EQ(mrOk, dialog->ModalResult());
      EXPECT_EQ(c.Typed, job->GivenPath.c_str());
      EXPECT_EQ(12, job->CropLeft);
      continue;
    }
    const std::string message = "The output file \"" + c.Typed + "\" " + c.Problem + ".";
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"box", message, EnvLoader.ApplicationName.c_str(), "64", "1"}}),
              actions.Lines());
    EXPECT_EQ(mrNone, dialog->ModalResult());
    before.ExpectEqual(*job);
  }
}

// The job's kind (chosen on the embedded page) and the name's extension: another kind's
// extension is refused at OK naming both, and the job keeps its name; the kind's own (in
// any letter case) and one no kind has are taken as typed.
TEST_F(AdvanceSettings, OkRefusesAnOutputNameWithAnotherKindsExtension) {
  struct TKindCase {
    TspSkinCheckRadioBox* TOutputSettingsForm::*Radio;
    std::string Typed;
    // What the message says is wrong; null for a name OK takes.
    const char* Problem;
  };
  const TKindCase cases[] = {
      {&TOutputSettingsForm::rbMP3, "C:\\out\\song.mp4",
       "has the extension \".mp4\" of MP4 video outputs, but the job writes MP3 audio (\".mp3\")"},
      {&TOutputSettingsForm::rbOGG, "C:\\out\\name.mov",
       "has the extension \".mov\" of MOV video outputs, but the job writes OGG audio (\".ogg\")"},
      {&TOutputSettingsForm::rbAVI, "C:\\out\\clip.Mp3",
       "has the extension \".Mp3\" of MP3 audio outputs, but the job writes AVI video (\".avi\")"},
      {&TOutputSettingsForm::rbMP3, "C:\\out\\Song.MP3", nullptr},
      {&TOutputSettingsForm::rbOGG, "C:\\out\\song.xyz", nullptr},
  };
  for (const TKindCase& c : cases) {
    SCOPED_TRACE("\"" + c.Typed + "\"");
    auto job = ProbedJob();
    A* dialog = Open(*job);
    ShowPage(dialog, dialog->tsOutputSettings);
    Choose(dialog, c.Radio);
    const std::string extension = job->OutputExtension().c_str();
    dialog->edtName->SetText(c.Typed.c_str());
    TRecordedActions actions;
    dialog->btnOk->ButtonClick();
    if (c.Problem == nullptr) {
      EXPECT_TRUE(actions.Lines().empty());
      EXPECT_EQ(mrOk, dialog->ModalResult());
      EXPECT_EQ(c.Typed, job->GivenPath.c_str());
      EXPECT_EQ(extension, job->OutputExtension().c_str());
    } else {
      const std::string message = "The output file \"" + c.Typed + "\" " + c.Problem + ".";
      EXPECT_EQ((std::vector<std::vector<std::string>>{{"box", message, EnvLoader.ApplicationName.c_str(), "64", "1"}}),
                actions.Lines());
      EXPECT_EQ(mrNone, dialog->ModalResult());
      EXPECT_EQ("C:\\out\\clip.mp4", std::string(job->GivenPath.c_str()));
    }
    Close();
  }
}

// Settings on the output settings page that the engine would refuse (a frame rate out of
// its range, kept on the page from the job's profile) are not taken at OK, whether that
// page or another shows: a box names the value and its range, the dialog stays open and
// the job keeps what it had. A rate in range chosen, OK takes the page.
TEST_F(AdvanceSettings, OkRefusesOutputSettingsTheEngineWouldRefuseNamingTheValue) {
  for (TspSkinTabSheet* A::*shown : {&A::tsOutputSettings, &A::tbVisualAdjust}) {
    auto job = ProbedJob();
    auto* profile = dynamic_cast<TMP4Profile*>(job->GetProfile());
    ASSERT_NE(profile, nullptr);
    profile->FrameRate = 5000;
    const std::string name = profile->ProfileName.c_str();
    const TJobSnapshot before(*job);
    A* dialog = Open(*job);
    ShowPage(dialog, dialog->tsOutputSettings);
    ShowPage(dialog, dialog->*shown);
    SCOPED_TRACE(std::string("shown: ") + (dialog->*shown)->Caption().c_str());
    dialog->SetModalResult(mrNone);
    TRecordedActions actions;
    dialog->btnOk->ButtonClick();
    const std::vector<std::vector<std::string>> box{
        {"box",
         "The profile " + name + " holds FrameRate=5000, out of its range above 0 to 1000.\nThe settings are not taken.",
         Application->Title().c_str(), std::to_string(MB_ICONSTOP), std::to_string(IDOK)}};
    EXPECT_EQ(box, actions.Lines());
    EXPECT_EQ(mrNone, dialog->ModalResult());
    before.ExpectEqual(*job);

    ShowPage(dialog, dialog->tsOutputSettings);
    TspSkinComboBox* frameRate = dialog->OutputSettings()->ProfileEditor()->cbMP4FrameRate;
    frameRate->SetItemIndex(frameRate->Items()->IndexOf("25.00 fps"));
    dialog->btnOk->ButtonClick();
    EXPECT_EQ(mrOk, dialog->ModalResult());
    EXPECT_EQ(box, actions.Lines()) << "no second box";
    const auto* taken = dynamic_cast<const TMP4Profile*>(job->GetProfile());
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(25.0, taken->FrameRate);
    EXPECT_EQ(jsQueued, job->State.load());
  }
}

TEST_F(AdvanceSettings, TheAspectBoxOnlyEnablesTheTextWhichOkTakesAnyway) {
  auto job = ProbedJob();
  A* dialog = Open(*job);
  EXPECT_FALSE(dialog->chkSpecifyAspectRatio->Checked());
  EXPECT_EQ("Auto", Text(dialog->cbAspectRatio));
  EXPECT_FALSE(dialog->cbAspectRatio->Enabled());
  dialog->chkSpecifyAspectRatio->SetChecked(true);
  EXPECT_TRUE(dialog->cbAspectRatio->Enabled());
  dialog->cbAspectRatio->SetText("16:9");
  dialog->chkSpecifyAspectRatio->SetChecked(false);
  EXPECT_FALSE(dialog->cbAspectRatio->Enabled());
  dialog->btnOk->ButtonClick();
  Close();
  EXPECT_EQ("16:9", std::string(job->AspectText.c_str()));

  // A stored text comes back typed, with the box ticked.
  dialog = Open(*job);
  EXPECT_TRUE(dialog->chkSpecifyAspectRatio->Checked());
  EXPECT_TRUE(dialog->cbAspectRatio->Enabled());
  EXPECT_EQ("16:9", Text(dialog->cbAspectRatio));
}

// ---- OK and every other close

TEST_F(AdvanceSettings, OkWritesTheDialogIntoTheJob) {
  struct TRangeCase {
    double Start, End;
    double StoredStart, StoredEnd;
  };
  const TRangeCase ranges[] = {{0.5, 1.5, 0.5, 1.5}, {1.25, 1.75, 1.25, 1.75}, {0.0, -1.0, -1.0, -1.0}};
  for (const TRangeCase& r : ranges) {
    SCOPED_TRACE(r.Start);
    auto job = ProbedJob("two_streams.mkv");
    const double duration = job->Reader.GetDuration();
    ASSERT_GE(duration, 2.0);
    A* dialog = Open(*job);
    dialog->StartTime = r.Start;
    // An end at the file's end (-1 here) leaves the clip open there; a start under a second
    // is where the clip starts.
    dialog->EndTime = r.End < 0 ? duration : r.End;
    dialog->edtCropLeft->SetValue(10);
    dialog->edtCropRight->SetValue(20);
    dialog->edtCropTop->SetValue(30);
    dialog->edtCropBottom->SetValue(40);
    dialog->chkFixAspectRatio->SetChecked(true);
    dialog->OutputSettings()->chkDisableAudio->SetChecked(true);
    dialog->cbVideoStream->SetItemIndex(1);
    dialog->cbAudioStream->SetItemIndex(1);
    dialog->edtName->SetText("C:\\typed\\name.mp4");
    dialog->btnOk->ButtonClick();
    EXPECT_EQ(mrOk, dialog->ModalResult());
    Close();
    EXPECT_EQ(r.StoredStart, job->ClipStart);
    EXPECT_EQ(r.StoredEnd, job->ClipEnd);
    EXPECT_EQ((std::vector<int>{10, 20, 30, 40}),
              (std::vector<int>{job->CropLeft, job->CropRight, job->CropTop, job->CropBottom}));
    EXPECT_TRUE(job->FixAspectRatio);
    EXPECT_TRUE(job->DisableAudio);
    EXPECT_EQ(1, job->VideoStream);
    EXPECT_EQ(1, job->AudioStream);
    EXPECT_EQ("C:\\typed\\name.mp4", std::string(job->GivenPath.c_str()));
    EXPECT_EQ(jsQueued, job->State.load());
    ASSERT_NE(job->GetProfile(), nullptr);
    EXPECT_EQ(3, job->GetProfile()->FormatCode());
  }
}

TEST_F(AdvanceSettings, OpensWithTheJobsValuesAndItsStreams) {
  auto job = ProbedJob("two_streams.mkv");
  job->ClipStart = 0.75;
  job->CropTop = 6;
  job->AudioStream = 1;
  job->FixAspectRatio = true;
  A* dialog = Open(*job);
  EXPECT_EQ(0.75, dialog->StartTime);
  EXPECT_EQ(job->Reader.GetDuration(), dialog->EndTime);
  EXPECT_EQ(static_cast<int>(std::trunc(job->Reader.GetDuration() * 100)), dialog->tbPreview->MaxValue());
  EXPECT_EQ(6, dialog->edtCropTop->Value());
  EXPECT_TRUE(dialog->chkFixAspectRatio->Checked());
  EXPECT_EQ("C:\\out\\clip.mp4", Text(dialog->edtName));
  ASSERT_EQ(2, dialog->cbVideoStream->Items()->Count());
  ASSERT_EQ(2, dialog->cbAudioStream->Items()->Count());
  const VideoStreamInfo& video = job->Reader.GetVideoStream(1);
  char expected[256];
  // The stream names no aspect: its square pixels give 176:144, 11:9.
  std::snprintf(expected, sizeof expected, "Video Stream 2 : 176 x 144 (11 : 9), 25.000 fps, Video Codec: %s",
                video.CodecName);
  EXPECT_EQ(expected, std::string(dialog->cbVideoStream->Items()->Strings(1).c_str()));
  std::snprintf(expected, sizeof expected, "Audio Stream 2 : 22050 Hz, %d channels, Audio Codec: %s",
                job->Reader.GetAudioStream(1).Channels, job->Reader.GetAudioStream(1).CodecName);
  EXPECT_EQ(expected, std::string(dialog->cbAudioStream->Items()->Strings(1).c_str()));
  EXPECT_EQ(0, dialog->cbVideoStream->ItemIndex());
  EXPECT_EQ(1, dialog->cbAudioStream->ItemIndex());

  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(GetVersionExA(&version));
  const bool shadow = SystemDrawsDropShadow(version.dwPlatformId, version.dwMajorVersion, version.dwMinorVersion);
  const auto style = static_cast<UINT>(GetClassLongPtrA(dialog->Handle(), GCL_STYLE));
  EXPECT_EQ(shadow, (style & kDropShadowClassStyle) != 0);
}

TEST_F(AdvanceSettings, EveryCloseButOkLeavesTheJobAsItWasProfileAndSchemeIncluded) {
  const std::vector<std::pair<const char*, std::function<void(A*)>>> closes = {
      {"Cancel", [](A* d) { d->btnCancel->ButtonClick(); }},
      {"Esc",
       [](A* d) {
         char key = VK_ESCAPE;
         d->FormKeyPress(d, key);
       }},
      {"freed unanswered", [](A*) {}},
  };
  for (bool audioJob : {false, true}) {
    for (const auto& [name, close] : closes) {
      SCOPED_TRACE(std::string(name) + (audioJob ? " audio job" : " video job"));
      auto job = ProbedJob();
      if (audioJob) {
        TAudioEncoderScheme scheme;
        scheme.PresetName = "Kept Preset";
        scheme.Extension = "mp3";
        job->SetAudioScheme(&scheme);
      }
      TJobSnapshot before(*job);
      A* dialog = Open(*job);
      ShowPage(dialog, dialog->tsOutputSettings);
      Choose(dialog, audioJob ? &TOutputSettingsForm::rbAVI : &TOutputSettingsForm::rbOGG);
      EXPECT_EQ(audioJob, job->GetProfile() != nullptr) << "the page's choice reached the job";
      dialog->edtName->SetText("C:\\elsewhere\\other.avi");
      ShowPage(dialog, dialog->tbVisualAdjust);
      dialog->edtCropLeft->SetValue(16);
      dialog->chkFixAspectRatio->SetChecked(!job->FixAspectRatio);
      close(dialog);
      EXPECT_NE(mrOk, dialog->ModalResult());
      Close();
      before.ExpectEqual(*job);
    }
  }
}

TEST_F(AdvanceSettings, ASettingsFileThatCannotBeWrittenIsReportedAndTheJobStillRestored) {
  auto job = ProbedJob();
  TJobSnapshot before(*job);
  EnvLoader.ConfigFile = "no such folder\\AdvanceSettingsTest.ini";
  A* dialog = Open(*job);
  Choose(dialog, &TOutputSettingsForm::rbOGG);
  TRecordedActions actions;
  EXPECT_NO_THROW(Close());
  before.ExpectEqual(*job);
  ASSERT_EQ(1u, actions.Lines().size());
  EXPECT_EQ("box", actions.Lines()[0].at(0));
  EXPECT_NE(std::string::npos, actions.Lines()[0].at(1).find("Unable to write")) << actions.Lines()[0].at(1);
}

TEST_F(AdvanceSettings, ShownModallyOkAnswersOneAndCancelTwo) {
  auto job = ProbedJob();
  for (auto [button, expected] : {std::pair{&A::btnOk, mrOk}, std::pair{&A::btnCancel, mrCancel}}) {
    A* dialog = Open(*job);
    auto watch = OnNextModal<A>([button = button](A* d) { (d->*button)->ButtonClick(); });
    EXPECT_EQ(expected, dialog->ShowModal());
    Close();
  }
}

// ---- pages and sizes

TEST_F(AdvanceSettings, DetailKeepsTheEditPagesRememberedSizeWrittenOnDestroyAndNoneIsNarrowerThanTheContent) {
  auto job = ProbedJob();
  A* dialog = Open(*job);
  // The remembered width's default, 705, is narrower than the content laid out for the
  // form's 752-pixel client area: the dialog takes that width with its frame.
  EXPECT_GT(dialog->MinimumWidth(), 752);
  EXPECT_EQ(dialog->MinimumWidth(), dialog->Width());
  EXPECT_EQ(740, dialog->Height());
  EXPECT_TRUE(dialog->FormSkinner->Sizeable);
  EXPECT_EQ(690, dialog->FormSkinner->MinHeight);
  EXPECT_EQ(dialog->MinimumWidth(), dialog->FormSkinner->MinWidth);
  dialog->SetBounds(dialog->Left(), dialog->Top(), 800, 760);
  ShowPage(dialog, dialog->tbDetail);
  EXPECT_EQ(800, dialog->Width());
  EXPECT_EQ(760, dialog->Height());
  EXPECT_FALSE(dialog->FormSkinner->Sizeable);
  EXPECT_GT(dialog->DetailMemo->Lines()->Count(), 20);
  ShowPage(dialog, dialog->tbVisualAdjust);
  EXPECT_EQ(800, dialog->Width());
  EXPECT_EQ(760, dialog->Height());
  dialog->SetBounds(dialog->Left(), dialog->Top(), 820, 780);
  ShowPage(dialog, dialog->tsOutputSettings);
  EXPECT_EQ(dialog->MinimumWidth(), dialog->Width());
  dialog->btnCancel->ButtonClick();
  Close();
  EXPECT_EQ(820, SavedSetting("AdvanceSettingsFormWidth"));
  EXPECT_EQ(780, SavedSetting("AdvanceSettingsFormHeight"));

  dialog = Open(*job);
  EXPECT_EQ(820, dialog->Width());
  EXPECT_EQ(780, dialog->Height());
}

TEST_F(AdvanceSettings, ACategoryChangesTheOutputNamesExtensionAtOnce) {
  struct TCategoryCase {
    TspSkinCheckRadioBox* TOutputSettingsForm::*Radio;
    const char* Name;
  };
  const TCategoryCase cases[] = {{&TOutputSettingsForm::rbMOV, "C:\\out\\clip.mov"},
                                 {&TOutputSettingsForm::rbFLV, "C:\\out\\clip.flv"},
                                 {&TOutputSettingsForm::rbMP3, "C:\\out\\clip.mp3"},
                                 {&TOutputSettingsForm::rbOGG, "C:\\out\\clip.ogg"},
                                 {&TOutputSettingsForm::rbAVI, "C:\\out\\clip.avi"}};
  auto job = ProbedJob();
  A* dialog = Open(*job);
  ShowPage(dialog, dialog->tsOutputSettings);
  EXPECT_EQ("C:\\out\\clip.mp4", Text(dialog->edtName));
  for (const TCategoryCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Choose(dialog, c.Radio);
    EXPECT_EQ(c.Name, Text(dialog->edtName));
    const bool video = job->GetProfile() != nullptr;
    EXPECT_EQ(video, dialog->chkOutputMovie->Visible());
    const TOutputSettingsForm* embedded = dialog->OutputSettings();
    const int page = video && embedded->btnCustom->Down() ? embedded->TallHeight : embedded->ShortHeight;
    EXPECT_EQ(page + 65, dialog->Height());
  }
  // The Custom button shows or hides the parameter page, and the dialog follows.
  Choose(dialog, &TOutputSettingsForm::rbMP4);
  const TOutputSettingsForm* embedded = dialog->OutputSettings();
  for (int press = 0; press < 2; ++press) {
    embedded->btnCustom->SetDown(!embedded->btnCustom->Down());
    embedded->btnCustom->ButtonClick();
    EXPECT_EQ((embedded->btnCustom->Down() ? embedded->TallHeight : embedded->ShortHeight) + 65, dialog->Height());
    EXPECT_EQ(embedded->btnCustom->Down(), embedded->VideoPanel->Visible());
    EXPECT_EQ("C:\\out\\clip.mp4", Text(dialog->edtName));
  }
  EXPECT_FALSE(dialog->OutputSettings()->ButtonsPanel->Visible());
  EXPECT_EQ(dialog->tsOutputSettings, dialog->OutputSettings()->MainPanel->Parent());
}

TEST_F(AdvanceSettings, TheFixAspectBoxesFollowEachOtherAtEveryPageSwitch) {
  auto job = ProbedJob();
  A* dialog = Open(*job);
  dialog->chkFixAspectRatio->SetChecked(true);
  ShowPage(dialog, dialog->tsOutputSettings);
  EXPECT_TRUE(dialog->OutputSettings()->chkFixAspectRatio->Checked());
  dialog->OutputSettings()->chkFixAspectRatio->SetChecked(false);
  ShowPage(dialog, dialog->tbVisualAdjust);
  EXPECT_FALSE(dialog->chkFixAspectRatio->Checked());
  // OK on the output settings page takes the box shown there.
  ShowPage(dialog, dialog->tsOutputSettings);
  dialog->OutputSettings()->chkFixAspectRatio->SetChecked(true);
  dialog->btnOk->ButtonClick();
  Close();
  EXPECT_TRUE(job->FixAspectRatio);
}

TEST_F(AdvanceSettings, StreamsAndPagesDriveTheDecoderOnlyWhenThereIsOne) {
  auto job = ProbedJob("two_streams.mkv");
  TRecordingDecoder decoder;
  decoder.position = 1.5;
  A* dialog = Open(*job, &decoder);
  EXPECT_EQ(150, dialog->tbPreview->Value());
  EXPECT_TRUE(decoder.calls.empty()) << "filling the lists drives nothing";
  dialog->cbVideoStream->SetItemIndex(1);
  dialog->cbAudioStream->SetItemIndex(1);
  EXPECT_EQ((std::vector<std::string>{"video 1", "audio 1"}), decoder.calls);
  decoder.calls.clear();
  ShowPage(dialog, dialog->tbDetail);
  EXPECT_TRUE(decoder.calls.empty()) << "nothing plays";
  ShowPage(dialog, dialog->tbVisualAdjust);
  dialog->btnPlayPause->SetTag(1);
  ShowPage(dialog, dialog->tsOutputSettings);
  EXPECT_EQ((std::vector<std::string>{"pause"}), decoder.calls);
  EXPECT_EQ(0, dialog->btnPlayPause->Tag());
  Close();

  // Without a decoder the same steps run, and OK still writes the job.
  dialog = Open(*job);
  dialog->cbVideoStream->SetItemIndex(1);
  dialog->cbAudioStream->SetItemIndex(0);
  dialog->btnPlayPause->SetTag(1);
  ShowPage(dialog, dialog->tbDetail);
  EXPECT_EQ(0, dialog->btnPlayPause->Tag());
  ShowPage(dialog, dialog->tbVisualAdjust);
  dialog->btnOk->ButtonClick();
  Close();
  EXPECT_EQ(1, job->VideoStream);
  EXPECT_EQ(0, job->AudioStream);
}

TEST_F(AdvanceSettings, BrowseOffersTheNamesExtensionAndTakesTheAnswer) {
  auto job = ProbedJob();
  A* dialog = Open(*job);
  std::string filter, defaultExtension;
  TFileDialogHandler previous = SetFileDialogHandler([&](OPENFILENAMEW& request, bool save) {
    EXPECT_TRUE(save);
    filter.assign(request.lpstrFilter, request.lpstrFilter + 12);
    if (request.lpstrDefExt != nullptr)
      defaultExtension.assign(request.lpstrDefExt, request.lpstrDefExt + std::wcslen(request.lpstrDefExt));
    std::swprintf(request.lpstrFile, request.nMaxFile, L"%ls", L"D:\\chosen\\movie.mp4");
    return true;
  });
  dialog->btnBrowse->ButtonClick();
  SetFileDialogHandler([](OPENFILENAMEW&, bool) { return false; });
  EXPECT_EQ(std::string("*.mp4\0*.mp4\0", 12), filter);
  EXPECT_EQ("D:\\chosen\\movie.mp4", Text(dialog->edtName));
  dialog->btnBrowse->ButtonClick();
  EXPECT_EQ("D:\\chosen\\movie.mp4", Text(dialog->edtName)) << "a cancelled dialog changes nothing";
  SetFileDialogHandler(previous);
}

TEST_F(AdvanceSettings, FramesAreKeptWhileTheEditPageShows) {
  auto job = ProbedJob();
  A* dialog = Open(*job);
  imaging::TBitmap32 frame;
  frame.SetSize(8, 6);
  frame.Clear(0xFF102030);
  dialog->ShowFrame(frame);
  ASSERT_NE(dialog->FrameCache(), nullptr);
  EXPECT_EQ(8, dialog->FrameCache()->Width());
  EXPECT_EQ(0xFF102030u, dialog->FrameCache()->GetPixel(3, 3));
  ShowPage(dialog, dialog->tbDetail);
  frame.Clear(0xFF405060);
  dialog->ShowFrame(frame);
  EXPECT_EQ(0xFF102030u, dialog->FrameCache()->GetPixel(3, 3)) << "kept only while editing";
}

TEST_F(AdvanceSettings, OpeningAndClosingLeavesNoWindowOrGdiObjectBehind) {
  auto job = ProbedJob();
  TRecordingDecoder decoder;
  auto cycle = [&] {
    A* dialog = Open(*job, &decoder);
    ShowPage(dialog, dialog->tbDetail);
    ShowPage(dialog, dialog->tsOutputSettings);
    ShowPage(dialog, dialog->tbVisualAdjust);
    dialog->btnCancel->ButtonClick();
    Close();
  };
  cycle();  // warms the caches that live on
  ServeApplication(50);
  const int windows = ThreadWindowCount();
  TMadeObjectsWatch made;
  for (int i = 0; i < 20; ++i) cycle();
  ServeApplication(50);
  EXPECT_EQ(windows, ThreadWindowCount());
  for (HANDLE object : made.Alive()) ADD_FAILURE() << "left behind: " << object << " type " << GetObjectType(object);
}

// ---- the job report

using TLines = std::vector<std::string>;

TLines Strings(const std::vector<AnsiString>& lines) {
  TLines strings;
  for (const AnsiString& line : lines) strings.push_back(line.c_str());
  return strings;
}

TLines Joined(std::initializer_list<TLines> parts) {
  TLines lines;
  for (const TLines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// The report's start for the reference clip (3 s of 320 x 240 at 25 fps, 44100 Hz stereo).
TLines ReferenceSourceLines() {
  return {" =======================   File Information     ============================== ",
          " Source File           : " + MediaPath("bars_mpeg4_mp3.avi"),
          " File Size             : 1 MB",
          " Duration              : 00:00:03 ",
          " Video Stream          : Yes",
          " Audio Stream          : Yes",
          " =======================   Video Information    ============================== ",
          " Video Size            : 320 x 240 pixels",
          " Aspect Ratio          : 4 : 3",
          " Video FrameRate       : 25.000 fps",
          " =======================   Audio Information    ============================== ",
          " Audio Sample Rate     : 44100 Hz",
          " Audio Sample Channels : 2"};
}

TLines OutputLines(const std::string& output) {
  return {" =======================   Output Information   ============================== ",
          " Output File           : " + output,
          " Fix Aspect Ratio      : Yes",
          " Disable Audio         : No",
          " =======================    Encoder Settings    ============================== "};
}

const TLines kCropAndTagLines = {" ======================= Additional Information ============================== ",
                                 " Crop Left             : 8 pixels",
                                 " Crop Right            : 6 pixels",
                                 " Crop Top              : 4 pixels",
                                 " Crop Bottom           : 2 pixels",
                                 " Title                 : A title",
                                 " Author                : An author",
                                 " Copyright             : (c) nobody",
                                 " Comment               : Made in a test",
                                 " Year                  : 2005"};

class JobReport : public AdvanceSettings {
 protected:
  static std::unique_ptr<TConvertJob> TaggedJob(const char* media = "bars_mpeg4_mp3.avi") {
    auto job = ProbedJob(media);
    job->FixAspectRatio = true;
    job->Title = "A title";
    job->Author = "An author";
    job->Copyright = "(c) nobody";
    job->Comment = "Made in a test";
    job->Year = "2005";
    return job;
  }
  static TJobReportView View(const char* output) {
    TJobReportView view;
    view.OutputName = output;
    view.CropLeft = 8;
    view.CropRight = 6;
    view.CropTop = 4;
    view.CropBottom = 2;
    return view;
  }
};

template <class P>
std::unique_ptr<TVideoProfile> Sized(std::unique_ptr<P> profile, const std::function<void(P&)>& set) {
  profile->Width = 176;
  profile->Height = 144;
  set(*profile);
  return profile;
}

template <class P>
std::function<std::unique_ptr<TVideoProfile>()> Profile(std::function<void(P&)> set) {
  return [set] { return Sized(std::make_unique<P>("Test Profile", ""), set); };
}

TEST_F(JobReport, EveryVideoKindReportsItsFormatBlock) {
  struct TKindCase {
    const char* Name;
    std::function<std::unique_ptr<TVideoProfile>()> Make;
    TLines Block;
  };
  const TKindCase cases[] = {
      {"3GP", Profile<T3GPProfile>([](T3GPProfile& p) {
         p.Format3GP = 1, p.FrameRate = 15, p.VideoCodec = 1, p.VideoBitrate = 128000, p.VideoBitrateTolerance = 64999;
         p.AudioCodec = 2, p.AudioFrequency = 22050, p.AudioChannels = 1, p.AudioBitrate = 32000;
       }),
       {" Output Format         : 3GP(.3g2)", " 3GP Format            : 3GPP - 3rd Generation Partnership Project 2",
        " Output FrameRate      : 15.00 fps", " Output VideoCodec     : MPEG4", " Output VideoBitrate   : 128 kbps",
        " Output VideoBitrate Tolerance : 64 kbps", " Output AudioCodec     : AAC ",
        " Output Audio Frequency: 22050 Hz", " Output Audio Channels : 1", " Output Audio Bitrate  : 32 kbps"}},
      {"3GPP", Profile<T3GPProfile>([](T3GPProfile& p) {
         p.Format3GP = 0, p.FrameRate = 12.5, p.VideoCodec = 0, p.VideoBitrate = 64000, p.VideoBitrateTolerance = 0;
         p.AudioCodec = 0, p.AudioFrequency = 8000, p.AudioChannels = 1, p.AudioBitrate = 12200;
       }),
       {" Output Format         : 3GP(.3gp)", " 3GP Format            : 3GPP - 3rd Generation Partnership Project",
        " Output FrameRate      : 12.50 fps", " Output VideoCodec     : H.263", " Output VideoBitrate   : 64 kbps",
        " Output VideoBitrate Tolerance : 0 kbps", " Output AudioCodec     : AMR Narrow-Band ",
        " Output Audio Frequency: 8000 Hz", " Output Audio Channels : 1", " Output Audio Bitrate  : 12 kbps"}},
      {"AVI VBR", Profile<TAVIProfile>([](TAVIProfile& p) {
         p.AVIVideoCodec = 7, p.FrameRate = 29.97, p.VideoBitrate = 1500500, p.UseVBR = true;
         p.VideoVBRMaxBitrate = 2000999, p.AVIAudioCodec = 5, p.AudioFrequency = 48000, p.AudioChannels = 2;
         p.AudioBitrate = 192000;
       }),
       {" Output Format         : AVI(.avi)", " Output FrameRate      : 29.97 fps", " Output VideoCodec     : H.264",
        " Output VideoBitrate   : 1500 kbps(VBR)", " Output MaxBitrate     : 2000 kbps", " Output AudioCodec     : AC3 ",
        " Output Audio Frequency: 48000 Hz", " Output Audio Channels : 2", " Output Audio Bitrate  : 192 kbps"}},
      {"MPEG", Profile<TMPEGProfile>([](TMPEGProfile& p) {
         p.MPEGVersion = 1, p.FrameRate = 25, p.VideoBitrate = 6000000, p.UseVBR = false, p.VideoVBRMaxBitrate = 9000000;
         p.MPEGAudioType = 0, p.AudioFrequency = 48000, p.AudioChannels = 2, p.AudioBitrate = 224000;
       }),
       {" Output Format         : MPEG(.mpg)", " Output FrameRate      : 25.00 fps", " Output MPEG Version   : MPEG 2",
        " Output VideoBitrate   : 6000 kbps(CBR)", " Output AudioCodec     : MPEG-1 Audio Layer2 ",
        " Output Audio Frequency: 48000 Hz", " Output Audio Channels : 2", " Output Audio Bitrate  : 224 kbps"}},
      {"MP4 VBR", Profile<TMP4Profile>([](TMP4Profile& p) {
         p.VideoCodec = 3, p.FrameRate = 23.976, p.VideoBitrate = 768000, p.UseVBR = true, p.VideoVBRMaxBitrate = 1024000;
         p.AudioFrequency = 44100, p.AudioChannels = 2, p.AudioBitrate = 128000;
       }),
       {" Output Format         : MP4(.mp4)", " Output FrameRate      : 23.98 fps", " Output VideoCodec     : H.264(AVC)",
        " Output VideoBitrate   : 768 kbps(VBR)", " Output MaxBitrate     : 1024 kbps", " Output AudioCodec     : AAC ",
        " Output Audio Frequency: 44100 Hz", " Output Audio Channels : 2", " Output Audio Bitrate  : 128 kbps"}},
      {"MOV, codec outside the list", Profile<TMOVProfile>([](TMOVProfile& p) {
         p.VideoCodec = 9, p.FrameRate = 10, p.VideoBitrate = 300000, p.UseVBR = false;
         p.AudioFrequency = 32000, p.AudioChannels = 1, p.AudioBitrate = 48000;
       }),
       {" Output Format         : MOV(.mov)", " Output FrameRate      : 10.00 fps", " Output VideoCodec     : ",
        " Output VideoBitrate   : 300 kbps(CBR)", " Output AudioCodec     : AAC ", " Output Audio Frequency: 32000 Hz",
        " Output Audio Channels : 1", " Output Audio Bitrate  : 48 kbps"}},
      {"WMV VBR", Profile<TWMVProfile>([](TWMVProfile& p) {
         p.UseSystemProfile = false, p.WMVVersion = 0, p.FrameRate = 30, p.VideoBitrate = 800000, p.UseVBR = true;
         p.VBRVideoQuality = 75, p.AudioFormatName = "WMA 64 kbps";
       }),
       {" Output Format         : WMV(.wmv)", " Output FrameRate      : 30.00 fps",
        " Output WMV Version    : Window Media Video 7", " Output VideoBitrate   : 800 kbps(VBR)",
        " Output Video Quality  : 75", " Output Audio Format   : WMA 64 kbps"}},
      {"WMV system profile", Profile<TWMVProfile>([](TWMVProfile& p) {
         p.UseSystemProfile = true, p.SystemProfileName = "Video for dial-up", p.FrameRate = 30;
       }),
       {" Output Format         : WMV(.wmv)", " Use System Profile    : Video for dial-up"}},
      {"RealMedia VBR", Profile<TRealProfile>([](TRealProfile& p) {
         p.RealVersion = 2, p.FrameRate = 15, p.VideoBitrate = 450000, p.UseVBR = true, p.VideoVBRMaxBitrate = 900000;
         p.VideoNoiseReduction = true, p.AudioFormatName = "64 Kbps Stereo Music";
       }),
       {" Output Format         : Real Video(.rmvb)", " Output FrameRate      : 15.00 fps",
        " Output VideoCodec     : Real Video 10", " Output VideoBitrate   : 450 kbps(VBR)",
        " Output MaxBitrate     : 900 kbps", " Video Noise Reduction : Yes", " Output Audio Format   : 64 Kbps Stereo Music"}},
      {"RealMedia CBR", Profile<TRealProfile>([](TRealProfile& p) {
         p.RealVersion = 0, p.FrameRate = 15, p.VideoBitrate = 200000, p.UseVBR = false;
         p.VideoNoiseReduction = false, p.AudioFormatName = "Voice";
       }),
       {" Output Format         : Real Video(.rm)", " Output FrameRate      : 15.00 fps",
        " Output VideoCodec     : Real Video 8", " Output VideoBitrate   : 200 kbps(CBR)", " Video Noise Reduction : No",
        " Output Audio Format   : Voice"}},
      {"FLV", Profile<TFLVProfile>([](TFLVProfile& p) {
         p.FrameRate = 25, p.VideoBitrate = 400000, p.AudioFrequency = 22050, p.AudioChannels = 2, p.AudioBitrate = 64000;
       }),
       {" Output Format         : FLV(.flv)", " Output FrameRate      : 25.00 fps",
        " Output VideoCodec     : Sorenson Spark", " Output AudioCodec     : MP3 ", " Output Audio Frequency: 22050 Hz",
        " Output Audio Channels : 2", " Output Audio Bitrate  : 64 kbps"}},
  };
  auto job = TaggedJob();
  for (const TKindCase& c : cases) {
    SCOPED_TRACE(c.Name);
    job->SetProfile(c.Make());
    const TLines expected =
        Joined({ReferenceSourceLines(), OutputLines("C:\\out\\clip.x"),
                {" Profile Name          : Test Profile", " Output Width          : 176 pixels",
                 " Output Height         : 144 pixels"},
                c.Block, kCropAndTagLines});
    EXPECT_EQ(expected, Strings(JobReportLines(*job, View("C:\\out\\clip.x"), ResourceForm->ProfileManager())));
  }
}

TEST_F(JobReport, AProfileWithoutASizeReportsTheSourcesMarkedAsOriginal) {
  struct TSizeCase {
    int Width, Height;
    std::string WidthLine, HeightLine;
  };
  const TSizeCase cases[] = {
      {0, 0, " Output Width          : 320 pixels(Original Width)", " Output Height         : 240 pixels(Original Height)"},
      {320, 100, " Output Width          : 320 pixels(Original Width)", " Output Height         : 100 pixels"},
      {640, 240, " Output Width          : 640 pixels", " Output Height         : 240 pixels(Original Height)"},
  };
  auto job = TaggedJob();
  for (const TSizeCase& c : cases) {
    SCOPED_TRACE(c.Width);
    auto profile = std::make_unique<TFLVProfile>("Sized", "");
    profile->Width = c.Width;
    profile->Height = c.Height;
    job->SetProfile(std::move(profile));
    const TLines lines = Strings(JobReportLines(*job, View("x"), nullptr));
    const TLines sizes(lines.begin() + 19, lines.begin() + 21);
    EXPECT_EQ((TLines{c.WidthLine, c.HeightLine}), sizes);
  }
}

TEST_F(JobReport, AChangedManagerProfileIsMarkedAndARenamedOneIsNot) {
  const TVideoProfile* shipped = ManagerProfile(3);
  const std::string name = shipped->ProfileName.c_str();
  struct TChangeCase {
    const char* Name;
    std::function<void(TVideoProfile&)> Change;
    std::string Line;
  };
  const TChangeCase cases[] = {
      {"as shipped", [](TVideoProfile&) {}, " Profile Name          : " + name},
      {"changed", [](TVideoProfile& p) { p.Width += 16; }, " Profile Name          : " + name + "(Changed)"},
      {"saved under a new name",
       [](TVideoProfile& p) {
         p.Width += 16;
         p.ProfileName = "My Own Profile";
       },
       " Profile Name          : My Own Profile"},
  };
  auto job = TaggedJob();
  for (const TChangeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<TVideoProfile> profile = shipped->Clone();
    c.Change(*profile);
    job->SetProfile(std::move(profile));
    EXPECT_EQ(c.Line, Strings(JobReportLines(*job, View("x"), ResourceForm->ProfileManager())).at(18));
  }
}

TEST_F(JobReport, AnAudioJobNamesItsPresetAndHasNoCropLines) {
  auto job = TaggedJob();
  TAudioEncoderScheme scheme;
  scheme.PresetName = "Standard Quality";
  scheme.Extension = "mp3";
  job->SetAudioScheme(&scheme);
  const TLines expected = Joined({ReferenceSourceLines(), OutputLines("C:\\out\\clip.mp3"),
                                  {" Profile Name          : Standard Quality (MP3)",
                                   " ======================= Additional Information ============================== "},
                                  TLines(kCropAndTagLines.begin() + 5, kCropAndTagLines.end())});
  EXPECT_EQ(expected, Strings(JobReportLines(*job, View("C:\\out\\clip.mp3"), nullptr)));
}

TEST_F(JobReport, ASourceWithoutAudioHasNoAudioSection) {
  auto job = TaggedJob("video_only.avi");
  const TLines lines = Strings(JobReportLines(*job, View("x"), nullptr));
  const TLines expected = {" =======================   File Information     ============================== ",
                           " Source File           : " + MediaPath("video_only.avi"),
                           " File Size             : 1 MB",
                           " Duration              : 00:00:02 ",
                           " Video Stream          : Yes",
                           " Audio Stream          : No",
                           " =======================   Video Information    ============================== ",
                           " Video Size            : 320 x 240 pixels",
                           " Aspect Ratio          : 4 : 3",
                           " Video FrameRate       : 25.000 fps",
                           " =======================   Output Information   ============================== "};
  EXPECT_EQ(expected, TLines(lines.begin(), lines.begin() + 11));
}

TEST_F(JobReport, TheDetailPageShowsTheDialogsNameCropsAndTheChosenProfile) {
  auto job = TaggedJob();
  A* dialog = Open(*job);
  dialog->edtName->SetText("D:\\edited.avi");
  dialog->edtCropLeft->SetValue(8);
  dialog->edtCropRight->SetValue(6);
  dialog->edtCropTop->SetValue(4);
  dialog->edtCropBottom->SetValue(2);
  ShowPage(dialog, dialog->tsOutputSettings);
  Choose(dialog, &TOutputSettingsForm::rbAVI);
  ShowPage(dialog, dialog->tbDetail);
  TLines shown;
  for (int i = 0; i < dialog->DetailMemo->Lines()->Count(); ++i) shown.push_back(dialog->DetailMemo->Lines()->Strings(i).c_str());
  const std::string output = dialog->edtName->Text().c_str();
  EXPECT_EQ(" Output File           : D:\\edited.avi", shown.at(14));
  EXPECT_EQ(Strings(JobReportLines(*job, View(output.c_str()), ResourceForm->ProfileManager())), shown);
  EXPECT_EQ(" Output Format         : AVI(.avi)", shown.at(21));
}

TEST_F(JobReport, AProfileChangedOnTheEmbeddedPageIsMarkedOnTheDetailPage) {
  auto job = TaggedJob();
  const std::string name = job->GetProfile()->ProfileName.c_str();
  A* dialog = Open(*job);
  const auto profileLine = [&] {
    ShowPage(dialog, dialog->tbDetail);
    return std::string(dialog->DetailMemo->Lines()->Strings(18).c_str());
  };
  EXPECT_EQ(" Profile Name          : " + name, profileLine());
  ShowPage(dialog, dialog->tsOutputSettings);
  TspSkinSpinEdit* bitrate = dialog->OutputSettings()->ProfileEditor()->edtMP4VideoBitrate;
  bitrate->SetValue(bitrate->Value() + 8);
  EXPECT_EQ(" Profile Name          : " + name + "(Changed)", profileLine());
}

TEST_F(JobReport, TheFileSizeIsInWholeMegabytesRoundedUpAndAnUnreadSourceHasNoStreamSections) {
  const testsupport::TScratchFolder scratch("report-size");
  const std::string path = scratch.Path("report-size.bin");
  {
    std::ofstream out(path, std::ios::binary);
    out << std::string(2 * 1048576 + 524288, 'x');
  }
  TConvertJob unread(path.c_str());
  TAudioEncoderScheme scheme;
  scheme.PresetName = "Any";
  scheme.Extension = "ogg";
  unread.SetAudioScheme(&scheme);
  const TLines lines = Strings(JobReportLines(unread, View("x"), nullptr));
  const TLines expected = {" =======================   File Information     ============================== ",
                           " Source File           : " + path,
                           " File Size             : 3 MB",
                           " Duration              : 00:00:00 ",
                           " Video Stream          : No",
                           " Audio Stream          : No",
                           " =======================   Output Information   ============================== "};
  EXPECT_EQ(expected, TLines(lines.begin(), lines.begin() + 7));
}

}  // namespace
