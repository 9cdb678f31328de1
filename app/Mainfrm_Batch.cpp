// The main window's batch run: the queued jobs converted one after another on the window
// thread (each job's Convert serves the window's messages while it runs), the progress
// panel refreshed once a second, the stop prompt, the end step (the output folder opened or
// the shutdown countdown) and one frame of the running conversion shown per progress tick.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/Joblog.h"
#include "app/Lastsettings.h"
#include "app/Mainfrm.h"
#include "app/Outputfolder.h"
#include "app/Resourcefrm.h"
#include "app/Shutdownfrm.h"
#include "app/Stoppromptfrm.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/FlagScope.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvccommon.h"

namespace {

unsigned WholeSeconds(double seconds) {
  constexpr double kMost = std::numeric_limits<unsigned>::max();
  return static_cast<unsigned>(std::clamp(std::trunc(seconds), 0.0, kMost));
}

// The length of the job's clip in whole seconds: its start (0 when unset) to its end. The
// panel has room for whole seconds only: a clip under a second counts one, never none.
AnsiString ClipLengthText(const TConvertJob& job) {
  if (job.ClipEndUnknown()) return TMainForm::kUnknownLength;
  const double start = job.ClipStartTime();
  const double length = job.ClipEndTime() - start;
  return TMainForm::FormatTime(length > 0 && length < 1 ? 1 : WholeSeconds(length));
}


// Posted to the window with a job's serial: the job has begun its run, or reported its
// first progress.
constexpr UINT kJobNewsMessage = WM_APP + 41;
// What F9 tells when no job waits: why nothing converts, and how a failed job runs again.
constexpr const char* kNothingQueued =
    "No job waits. To convert one again: choose it, then Settings and OK.";
// How long a job runs before its remaining time is told.
constexpr double kLeastSecondsToTell = 1.0;

AnsiString ProgressHint(double position, unsigned secondsUsed, double percent) {
  char text[160];
  std::snprintf(text, sizeof text, "Current Time: %s   Time Used: %s   Percent: %.2f%%",
                TMainForm::FormatTime(WholeSeconds(position)).c_str(), TMainForm::FormatTime(secondsUsed).c_str(),
                percent);
  return text;
}

}  // namespace

// --- the batch ------------------------------------------------------------------------------

void TMainForm::actGoExecute(TObject*) {
  if (!BatchIdle()) return;
  StopPreview();
  // Nothing to convert makes no folder and ends no batch: no shutdown countdown for nothing.
  if (std::none_of(jobs_.begin(), jobs_.end(), [](const std::unique_ptr<TConvertJob>& job) {
        return job->State == jsQueued;
      })) {
    ShowMessageLine(kNothingQueued);
    return;
  }
  if (!OutputFolderUsable()) return;
  closingDuringBatch_ = false;
  sessionGoesOn_ = false;
  batchFailures_.clear();
  batchNotes_.clear();
  currentJobIndex_ = 0;
  batchStart_ = TClock::now();
  lastFrameCount_ = 0;
  // The jobs hold their output paths from here on; the box shows their folder until the end.
  batchFolderText_ = edtOutputFolder->Text();
  // During the batch the bar shows the running job's position, not a place to go to.
  const TNotifyEvent previewBarChange = tbPreview->OnChange;
  tbPreview->OnChange = TNotifyEvent();
  converting_ = true;
  lvFileList->SetHideSelection(true);
  int completed = 0;
  try {
    for (int index = 0; index < JobCount() && converting_; ++index) {
      if (Job(index)->State != jsQueued) continue;
      ConvertJobAt(index);
      if (index < JobCount() && Job(index)->State == jsCompleted) ++completed;
    }
  } catch (...) {
    LeaveBatch(previewBarChange);
    throw;
  }
  const bool stopped = !converting_;
  const unsigned secondsUsed = WholeSeconds(BatchSeconds());
  LeaveBatch(previewBarChange);
  ShowBatchEnd(completed, stopped, secondsUsed);
  // A batch ended by closing the window (or by a quit, or by the session's end) ends with
  // the window; one stopped for a session that then went on ends without its end step too.
  if (!closingDuringBatch_ && !Application->Terminated()) EndBatch();
  if (sessionGoesOn_) closingDuringBatch_ = false;
  sessionGoesOn_ = false;
}

