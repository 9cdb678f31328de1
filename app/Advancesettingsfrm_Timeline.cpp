// The advanced dialog's timeline: two marks dragged along the track to the clip's start
// and end, the bar between them, the time labels and their hint, and the play button and
// track bar that drive the opener's preview decoder. Without a decoder they change only
// the dialog's own values.
#include <algorithm>
#include <cmath>

#include "app/Advancesettingsfrm.h"
#include "app/Detachedevent.h"
#include "classlib/windowing/Application.h"

namespace {

// The marks keep at least this many seconds between them.
constexpr double kMarkGap = 1.0;
// What an arrow key moves a mark or the bar, in seconds.
constexpr double kKeyStep = 1.0;
// The track bar counts hundredths of a second.
constexpr double kBarUnitsPerSecond = 100.0;
// The track's ends within the track panel: from the left, and from the right edge.
constexpr int kTrackLeft = 64;
constexpr int kTrackRightGap = 20;
constexpr int kTrackBarWidthGap = 75;

int BarUnits(double seconds) { return static_cast<int>(std::trunc(seconds * kBarUnitsPerSecond)); }

unsigned WholeSeconds(double seconds) { return static_cast<unsigned>(std::max(std::trunc(seconds), 0.0)); }

// A time at its nearest whole second: a mark dragged to 1.99 s stands at 2 s.
unsigned NearestSeconds(double seconds) { return static_cast<unsigned>(std::max(std::round(seconds), 0.0)); }

}  // namespace

// A dialog not yet opened has no length: its track lays out before it has a job.
double TAdvanceForm::Duration() const { return job_ != nullptr ? job_->Reader.GetDuration() : 0.0; }

// An unknown length or a track squeezed to nothing gives the marks no scale.
bool TAdvanceForm::TimelineMovable() const { return Duration() > 0.0 && TrackSpan() > 0; }

double TAdvanceForm::DecoderPosition() const {
  double position = 0.0;
  if (decoder_ != nullptr) decoder_->GetPosition(position);
  return position;
}

// ---- labels and hints

TAdvanceForm::TClipTimeTexts TAdvanceForm::ClipTimeTexts(double start, double end) {
  return {FormatTime(NearestSeconds(start)), FormatTime(NearestSeconds(end)),
          FormatTime(NearestSeconds(std::max(end - start, 0.0)))};
}

void TAdvanceForm::UpdateTimeLabels() {
  const TClipTimeTexts texts = ClipTimeTexts(StartTime, EndTime);
  lblStartTime->SetCaption(texts.Start);
  lblEndTime->SetCaption(texts.End);
  lblClipLenght->SetCaption(texts.Length);
}

void TAdvanceForm::UpdateRangeHints() {
  const TClipTimeTexts texts = ClipTimeTexts(StartTime, EndTime);
  const AnsiString hint =
      "Start Time:  " + texts.Start + "\n" + "End Time:    " + texts.End + "\n" + "Clip Lenght: " + texts.Length;
  imgStartTime->SetHint(hint);
  imgEndTime->SetHint(hint);
  StartEndTimeShape->SetHint(hint);
}

// ---- the marks

int TAdvanceForm::MarkLeftAt(double seconds) const {
  const double share = std::clamp(seconds / Duration(), 0.0, 1.0);
  return static_cast<int>(std::trunc(share * TrackSpan() + TrackLeft));
}

double TAdvanceForm::TimeAtMark(int left) const { return Duration() * (left - TrackLeft) / TrackSpan(); }

void TAdvanceForm::UpdateMarks() {
  const bool movable = TimelineMovable();
  imgStartTime->SetLeft(movable ? MarkLeftAt(StartTime) : TrackLeft);
  imgEndTime->SetLeft(movable ? MarkLeftAt(EndTime) : TrackRight);
  UpdateRangeBar();
}

void TAdvanceForm::UpdateRangeBar() {
  const int left = imgStartTime->Left() + imgStartTime->Width() + 1;
  StartEndTimeShape->SetBounds(left, imgStartTime->Top() + 2, std::max(imgEndTime->Left() - left - 1, 0),
                               StartEndTimeShape->Height());
}

void TAdvanceForm::TrackBarPanelResize(TObject*) {
  tbPreview->SetWidth(TrackBarPanel->Width() - kTrackBarWidthGap);
  TrackLeft = kTrackLeft;
  TrackRight = TrackBarPanel->Width() - kTrackRightGap;
  UpdateMarks();
}

// ---- dragging the marks

void TAdvanceForm::imgStartTimeMouseDown(TObject* sender, TMouseButton button, TShiftState, int x, int) {
  if (button != mbLeft) return;
  draggedMark_ = static_cast<TClipMark*>(sender);
  markGrab_ = x;
}

void TAdvanceForm::imgStartTimeMouseUp(TObject*, TMouseButton button, TShiftState, int, int) {
  if (button == mbLeft) draggedMark_ = nullptr;
}

// The pointer's x within the mark, taken into the track panel, less where it was grabbed.
int TAdvanceForm::DraggedMarkLeft(TClipMark* mark, int x) const { return mark->Left() + x - markGrab_; }

