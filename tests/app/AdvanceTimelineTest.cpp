// The advanced dialog's timeline with a recording decoder: the marks dragged by real
// pointer input and their limits, the time labels and hints, the range bar, and the play
// button and track bar driving the decoder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdvanceFixture.h"
#include "engine/Videoinforeader.h"
#include "classlib/runtime/FileUtils.h"
#include "window_support.h"

using namespace testsupport;

namespace {

using A = TAdvanceForm;

// A mono 16-bit WAV file of silence, `seconds` long.
void WriteWave(const std::string& path, double seconds) {
  constexpr std::uint32_t rate = 8000;
  const auto bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
  std::ofstream out(path, std::ios::binary);
  const auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  put32(36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(bytes);
  out << std::string(bytes, '\0');
}

std::string SeekCall(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "seek %.2f", seconds);
  return text;
}

class AdvanceTimeline : public AdvanceSettings {
 protected:
  A* OpenShown(TConvertJob& job, DecoderBase* decoder = nullptr) {
    A* dialog = Open(job, decoder);
    dialog->Show();
    dialog->Update();
    ServeApplication(100);
    return dialog;
  }
  // Drags a mark by real input, grabbed in its middle, until its left would be at `toLeft`
  // of the track panel.
  static void DragMark(A* dialog, TClipMark* mark, int toLeft) {
    const int grab = 4, y = mark->Top() + 4;
    Drag(dialog->TrackBarPanel, mark->Left() + grab, y, toLeft + grab, y);
  }
  static int Span(A* dialog) { return dialog->TrackRight - dialog->TrackLeft; }
  // The mark's left for a time, and the most a time may be off for a mark's whole pixel
  // (and the pixel lost when the mark is placed again from its time).
  static int MarkAt(A* dialog, double seconds, double duration) {
    return static_cast<int>(std::trunc(seconds / duration * Span(dialog) + dialog->TrackLeft));
  }
  static double PixelTime(A* dialog, double duration) { return 2 * duration / Span(dialog); }
  static std::string Caption(TControl* control) { return control->Caption().c_str(); }
  static std::vector<std::string> Labels(A* dialog) {
    return {Caption(dialog->lblStartTime), Caption(dialog->lblEndTime), Caption(dialog->lblClipLenght)};
  }
  // The range bar lies between the marks.
  static void ExpectRangeBarBetweenTheMarks(A* dialog) {
    const int left = dialog->imgStartTime->Left() + dialog->imgStartTime->Width() + 1;
    EXPECT_EQ(left, dialog->StartEndTimeShape->Left());
    EXPECT_EQ(dialog->imgStartTime->Top() + 2, dialog->StartEndTimeShape->Top());
    EXPECT_EQ(std::max(dialog->imgEndTime->Left() - left - 1, 0), dialog->StartEndTimeShape->Width());
  }
};

// The labels show the marks' own times, each at its nearest whole second: marks dragged to
// about 2 s and 4 s (1.99 s and 4.04 s, a clip of 2.05 s) read 2, 4 and 2, where cutting to
// whole seconds read 1, 4 and 3.
TEST(AdvanceClipTimes, EachLabelIsItsTimeAtTheNearestWholeSecond) {
  struct TTimesCase {
    double Start, End;
    std::vector<std::string> Texts;  // start, end, length
  };
  const TTimesCase cases[] = {
      {1.99, 4.04, {"00:00:02 ", "00:00:04 ", "00:00:02 "}},
      {1.68, 5.56, {"00:00:02 ", "00:00:06 ", "00:00:04 "}},
      {5.4, 12.36, {"00:00:05 ", "00:00:12 ", "00:00:07 "}},
      {0.0, 3.04, {"00:00:00 ", "00:00:03 ", "00:00:03 "}},
      {0.8, 2.6, {"00:00:01 ", "00:00:03 ", "00:00:02 "}},
      {2.9, 3.9, {"00:00:03 ", "00:00:04 ", "00:00:01 "}},
      {1.0, 2.0, {"00:00:01 ", "00:00:02 ", "00:00:01 "}},
      {59.9, 61.2, {"00:01:00 ", "00:01:01 ", "00:00:01 "}},
      {3599.5, 3661.99, {"01:00:00 ", "01:01:02 ", "00:01:02 "}},
  };
  for (const TTimesCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Start) + " to " + std::to_string(c.End));
    const A::TClipTimeTexts texts = A::ClipTimeTexts(c.Start, c.End);
    EXPECT_EQ(c.Texts, (std::vector<std::string>{texts.Start.c_str(), texts.End.c_str(), texts.Length.c_str()}));
  }
}

