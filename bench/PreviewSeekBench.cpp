// Times the main window's preview from a move of its track bar to the new frame painted in
// the preview picture: the real main window previews the clip given, is paused, and its bar
// is moved to each position given (seconds) in turn. Prints one line per position
// ("seek <seconds> <milliseconds>"), then the median and the worst; then the preview's pace:
// played from the clip's start for four seconds, the pictures it shows per second of the
// clip played ("pace <pictures> <clip s> <wall s>"), against its target.
//
//   preview_seek_bench <clip> <seconds>...
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "InProcessStart.h"
#include "app/Mainfrm.h"
#include "app/Resourcefrm.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts the pictures the preview image takes.
struct TPictureCounter {
  int pictures = 0;
  void Changed(TObject*) { ++pictures; }
};

// Serves the queue without pausing until `done` or `seconds` pass; answers `done()`.
bool ServeUntil(const std::function<bool()>& done, double seconds) {
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (!done() && Clock::now() < end) {
    Application->ProcessMessages();
    if (!done()) SwitchToThread();
  }
  return done();
}

std::unique_ptr<TMainForm> PausedPreview(const AnsiString& clip, TPictureCounter& counter) {
  std::unique_ptr<TMainForm> form(NewForm<TMainForm>(nullptr));
  form->Show();
  form->PreviewImage->OnChange = TNotifyEvent(&counter, &TPictureCounter::Changed);
  auto job = std::make_unique<TConvertJob>(clip);
  if (!job->Probe()) return nullptr;
  job->Probed = true;
  form->AddJob(std::move(job));
  form->lvFileList->SetSelected(0, true);
  form->UpdateControls();
  form->actPreview->Execute();
  if (!ServeUntil([&] { return counter.pictures > 0; }, 10.0)) return nullptr;
  form->actPausePreview->Execute();
  DecoderBase* decoder = form->PreviewDecoder();
  if (!ServeUntil([&] { return decoder->GetState() == dsPaused; }, 10.0)) return nullptr;
  // Whatever was on its way is shown before the first move.
  const int shown = counter.pictures;
  ServeUntil([&] { return counter.pictures > shown; }, 0.3);
  return form;
}

// The fewest pictures a second of the clip the preview shows while it plays. The clip
// has 25 frames a second; a preview that keeps up shows each of them, and frames dropped
// for a slower decode or a slower picture show bring it below.
constexpr double kTargetPicturesPerClipSecond = 20.0;

struct TPace {
  int pictures = 0;        // pictures shown while it played
  double clipSeconds = 0;  // of the clip played meanwhile
  double wallSeconds = 0;
};

// Plays the paused preview from the clip's start for four seconds, from the first picture
// of the start on.
TPace PlayFromTheStart(TMainForm& form, TPictureCounter& counter) {
  const int before = counter.pictures;
  form.tbPreview->SetValue(0);
  ServeUntil([&] { return counter.pictures > before; }, 10.0);
  double from = 0.0;
  form.PreviewDecoder()->GetPosition(from);
  const int shownBefore = counter.pictures;
  form.actPreview->Execute();
  const Clock::time_point start = Clock::now();
  ServeUntil([] { return false; }, 4.0);
  TPace pace;
  pace.pictures = counter.pictures - shownBefore;
  form.PreviewDecoder()->GetPosition(pace.clipSeconds);
  pace.clipSeconds -= from;
  pace.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  return pace;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: preview_seek_bench <clip> <seconds>...\n");
    return 2;
  }
  if (!benchsupport::StartInProcess()) return 1;
  ResourceForm->LoadMainSkin();
  ResourceForm->LoadFormSkin();
  ResourceForm->LoadProfiles();
  TPictureCounter counter;
  std::unique_ptr<TMainForm> form = PausedPreview(argv[1], counter);
  if (!form) {
    std::fprintf(stderr, "the preview of %s did not start\n", argv[1]);
    return 1;
  }
  std::vector<double> times;
  for (int i = 2; i < argc; ++i) {
    const double seconds = std::atof(argv[i]);
    const int before = counter.pictures;
    const Clock::time_point start = Clock::now();
    form->tbPreview->SetValue(static_cast<int>(std::lround(seconds * 100)));
    if (!ServeUntil([&] { return counter.pictures > before; }, 10.0)) {
      std::fprintf(stderr, "no frame came after the move to %.2f s\n", seconds);
      return 1;
    }
    form->PreviewImage->Update();  // painted now
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    std::printf("seek %.2f %.1f\n", seconds, times.back());
  }
  const TPace pace = PlayFromTheStart(*form, counter);
  std::printf("pace %d %.2f %.2f\n", pace.pictures, pace.clipSeconds, pace.wallSeconds);
  const double perClipSecond = pace.clipSeconds > 0 ? pace.pictures / pace.clipSeconds : 0.0;
  std::printf("preview pace: %d pictures shown over %.2f s of the clip in %.2f s (%.1f a second of the clip; "
              "%.2f of the clip a second)  target %.1f: %s\n",
              pace.pictures, pace.clipSeconds, pace.wallSeconds, perClipSecond,
              pace.wallSeconds > 0 ? pace.clipSeconds / pace.wallSeconds : 0.0, kTargetPicturesPerClipSecond,
              perClipSecond >= kTargetPicturesPerClipSecond ? "PASS" : "MISS");
  form->StopPreview();
  form.reset();
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  std::printf("median %.1f worst %.1f\n", median, sorted.back());
  return 0;
}
