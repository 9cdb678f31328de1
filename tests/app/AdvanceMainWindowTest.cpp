// The advanced job settings dialog opened from the main window: the preview of the
// selected job runs while it is open, its frames go to the dialog instead of the window's
// picture, and afterwards nothing of the preview is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MainWindowFixture.h"
#include "PreviewPictures.h"
#include "app/Advancesettingsfrm.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/Threads.h"
#include "imaging/Bitmap32.h"
#include "skin/shell/Spskinshellctrls.h"
#include "wait_limits.h"

using namespace testsupport;
using namespace previewpictures;

namespace {

AnsiString Media(const char* name) { return ExecutableFolder() + "test-media\\" + name; }

// Notes the frame of each picture the dialog shows (the frame it was given last).
struct TDialogPictures {
  explicit TDialogPictures(TAdvanceForm* watched) : dialog(watched) {
    dialog->PreviewImage->OnChange = TNotifyEvent(this, &TDialogPictures::Changed);
  }
  ~TDialogPictures() { dialog->PreviewImage->OnChange = TNotifyEvent(); }
  TDialogPictures(const TDialogPictures&) = delete;
  TDialogPictures& operator=(const TDialogPictures&) = delete;
  void Changed(TObject*) {
    if (dialog->FrameCache() != nullptr) shown.Note(*dialog->FrameCache());
  }
  TAdvanceForm* dialog;
  TShownFrames shown;
};

class AdvanceFromMainWindow : public MainWindow {
 protected:
  TConvertJob* AddMediaJob(const AnsiString& path) {
    auto job = std::make_unique<TConvertJob>(path);
    job->GivenPath = "C:\\out\\advance.avi";
    job->Probed = job->Probe();
    job->SetProfile(FirstVideoEntry(1)->Profile->Clone());
    TConvertJob* added = job.get();
    Form()->AddJob(std::move(job));
    return added;
  }

 public:
  void NotePictureChange(TObject*) { ++pictureChanges_; }

