// The main window's preview of the selected job: playing, pausing, seeking and stopping
// with both decoders on a clip whose colour tells the second shown, the drawing of a frame
// with the job's crop and "Fix Aspect Ratio", the clip marks, damaged sources, and what a
// preview leaves behind.
#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "PreviewPictures.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/Threads.h"
#include "engine/Convertjob.h"
#include "import_hook.h"
#include "imaging/Bitmap32_Colors.h"
#include "wait_limits.h"

namespace {

using namespace previewpictures;
using testsupport::kHangLimitMs;

AnsiString Media(const char* name) { return ExecutableFolder() + "test-media\\" + name; }

constexpr const char* kColours = kColoursClip;
constexpr unsigned kActionLimitMs = 5000;

// The threads of this process (Wine lists them through the tool help snapshot).
int ProcessThreadCount() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  int count = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    count += entry.th32OwnerProcessID == GetCurrentProcessId();
  }
  CloseHandle(snapshot);
  return count;
}

class Preview : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    // Every change of the picture and of the bar must happen on the window thread.
    PreviewImage()->OnChange = TNotifyEvent(this, &Preview::NoteTouch);
    Form()->tbPreview->OnChange = TNotifyEvent(this, &Preview::NoteBarTouch);
  }
  void TearDown() override {
    EXPECT_EQ(0, offThreadTouches_.load()) << "a control was touched off the window thread";
    MainWindow::TearDown();
  }

  // Counts a touch off the window thread; notes the frame of a picture shown on it.
  void NoteTouch(TObject*) {
    if (GetCurrentThreadId() != MainThreadID()) {
      ++offThreadTouches_;
      return;
    }
    shown_.Note(*PreviewImage()->Bitmap());
  }
  void NoteBarTouch(TObject* sender) {
    NoteTouch(sender);
    Form()->tbPreviewChange(sender);
  }

  imaging::TImage32* PreviewImage() const { return Form()->PreviewImage; }

  // A job of a test file, probed by the decoder of `kind` when it can be.
  TConvertJob* AddMediaJob(const AnsiString& path, int kind) {
    auto job = std::make_unique<TConvertJob>(path);
    job->GivenPath = "C:\\out\\preview.avi";
    if (job->ProbeWithDecoder(kind)) job->Probed = true;
    TConvertJob* added = job.get();
    Form()->AddJob(std::move(job));
    Select({Form()->JobCount() - 1});
    return added;
  }

  // A key of the window's actions, as the user presses it.
  void Press(WORD key) {
    Form()->SetFocus();
    testsupport::PressKey(key);
  }

  TColourName Shown() const { return CentreColour(*PreviewImage()->Bitmap()); }
  // Fails with what is shown instead.
  ::testing::AssertionResult WaitForColour(TColourName colour) {
    if (testsupport::ServeUntil([&] { return Shown() == colour; }, kActionLimitMs)) return ::testing::AssertionSuccess();
    imaging::TBitmap32* bitmap = PreviewImage()->Bitmap();
    const imaging::TColor32 centre =
        bitmap->Width() > 0 ? bitmap->GetPixel(bitmap->Width() / 2, bitmap->Height() / 2) : 0;
    return ::testing::AssertionFailure() << "shown " << bitmap->Width() << "x" << bitmap->Height() << " centre "
                                         << std::hex << centre << std::dec << ", decoder state " << DecoderState()
                                         << " at " << Position() << " s";
  }
  int DecoderState() const { return Form()->PreviewDecoder() ? Form()->PreviewDecoder()->GetState() : 0; }
  double Position() const {
    double position = -1.0;
    if (Form()->PreviewDecoder()) Form()->PreviewDecoder()->GetPosition(position);
    return position;
  }
  std::string RowState(const TConvertJob& job) const { return Form()->JobRowTexts(job)[4].c_str(); }
  // The bar moved as the user moves it.
  void MoveBar(double seconds) {
    Form()->tbPreview->SetValue(static_cast<int>(std::lround(seconds * 100)));
  }
  // Once the playing preview has shown a picture of `frame` or a later one, F6 pauses it
  // (the decoder pauses once the stream's format has come, which a picture shown tells);
  // paused, it shows the picture of its position.
  void PauseOnceShown(int frame) {
    ASSERT_TRUE(testsupport::ServeUntil([&] { return shown_.Last() >= frame; }, kHangLimitMs))
        << "no picture of frame " << frame << " or later while it played: " << shown_.Told() << ", decoder state "
        << DecoderState() << " at " << Position() << " s";
    ASSERT_EQ(dsPreviewing, DecoderState()) << "the preview no longer plays, at " << Position() << " s";
    Press(VK_F6);
    ASSERT_TRUE(testsupport::ServeUntil([&] { return DecoderState() == dsPaused; }))
        << "decoder state " << DecoderState() << " at " << Position() << " s";
    EXPECT_TRUE(testsupport::ServeUntil([&] { return std::abs(ShownFrame() - Position() * kFramesPerSecond) <= 1.0; }))
        << "paused at " << Position() << " s, the picture of frame " << ShownFrame();
  }
  int ShownFrame() const { return FrameOf(*PreviewImage()->Bitmap()); }
  // Starts the selected job's preview and pauses it at once: it pauses on its first picture
  // (a busy machine may not show one before the short clip's end). Moved into the first
  // second, the paused preview shows that second's picture.
  void StartPausedOnTheFirstSecond() {
    Press(VK_F5);
    ASSERT_TRUE(testsupport::ServeUntil([&] { return DecoderState() == dsPreviewing; })) << "the preview did not start";
    Press(VK_F6);
    ASSERT_TRUE(testsupport::ServeUntil([&] { return DecoderState() == dsPaused; }))
        << "decoder state " << DecoderState() << " at " << Position() << " s, " << shown_.Told();
    MoveBar(0.5);
    ASSERT_TRUE(WaitForColour(Red)) << "the paused preview shows no picture of the first second";
  }

  TDroppedFrames dropped_;
  TShownFrames shown_;  // the frames of the clip shown on the window thread
  std::atomic<int> offThreadTouches_{0};
};

