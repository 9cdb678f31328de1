// The main window's preview of the selected job: its own decoder playing into the preview
// picture, the track bar following and moving it, and the two marks of the job's clip.
//
// The decoder's callbacks run on its thread: they only convert a frame and hand it over
// (TFrameHandoff); the window thread draws it. The converter and the buffer they use are
// freed only after the decoder has stopped, which returns after its last callback.
#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

#include "app/Advancesettingsfrm.h"
#include "app/Mainfrm.h"
#include "app/Picturefit.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/Threads.h"
#include "engine/Quorinvccommon.h"
#include "imaging/Bitmap32_Colors.h"
#include "imaging/Bitmap32_LinearResamplers.h"

namespace {

// The window the preview decoder's callbacks report to (one preview at a time).
std::atomic<TMainForm*> PreviewingForm{nullptr};

// One step of the track bar is a hundredth of a second.
constexpr double kBarStep = 0.01;

int BarUnits(double seconds) { return static_cast<int>(std::trunc(seconds / kBarStep)); }

// Controls belong to the window thread; a debug build stops where that is broken.
void AssertWindowThread() { assert(GetCurrentThreadId() == MainThreadID()); }

double Duration(const TConvertJob& job) { return job.Reader.GetDuration(); }

}  // namespace

// ---- Starting, pausing and stopping --------------------------------------------------------

void TMainForm::actPreviewExecute(TObject*) {
  if (!BatchIdle()) return;
  MyCursor busy(crHourGlass);
  if (SelectedRows().size() != 1) return;
  if (previewDecoder_ != nullptr && previewDecoder_->GetState() == dsConverting) return;
  StartPreview();
}

void TMainForm::StartPreview() {
  AssertWindowThread();
  if (previewDecoder_ != nullptr) {
    ResumePreview();
    return;
  }
  if (PreparePreview()) PlayPreview();
}

bool TMainForm::PreparePreview() {
  AssertWindowThread();
  if (previewDecoder_ != nullptr) return false;
  const std::vector<TConvertJob*> selected = SelectedJobs();
  if (selected.size() != 1) return false;
  TConvertJob& job = *selected.front();
  if (!job.Probed) {
    if (job.Probe()) job.Probed = true;
    RefreshJobList();
  }
  if (OpenPreview(job)) return true;
  ReleasePreview();
  UpdateControls();
  return false;
}

bool TMainForm::PlayPreview() {
  AssertWindowThread();
  if (previewDecoder_ == nullptr || previewJob_ == nullptr) return false;
  TConvertJob& job = *previewJob_;
  // The window is redrawn for the preview before the decoder runs, so that the beginning
  // is not played while the window is busy.
  UpdateControls();
  ShowClipMarks(job);
  previewPausePending_ = false;
  if (!previewDecoder_->StartPreview(Handle())) {
    // Nothing is left of a preview that could not start: the job keeps its state.
    ReleasePreview();
    UpdateControls();
    return false;
  }
  PreviewTimer->SetEnabled(true);
  if (job.State != jsPreviewing) previewJobState_ = job.State;
  job.State = jsPreviewing;
  RefreshJobList();
  return true;
}

bool TMainForm::OpenPreview(TConvertJob& job) {
  if (!job.Reader.IsValid() || !FileExists(job.Reader.GetFileName())) return false;
  if (!previewFrames_) {
    previewFrames_ = std::make_unique<TFrameHandoff>([this](imaging::TBitmap32& frame) { ShowPreviewFrame(frame); });
  }
  previewJob_ = &job;
  PreviewingForm.store(this);
  previewDecoder_ = job.CreateDecoder();
  previewDecoder_->SetCallbacks(&TMainForm::OnPreviewFormat, &TMainForm::OnPreviewFrame, nullptr,
                                &TMainForm::OnPreviewEnd);
  SetPreviewBar(BarUnits(Duration(job)), 0);
  return true;
}

void TMainForm::ResumePreview() {
  double position = 0.0;
  previewDecoder_->GetPosition(position);
  // At the end (the last frame may start before the last whole second) it starts again.
  const bool atEnd = previewDecoder_->GetState() == dsStopped ||
                     (previewJob_ != nullptr && std::trunc(Duration(*previewJob_)) == std::trunc(position));
  if (atEnd) previewDecoder_->Seek(0.0);
  previewPausePending_ = false;
  if (previewDecoder_->StartPreview(Handle()) && previewJob_ != nullptr && previewJob_->State != jsPreviewing) {
    previewJob_->State = jsPreviewing;
    RefreshJobList();
  }
}