 protected:
  int pictureChanges_ = 0;
  TDroppedFrames dropped_;
};

// What the dialog saw of the main window while it was open.
struct TWhileOpen {
  bool Opened = false;
  bool PanelHidden = false;
  bool Registered = false;
  bool Previewing = false;
  bool FrameKept = false;
  DecoderBase* Decoder = nullptr;
};

TEST_F(AdvanceFromMainWindow, EveryWayInPreviewsTheJobWhileTheDialogIsOpenAndStopsAfter) {
  const std::vector<std::pair<const char*, std::function<void(TMainForm*)>>> ways = {
      {"actAdvance", [](TMainForm* f) { f->actAdvance->Execute(); }},
      {"actSetting with one job", [](TMainForm* f) { f->actSetting->Execute(); }},
      {"double click on the row", [](TMainForm* f) { f->lvFileListDblClick(f->lvFileList); }},
      {"double click on the picture", [](TMainForm* f) { f->PreviewImageDblClick(f->PreviewImage); }},
  };
  AddJob("first", 3);
  TConvertJob* job = AddMediaJob(Media("bars_mpeg4_mp3.avi"));
  Form()->PreviewImage->Bitmap()->OnChange = TNotifyEvent(this, &AdvanceFromMainWindow::NotePictureChange);
  for (const auto& [name, enter] : ways) {
    SCOPED_TRACE(name);
    Select({1});
    TWhileOpen seen;
    auto watch = OnNextModal<TAdvanceForm>([&](TAdvanceForm* dialog) {
      seen.Opened = true;
      seen.PanelHidden = !Form()->PreviewPanel->Visible();
      seen.Registered = Form()->AdvanceForm() == dialog;
      seen.Decoder = Form()->PreviewDecoder();
      seen.Previewing = job->State == jsPreviewing && Form()->PreviewJob() == job;
      pictureChanges_ = 0;
      seen.FrameKept = ServeUntil([&] { return dialog->FrameCache() != nullptr; });
      dialog->btnCancel->ButtonClick();
    });
    enter(Form());
    EXPECT_TRUE(seen.Opened);
    EXPECT_TRUE(seen.PanelHidden);
    EXPECT_TRUE(seen.Registered);
    EXPECT_NE(nullptr, seen.Decoder);
    EXPECT_TRUE(seen.Previewing);
    EXPECT_TRUE(seen.FrameKept) << "frames reach the dialog";
    EXPECT_EQ(0, pictureChanges_) << "the window's own picture stays while the dialog is open";
    EXPECT_FALSE(Form()->PreviewPanel->Visible()) << "no preview is left to show";
    EXPECT_EQ(nullptr, Form()->AdvanceForm());
    EXPECT_EQ(nullptr, Form()->PreviewDecoder());
    EXPECT_EQ(nullptr, Form()->PreviewJob());
    EXPECT_EQ(jsQueued, job->State.load());
    EXPECT_EQ("Queue", std::string(Form()->JobRowTexts(*job)[4].c_str()));
  }
}

// Looking at a finished job's settings and leaving them unchanged changes nothing of it: a
// completed or failed job keeps its state, and the next batch passes it over.
TEST_F(AdvanceFromMainWindow, LeavingTheSettingsOfAFinishedJobWithoutAChangeKeepsItsState) {
  const std::vector<std::pair<const char*, std::function<void(TAdvanceForm*)>>> ways = {
      {"Cancel", [](TAdvanceForm* dialog) { dialog->btnCancel->ButtonClick(); }},
      {"Esc", [](TAdvanceForm* dialog) {
         char key = VK_ESCAPE;
         dialog->FormKeyPress(dialog, key);
       }},
      {"close", [](TAdvanceForm* dialog) { dialog->Close(); }},
  };
  TConvertJob* job = AddMediaJob(Media("bars_mpeg4_mp3.avi"));
  for (const std::uint8_t state : {jsCompleted, jsFailed}) {
    for (const auto& [name, leave] : ways) {
      SCOPED_TRACE(name);
      job->State = state;
      Select({0});
      bool previewed = false;
      auto watch = OnNextModal<TAdvanceForm>([&, leave = leave](TAdvanceForm* dialog) {
        previewed = ServeUntil([&] { return job->State == jsPreviewing; });
        leave(dialog);
      });
      Form()->actSetting->Execute();
      EXPECT_TRUE(previewed);
      EXPECT_EQ(state, job->State.load());
    }
  }
  EXPECT_EQ("Failed", std::string(Form()->JobRowTexts(*job)[4].c_str()));
}

TEST_F(AdvanceFromMainWindow, OkWritesTheJobAndItsRowAndClipMarksFollow) {
  TConvertJob* job = AddMediaJob(Media("bars_mpeg4_mp3.avi"));
  Select({0});
  auto watch = OnNextModal<TAdvanceForm>([](TAdvanceForm* dialog) {
    dialog->StartTime = 1.0;
    dialog->edtName->SetText("C:\\out\\renamed.avi");
    dialog->btnOk->ButtonClick();
  });
  Form()->actAdvance->Execute();
  EXPECT_EQ(1.0, job->ClipStart);
  EXPECT_EQ("C:\\out\\renamed.avi", std::string(Form()->JobRowTexts(*job)[6].c_str()));
  // The marks are placed again for the new clip start.
  const double span = Form()->EndMarkLeft() - Form()->StartMarkLeft();
  EXPECT_EQ(static_cast<int>(1.0 / job->Reader.GetDuration() * span + Form()->StartMarkLeft()),
            Form()->imgStartTime->Left());
}

TEST_F(AdvanceFromMainWindow, AJobThatCannotBePreviewedOpensTheDialogWithoutADecoder) {
  TConvertJob* job = AddJob("unreadable", 1);
  job->GivenPath = "C:\\out\\unreadable.avi";
  Select({0});
  bool opened = false;
  auto watch = OnNextModal<TAdvanceForm>([&](TAdvanceForm* dialog) {
    opened = true;
    EXPECT_EQ(nullptr, Form()->PreviewDecoder());
    dialog->edtCropTop->SetValue(4);
    dialog->btnOk->ButtonClick();
  });
  Form()->actAdvance->Execute();
  EXPECT_TRUE(opened);
  EXPECT_EQ(4, job->CropTop);
  EXPECT_FALSE(Form()->PreviewPanel->Visible());
}

// What a dialog showed of its job when it opened.
struct TOpenedWith {
  bool EditPage = false;
  double Start = -2.0, End = -2.0;
  std::vector<int> Crop;
  bool FixAspect = false, SpecifyAspect = false;
  std::string Aspect, Name;
  int AudioStream = -1, AudioStreams = -1;