class PreviewWithDecoder : public Preview, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Decoders, PreviewWithDecoder, ::testing::Values(dkDirectShow, dkBuiltIn),
                         [](const auto& info) { return info.param == dkBuiltIn ? "BuiltIn" : "DirectShow"; });

// ---- playing -------------------------------------------------------------------------------

TEST_P(PreviewWithDecoder, PlaysPausesGoesOnAndStops) {
  TConvertJob* job = AddMediaJob(Media(kColours), GetParam());
  ASSERT_EQ(GetParam(), job->Reader.GetDecoderKind());
  Press(VK_F5);
  ASSERT_TRUE(testsupport::ServeUntil([&] { return DecoderState() == dsPreviewing; })) << "the preview did not start";
  EXPECT_EQ(jsPreviewing, job->State.load());
  EXPECT_EQ("Previewing", RowState(*job));
  EXPECT_TRUE(Form()->PreviewPanel->Visible());
  EXPECT_EQ(400, Form()->tbPreview->MaxValue());
  // Playing, it shows the clip's pictures; paused once one of its second second is shown,
  // it stands on the picture of its position, and the bar on its position.
  ASSERT_NO_FATAL_FAILURE(PauseOnceShown(static_cast<int>(kFramesPerSecond)));
  EXPECT_TRUE(WaitForColour(ColourAt(Position())));
  EXPECT_TRUE(testsupport::ServeUntil([&] { return std::abs(Position() * 100 - Form()->tbPreview->Value()) <= 1.0; }))
      << "the bar at " << Form()->tbPreview->Value() << ", the decoder at " << Position() << " s";
  // Paused in the first second, the position and picture stay; F5 goes on from there (the
  // clip's other 3.5 s leave a busy machine time to see it move).
  MoveBar(0.5);
  ASSERT_TRUE(WaitForColour(Red));
  // The seek's picture is the frame at or after 0.5 s, and the position becomes that
  // frame's once it is shown: it may move on by at most one frame (1/25 s) from the seek.
  const double pausedAt = Position();
  testsupport::ServeApplication(1200);
  EXPECT_NEAR(pausedAt, Position(), 1.0 / 25);
  EXPECT_EQ(Red, Shown());

  // Going on, it shows the pictures after the one it stood on.
  const int pausedFrame = ShownFrame();
  Press(VK_F5);
  EXPECT_TRUE(testsupport::ServeUntil([&] { return shown_.Last() >= pausedFrame + 8; }, kHangLimitMs))
      << "the preview did not go on from frame " << pausedFrame << ": " << shown_.Told() << ", decoder state "
      << DecoderState() << " at " << Position() << " s";

  Press(VK_F7);
  EXPECT_EQ(nullptr, Form()->PreviewDecoder());
  EXPECT_EQ(nullptr, Form()->PreviewJob());
  EXPECT_EQ(jsQueued, job->State.load());
  EXPECT_EQ("Queue", RowState(*job));
  EXPECT_FALSE(Form()->PreviewPanel->Visible());
  EXPECT_EQ(0, Form()->tbPreview->Value());
}