void TMainForm::actPausePreviewExecute(TObject*) {
  if (previewDecoder_ != nullptr && previewDecoder_->GetState() == dsPreviewing) PausePreview();
}

void TMainForm::PausePreview() {
  if (previewDecoder_ == nullptr) return;
  // Before a format it can show has come there is no frame to stand on: the preview pauses
  // once its first picture is shown.
  if (previewPixelFormat_.load() != 0)
    previewDecoder_->Pause();
  else
    previewPausePending_ = true;
}

void TMainForm::PauseIfAskedBeforeAPicture() {
  if (!previewPausePending_ || previewDecoder_ == nullptr) return;
  previewPausePending_ = false;
  if (previewDecoder_->GetState() == dsPreviewing) previewDecoder_->Pause();
}

void TMainForm::actStopPreviewExecute(TObject*) {
  if (previewDecoder_ != nullptr && previewDecoder_->GetState() != dsConverting) StopPreview();
}

void TMainForm::StopPreview() {
  AssertWindowThread();
  if (previewDecoder_ == nullptr && previewJob_ == nullptr) return;
  if (previewDecoder_ != nullptr) SetPreviewBar(tbPreview->MaxValue(), 0);
  ReleasePreview();
  RefreshJobList();
  UpdateControls();
}

void TMainForm::ReleasePreview() {
  if (previewDecoder_ != nullptr) {
    PreviewTimer->SetEnabled(false);
    previewDecoder_->Stop();
    previewDecoder_.reset();
  }
  // The decoder has made its last callback: what the callbacks used can go now.
  TMainForm* self = this;
  PreviewingForm.compare_exchange_strong(self, nullptr);
  CloseColourConverter();
  previewBuffer_ = {};
  previewPixelFormat_.store(0);
  previewPausePending_ = false;
  if (previewFrames_) previewFrames_->Clear();
  // Looking at a job changes nothing of it: a completed job stays completed.
  if (previewJob_ != nullptr && previewJob_->State == jsPreviewing) previewJob_->State = previewJobState_;
  previewJob_ = nullptr;
}

void TMainForm::CloseColourConverter() {
  if (const ColourConversionHandle handle = previewColour_.exchange(0)) CloseColourConversion(handle);
}

// ---- The track bar -----------------------------------------------------------------------

void TMainForm::SetPreviewBar(int maximum, int value) {
  const TNotifyEvent handler = tbPreview->OnChange;
  tbPreview->OnChange = TNotifyEvent();
  tbPreview->SetMaxValue(maximum);
  tbPreview->SetValue(value);
  tbPreview->OnChange = handler;
}

void TMainForm::PreviewTimerTimer(TObject*) {
  if (previewDecoder_ == nullptr) return;
  double position = 0.0;
  previewDecoder_->GetPosition(position);
  SetPreviewBar(tbPreview->MaxValue(), BarUnits(position));
  // A preview played to its end no longer previews the job (it may be started again).
  if (previewDecoder_->GetState() == dsStopped && previewJob_ != nullptr && previewJob_->State == jsPreviewing) {
    previewJob_->State = previewJobState_;
    RefreshJobList();
  }
  if (previewDecoder_->GetState() == dsPaused && !SkinObjectEnabled("Preview")) {
    SetSkinObjectEnabled("Preview", true);
    DrawSwitchedSkinObjects();
  }
}

void TMainForm::tbPreviewChange(TObject*) {
  if (previewDecoder_ == nullptr) return;
  const bool running = PreviewTimer->Enabled();
  PreviewTimer->SetEnabled(false);
  previewDecoder_->Seek(tbPreview->Value() * kBarStep);
  PreviewTimer->SetEnabled(running);
}

// ---- Frames --------------------------------------------------------------------------------

Bool8 MC_CALL TMainForm::OnPreviewFormat(const StreamFormatInfo* info) {
  TMainForm* form = PreviewingForm.load();
  if (form == nullptr || info == nullptr) return 1;
  try {
    form->PreviewFormatArrived(*info);
  } catch (...) {
    // A frame size beyond memory: the preview stays without pictures.
    form->CloseColourConverter();
    form->previewPixelFormat_.store(0);
  }
  return 1;
}