  explicit TOpenedWith(TAdvanceForm* d)
      : EditPage(d->PageControl->ActivePage() == d->tbVisualAdjust),
        Start(d->StartTime),
        End(d->EndTime),
        Crop{static_cast<int>(d->edtCropLeft->Value()), static_cast<int>(d->edtCropRight->Value()),
             static_cast<int>(d->edtCropTop->Value()), static_cast<int>(d->edtCropBottom->Value())},
        FixAspect(d->chkFixAspectRatio->Checked()),
        SpecifyAspect(d->chkSpecifyAspectRatio->Checked()),
        Aspect(d->cbAspectRatio->Text().c_str()),
        Name(d->edtName->Text().c_str()),
        AudioStream(d->cbAudioStream->ItemIndex()),
        AudioStreams(d->cbAudioStream->Items()->Count()) {}
};

// The dialog is made while the window waits, before it is asked for; the one opened for a
// job and left with Cancel after every value was changed leaves that job as it was, and the
// next one, for another job, shows that job's values only, on the Edit page.
TEST_F(AdvanceFromMainWindow, ADialogMadeAheadOpensForOneJobThenAnotherWithEachJobsValues) {
  TConvertJob* first = AddMediaJob(Media("bars_mpeg4_mp3.avi"));
  first->ClipStart = 0.5;
  first->CropTop = 4;
  first->AspectText = "4:3";
  TConvertJob* second = AddMediaJob(Media("two_streams.mkv"));
  second->GivenPath = "C:\\out\\second.avi";
  second->ClipEnd = 1.5;
  second->CropLeft = 8;
  second->FixAspectRatio = true;
  second->AudioStream = 1;
  const auto opened = [&](int row, const std::function<void(TAdvanceForm*)>& use) {
    Select({row});
    EXPECT_TRUE(ServeUntil([&] { return Form()->ReadyAdvanceForm() != nullptr; })) << "made while the window waits";
    const TAdvanceForm* ready = Form()->ReadyAdvanceForm();
    std::unique_ptr<TOpenedWith> seen;
    auto watch = OnNextModal<TAdvanceForm>([&](TAdvanceForm* dialog) {
      EXPECT_EQ(ready, dialog);
      seen = std::make_unique<TOpenedWith>(dialog);
      use(dialog);
      dialog->btnCancel->ButtonClick();
    });
    Form()->actAdvance->Execute();
    return seen;
  };
  const auto firstSeen = opened(0, [](TAdvanceForm* dialog) {
    dialog->StartTime = 1.0;
    dialog->EndTime = 1.25;
    dialog->edtCropTop->SetValue(12);
    dialog->edtCropRight->SetValue(6);
    dialog->chkFixAspectRatio->SetChecked(true);
    dialog->cbAspectRatio->SetText("16:9");
    dialog->edtName->SetText("C:\\out\\typed.avi");
    dialog->PageControl->SetActivePage(dialog->tbDetail);
    dialog->PageControl->OnChange(dialog->PageControl);
  });
  ASSERT_NE(nullptr, firstSeen);
  EXPECT_EQ(0.5, firstSeen->Start);
  EXPECT_EQ((std::vector<int>{0, 0, 4, 0}), firstSeen->Crop);
  EXPECT_EQ("4:3", firstSeen->Aspect);
  EXPECT_TRUE(firstSeen->SpecifyAspect);
  EXPECT_EQ(0.5, first->ClipStart);
  EXPECT_EQ(-1.0, first->ClipEnd);
  EXPECT_EQ((std::vector<int>{0, 0, 4, 0}),
            (std::vector<int>{first->CropLeft, first->CropRight, first->CropTop, first->CropBottom}));
  EXPECT_FALSE(first->FixAspectRatio);
  EXPECT_EQ("4:3", std::string(first->AspectText.c_str()));
  EXPECT_EQ("C:\\out\\advance.avi", std::string(first->GivenPath.c_str()));

  const auto secondSeen = opened(1, [](TAdvanceForm*) {});
  ASSERT_NE(nullptr, secondSeen);
  EXPECT_TRUE(secondSeen->EditPage);
  EXPECT_EQ(0.0, secondSeen->Start);
  EXPECT_EQ(1.5, secondSeen->End);
  EXPECT_EQ((std::vector<int>{8, 0, 0, 0}), secondSeen->Crop);
  EXPECT_TRUE(secondSeen->FixAspect);
  EXPECT_FALSE(secondSeen->SpecifyAspect);
  EXPECT_EQ("Auto", secondSeen->Aspect);
  EXPECT_EQ("C:\\out\\second.avi", secondSeen->Name);
  EXPECT_EQ(2, secondSeen->AudioStreams);
  EXPECT_EQ(1, secondSeen->AudioStream);
}

// Runs `seen` at the first paint of a window of the class, whether the paint is sent (an
// update asked for at once) or taken from the queue; the hooks watch this thread only.
class TFirstPaintWatch {
 public:
  TFirstPaintWatch(std::string className, std::function<void()> seen)
      : className_(std::move(className)), seen_(std::move(seen)) {
    current_ = this;
    sent_ = SetWindowsHookExA(WH_CALLWNDPROC, &TFirstPaintWatch::Sent, nullptr, GetCurrentThreadId());
    queued_ = SetWindowsHookExA(WH_GETMESSAGE, &TFirstPaintWatch::Queued, nullptr, GetCurrentThreadId());
  }
  ~TFirstPaintWatch() {
    UnhookWindowsHookEx(sent_);
    UnhookWindowsHookEx(queued_);
    current_ = nullptr;
  }
  TFirstPaintWatch(const TFirstPaintWatch&) = delete;
  TFirstPaintWatch& operator=(const TFirstPaintWatch&) = delete;
  bool Painted() const { return painted_; }