TEST_P(PreviewWithDecoder, TheBarSeeksAlsoWhilePausedAndAtTheEndF5StartsFromTheBeginning) {
  TConvertJob* job = AddMediaJob(Media(kColours), GetParam());
  ASSERT_NO_FATAL_FAILURE(StartPausedOnTheFirstSecond());
  MoveBar(2.5);
  EXPECT_TRUE(WaitForColour(Blue)) << "the third second is not shown";
  EXPECT_EQ(dsPaused, DecoderState());
  EXPECT_NEAR(2.5, Position(), 0.05);

  Press(VK_F5);
  ASSERT_TRUE(testsupport::ServeUntil([&] { return DecoderState() == dsStopped; }, kHangLimitMs)) << "the end never came";
  EXPECT_TRUE(testsupport::ServeUntil([&] { return RowState(*job) == "Queue"; }))
      << "the ended preview still shows \"" << RowState(*job) << "\"";
  shown_.Clear();
  Press(VK_F5);
  EXPECT_TRUE(testsupport::ServeUntil([&] { return DecoderState() == dsPreviewing && Position() < 1.0; }))
      << "the preview did not start again from 0: decoder state " << DecoderState() << " at " << Position() << " s";
  EXPECT_EQ("Previewing", RowState(*job));
  // The new run plays the whole clip: its pictures are shown as it plays, up to its last.
  EXPECT_TRUE(testsupport::ServeUntil(
      [&] { return DecoderState() == dsStopped && shown_.Last() >= kLastFrameAtLeast; }, kHangLimitMs))
      << "decoder state " << DecoderState() << " at " << Position() << " s";
  EXPECT_TRUE(PlayedThrough(shown_));
}

TEST_F(Preview, AnUnprobedJobIsProbedWhenItsPreviewStarts) {
  auto job = std::make_unique<TConvertJob>(Media(kColours));
  TConvertJob* added = job.get();
  Form()->AddJob(std::move(job));
  Select({0});
  Press(VK_F5);
  EXPECT_TRUE(added->Probed);
  EXPECT_TRUE(testsupport::ServeUntil([&] { return DecoderState() == dsPreviewing; })) << "the probed job previews";
}

TEST_F(Preview, NoneStartsWithoutExactlyOneSelectedJob) {
  AddMediaJob(Media(kColours), dkBuiltIn);
  AddMediaJob(Media(kColours), dkBuiltIn);
  Select({0, 1});
  Form()->actPreviewExecute(nullptr);
  EXPECT_EQ(nullptr, Form()->PreviewDecoder());
  Select({});
  Form()->actPreviewExecute(nullptr);
  EXPECT_EQ(nullptr, Form()->PreviewDecoder());
}