Bool8 MC_CALL TMainForm::OnPreviewFrame(double, double, const void* pixels, std::int32_t) {
  TMainForm* form = PreviewingForm.load();
  if (form == nullptr) return 1;
  try {
    form->PreviewFrameArrived(pixels);
  } catch (...) {
    // The frame is lost; the next one may still be shown.
  }
  return 1;
}

Bool8 MC_CALL TMainForm::OnPreviewEnd() {
  if (TMainForm* form = PreviewingForm.load()) form->PreviewEnded();
  return 1;
}

void TMainForm::PreviewFormatArrived(const StreamFormatInfo& info) {
  CloseColourConverter();
  previewPixelFormat_.store(0);
  if (info.HasVideo == 0 || info.Width <= 0 || info.Height <= 0) return;
  previewWidth_ = info.Width;
  previewHeight_ = info.Height;
  if (info.PixelFormat == PixelFormatRgb565) {
    const ColourConversionHandle handle = OpenColourConversion(info.Width, info.Height);
    if (handle == 0) return;
    previewColour_.store(handle);
    previewBuffer_.assign(FrameByteSize(PixelFormatBgra, info.Width, info.Height), 0);
  } else if (info.PixelFormat != PixelFormatBgra) {
    // Frames of any other layout are not shown.
    return;
  }
  previewPixelFormat_.store(info.PixelFormat);
}

void TMainForm::PreviewFrameArrived(const void* pixels) {
  const int format = previewPixelFormat_.load();
  if (pixels == nullptr || format == 0) return;
  const auto* upsideDown = static_cast<const std::uint8_t*>(pixels);
  if (format == PixelFormatRgb565) {
    const ColourConversionHandle handle = previewColour_.load();
    if (handle == 0 || !ConvertColours(handle, pixels, previewBuffer_.data(), 0)) return;
    upsideDown = previewBuffer_.data();
  }
  previewFrames_->Publish(upsideDown, previewWidth_, previewHeight_, previewWidth_ * 4);
}

void TMainForm::PreviewEnded() {
  CloseColourConverter();
  previewPixelFormat_.store(0);
  previewBuffer_ = {};
}

void TMainForm::ShowPreviewFrame(imaging::TBitmap32& frame) {
  if (previewJob_ == nullptr) return;
  if (advanceForm_ != nullptr) {
    advanceForm_->ShowFrame(frame);
  } else {
    if (!previewDisplay_) previewDisplay_ = std::make_unique<imaging::TBitmap32>();
    DrawPreviewFrame(*previewJob_, frame, *previewDisplay_);
  }
  PauseIfAskedBeforeAPicture();
}

void TMainForm::DrawPreviewFrame(const TConvertJob& job, imaging::TBitmap32& frame, imaging::TBitmap32& display) {
  AssertWindowThread();
  const VideoStreamInfo& video = job.Reader.GetVideoStream(job.ChosenVideoStream());
  const int width = video.Width > 0 ? video.Width : frame.Width();
  const int height = video.Height > 0 ? video.Height : frame.Height();
  // The crop inside the frame as it came, whatever the probe said of the stream.
  const imaging::TRect source{std::max(job.CropLeft, 0), std::max(job.CropTop, 0),
                              std::min(width - job.CropRight, frame.Width()),
                              std::min(height - job.CropBottom, frame.Height())};
  const int croppedWidth = source.Right - source.Left;
  const int croppedHeight = source.Bottom - source.Top;
  if (croppedWidth <= 0 || croppedHeight <= 0) return;

  imaging::TBitmap32 cropped;
  cropped.SetSize(croppedWidth, croppedHeight);
  cropped.Draw(0, 0, source, &frame);
  new imaging::TLinearResampler(&cropped);  // the bitmap owns its resampler
  if (display.Width() != width || display.Height() != height) display.SetSize(width, height);

  DrawFitted(display, imaging::TRect{0, 0, width, height}, cropped, job.FixAspectRatio);
  PreviewImage->Bitmap()->Assign(&display);
}

void TMainForm::PreviewImageResize(TObject*) {
  PreviewImage->Bitmap()->SetSize(PreviewImage->Width(), PreviewImage->Height());
}