 private:
  static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION) Note(sent->hwnd, sent->message);
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static LRESULT CALLBACK Queued(int code, WPARAM wParam, LPARAM lParam) {
    const auto* taken = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE) Note(taken->hwnd, taken->message);
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static void Note(HWND window, UINT message) {
    TFirstPaintWatch* watch = current_;
    if (watch == nullptr || watch->painted_ || message != WM_PAINT) return;
    if (WindowClassName(window) != watch->className_) return;
    watch->painted_ = true;
    watch->seen_();
  }
  static inline TFirstPaintWatch* current_ = nullptr;
  std::string className_;
  std::function<void()> seen_;
  HHOOK sent_ = nullptr;
  HHOOK queued_ = nullptr;
  bool painted_ = false;
};

// The dialog is painted before its preview is opened, and the preview then plays the clip
// to its end, its pictures shown in the dialog (how soon its first frame shows and how many
// of its frames are shown on a quiet machine are the benchmarks').
TEST_F(AdvanceFromMainWindow, TheDialogIsPaintedBeforeThePreviewOpensWhichThenPlays) {
  TConvertJob* job = AddMediaJob(Media(kColoursClip));
  Select({0});
  struct TAtFirstPaint {
    int DecoderState = -1;
    std::uint8_t JobState = jsQueued;
    bool FrameShown = false;
  } atPaint;
  TFirstPaintWatch watch("TAdvanceForm", [&] {
    DecoderBase* decoder = Form()->PreviewDecoder();
    atPaint.DecoderState = decoder != nullptr ? decoder->GetState() : -1;
    atPaint.JobState = job->State;
    atPaint.FrameShown = Form()->AdvanceForm() != nullptr && Form()->AdvanceForm()->FrameCache() != nullptr;
  });
  TShownFrames played;
  int endState = -1;
  auto modal = OnNextModal<TAdvanceForm>([&](TAdvanceForm* dialog) {
    DecoderBase* decoder = Form()->PreviewDecoder();
    if (decoder != nullptr) {
      TDialogPictures pictures(dialog);
      ServeUntil([&] { return decoder->GetState() == dsStopped && pictures.shown.Last() >= kLastFrameAtLeast; },
                 kHangLimitMs);
      played = pictures.shown;
      endState = decoder->GetState();
    }
    dialog->btnCancel->ButtonClick();
  });
  Form()->actAdvance->Execute();
  ASSERT_TRUE(watch.Painted());
  EXPECT_EQ(dsStopped, atPaint.DecoderState) << "the decoder runs before the dialog is painted";
  EXPECT_EQ(jsQueued, atPaint.JobState);
  EXPECT_FALSE(atPaint.FrameShown);
  EXPECT_EQ(dsStopped, endState) << "the preview did not play to its end";
  EXPECT_TRUE(PlayedThrough(played));
}