TEST_F(Preview, FramesOfALayoutItCannotShowAreSkipped) {
  AddMediaJob(Media(kColours), dkBuiltIn);
  ASSERT_NO_FATAL_FAILURE(StartPausedOnTheFirstSecond());
  // The decoder's thread is held; the callbacks are called as it would call them.
  const std::uint32_t blue[4] = {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF};
  StreamFormatInfo format;
  format.HasVideo = 1;
  format.Width = 2;
  format.Height = 2;
  for (std::uint8_t layout : {std::uint8_t{PixelFormatYv12}, std::uint8_t{0}, std::uint8_t{200}}) {
    format.PixelFormat = layout;
    TMainForm::OnPreviewFormat(&format);
    // 16 bytes: a copy of 4 bytes a pixel of the stream's 640 x 480 would read far past them.
    TMainForm::OnPreviewFrame(0.0, 0.04, blue, 0);
    testsupport::ServeApplication(50);
    EXPECT_EQ(Red, Shown()) << "layout " << int{layout};
  }
  format.HasVideo = 0;
  format.PixelFormat = PixelFormatBgra;
  TMainForm::OnPreviewFormat(&format);
  TMainForm::OnPreviewFrame(0.0, 0.04, blue, 0);
  testsupport::ServeApplication(50);
  EXPECT_EQ(Red, Shown()) << "a stream without video";
  // 32-bit frames are shown as they come.
  format.HasVideo = 1;
  TMainForm::OnPreviewFormat(&format);
  TMainForm::OnPreviewFrame(0.0, 0.04, blue, 0);
  EXPECT_TRUE(WaitForColour(Blue));
}

// ---- drawing -------------------------------------------------------------------------------

// A 640 x 480 frame, white inside the crop and green outside, so that any of what the crop
// cuts away shows.
void PaintCroppedFrame(imaging::TBitmap32& frame, const TConvertJob& job) {
  frame.SetSize(640, 480);
  frame.Clear(imaging::Color32(0, 255, 0));
  frame.FillRectS(job.CropLeft, job.CropTop, 640 - job.CropRight, 480 - job.CropBottom, imaging::Color32(255, 255, 255));
}

struct TDrawCase {
  const char* name;
  int cropLeft, cropRight, cropTop, cropBottom;
  bool fixAspect;
  bool drawn;
  int barLeft, barTop, barRight, barBottom;
};

// What row 240 or column 320 of the drawn picture shows at `at`: black on a bar, else white.
TColourName Expected(int at, int before, int after, int length) {
  return at < before || at >= length - after ? Other : White;
}
TColourName Seen(imaging::TColor32 pixel) { return pixel == imaging::clBlack32 ? Other : NameOf(pixel); }