TEST_F(AdvanceTimeline, TheMarksKeepASecondApartOnTheTrackAndEachDragSeeks) {
  auto job = ProbedJob();
  const double duration = job->Reader.GetDuration();
  ASSERT_GE(duration, 3.0);
  TRecordingDecoder decoder;
  decoder.state = dsPaused;
  A* dialog = OpenShown(*job, &decoder);
  const int trackLeft = dialog->TrackLeft, trackRight = dialog->TrackRight;
  EXPECT_EQ(64, trackLeft);
  EXPECT_EQ(dialog->TrackBarPanel->Width() - 20, trackRight);
  EXPECT_EQ(dialog->TrackBarPanel->Width() - 75, dialog->tbPreview->Width());
  EXPECT_EQ(trackLeft, dialog->imgStartTime->Left());
  EXPECT_EQ(trackRight, dialog->imgEndTime->Left());
  EXPECT_EQ((std::vector<std::string>{"00:00:00 ", "00:00:03 ", "00:00:03 "}), Labels(dialog));
  EXPECT_EQ(9, dialog->imgStartTime->Picture()->Width());
  ExpectRangeBarBetweenTheMarks(dialog);
  const double slack = PixelTime(dialog, duration);

  // To the middle: the times, the labels, the hints, the bar and the decoder follow.
  DragMark(dialog, dialog->imgStartTime, MarkAt(dialog, 1.3, duration));
  EXPECT_NEAR(1.3, dialog->StartTime, slack);
  EXPECT_EQ((std::vector<std::string>{"00:00:01 ", "00:00:03 ", "00:00:02 "}), Labels(dialog));
  const std::string hint = "Start Time:  00:00:01 \nEnd Time:    00:00:03 \nClip Lenght: 00:00:02 ";
  for (TControl* control : {static_cast<TControl*>(dialog->imgStartTime), static_cast<TControl*>(dialog->imgEndTime),
                            static_cast<TControl*>(dialog->StartEndTimeShape)}) {
    EXPECT_EQ(hint, control->Hint().c_str());
  }
  ASSERT_FALSE(decoder.calls.empty());
  EXPECT_EQ(SeekCall(dialog->StartTime), decoder.calls.back());
  EXPECT_EQ(static_cast<int>(std::trunc(dialog->StartTime * 100)), dialog->tbPreview->Value());
  ExpectRangeBarBetweenTheMarks(dialog);

  // The end stops a second after the start, the start a second before the end.
  DragMark(dialog, dialog->imgEndTime, trackLeft - 30);
  EXPECT_NEAR(MarkAt(dialog, dialog->StartTime + 1, duration), dialog->imgEndTime->Left(), 1);
  EXPECT_NEAR(dialog->StartTime + 1, dialog->EndTime, slack);
  EXPECT_EQ(SeekCall(dialog->EndTime), decoder.calls.back());
  ExpectRangeBarBetweenTheMarks(dialog);
  DragMark(dialog, dialog->imgEndTime, trackRight + 30);
  EXPECT_EQ(trackRight, dialog->imgEndTime->Left());
  EXPECT_DOUBLE_EQ(duration, dialog->EndTime);
  DragMark(dialog, dialog->imgStartTime, trackRight + 30);
  EXPECT_NEAR(MarkAt(dialog, duration - 1, duration), dialog->imgStartTime->Left(), 1);
  EXPECT_NEAR(duration - 1, dialog->StartTime, slack);
  DragMark(dialog, dialog->imgStartTime, trackLeft - 30);
  EXPECT_EQ(trackLeft, dialog->imgStartTime->Left());
  EXPECT_EQ(0.0, dialog->StartTime);
  ExpectRangeBarBetweenTheMarks(dialog);

  // OK keeps the dragged range.
  DragMark(dialog, dialog->imgEndTime, MarkAt(dialog, 2.5, duration));
  const double end = dialog->EndTime;
  dialog->btnOk->ButtonClick();
  EXPECT_EQ(-1.0, job->ClipStart);
  EXPECT_EQ(end, job->ClipEnd);
}