// The start stays on the track and a second before the end (where the source is that long:
// a shorter one leaves the start at the track's beginning).
void TAdvanceForm::MoveStartTime(double seconds) {
  StartTime = std::clamp(seconds, 0.0, std::max(EndTime - kMarkGap, 0.0));
  MarkMoved(StartTime);
}

// The end stays on the track and a second after the start (a source shorter than that
// leaves the end at the track's end).
void TAdvanceForm::MoveEndTime(double seconds) {
  EndTime = std::clamp(seconds, std::min(StartTime + kMarkGap, Duration()), Duration());
  MarkMoved(EndTime);
}

void TAdvanceForm::imgStartTimeMouseMove(TObject*, TShiftState, int x, int) {
  if (draggedMark_ != imgStartTime || !TimelineMovable()) return;
  MoveStartTime(TimeAtMark(DraggedMarkLeft(imgStartTime, x)));
}

void TAdvanceForm::imgEndTimeMouseMove(TObject*, TShiftState, int x, int) {
  if (draggedMark_ != imgEndTime || !TimelineMovable()) return;
  MoveEndTime(TimeAtMark(DraggedMarkLeft(imgEndTime, x)));
}

// ---- the keys

// A key moves the mark's time itself, not its pixel: the time is what the clip takes and
// what the labels show.
void TAdvanceForm::imgStartTimeKeyDown(TObject* sender, WORD& key, TShiftState) {
  const bool start = sender == imgStartTime;
  const double time = start ? StartTime : EndTime;
  double target = time;
  switch (key) {
    case VK_LEFT:
      target = time - kKeyStep;
      break;
    case VK_RIGHT:
      target = time + kKeyStep;
      break;
    case VK_HOME:
      target = 0.0;
      break;
    case VK_END:
      target = Duration();
      break;
    default:
      return;
  }
  key = 0;
  if (!TimelineMovable()) return;
  if (start) MoveStartTime(target);
  else MoveEndTime(target);
}

void TAdvanceForm::tbPreviewKeyDown(TObject*, WORD& key, TShiftState) {
  const int step = BarUnits(kKeyStep);
  switch (key) {
    case VK_LEFT:
      tbPreview->SetValue(tbPreview->Value() - step);
      break;
    case VK_RIGHT:
      tbPreview->SetValue(tbPreview->Value() + step);
      break;
    case VK_HOME:
      tbPreview->SetValue(tbPreview->MinValue());
      break;
    case VK_END:
      tbPreview->SetValue(tbPreview->MaxValue());
      break;
    default:
      return;
  }
  key = 0;
}

// The bar (whose change handler seeks) and the decoder go to a mark's time; the marks are
// placed at their times and the texts follow.
void TAdvanceForm::MarkMoved(double seconds) {
  tbPreview->SetValue(BarUnits(seconds));
  if (decoder_ != nullptr) SeekPicture(seconds);
  UpdateMarks();
  UpdateTimeLabels();
  UpdateRangeHints();
}

// ---- playing

void TAdvanceForm::tbPreviewChange(TObject*) {
  if (decoder_ == nullptr) return;
  const bool running = PreviewTimer->Enabled();
  PreviewTimer->SetEnabled(false);
  SeekPicture(tbPreview->Value() / kBarUnitsPerSecond);
  PreviewTimer->SetEnabled(running);
}

// A paused preview shows the picture a seek finds. One that has stopped (played to its
// end) shows nothing more: it starts again, paused, for the seek to show its picture.
void TAdvanceForm::SeekPicture(double seconds) {
  if (decoder_->GetState() == dsStopped && decoder_->StartPreview(Handle())) decoder_->Pause();
  decoder_->Seek(seconds);
}

// The bar and the current time follow the decoder; the button shows whether it plays. A
// move of the bar while waiting messages run here does not seek.
void TAdvanceForm::PreviewTimerTimer(TObject*) {
  if (decoder_ == nullptr) return;
  {
    TDetachedEvent<TNotifyEvent> detached(tbPreview->OnChange);
    const double position = DecoderPosition();
    lblCurrentTime->SetCaption(FormatTime(WholeSeconds(position)));
    tbPreview->SetValue(BarUnits(position));
    Application->ProcessMessages();
  }
  const bool playing = decoder_->GetState() == dsPreviewing;
  btnPlayPause->SetCaption(playing ? "Pause" : "Play");
  btnPlayPause->SetTag(playing ? 1 : 0);
}

// At the end (stopped there, or in its last second) playing starts again from the beginning.
void TAdvanceForm::btnPlayPauseClick(TObject*) {
  if (decoder_ == nullptr) return;
  if (btnPlayPause->Tag() == 1) {
    decoder_->Pause();
    btnPlayPause->SetTag(0);
    return;
  }
  const bool atEnd =
      decoder_->GetState() == dsStopped || std::trunc(DecoderPosition()) == std::trunc(Duration());
  if (atEnd) decoder_->Seek(0.0);
  decoder_->StartPreview(Handle());
}