TEST_F(Preview, DrawsTheCroppedFrameStretchedOrBetweenEvenBlackBars) {
  const TDrawCase cases[] = {
      {"16:9 crop, fixed", 0, 0, 60, 60, true, true, 0, 60, 0, 60},
      {"side crop, fixed", 20, 20, 0, 0, true, true, 20, 0, 20, 0},
      {"16:9 crop, stretched", 0, 0, 60, 60, false, true, 0, 0, 0, 0},
      {"bars of an odd half", 160, 160, 100, 191, true, true, 0, 50, 0, 52},
      {"nothing left across", 320, 320, 0, 0, true, false},
      {"nothing left down", 0, 0, 300, 180, false, false},
      {"crop beyond the frame", 700, 0, 0, 0, true, false},
  };
  TConvertJob* job = AddMediaJob(Media(kColours), dkBuiltIn);
  ASSERT_EQ(640, job->Reader.GetVideoStream(0).Width);
  imaging::TBitmap32 frame;
  const imaging::TColor32 marker = imaging::Color32(1, 2, 3);
  for (const TDrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    job->CropLeft = c.cropLeft;
    job->CropRight = c.cropRight;
    job->CropTop = c.cropTop;
    job->CropBottom = c.cropBottom;
    job->FixAspectRatio = c.fixAspect;
    PaintCroppedFrame(frame, *job);
    imaging::TBitmap32 display;
    PreviewImage()->Bitmap()->SetSize(8, 8);
    PreviewImage()->Bitmap()->Clear(marker);
    Form()->DrawPreviewFrame(*job, frame, display);
    imaging::TBitmap32* shown = PreviewImage()->Bitmap();
    if (!c.drawn) {
      EXPECT_EQ(8, shown->Width());
      EXPECT_EQ(marker, shown->GetPixel(4, 4));
      continue;
    }
    ASSERT_EQ(640, shown->Width());
    ASSERT_EQ(480, shown->Height());
    EXPECT_EQ(640, display.Width());
    // Black exactly over the bars and the cropped picture's white between them (no band).
    for (int x = 0; x < 640; ++x) {
      ASSERT_EQ(Expected(x, c.barLeft, c.barRight, 640), Seen(shown->GetPixel(x, 240))) << "x " << x;
    }
    for (int y = 0; y < 480; ++y) {
      ASSERT_EQ(Expected(y, c.barTop, c.barBottom, 480), Seen(shown->GetPixel(320, y))) << "y " << y;
    }
  }
}

TEST_F(Preview, ThePicturesBitmapTakesTheSizeOfThePreviewArea) {
  Form()->PreviewPanel->SetBounds(Form()->PreviewPanel->Left(), Form()->PreviewPanel->Top(), 300, 200);
  EXPECT_EQ(300, PreviewImage()->Width());
  EXPECT_EQ(300, PreviewImage()->Bitmap()->Width());
  EXPECT_EQ(200, PreviewImage()->Bitmap()->Height());
}

// ---- clip marks ----------------------------------------------------------------------------

class ClipMarks : public Preview {
 protected:
  void SetUp() override {
    Preview::SetUp();
    job_ = AddMediaJob(Media(kColours), dkBuiltIn);
    ASSERT_NO_FATAL_FAILURE(StartPausedOnTheFirstSecond());
  }
  int Left(double seconds) const {
    const int from = EnvLoader.MainFormStarTimeTagLeft, to = EnvLoader.MainFormEndTimeTagLeft;
    return static_cast<int>(std::trunc(seconds / job_->Reader.GetDuration() * (to - from) + from));
  }
  std::vector<std::string> HintLines(TControl* control) const {
    std::vector<std::string> lines;
    std::string hint = control->Hint().c_str();
    for (size_t at = 0; at != std::string::npos;) {
      const size_t next = hint.find('\n', at);
      lines.push_back(hint.substr(at, next == std::string::npos ? next : next - at));
      at = next == std::string::npos ? next : next + 1;
    }
    return lines;
  }
  TConvertJob* job_ = nullptr;
};