void TMainForm::LeaveBatch(const TNotifyEvent& previewBarChange) {
  converting_ = false;
  batchStart_.reset();
  tbPreview->OnChange = previewBarChange;
  ConvertInfoTimer->SetEnabled(false);
  ConvertInfoPanel->SetVisible(false);
  lvFileList->SetHideSelection(false);
  // The output folder box shows the folder the batch wrote into, and takes edits again.
  ShowBatchFolder();
  UpdateControls();
}

// A folder the batch cannot write into fails no job: the batch does not start, and the
// message names the folder and why.
bool TMainForm::OutputFolderUsable() {
  const AnsiString problem = OutputFolderProblem(CurrentOutputFolder);
  if (problem.IsEmpty()) return true;
  ResourceForm->ShowNotice(CurrentOutputFolder.IsEmpty()
                               ? AnsiString("The output folder box is empty: type a folder into it or choose one with "
                                            "Browse.")
                               : "The output folder \"" + CurrentOutputFolder + "\" " + problem + ".",
                           MB_ICONSTOP);
  return false;
}

void TMainForm::ConvertJobAt(int index) {
  TConvertJob& job = *Job(index);
  jobRunBegun_ = false;
  UpdateControls();
  job.State = jsConverting;
  RefreshJobList();
  currentJobIndex_ = index;
  if (!job.Probed) {
    MyCursor busy(crHourGlass);
    job.Probed = job.Probe();
    if (!job.Probed) {
      job.State = jsFailed;
      job.Report = "The source cannot be read: the analysis found no stream in it";
      TellReport(job);
      RefreshJobList();
      return;
    }
  }
  lblTotalTime->SetCaption(ClipLengthText(job));
  ConvertInfoTimerTimer(this);
  ConvertInfoPanel->SetVisible(true);
  Application->ProcessMessages();
  if (!converting_) {
    // Stopped before the job began: it never ran.
    job.State = jsQueued;
    RefreshJobList();
    return;
  }
  ConvertInfoTimer->SetEnabled(true);
  // The first shown frame of this job sets up a converter for its size. A job without
  // pictures (an audio output, a source without video) shows none of the last job's.
  FreeConvertFrameConverter();
  if (job.GetProfile() == nullptr || !job.Reader.HasVideo()) {
    if (convertFrames_ != nullptr) convertFrames_->Clear();
    PreviewImage->Bitmap()->Clear();
  }
  if (chkPreviewMovie->Checked()) chkPreviewMovieClick(chkPreviewMovie);
  RunJob(job);
  RefreshJobList();
  ConvertInfoTimerTimer(this);
}

void TMainForm::RunJob(TConvertJob& job) {
  const WPARAM serial = jobSerial_ + 1;
  jobSerial_ = serial;
  jobProgressTold_ = false;
  jobStart_ = TClock::now();
  jobPausedAt_.reset();
  job.SetProgressCallback(&TMainForm::JobProgressHook, this);
  // The engine chooses the output's name afresh as the run begins (and removes what a
  // stopped run wrote): the first message the run serves ticks with the name it writes.
  jobRunBegun_ = true;
  PostMessageA(Handle(), kJobNewsMessage, serial, 0);
  {
    // Until its output is settled the job is inside its run, whatever stopped the batch.
    const TFlagScope inRun(jobInRun_);
    job.Convert();
  }
  job.SetProgressCallback(nullptr, nullptr);
  jobSerial_ = serial + 1;  // news of this run still on its way is let go
  TellReport(job);
}

void TMainForm::JobProgressHook(void* userData, double) {
  auto* form = static_cast<TMainForm*>(userData);
  if (!form->jobProgressTold_.exchange(true)) PostMessageA(form->Handle(), kJobNewsMessage, form->jobSerial_, 0);
}