bool TMainForm::SkinObjectEnabled(const char* name) const {
  const TspActiveSkinObject* object = SkinObject(name);
  return object != nullptr && object->Enabled;
}

// ---- Clip marks ----------------------------------------------------------------------------

int TMainForm::MarkLeft(double part, double whole, int fallback) const {
  if (!(whole > 0.0)) return fallback;
  const double share = std::clamp(part / whole, 0.0, 1.0);
  return static_cast<int>(std::trunc(share * (endMarkLeft_ - startMarkLeft_) + startMarkLeft_));
}

void TMainForm::ShowClipMarks(TConvertJob& job) {
  AssertWindowThread();
  const bool clipped = job.ClipStart != -1.0 || job.ClipEnd != -1.0;
  if (clipped && !job.Probed) {
    MyCursor busy(crHourGlass);
    job.Probed = job.Probe();
  }
  const double duration = Duration(job);
  imgStartTime->SetLeft(job.ClipStart != -1.0 ? MarkLeft(job.ClipStart, duration, startMarkLeft_) : startMarkLeft_);
  imgEndTime->SetLeft(job.ClipEnd != -1.0 ? MarkLeft(job.ClipEnd, duration, endMarkLeft_) : endMarkLeft_);
  imgStartTime->SetVisible(clipped);
  imgEndTime->SetVisible(clipped);
  UpdateClipShape();
  if (clipped && previewJob_ == &job) UpdateClipHint();
}

void TMainForm::UpdateClipShape() {
  StartEndTimeShape->SetVisible(imgStartTime->Visible());
  if (!imgStartTime->Visible()) return;
  const int left = imgStartTime->Left() + imgStartTime->Width() + 1;
  StartEndTimeShape->SetBounds(left, imgStartTime->Top() + 2, std::max(imgEndTime->Left() - left - 1, 0),
                               StartEndTimeShape->Height());
}

void TMainForm::UpdateClipHint() {
  if (previewJob_ == nullptr) return;
  const double start = previewJob_->ClipStartTime();
  const double end = previewJob_->ClipEndTime();
  const TAdvanceForm::TClipTimeTexts texts = TAdvanceForm::ClipTimeTexts(start, end);
  const AnsiString hint = "Start Time:  " + texts.Start + "\n" + "End Time:    " + texts.End + "\n" +
                          "Clip Lenght: " + texts.Length;
  for (TControl* control : {static_cast<TControl*>(imgStartTime), static_cast<TControl*>(imgEndTime),
                            static_cast<TControl*>(StartEndTimeShape)}) {
    control->SetHint(hint);
  }
}

void TMainForm::ShowBothMarks() {
  imgStartTime->SetVisible(true);
  imgEndTime->SetVisible(true);
}

void TMainForm::actSetStartTimeExecute(TObject*) {
  if (previewDecoder_ == nullptr || previewJob_ == nullptr) return;
  ShowBothMarks();
  double position = 0.0;
  previewDecoder_->GetPosition(position);
  if (position > 0.0) {
    const double end = previewJob_->ClipEndTime();
    if (position > end) position = end - 1.0;
  }
  // At (or, by a clip shorter than a second, before) the beginning the clip starts with the file.
  previewJob_->ClipStart = position > 0.0 ? position : -1.0;
  imgStartTime->SetLeft(MarkLeft(std::max(position, 0.0) / kBarStep, tbPreview->MaxValue(), startMarkLeft_));
  UpdateClipShape();
  UpdateClipHint();
}

void TMainForm::actSetEndTimeExecute(TObject*) {
  if (previewDecoder_ == nullptr || previewJob_ == nullptr) return;
  ShowBothMarks();
  double position = 0.0;
  previewDecoder_->GetPosition(position);
  const double duration = Duration(*previewJob_);
  // The end is judged in the bar's steps: a seek to the bar's last step is the very end.
  const bool atEnd = BarUnits(position) >= BarUnits(duration);
  if (!atEnd) {
    const double start = previewJob_->ClipStartTime();
    if (position < start) position = start + 1.0;
  }
  previewJob_->ClipEnd = atEnd ? -1.0 : position;
  imgEndTime->SetLeft(atEnd ? endMarkLeft_ : MarkLeft(position / kBarStep, tbPreview->MaxValue(), endMarkLeft_));
  UpdateClipShape();
  UpdateClipHint();
}