// The output's clip is where the marks stand, however they got there: dragged (a start
// under a second included, which once left the clip starting with the file) or moved by
// keys. OK gives the job the marks' times; the converted output lasts their span, to
// within a frame.
TEST_F(AdvanceTimeline, TheOutputsClipIsWhereTheMarksStandByDragAndByKeys) {
  struct TRoadCase {
    const char* name;
    std::function<void(A*, double duration)> move;
    std::vector<std::string> labels;
  };
  const TRoadCase cases[] = {
      {"dragged",
       [](A* dialog, double duration) {
         DragMark(dialog, dialog->imgStartTime, MarkAt(dialog, 0.7, duration));
         DragMark(dialog, dialog->imgEndTime, MarkAt(dialog, 1.8, duration));
       },
       {"00:00:01 ", "00:00:02 ", "00:00:01 "}},
      {"keys",
       [](A* dialog, double) {
         WORD key = VK_RIGHT;
         dialog->imgStartTimeKeyDown(dialog->imgStartTime, key, {});
       },
       {"00:00:01 ", "00:00:02 ", "00:00:01 "}},
  };
  const std::string folder = testsupport::FreshTempFolder("advance-clip");
  for (const TRoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto job = ProbedJob("video_only.avi");
    const double duration = job->Reader.GetDuration();
    ASSERT_NEAR(2.0, duration, 0.05);
    A* dialog = OpenShown(*job);
    c.move(dialog, duration);
    const double start = dialog->StartTime, end = dialog->EndTime;
    EXPECT_EQ(c.labels, Labels(dialog));
    dialog->btnOk->ButtonClick();
    EXPECT_EQ(start, job->ClipStart);
    EXPECT_EQ(end < duration ? end : -1.0, job->ClipEnd);
    Close();

    job->GivenPath = (folder + "\\" + c.name + ".mp4").c_str();
    job->State = jsQueued;
    job->Convert();
    ASSERT_EQ(jsCompleted, job->State.load()) << job->Report.c_str();
    TVideoInfoReader output(job->OutputFile());
    ASSERT_TRUE(output.Probe());
    const double frame = 1.0 / job->Reader.GetVideoStream(0).FrameRate;
    EXPECT_NEAR(end - start, output.GetDuration(), frame + 0.005);
  }
}

TEST_F(AdvanceTimeline, WithoutADecoderTheMarksAndButtonChangeOnlyTheDialog) {
  auto job = ProbedJob();
  A* dialog = OpenShown(*job);
  DragMark(dialog, dialog->imgStartTime, MarkAt(dialog, 1.0, job->Reader.GetDuration()));
  EXPECT_GT(dialog->StartTime, 0.5);
  EXPECT_EQ(static_cast<int>(std::trunc(dialog->StartTime * 100)), dialog->tbPreview->Value());
  EXPECT_EQ("", Caption(dialog->lblCurrentTime)) << "no decoder position to show";
  dialog->btnPlayPause->ButtonClick();
  ServeApplication(300);
  EXPECT_EQ(0, dialog->btnPlayPause->Tag());
  EXPECT_EQ("Play", Caption(dialog->btnPlayPause));
}

// A timeline without a scale: an unknown length, or a track squeezed to nothing.
TEST_F(AdvanceTimeline, WithoutAScaleTheMarksStayAtTheTracksEnds) {
  struct TNoScaleCase {
    const char* Name;
    bool Probed;
    int PanelWidth;  // 0: as laid out
  };
  // A panel of 84 leaves the track no length: both marks lie at 64, clear of the button.
  for (const TNoScaleCase& c : {TNoScaleCase{"unknown length", false, 0}, TNoScaleCase{"narrow track", true, 84}}) {
    SCOPED_TRACE(c.Name);
    auto job = c.Probed ? ProbedJob() : std::make_unique<TConvertJob>("C:\\nowhere\\unread.avi");
    if (!c.Probed) job->SetProfile(ManagerProfile(3)->Clone());
    TRecordingDecoder decoder;
    decoder.state = dsPaused;
    A* dialog = OpenShown(*job, &decoder);
    if (c.PanelWidth > 0) {
      dialog->TrackBarPanel->SetAlign(alNone);
      dialog->TrackBarPanel->SetWidth(c.PanelWidth);
    }
    const double start = dialog->StartTime, end = dialog->EndTime;
    EXPECT_EQ(dialog->TrackLeft, dialog->imgStartTime->Left());
    EXPECT_EQ(dialog->TrackRight, dialog->imgEndTime->Left());
    ExpectRangeBarBetweenTheMarks(dialog);
    decoder.calls.clear();
    DragMark(dialog, dialog->imgStartTime, dialog->imgStartTime->Left() + 30);
    DragMark(dialog, dialog->imgEndTime, dialog->imgEndTime->Left() - 30);
    EXPECT_EQ(start, dialog->StartTime);
    EXPECT_EQ(end, dialog->EndTime);
    EXPECT_EQ(dialog->TrackLeft, dialog->imgStartTime->Left());
    EXPECT_EQ(dialog->TrackRight, dialog->imgEndTime->Left());
    EXPECT_TRUE(decoder.calls.empty()) << decoder.calls.front();
    Close();
  }
}