void TMainForm::WndProc(TMessage& message) {
  switch (message.Msg) {
    case kJobNewsMessage:
      TakeJobNews(message.WParam);
      return;
    case kShowBatchFolderMessage:
      if (!BatchIdle()) ShowBatchFolder();
      return;
    case WM_QUERYENDSESSION:
      message.Result = QueryEndSession() ? TRUE : FALSE;
      return;
    case WM_ENDSESSION:
      if (message.WParam != 0) EndSession();
      else SessionGoesOn();
      message.Result = 0;
      return;
    default:
      TForm::WndProc(message);
  }
}

// A logoff or shutdown asks as every close does (the stop prompt during a batch, the
// waiting jobs outside one); NO keeps the session from ending. While Stop's own prompt is
// open the session cannot wait for its answer: it is refused, and that answer stays the
// prompt's own (YES stops the batch, the window stays).
bool TMainForm::QueryEndSession() {
  if (jobPausedAt_) return false;
  return CloseQuery();
}

// The session goes on after all (another program refused): so does the program. A batch
// stopped for the session still unwinding ends without its end step; only then may a
// later close ask about the waiting jobs again.
void TMainForm::SessionGoesOn() {
  if (batchStart_) {
    sessionGoesOn_ = true;
  } else {
    closingDuringBatch_ = false;
  }
}

// The session ends whatever was answered: the running job stops as Stop stops it (its
// unfinished output is never given a final name), the batch ends without its end step
// (no folder opens, no countdown starts) and the settings are written, since the
// program may end without its window being destroyed.
void TMainForm::EndSession() {
  if (batchStart_) closingDuringBatch_ = true;
  StopRunningBatch();
  WriteSetting(lastsettings::OutputFolder, CurrentOutputFolder);
  WriteSetting(lastsettings::PreviewMovie, chkPreviewMovie->Checked());
}

void TMainForm::TakeJobNews(WPARAM serial) {
  if (converting_ && serial == jobSerial_) ConvertInfoTimerTimer(this);
}

double TMainForm::JobSeconds() const {
  return std::chrono::duration<double>(jobPausedAt_.value_or(TClock::now()) - jobStart_).count();
}

double TMainForm::BatchSeconds() const {
  if (!batchStart_) return 0.0;
  return std::chrono::duration<double>(jobPausedAt_.value_or(TClock::now()) - *batchStart_).count();
}

void TMainForm::TellReport(const TConvertJob& job) {
  const TNamedText told = JobReportParts(job);
  if (told.Whole().IsEmpty()) return;
  LogJobReport(job);
  const TNamedText line = JobReportNamesItsOutput(job)
                              ? told
                              : TNamedText{{}, ExtractFileName(job.Reader.GetFileName()), ": " + told.Whole()};
  (job.State == jsFailed ? batchFailures_ : batchNotes_).push_back(line);
}

// The progress line gives way to how the batch ended. A batch with nothing to tell says
// how many jobs completed (all of them, unless it was stopped) and the time it took;
// otherwise how many jobs failed when several did and how many completed jobs have a note,
// then the last failed job's reason, or without one the last note (the log holds every
// line). Where the line is short, the job's name gives way, never the reason.
void TMainForm::ShowBatchEnd(int completed, bool stopped, unsigned secondsUsed) {
  const auto count = [](size_t number) { return IntToStr(static_cast<std::int64_t>(number)); };
  const AnsiString stoppedText = stopped ? "The batch was stopped. " : "";
  if (batchFailures_.empty() && batchNotes_.empty()) {
    const AnsiString jobs = completed == 1 ? AnsiString("1 job") : count(static_cast<size_t>(completed)) + " jobs";
    AnsiString done = stoppedText + jobs + " completed.";
    if (!stopped) done = completed == 1 ? AnsiString("1 job completed.") : "All " + jobs + " completed.";
    ShowMessageLine(done + "   Time Used: " + FormatTime(secondsUsed));
    return;
  }
  AnsiString text = stoppedText;
  if (batchFailures_.size() > 1) text += count(batchFailures_.size()) + " jobs failed. ";
  if (batchNotes_.size() == 1) text += "1 completed job has a note. ";
  if (batchNotes_.size() > 1) text += count(batchNotes_.size()) + " completed jobs have a note. ";
  const TNamedText& last = batchFailures_.empty() ? batchNotes_.back() : batchFailures_.back();
  ShowMessageLine(TNamedText{text + last.Lead, last.Name, last.Tail});
}

