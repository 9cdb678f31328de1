// The stream choice after a probe, through the settings' "MultiStreamsMethod" and the
// stream choice dialog answered as a user would; and the tag edit dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "app/Lastsettings.h"
#include "app/Selectstreamfrm.h"
#include "app/Tageditfrm.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "engine/Convertjob.h"
#include "engine/Quorinvccommon.h"
#include "engine/Videoprofilekinds.h"

namespace {

using Dialog = TSelectStreamForm;

AnsiString Media(const char* name) { return ExecutableFolder() + "test-media\\" + name; }

std::vector<std::string> Lines(TspSkinComboBox* box) {
  std::vector<std::string> lines;
  for (int i = 0; i < box->Items()->Count(); ++i) lines.emplace_back(box->Items()->Strings(i).c_str());
  return lines;
}

// What the user does in the dialog: picks `audioIndex` (the video box is left as shown),
// then closes it with OK, or with Esc. Notes what the dialog showed.
struct TDialogAnswer {
  int audioIndex = 0;
  bool byEscape = false;
  std::vector<std::string> videoLines;
  std::vector<std::string> audioLines;
  std::string fileName, fileHint;
};

TModalSequence::TStep Answer(TDialogAnswer& answer) {
  return TModalSequence::Step<Dialog>([&answer](Dialog* dialog) {
    answer.videoLines = Lines(dialog->cbVideoStream);
    answer.audioLines = Lines(dialog->cbAudioStream);
    answer.fileName = dialog->lblFileName->Caption().c_str();
    answer.fileHint = dialog->lblFileName->Hint().c_str();
    if (answer.byEscape) {
      dialog->SetFocus();
      testsupport::PressKey(VK_ESCAPE);
    } else {
      dialog->cbAudioStream->SetItemIndex(answer.audioIndex);
      dialog->btnOK->ButtonClick();
    }
    return true;
  });
}

class StreamChoice : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    WriteSetting(lastsettings::MultiStreamsMethod, 1);
  }
  void TearDown() override {
    SetStreamChooser(&ChooseStreamsInDialog);
    WriteSetting(lastsettings::MultiStreamsMethod, 0);
    MainWindow::TearDown();
  }
};

TEST_F(StreamChoice, TheDialogListsTheStreamsAndItsChoiceBecomesTheJobsStreams) {
  TConvertJob job(Media("two_streams.mkv"));
  TDialogAnswer answer;
  answer.audioIndex = 1;
  {
    TModalSequence answers({Answer(answer)});
    EXPECT_TRUE(job.Probe());
  }
  EXPECT_EQ(0, job.VideoStream);
  EXPECT_EQ(1, job.AudioStream);
  EXPECT_EQ(1, job.ChosenAudioStream());
  const std::vector<std::string> videoLines{"Video Stream 1 : 320 x 240 (4 : 3), 25.000 fps, Video Codec: mpeg4",
                                            "Video Stream 2 : 176 x 144 (11 : 9), 25.000 fps, Video Codec: h264"};
  const std::vector<std::string> audioLines{"Audio Stream 1 : 44100 Hz, 1 channels, Audio Codec: mpeg4aac",
                                            "Audio Stream 2 : 22050 Hz, 1 channels, Audio Codec: mp3"};
  EXPECT_EQ(videoLines, answer.videoLines);
  EXPECT_EQ(audioLines, answer.audioLines);
  EXPECT_EQ(Media("two_streams.mkv").c_str(), answer.fileName);
  EXPECT_EQ(answer.fileName, answer.fileHint);
}

TEST_F(StreamChoice, EscapeKeepsTheFirstStreams) {
  TConvertJob job(Media("two_streams.mkv"));
  job.VideoStream = 1;
  job.AudioStream = 1;
  TDialogAnswer answer;
  answer.byEscape = true;
  {
    TModalSequence answers({Answer(answer)});
    job.Probe();
  }
  EXPECT_EQ(0, job.VideoStream);
  EXPECT_EQ(0, job.AudioStream);
}

TEST_F(StreamChoice, NoSelectionIsStoredButStreamZeroIsUsed) {
  TConvertJob job(Media("two_streams.mkv"));
  TDialogAnswer answer;
  answer.audioIndex = -1;
  {
    TModalSequence answers({Answer(answer)});
    job.Probe();
  }
  EXPECT_EQ(-1, job.AudioStream);
  EXPECT_EQ(0, job.ChosenAudioStream());
  job.AudioStream = 7;
  EXPECT_EQ(0, job.ChosenAudioStream());
}

// No question without the setting, or without a way to ask: the first streams.
TEST_F(StreamChoice, WithoutTheSettingOrAChooserNoDialogAndTheFirstStreams) {
  const struct {
    int setting;
    TStreamChooser chooser;
  } cases[] = {{0, &ChooseStreamsInDialog}, {1, nullptr}};
  for (const auto& c : cases) {
    WriteSetting(lastsettings::MultiStreamsMethod, c.setting);
    SetStreamChooser(c.chooser);
    TConvertJob job(Media("two_streams.mkv"));
    job.VideoStream = 1;
    job.AudioStream = 1;
    EXPECT_TRUE(job.Probe());
    EXPECT_EQ(0, job.VideoStream) << c.setting;
    EXPECT_EQ(0, job.AudioStream) << c.setting;
  }
}