TEST_F(ClipMarks, TheMarksSetTheClipAndStandWhereItIs) {
  TMainForm* f = Form();
  for (TImage* mark : {f->imgStartTime, f->imgEndTime}) {  // the 9 x 9 triangles
    EXPECT_EQ(9, mark->Picture()->Width());
    EXPECT_EQ(9, mark->Picture()->Height());
  }
  // On frame starts, so the frame shown after the seek leaves the position where it is.
  MoveBar(1.6);
  f->actSetStartTimeExecute(nullptr);
  EXPECT_NEAR(1.6, job_->ClipStart, 1e-9);
  EXPECT_EQ(Left(job_->ClipStart), f->imgStartTime->Left());
  EXPECT_TRUE(f->imgStartTime->Visible());
  EXPECT_TRUE(f->imgEndTime->Visible());
  MoveBar(3.0);
  f->actSetEndTimeExecute(nullptr);
  EXPECT_NEAR(3.0, job_->ClipEnd, 1e-9);
  EXPECT_EQ(Left(job_->ClipEnd), f->imgEndTime->Left());
  // The bar lies between the marks.
  EXPECT_TRUE(f->StartEndTimeShape->Visible());
  EXPECT_EQ(f->imgStartTime->Left() + f->imgStartTime->Width() + 1, f->StartEndTimeShape->Left());
  EXPECT_EQ(f->imgEndTime->Left() - 1, f->StartEndTimeShape->Left() + f->StartEndTimeShape->Width());
  EXPECT_EQ(f->imgStartTime->Top() + 2, f->StartEndTimeShape->Top());

  // Behind the end the start lands a second before it; before the start the end a second after.
  MoveBar(3.5);
  f->actSetStartTimeExecute(nullptr);
  EXPECT_NEAR(2.0, job_->ClipStart, 1e-9);
  MoveBar(0.5);
  f->actSetEndTimeExecute(nullptr);
  EXPECT_NEAR(3.0, job_->ClipEnd, 1e-9);

  // At the very beginning and the very end the clip is the whole file again.
  MoveBar(0.0);
  f->actSetStartTimeExecute(nullptr);
  EXPECT_EQ(-1.0, job_->ClipStart);
  EXPECT_EQ(EnvLoader.MainFormStarTimeTagLeft, f->imgStartTime->Left());
  MoveBar(4.0);
  f->actSetEndTimeExecute(nullptr);
  EXPECT_EQ(-1.0, job_->ClipEnd);
  EXPECT_EQ(EnvLoader.MainFormEndTimeTagLeft, f->imgEndTime->Left());
}

TEST_F(ClipMarks, TheHintOfTheMarksAndTheBarGivesStartEndAndLength) {
  job_->ClipStart = 65.4;
  job_->ClipEnd = 125.7;
  Form()->UpdateClipHint();
  for (TControl* control : {static_cast<TControl*>(Form()->imgStartTime), static_cast<TControl*>(Form()->imgEndTime),
                            static_cast<TControl*>(Form()->StartEndTimeShape)}) {
    EXPECT_EQ((std::vector<std::string>{"Start Time:  00:01:05 ", "End Time:    00:02:06 ", "Clip Lenght: 00:01:00 "}),
              HintLines(control));
  }
  job_->ClipStart = -1.0;
  job_->ClipEnd = -1.0;
  Form()->UpdateClipHint();
  EXPECT_EQ("End Time:    00:00:04 ", HintLines(Form()->imgEndTime).at(1));
}

TEST_F(ClipMarks, AJobsClipIsShownWhenItsPreviewStartsAndAFileWithoutLengthLeavesTheMarksAtTheEnds) {
  Press(VK_F7);
  job_->ClipStart = 1.0;
  job_->ClipEnd = -1.0;
  Press(VK_F5);
  EXPECT_TRUE(Form()->imgStartTime->Visible());
  EXPECT_EQ(Left(1.0), Form()->imgStartTime->Left());
  EXPECT_EQ(EnvLoader.MainFormEndTimeTagLeft, Form()->imgEndTime->Left());

  TConvertJob unreadable(Media("no such file.avi"));
  unreadable.ClipStart = 5.0;
  unreadable.ClipEnd = 7.0;
  Form()->ShowClipMarks(unreadable);
  EXPECT_EQ(EnvLoader.MainFormStarTimeTagLeft, Form()->imgStartTime->Left());
  EXPECT_EQ(EnvLoader.MainFormEndTimeTagLeft, Form()->imgEndTime->Left());
  unreadable.ClipStart = unreadable.ClipEnd = -1.0;
  Form()->ShowClipMarks(unreadable);
  EXPECT_FALSE(Form()->imgStartTime->Visible());
  EXPECT_FALSE(Form()->StartEndTimeShape->Visible());
}

// ---- damaged sources ----------------------------------------------------------------------