void TMainForm::ConvertInfoTimerTimer(TObject*) {
  // A quit that reached the job's message loop ends the batch as closing the window does.
  if (converting_ && Application->Terminated()) StopRunningBatch();
  if (currentJobIndex_ >= JobCount()) return;
  TConvertJob& job = *Job(currentJobIndex_);
  const double progress = ShownProgress(job);
  Gauge->SetValue(static_cast<int>(std::trunc(progress * 100)));
  lblTotalTime->SetCaption(ClipLengthText(job));
  const std::uint32_t frames = job.GetFrameCount();
  lblFPS->SetCaption(IntToStr(frames > lastFrameCount_ ? static_cast<std::int64_t>(frames - lastFrameCount_) : 0));
  lastFrameCount_ = frames;
  // A completed job has let its decoder go: its tick shows the clip's end reached.
  const bool completed = job.State == jsCompleted;
  const double position = completed ? job.ClipEndTime() : job.GetPosition();
  const double done = progress < 0 ? 0.0 : progress;
  ShowMessageLine(ProgressHint(position, WholeSeconds(BatchSeconds()), done * 100));
  // The job's own time and progress tell what is left of it, once it has run a while.
  const double seconds = JobSeconds();
  const bool canTell = jobRunBegun_ && done > 0 && (completed || seconds >= kLeastSecondsToTell);
  // What is left is rounded up: a job still converting never reads as done.
  lblRemainTime->SetCaption(canTell ? FormatTime(WholeSeconds(std::ceil(seconds / done - seconds))) : AnsiString("-"));
  tbPreview->SetMinValue(0);
  tbPreview->SetMaxValue(static_cast<int>(std::trunc(job.Reader.GetDuration() * 100)));
  tbPreview->SetValue(static_cast<int>(std::trunc(position * 100)));
  // Before its run begins the job has not chosen the name it writes (name_1 beside a file
  // of its name): none is shown rather than one it may not write.
  const AnsiString target = jobRunBegun_ ? job.OutputFile() : AnsiString();
  lblTargetFile->SetCaption(target);
  lblTargetFile->SetHint(target);
  lvFileList->UpdateItems(currentJobIndex_, currentJobIndex_);
  if (chkPreviewMovie->Checked() && job.State == jsConverting) ArmConvertFrames(job);
}

void TMainForm::ClearProgressTexts() {
  Gauge->SetValue(0);
  for (TspSkinStdLabel* label : {lblTargetFile, lblTotalTime, lblRemainTime, lblFPS}) label->SetCaption("");
  lblTargetFile->SetHint("");
  ShowMessageLine("");
}

void TMainForm::actStopExecute(TObject*) { AskToStopBatch(); }

bool TMainForm::AskToStopBatch() {
  // A close reaching the window while the prompt asks (from the taskbar) waits for its answer.
  if (!converting_ || currentJobIndex_ >= JobCount() || jobPausedAt_) return false;
  TConvertJob& job = *Job(currentJobIndex_);
  job.Pause();
  jobPausedAt_ = TClock::now();
  const bool stop = AskStopConversion();
  // The time the prompt was open is none of the job's, nor of the batch's.
  const TClock::duration asked = TClock::now() - *jobPausedAt_;
  jobStart_ += asked;
  if (batchStart_) *batchStart_ += asked;
  jobPausedAt_.reset();
  if (stop) {
    StopBatch();
    // A close that came while the prompt asked takes its answer: the window closes.
    if (closeAwaitsAnswer_) {
      closingDuringBatch_ = true;
      PostMessageA(Handle(), WM_CLOSE, 0, 0);
    }
  } else {
    job.Resume();
  }
  closeAwaitsAnswer_ = false;
  return stop;
}

void TMainForm::StopBatch() {
  converting_ = false;
  if (currentJobIndex_ < JobCount()) {
    TConvertJob& job = *Job(currentJobIndex_);
    job.Stop();
    // A job that completed or failed while the prompt was open keeps its end.
    std::uint8_t paused = jsPaused;
    job.State.compare_exchange_strong(paused, jsQueued);
  }
  RefreshJobList();
  lastFrameCount_ = 0;
  ConvertInfoPanel->SetVisible(false);
  UpdateControls();
}