TEST_F(StreamChoice, AFailedProbeOrSingleStreamsLeaveTheIndexes) {
  int asked = 0;
  static int* counter = nullptr;
  counter = &asked;
  SetStreamChooser([](const TVideoInfoReader&, int&, int&) {
    ++*counter;
    return false;
  });
  for (const char* source : {"bars_mpeg4_mp3.avi", "bars_mpeg4_mp3.avi.probe"}) {
    TConvertJob job(Media(source));
    job.VideoStream = 3;
    job.AudioStream = 2;
    job.Probe();
    EXPECT_EQ(3, job.VideoStream) << source;
    EXPECT_EQ(2, job.AudioStream) << source;
  }
  EXPECT_EQ(0, asked);
}

// The second audio stream (22050 Hz) chosen in the dialog is the one converted: the
// output keeps the source's rate.
TEST_F(StreamChoice, TheChosenAudioStreamIsTheOneConverted) {
  const AnsiString folder = ExecutableFolder() + "stream-choice\\";
  ForceDirectories(folder);
  for (const int chosen : {1, 0}) {
    TConvertJob job(Media("two_streams.mkv"));
    TDialogAnswer answer;
    answer.audioIndex = chosen;
    {
      TModalSequence answers({Answer(answer)});
      ASSERT_TRUE(job.Probe());
    }
    auto profile = std::make_unique<TAVIProfile>("Keep Source Audio", "");
    profile->Width = 320;
    profile->Height = 240;
    profile->FrameRate = 25;
    profile->VideoBitrate = 800000;
    profile->AVIAudioCodec = 1;
    // No rate, channels or bit rate of its own: the source's are kept.
    profile->AudioFrequency = 0;
    profile->AudioChannels = 0;
    profile->AudioBitrate = 0;
    job.SetProfile(std::move(profile));
    job.GivenPath = folder + "chosen" + IntToStr(chosen) + ".avi";
    DeleteFileA(job.GivenPath.c_str());
    job.Convert();
    ASSERT_EQ(jsCompleted, job.State.load()) << chosen;
    TVideoInfoReader output(job.OutputFile());
    ASSERT_TRUE(output.Probe()) << chosen;
    ASSERT_EQ(1, output.GetAudioStreamCount());
    EXPECT_EQ(chosen == 1 ? 22050 : 44100, output.GetAudioStream(0).SampleRate) << chosen;
  }
}

class TagEdit : public MainWindow {};

TEST_F(TagEdit, ShowsTheJobsTextsAndOkWritesTheFiveTextsBack) {
  TConvertJob* job = AddJob("tagged");
  job->Title = "Old title";
  job->Author = "Old author";
  job->Copyright = "Old copyright";
  job->Comment = "Old comment";
  job->Year = "1999";
  Select({0});
  {
    TModalSequence answers({TModalSequence::Step<TTagEditForm>([](TTagEditForm* dialog) {
      EXPECT_EQ(AnsiString("Old title"), dialog->edtTitle->Text());
      EXPECT_EQ(AnsiString("1999"), dialog->edtYear->Text());
      EXPECT_EQ(31, dialog->edtYear->Items()->Count());
      EXPECT_EQ(AnsiString("1980"), dialog->edtYear->Items()->Strings(0));
      EXPECT_EQ(AnsiString("2010"), dialog->edtYear->Items()->Strings(30));
      dialog->edtTitle->SetText("New title");
      dialog->edtAuthor->SetText("New author");
      dialog->edtCopyright->SetText("New copyright");
      dialog->edtComment->SetText("New comment");
      dialog->edtYear->SetText("1875");
      dialog->btnOK->ButtonClick();
      return true;
    })});
    Form()->actEditTitleInfo->Execute();
  }
  EXPECT_EQ(AnsiString("New title"), job->Title);
  EXPECT_EQ(AnsiString("New author"), job->Author);
  EXPECT_EQ(AnsiString("New copyright"), job->Copyright);
  EXPECT_EQ(AnsiString("New comment"), job->Comment);
  EXPECT_EQ(AnsiString("1875"), job->Year);
}

TEST_F(TagEdit, CancelAndEscapeChangeNothing) {
  TConvertJob* job = AddJob("tagged");
  job->Title = "Kept";
  Select({0});
  for (const bool byEscape : {false, true}) {
    TModalSequence answers({TModalSequence::Step<TTagEditForm>([byEscape](TTagEditForm* dialog) {
      dialog->edtTitle->SetText("Changed");
      if (byEscape) {
        dialog->SetFocus();
        testsupport::PressKey(VK_ESCAPE);
      } else {
        dialog->btnCancel->ButtonClick();
      }
      return true;
    })});
    Form()->actEditTitleInfo->Execute();
    EXPECT_EQ(AnsiString("Kept"), job->Title) << byEscape;
  }
}

TEST_F(TagEdit, WithoutAJobTheYearShowsItsDefault) {
  std::unique_ptr<TTagEditForm> dialog(NewForm<TTagEditForm>(Form(), nullptr));
  EXPECT_EQ(AnsiString("2005"), dialog->edtYear->Text());
  EXPECT_EQ(AnsiString(""), dialog->edtTitle->Text());
}

}  // namespace