// A file of the temporary folder with the given contents, gone with the object.
class TScratchFile {
 public:
  TScratchFile(const char* name, const std::string& contents) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    path_ = AnsiString(folder) + name;
    const HANDLE file = CreateFileA(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    if (!contents.empty()) WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
    CloseHandle(file);
  }
  ~TScratchFile() { DeleteFileA(path_.c_str()); }
  TScratchFile(const TScratchFile&) = delete;
  TScratchFile& operator=(const TScratchFile&) = delete;
  const AnsiString& Path() const { return path_; }

 private:
  AnsiString path_;
};

// True when `action` came back, well before a hang would be taken for one.
bool Timely(const std::function<void()>& action) {
  const ULONGLONG start = GetTickCount64();
  action();
  return GetTickCount64() - start < kHangLimitMs;
}

TEST_P(PreviewWithDecoder, DamagedSourcesNeitherBringItDownNorHang) {
  const TScratchFile empty("preview empty.avi", "");
  const TScratchFile text("preview text.avi", "This is no video at all, only a few words of text.\r\n");
  const struct {
    AnsiString path;
    bool starts;
  } sources[] = {{Media("damaged.avi"), true}, {Media("truncated.avi"), true}, {empty.Path(), false}, {text.Path(), false}};
  for (const auto& source : sources) {
    SCOPED_TRACE(source.path.c_str());
    TConvertJob* job = AddMediaJob(source.path, GetParam());
    job->State = jsCompleted;
    ASSERT_TRUE(Timely([&] { Press(VK_F5); }));
    if (!source.starts) {
      EXPECT_EQ(nullptr, Form()->PreviewDecoder());
      EXPECT_EQ(nullptr, Form()->PreviewJob());
      EXPECT_EQ(jsCompleted, job->State.load());
      EXPECT_FALSE(Form()->PreviewPanel->Visible());
      EXPECT_FALSE(Form()->tbPreview->Enabled());
      continue;
    }
    ASSERT_NE(nullptr, Form()->PreviewDecoder());
    EXPECT_EQ(jsPreviewing, job->State.load());
    const int last = Form()->tbPreview->MaxValue();
    for (int step = 0; step <= 8; ++step) {
      EXPECT_TRUE(Timely([&] {
        Form()->tbPreview->SetValue(last * step / 8);
        testsupport::ServeApplication(30);
      })) << "seek to step " << step;
    }
    EXPECT_TRUE(Timely([&] { Form()->tbPreview->SetValue(last); }));
    EXPECT_TRUE(Timely([&] { Press(VK_F6); }));
    EXPECT_TRUE(Timely([&] { Press(VK_F5); }));
    testsupport::ServeApplication(100);
    EXPECT_TRUE(Timely([&] { Press(VK_F7); }));
    EXPECT_EQ(nullptr, Form()->PreviewDecoder());
    EXPECT_EQ(jsCompleted, job->State.load()) << "a completed job looked at stays completed";
    // What could be decoded was shown.
    EXPECT_EQ(320, PreviewImage()->Bitmap()->Width());
  }
}

TEST_P(PreviewWithDecoder, ASourceWithoutVideoShowsNothingAndBringsNothingDown) {
  TConvertJob* job = AddMediaJob(Media("audio_only.wav"), GetParam());
  ASSERT_TRUE(job->Probed);
  const imaging::TColor32 marker = imaging::Color32(1, 2, 3);
  PreviewImage()->Bitmap()->SetSize(8, 8);
  PreviewImage()->Bitmap()->Clear(marker);
  // Whether a decoder plays a file it has nothing to deliver of is its own choice; neither
  // shows anything.
  ASSERT_TRUE(Timely([&] { Press(VK_F5); }));
  testsupport::ServeApplication(300);
  // No picture came: the image's bitmap is as it was (or as large as the preview area).
  EXPECT_NE(320, PreviewImage()->Bitmap()->Width());
  EXPECT_NE(Red, Shown());
  EXPECT_TRUE(Timely([&] { Press(VK_F6); }));
  EXPECT_TRUE(Timely([&] { Press(VK_F7); }));
  EXPECT_EQ(nullptr, Form()->PreviewDecoder());
}