void TMainForm::StopRunningBatch() {
  if (!converting_) return;
  if (currentJobIndex_ < JobCount()) Job(currentJobIndex_)->Pause();
  StopBatch();
}

// Every way of closing the window (its close button, Alt+F4, the system and skin menus, a
// menu's letter) comes here: during a batch it asks as Stop does, and NO goes on
// converting; outside one, jobs still waiting to convert are not dropped unasked.
bool TMainForm::CloseQuery() {
  if (!TForm::CloseQuery()) return false;
  if (!converting_) {
    // The close that stopped the batch was answered; any other asks about the waiting jobs,
    // also while the stopped job settles.
    return closingDuringBatch_ || AskToDropWaitingJobs();
  }
  if (jobPausedAt_) {
    // The stop prompt is open: its answer decides (YES closes the window).
    closeAwaitsAnswer_ = true;
    return false;
  }
  if (!AskToStopBatch()) return false;
  closingDuringBatch_ = true;
  return true;
}

bool TMainForm::AskToDropWaitingJobs() {
  const auto waiting = std::count_if(jobs_.begin(), jobs_.end(), [](const std::unique_ptr<TConvertJob>& job) {
    return job->State == jsQueued;
  });
  if (waiting == 0) return true;
  const AnsiString question = (waiting == 1 ? AnsiString("1 job waits") : IntToStr(static_cast<std::int64_t>(waiting)) +
                                                                               " jobs wait") +
                              " to be converted. Close the program and drop the list?";
  return ResourceForm->ShowNotice(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void TMainForm::EndBatch() {
  if (chkAutoShutdown->Checked()) {
    ShowShutDownDialog();
  } else {
    OpenLink(edtOutputFolder->Text(), SW_SHOWNORMAL);
  }
}

// --- conversion frames ------------------------------------------------------------------------

TFrameHandoff& TMainForm::ConvertFrames() {
  if (convertFrames_ == nullptr) {
    convertFrames_ = std::make_unique<TFrameHandoff>(
        [this](imaging::TBitmap32& frame) { ShowConvertedFrame(frame); },
        [this] { chkPreviewMovie->SetChecked(false); },
        [this](const TFrameHandoff::TRawFrame& raw) { return ConvertFrameToBgra(raw); });
  }
  return *convertFrames_;
}

void TMainForm::ArmConvertFrames(TConvertJob& job) {
  ConvertFrames();
  {
    std::lock_guard<std::mutex> hold(convertFrameLock_);
    convertFramesWanted_ = true;
  }
  job.SetPreviewCallback(&TMainForm::ConvertPreviewHook, this);
}

void TMainForm::chkPreviewMovieClick(TObject*) {
  if (!chkPreviewMovie->Checked()) {
    if (TConvertJob* job = CurrentConvertJob) job->SetPreviewCallback(nullptr, nullptr);
    {
      std::lock_guard<std::mutex> hold(convertFrameLock_);
      convertFramesWanted_ = false;
    }
    FreeConvertFrameConverter();
    if (convertFrames_ != nullptr) convertFrames_->Clear();
    if (converting_) PreviewPanel->SetVisible(false);
    return;
  }
  // Outside a batch the tick only chooses for the next one; the panel is the preview's.
  if (!converting_ || currentJobIndex_ >= JobCount()) return;
  ArmConvertFrames(*Job(currentJobIndex_));
  PreviewPanel->SetVisible(true);
}

void TMainForm::FreeConvertFrameConverter() {
  convertFramesFailed_ = false;
  convertFrameConverter_.reset();
  convertFrameBuffer_.clear();
  convertFrameBuffer_.shrink_to_fit();
}

bool TMainForm::HasConvertFrameConverter() { return convertFrameConverter_ != nullptr; }

bool TMainForm::ConvertPreviewHook(void* userData, const void* pixels, std::int32_t width, std::int32_t height,
                                   std::int32_t pixelFormat) {
  auto* form = static_cast<TMainForm*>(userData);
  try {
    form->ShowConvertFrame(pixels, width, height, pixelFormat);
  } catch (...) {  // nothing may leave a callback of the decoding thread
    form->convertFrames_->ReportFailure();
  }
  return true;
}

void TMainForm::ShowConvertFrame(const void* pixels, int width, int height, int pixelFormat) {
  std::lock_guard<std::mutex> hold(convertFrameLock_);
  if (!convertFramesWanted_ || convertFramesFailed_ || pixels == nullptr || width <= 0 || height <= 0) return;
  // One frame a tick: the next tick arms the hook again.
  if (TConvertJob* job = CurrentConvertJob) job->SetPreviewCallback(nullptr, nullptr);
  const auto* bytes = static_cast<const std::uint8_t*>(pixels);
  // The colour conversion waits for the window thread: the decoding thread only copies.
  const bool handed = pixelFormat == PixelFormatBgra
                          ? convertFrames_->Publish(bytes, width, height, width * 4)
                          : convertFrames_->PublishRaw(bytes, FrameByteSize(pixelFormat, width, height), width,
                                                       height, pixelFormat);
  if (!handed) convertFramesFailed_ = true;
}

const std::uint8_t* TMainForm::ConvertFrameToBgra(const TFrameHandoff::TRawFrame& raw) {
  if (convertFramesFailed_) return nullptr;
  const size_t frameBytes = static_cast<size_t>(raw.width) * static_cast<size_t>(raw.height) * 4;
  // A frame of the last job may still come after the next job set up its converter.
  const bool sameKind = convertFrameConverter_ != nullptr && convertFrameKind_.width == raw.width &&
                        convertFrameKind_.height == raw.height && convertFrameKind_.format == raw.format;
  const bool converted = [&] {
    if (!sameKind) {
      std::unique_ptr<ColourConverter, TColourConverterRelease> converter(CreateColourConverter());
      if (converter == nullptr || !converter->Open(raw.width, raw.height, raw.format, PixelFormatBgra)) return false;
      const std::int32_t outputBytes = converter->GetOutputSize();
      if (outputBytes < 0 || static_cast<size_t>(outputBytes) < frameBytes) return false;
      convertFrameBuffer_.assign(static_cast<size_t>(outputBytes), 0);
      convertFrameConverter_ = std::move(converter);
      convertFrameKind_ = {{}, raw.width, raw.height, raw.format};
    }
    return raw.bytes.size() >= FrameByteSize(raw.format, raw.width, raw.height) &&
           convertFrameBuffer_.size() >= frameBytes &&
           convertFrameConverter_->Convert(raw.bytes.data(), convertFrameBuffer_.data());
  }();
  if (converted) return convertFrameBuffer_.data();
  // No more frames of this job: the next job sets up a converter again.
  convertFramesFailed_ = true;
  convertFrameConverter_.reset();
  convertFrameBuffer_.clear();
  return nullptr;
}

void TMainForm::ShowConvertedFrame(imaging::TBitmap32& frame) {
  imaging::TBitmap32* shown = PreviewImage->Bitmap();
  shown->Assign(&frame);
  shown->SetResamplerClassName("TLinearResampler");
}

void RegisterMainFormBatch() {
  using M = TMainForm;
  RegisterFormClass(M::StaticClass(),
                    {Handler("actGoExecute", &M::actGoExecute), Handler("actStopExecute", &M::actStopExecute),
                     Handler("ConvertInfoTimerTimer", &M::ConvertInfoTimerTimer),
                     Handler("chkPreviewMovieClick", &M::chkPreviewMovieClick)},
                    {Field("Gauge", &M::Gauge), Field("lblTargetFile", &M::lblTargetFile),
                     Field("lblTotalTime", &M::lblTotalTime), Field("lblRemainTime", &M::lblRemainTime),
                     Field("lblFPS", &M::lblFPS), Field("lblProgressCaption", &M::lblProgressCaption),
                     Field("lblTargetFileCaption", &M::lblTargetFileCaption),
                     Field("lblTotalTimeCaption", &M::lblTotalTimeCaption),
                     Field("lblRemainTimeCaption", &M::lblRemainTimeCaption),
                     Field("lblFPSCaption", &M::lblFPSCaption)});
}