TEST_F(AdvanceTimeline, ASourceUnderASecondLeavesTheMarksWhereTheyAre) {
  char folder[MAX_PATH] = {};
  GetTempPathA(sizeof folder, folder);
  const std::string path = std::string(folder) + "advance_half_second.wav";
  WriteWave(path, 0.5);
  auto job = std::make_unique<TConvertJob>(path.c_str());
  ASSERT_TRUE(job->Probe());
  const double duration = job->Reader.GetDuration();
  ASSERT_GT(duration, 0.3);
  ASSERT_LT(duration, 1.0);
  TAudioEncoderScheme scheme;
  scheme.PresetName = "Short";
  scheme.Extension = "mp3";
  job->SetAudioScheme(&scheme);
  A* dialog = OpenShown(*job);
  DragMark(dialog, dialog->imgStartTime, dialog->TrackRight);
  DragMark(dialog, dialog->imgEndTime, dialog->TrackLeft);
  EXPECT_EQ(dialog->TrackLeft, dialog->imgStartTime->Left());
  EXPECT_EQ(dialog->TrackRight, dialog->imgEndTime->Left());
  EXPECT_EQ(0.0, dialog->StartTime);
  EXPECT_EQ(duration, dialog->EndTime);
  Close();
  DeleteFileA(path.c_str());
}

TEST_F(AdvanceTimeline, ThePlayButtonPausesOrPlaysAndAtTheEndStartsOver) {
  auto job = ProbedJob();
  const double duration = job->Reader.GetDuration();
  TRecordingDecoder decoder;
  decoder.position = 1.25;
  A* dialog = OpenShown(*job, &decoder);
  // The timer shows the decoder's state and position.
  ASSERT_TRUE(ServeUntil([&] { return dialog->btnPlayPause->Tag() == 1; }, 2000));
  EXPECT_EQ("Pause", Caption(dialog->btnPlayPause));
  EXPECT_EQ("00:00:01 ", Caption(dialog->lblCurrentTime));
  EXPECT_EQ(125, dialog->tbPreview->Value());
  EXPECT_TRUE(decoder.calls.empty()) << "following the decoder seeks nothing";

  struct TPressCase {
    const char* Name;
    int State;
    double Position;
    std::vector<std::string> Calls;
  };
  const TPressCase presses[] = {
      {"playing: pauses", dsPreviewing, 1.25, {"pause"}},
      {"paused: plays on", dsPaused, 1.25, {"play"}},
      {"in the last second: from the start", dsPaused, duration - 0.01, {"seek 0.00", "play"}},
      {"stopped at the end: from the start", dsStopped, 2.5, {"seek 0.00", "play"}},
  };
  for (const TPressCase& p : presses) {
    SCOPED_TRACE(p.Name);
    decoder.state = p.State;
    decoder.position = p.Position;
    ASSERT_TRUE(ServeUntil([&] { return dialog->btnPlayPause->Tag() == (p.State == dsPreviewing ? 1 : 0); }, 2000));
    decoder.calls.clear();
    dialog->btnPlayPause->ButtonClick();
    EXPECT_EQ(p.Calls, decoder.calls);
  }
  // The user's move of the bar seeks.
  decoder.state = dsPaused;
  decoder.calls.clear();
  dialog->tbPreview->SetValue(210);
  EXPECT_EQ((std::vector<std::string>{"seek 2.10"}), decoder.calls);
  EXPECT_TRUE(dialog->PreviewTimer->Enabled());
}

}  // namespace