TEST_F(Preview, ASourceGoneSinceItsProbeLeavesNoPreview) {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const AnsiString copy = AnsiString(folder) + "preview gone.avi";
  ASSERT_TRUE(CopyFileA(Media(kColours).c_str(), copy.c_str(), FALSE));
  TConvertJob* job = AddMediaJob(copy, dkBuiltIn);
  ASSERT_TRUE(job->Probed);
  ASSERT_TRUE(DeleteFileA(copy.c_str()));
  Press(VK_F5);
  EXPECT_EQ(nullptr, Form()->PreviewDecoder());
  EXPECT_EQ(jsQueued, job->State.load());
  EXPECT_EQ("Queue", RowState(*job));
  EXPECT_FALSE(Form()->actStopPreview->Enabled());
}

// ---- what a preview leaves behind ----------------------------------------------------------

class PreviewLeftovers : public Preview {
 protected:
  // Starts the selected job's preview and waits for its first frame.
  void StartAndShow() {
    Press(VK_F5);
    ASSERT_TRUE(testsupport::ServeUntil([&] { return Shown() != Other; }, kActionLimitMs));
  }
  // Serves the queue until the process has no more threads than `threads` (decoding threads
  // end a little after their last callback).
  bool ThreadsBackTo(int threads) {
    return testsupport::ServeUntil([&] { return ProcessThreadCount() <= threads; }, kActionLimitMs);
  }
};

TEST_F(PreviewLeftovers, StartPauseAndStopCyclesLeaveNoDecoderThreadOrGdiObject) {
  constexpr int kCycles = 20;
  AddMediaJob(Media(kColours), dkBuiltIn);
  StartAndShow();
  Press(VK_F7);
  testsupport::ServeApplication(50);
  const int threads = ProcessThreadCount();
  std::vector<HANDLE> alive;
  {
    testsupport::TMadeObjectsWatch made;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      SCOPED_TRACE(cycle);
      StartAndShow();
      Press(VK_F6);
      Press(VK_F7);
      ASSERT_EQ(nullptr, Form()->PreviewDecoder());
    }
    testsupport::ServeApplication(50);
    alive = made.Alive();
  }
  // What a cycle left behind would stand here once a cycle. What may stay: the picture the
  // image shows and the window's own frame bitmap, each with its drawing surface, font and
  // brush (remade when a resize of the preview area renewed them during the cycles).
  EXPECT_LE(alive.size(), 8u) << alive.size() << " GDI objects left behind";
  // Likewise a thread a cycle; the system may keep one worker of its own a while longer.
  EXPECT_TRUE(ThreadsBackTo(threads + 1)) << ProcessThreadCount() << " threads, " << threads << " before";
}

TEST_F(PreviewLeftovers, RemovingThePreviewedJobOrClosingTheWindowWhilePlayingStopsThePreviewFirst) {
  AddMediaJob(Media(kColours), dkDirectShow);
  const int threads = ProcessThreadCount();
  StartAndShow();
  Form()->actDelete->Execute();
  EXPECT_EQ(0, Form()->JobCount());
  EXPECT_EQ(nullptr, Form()->PreviewDecoder());
  EXPECT_EQ(nullptr, Form()->PreviewJob());
  EXPECT_TRUE(ThreadsBackTo(threads));

  std::vector<HANDLE> alive;
  {
    testsupport::TMadeObjectsWatch made;
    AddMediaJob(Media(kColours), dkBuiltIn);
    StartAndShow();
    form_.reset();
    // Frames still on their way find no window.
    testsupport::ServeApplication(100);
    alive = made.Alive();
  }
  EXPECT_TRUE(ThreadsBackTo(threads));
  EXPECT_TRUE(alive.empty()) << alive.size() << " GDI objects or menus left behind";
}

}  // namespace