// Drags a mark of the dialog's timeline by real input until its left would be at `toLeft`.
void DragMark(TAdvanceForm* dialog, TClipMark* mark, int toLeft) {
  const int grab = 4, y = mark->Top() + 4;
  Drag(dialog->TrackBarPanel, mark->Left() + grab, y, toLeft + grab, y);
}

// Watches a decoder from a thread of its own until it goes: notes whether it was seen
// playing within its first second.
class TDecoderWatch {
 public:
  explicit TDecoderWatch(DecoderBase* decoder)
      : thread_([this, decoder] {
          while (!stop_) {
            double position = -1.0;
            decoder->GetPosition(position);
            if (decoder->GetState() == dsPreviewing && position >= 0.0 && position < 1.0) seen_ = true;
            Sleep(5);
          }
        }) {}
  ~TDecoderWatch() {
    stop_ = true;
    thread_.join();
  }
  TDecoderWatch(const TDecoderWatch&) = delete;
  TDecoderWatch& operator=(const TDecoderWatch&) = delete;
  bool SawPlayingInTheFirstSecond() const { return seen_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> seen_{false};
  std::thread thread_;
};

int MarkAt(TAdvanceForm* dialog, double seconds, double duration) {
  return static_cast<int>(seconds / duration * (dialog->TrackRight - dialog->TrackLeft) + dialog->TrackLeft);
}

// The clip changes colour every second (red, green, blue, white): the picture tells which
// second the decoder shows, and its square which frame.
TEST_F(AdvanceFromMainWindow, TheTimelineDrivesTheMainWindowsPreview) {
  TConvertJob* job = AddMediaJob(Media(kColoursClip));
  const double duration = job->Reader.GetDuration();
  ASSERT_NEAR(4.0, duration, 0.1);
  Select({0});
  bool checked = false;
  // Runs in the open dialog; the dialog is cancelled after it, also when a check stops it.
  const auto exercise = [&](TAdvanceForm* dialog) {
    DecoderBase* decoder = Form()->PreviewDecoder();
    ASSERT_NE(nullptr, decoder);
    const auto position = [&] {
      double p = -1.0;
      decoder->GetPosition(p);
      return p;
    };
    const auto shows = [&](TColourName colour) {
      return ServeUntil([&] { return CentreColour(*dialog->PreviewImage->Bitmap()) == colour; });
    };
    TDialogPictures pictures(dialog);
    ASSERT_TRUE(ServeUntil([&] { return dialog->FrameCache() != nullptr; })) << "frames reach the dialog";

    // Played to its end, the preview starts again from the beginning. A watch of its own sees
    // the decoder start: the window thread of a busy machine may serve the preview's frames
    // and timers a while before the test gets to look.
    ASSERT_TRUE(ServeUntil([&] { return decoder->GetState() == dsStopped && dialog->btnPlayPause->Tag() == 0; },
                           kHangLimitMs));
    EXPECT_EQ("Play", std::string(dialog->btnPlayPause->Caption().c_str()));
    pictures.shown.Clear();
    {
      TDecoderWatch watch(decoder);
      Click(dialog->btnPlayPause, 20, 14);
      EXPECT_TRUE(ServeUntil([&] { return watch.SawPlayingInTheFirstSecond(); })) << "decoder state " << decoder->GetState() << " at " << position();
    }

    // Playing: the button says so (within the timer's 200 ms once the window thread gets to
    // it) and the dialog shows the clip's pictures. Paused once a picture of its second
    // second is shown, the dialog stands on the picture of the decoder's position and the
    // bar on its position.
    const int secondSecond = static_cast<int>(kFramesPerSecond);
    ASSERT_TRUE(ServeUntil([&] { return dialog->btnPlayPause->Tag() == 1 && pictures.shown.Last() >= secondSecond; },
                           kHangLimitMs))
        << "no picture of frame " << secondSecond << " or later while it played: " << pictures.shown.Told()
        << "; decoder state " << decoder->GetState() << " at " << position();
    EXPECT_EQ("Pause", std::string(dialog->btnPlayPause->Caption().c_str()));
    ASSERT_EQ(dsPreviewing, decoder->GetState()) << "the preview no longer plays, at " << position();
    Click(dialog->btnPlayPause, 20, 14);
    ASSERT_TRUE(ServeUntil([&] { return decoder->GetState() == dsPaused && dialog->btnPlayPause->Tag() == 0; }))
        << "decoder state " << decoder->GetState() << " at " << position();
    EXPECT_TRUE(shows(ColourAt(position()))) << "decoder at " << position();
    EXPECT_TRUE(ServeUntil([&] {
      return dialog->FrameCache() != nullptr &&
             std::abs(FrameOf(*dialog->FrameCache()) - position() * kFramesPerSecond) <= 1.0;
    })) << "paused at " << position() << " s, the picture of frame " << FrameOf(*dialog->FrameCache());
    EXPECT_TRUE(ServeUntil([&] { return std::abs(position() * 100 - dialog->tbPreview->Value()) <= 1.0; }))
        << "the bar at " << dialog->tbPreview->Value() << ", the decoder at " << position();

    // Each mark seeks the preview to its time.
    DragMark(dialog, dialog->imgStartTime, MarkAt(dialog, 2.3, duration));
    EXPECT_TRUE(shows(Blue)) << "start at " << dialog->StartTime << ", decoder at " << position();
    EXPECT_EQ("00:00:02 ", std::string(dialog->lblStartTime->Caption().c_str()));
    DragMark(dialog, dialog->imgEndTime, dialog->TrackLeft);
    EXPECT_NEAR(dialog->StartTime + 1, dialog->EndTime, 0.1);
    EXPECT_TRUE(shows(White)) << "end at " << dialog->EndTime << ", decoder at " << position();
    EXPECT_EQ(dsPaused, decoder->GetState());
  };
  auto watch = OnNextModal<TAdvanceForm>([&](TAdvanceForm* dialog) {
    checked = true;
    exercise(dialog);
    dialog->btnCancel->ButtonClick();
  });
  Form()->actAdvance->Execute();
  EXPECT_TRUE(checked);
}

// A preview played to its end has stopped; a mark moved by its key, or the bar sent to
// the start by Home, still shows the picture of its new time.
TEST_F(AdvanceFromMainWindow, AfterPlayingToTheEndAMovedMarkOrBarShowsItsPicture) {
  TConvertJob* job = AddMediaJob(Media(kColoursClip));
  ASSERT_NEAR(4.0, job->Reader.GetDuration(), 0.1);
  Select({0});
  struct TMoveCase {
    const char* name;
    TWinControl* (*control)(TAdvanceForm*);
    WORD key;
    TColourName colour;  // of the second the move goes to
  };
  const TMoveCase moves[] = {
      {"start mark one second on", [](TAdvanceForm* d) -> TWinControl* { return d->imgStartTime; }, VK_RIGHT, Green},
      {"bar to the start", [](TAdvanceForm* d) -> TWinControl* { return d->tbPreview; }, VK_HOME, Red}};
  bool checked = false;
  auto watch = OnNextModal<TAdvanceForm>([&](TAdvanceForm* dialog) {
    checked = true;
    DecoderBase* decoder = Form()->PreviewDecoder();
    ASSERT_NE(nullptr, decoder);
    for (const TMoveCase& move : moves) {
      SCOPED_TRACE(move.name);
      if (decoder->GetState() != dsPreviewing) Click(dialog->btnPlayPause, 20, 14);
      ASSERT_TRUE(ServeUntil([&] { return decoder->GetState() == dsStopped && dialog->btnPlayPause->Tag() == 0; },
                             kHangLimitMs))
          << "the preview did not play to its end";
      ASSERT_TRUE(ServeUntil([&] { return CentreColour(*dialog->PreviewImage->Bitmap()) == White; }));
      move.control(dialog)->SetFocus();
      ServeApplication(30);
      PressKey(move.key);
      EXPECT_TRUE(ServeUntil([&] { return CentreColour(*dialog->PreviewImage->Bitmap()) == move.colour; }))
          << "the picture stayed on the last one; the bar at " << dialog->tbPreview->Value();
    }
    dialog->btnCancel->ButtonClick();
  });
  Form()->actAdvance->Execute();
  EXPECT_TRUE(checked);
}

}  // namespace
