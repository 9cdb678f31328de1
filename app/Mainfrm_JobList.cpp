// The main window's job list: a virtual report view whose rows show the jobs, drawn by
// the window (row texts, the selected look, the progress cell and the header captions).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/Listrows.h"
#include "app/Mainfrm.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/runtime/SysUtils.h"
#include "engine/Quorinvcenvloader.h"

namespace {

constexpr TColor kProgressBarColor = static_cast<TColor>(RGB(0, 128, 0));
// The progress cell: its bar at least this wide, then a gap and the percentage, as wide as
// its widest text.
constexpr int kLeastProgressBarWidth = 40;
constexpr int kProgressTextGap = 4;
constexpr const char* kWidestPercentage = "100.00%";
constexpr int kStatusColumn = 4;
constexpr int kSourceColumnWidth = 90;
constexpr int kLargestKilobyteText = 1024;
constexpr const char* kNotProbed = "-";

// The environment's format text of each video format code.
constexpr TOutputCategory kFormatCategories[] = {ocThreeGP, ocAVI, ocMPEG, ocMP4, ocWMV, ocREAL, ocMOV, ocFLV};

AnsiString StatusText(std::uint8_t state) {
  switch (state) {
    case jsQueued: return "Queue";
    case jsConverting: return "Processing";
    case jsCompleted: return "Completed";
    case jsFailed: return "Failed";
    case jsPreviewing: return "Previewing";
    default: return "";
  }
}

// The picture of a job's row in the list's images: a sheet of film, or a note for a source
// without video.
enum TRowImage { riVideo = 0, riAudio = 1 };

bool AudioOnly(const TConvertJob& job) { return job.Probed && !job.Reader.HasVideo() && job.Reader.HasAudio(); }

AnsiString ChannelsText(int channels) {
  switch (channels) {
    case 1: return "mono";
    case 2: return "stereo";
    default: return IntToStr(channels) + " channels";
  }
}

// A video's frame size, or for a source without video its audio's sample rate and channels.
AnsiString FrameSizeText(const TConvertJob& job) {
  if (!job.Probed) return kNotProbed;
  if (AudioOnly(job)) {
    const AudioStreamInfo& stream = job.Reader.GetAudioStream(job.ChosenAudioStream());
    return IntToStr(stream.SampleRate) + " Hz, " + ChannelsText(stream.Channels);
  }
  const VideoStreamInfo& stream = job.Reader.GetVideoStream(job.ChosenVideoStream());
  return IntToStr(stream.Width) + " x " + IntToStr(stream.Height);
}

AnsiString TargetFormatText(const TConvertJob& job) {
  if (const TVideoProfile* profile = job.GetProfile()) {
    const int code = profile->FormatCode();
    return code < static_cast<int>(std::size(kFormatCategories)) ? EnvLoader.FormatEntries[kFormatCategories[code]].Text
                                                                 : AnsiString();
  }
  if (const TAudioEncoderScheme* scheme = job.GetAudioScheme()) return UpperCase(scheme->Extension);
  return "";
}

AnsiString EstimateText(const TConvertJob& job) {
  if (!job.Probed || job.GetProfile() == nullptr) return kNotProbed;
  const int kilobytes = job.GetProfile()->EstimateOutputSize(job.Reader.GetDuration());
  char text[64];
  if (kilobytes <= kLargestKilobyteText) {
    std::snprintf(text, sizeof text, "%d KB", kilobytes);
  } else {
    std::snprintf(text, sizeof text, "%.2f MB", kilobytes / 1024.0);
  }
  return text;
}

AnsiString ProfileText(const TConvertJob& job) {
  if (job.GetProfile() != nullptr) return job.GetProfile()->ProfileName;
  if (job.GetAudioScheme() != nullptr) return job.GetAudioScheme()->PresetName;
  return "";
}

}  // namespace

AnsiString TMainForm::FormatTime(unsigned seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u ", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

AnsiString TMainForm::FormatDuration(double seconds) {
  if (!(seconds > 0)) return kUnknownLength;
  if (seconds < 1) {
    char text[32];
    std::snprintf(text, sizeof text, "00:00:00.%02d ", std::clamp(static_cast<int>(std::ceil(seconds * 100)), 1, 99));
    return text;
  }
  return FormatTime(static_cast<unsigned>(std::clamp(std::trunc(seconds), 0.0, 4294967295.0)));
}

std::uint8_t TMainForm::ShownState(const TConvertJob& job) const {
  const std::uint8_t state = job.State;
  const bool settling = jobInRun_ && currentJobIndex_ < JobCount() && Job(currentJobIndex_) == &job;
  return settling && state == jsCompleted ? jsConverting : state;
}

double TMainForm::ShownProgress(TConvertJob& job) { return job.State == jsCompleted ? 1.0 : job.GetProgress(); }

std::vector<AnsiString> TMainForm::JobRowTexts(const TConvertJob& job) const {
  const AnsiString duration = job.Probed ? FormatDuration(job.Reader.GetDuration()) : AnsiString(kNotProbed);
  return {job.Reader.GetFileName(), FrameSizeText(job), duration,      TargetFormatText(job),
          StatusText(ShownState(job)), EstimateText(job), job.OutputFile(), ProfileText(job)};
}

int TMainForm::JobRowImage(const TConvertJob& job) { return AudioOnly(job) ? riAudio : riVideo; }

// Columns 1 to 4 take the width of their widest text (the caption, a row's text, any
// status) in the list's font, the status column up to the progress cell's; the source
// file column takes the rest of the list's width, at least its own. A long file name gives
// way (its folder, then its end, shortened), so "Status" stays in view and an empty list
// needs no horizontal scroll bar.
void TMainForm::FitJobColumns() {
  fittedJobCount_ = JobCount();
  std::vector<std::vector<AnsiString>> rows;
  for (const auto& job : jobs_) rows.push_back(JobRowTexts(*job));
  for (std::uint8_t state : {jsQueued, jsConverting, jsCompleted, jsFailed, jsPreviewing}) {
    std::vector<AnsiString> statusOnly(kStatusColumn + 1);
    statusOnly[kStatusColumn] = StatusText(state);
    rows.push_back(statusOnly);
  }
  int used = FitColumnsToTexts(lvFileList, rows, {1, 2, 3, kStatusColumn});
  // The status column widens for the progress cell's bar as far as the source column's
  // least width leaves room.
  TListColumn* status = lvFileList->Columns()->Items(kStatusColumn);
  const int progressWidth = kLeastProgressBarWidth + kProgressTextGap +
                            TextWidthIn(lvFileList->Font(), kWidestPercentage) + 2 * kCellInset;
  const int widening =
      std::min(progressWidth - status->Width(), lvFileList->ClientWidth() - kSourceColumnWidth - used);
  if (widening > 0) {
    status->SetWidth(status->Width() + widening);
    used += widening;
  }
  // Only a change of width lays the list out anew.
  TListColumn* source = lvFileList->Columns()->Items(0);
  const int width = std::max(kSourceColumnWidth, lvFileList->ClientWidth() - used);
  if (source->Width() != width) source->SetWidth(width);
}

void TMainForm::RefreshJobList() {
  lvFileList->Items()->SetCount(JobCount());
  lvFileList->Invalidate();
}

void TMainForm::ChooseJob(int row) {
  lvFileList->SetItemIndex(row);
  lvFileList->MakeVisible(row);
}

// A list without a chosen row takes one at the keys that move the choice, as a list view
// does: Down and Home the first row, Up and End the last. (The system's list, its focus
// left on a row by a click on empty space, moves only that focus or nothing.)
void TMainForm::lvFileListKeyDown(TObject*, WORD& key, TShiftState shift) {
  if (JobCount() == 0 || !shift.Empty() || !SelectedRows().empty()) return;
  if (key == VK_DOWN || key == VK_HOME)
    ChooseJob(0);
  else if (key == VK_UP || key == VK_END)
    ChooseJob(JobCount() - 1);
  else
    return;
  key = 0;
}

void TMainForm::lvFileListData(TObject*, TListItem* item) {
  if (item->Index() < 0 || item->Index() >= JobCount()) return;
  const std::vector<AnsiString> texts = JobRowTexts(*Job(item->Index()));
  item->SetCaption(texts.front());
  item->SetImageIndex(JobRowImage(*Job(item->Index())));
  for (size_t i = 1; i < texts.size(); ++i) item->SubItems()->Add(texts[i]);
}

void TMainForm::lvFileListDrawItem(TCustomListView*, TListItem* item, TRect rect, TOwnerDrawState state) {
  if (item->Index() < 0 || item->Index() >= JobCount()) return;
  TConvertJob& job = *Job(item->Index());
  DrawListRow(
      lvFileList, ImageList, rect, state.Contains(odSelected), JobRowTexts(job),
      [&](int column, const TRect& cell) {
        if (column != kStatusColumn || ShownState(job) != jsConverting) return false;
        DrawProgressCell(lvFileList->Canvas(), TRect{cell.Left, cell.Top + 1, cell.Right, cell.Bottom - 1},
                         ShownProgress(job));
        return true;
      },
      JobRowImage(job));
}

// The bar takes the cell but the room of the widest percentage at its right, where the
// percentage stands in the row's text colour: the bar's fill never lies under it.
void TMainForm::DrawProgressCell(TCanvas* canvas, const TRect& cell, double progress) {
  if (cell.Width() <= 0 || cell.Height() <= 0) return;
  const int left = cell.Left;
  const int textLeft = std::max(left, static_cast<int>(cell.Right) - canvas->TextWidth(kWidestPercentage));
  const TRect bar{left, cell.Top, std::max(left, textLeft - kProgressTextGap), cell.Bottom};
  if (bar.Width() > 2) {
    canvas->Brush()->SetColor(clWhite);
    canvas->Pen()->SetColor(clHighlight);
    canvas->Rectangle(bar);
    const int filled = static_cast<int>(std::trunc((bar.Width() - 2) * std::clamp(progress, 0.0, 1.0)));
    canvas->Brush()->SetColor(kProgressBarColor);
    canvas->FillRect(TRect{bar.Left + 1, bar.Top + 1, bar.Left + 1 + filled, bar.Bottom - 1});
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", progress * 100.0);
  DrawCellText(canvas, text, TRect{textLeft, cell.Top, cell.Right, cell.Bottom}, false);
}

void TMainForm::lvFileListDrawHeaderSection(TCanvas* canvas, TListColumn* column, bool, TRect rect) {
  canvas->Font()->SetColor(clBlack);
  const int top = rect.Top + (rect.Height() - canvas->TextHeight("A")) / 2;
  DrawCellText(canvas, column->Caption(), TRect{rect.Left + 4, top, rect.Right, rect.Bottom},
               column->Alignment() == taCenter);
}

// The pictures at the start of the rows, in TRowImage's order, drawn on the images' mask
// colour.
void TMainForm::AddRowGlyphs() {
  const int width = ImageList->Width();
  const int height = ImageList->Height();
  const auto add = [&](const std::function<void(TCanvas*)>& draw) {
    TBitmap glyph;
    glyph.SetSize(width, height);
    TCanvas* canvas = glyph.Canvas();
    canvas->Brush()->SetColor(clFuchsia);
    canvas->FillRect(TRect{0, 0, width, height});
    draw(canvas);
    ImageList->AddMasked(&glyph, clFuchsia);
  };
  const TColor dark = static_cast<TColor>(RGB(64, 64, 64));
  // A sheet of film.
  add([&](TCanvas* canvas) {
    canvas->Brush()->SetColor(dark);
    canvas->FillRect(TRect{2, 1, width - 2, height - 1});
    canvas->Brush()->SetColor(clWhite);
    for (int y = 2; y < height - 2; y += 3) {
      canvas->FillRect(TRect{3, y, 5, y + 2});
      canvas->FillRect(TRect{width - 5, y, width - 3, y + 2});
    }
    canvas->Brush()->SetColor(kSelectedRowColor);
    canvas->FillRect(TRect{6, 3, width - 6, height - 3});
  });
  // Two beamed notes.
  add([&](TCanvas* canvas) {
    canvas->Pen()->SetColor(dark);
    canvas->Brush()->SetColor(dark);
    canvas->FillRect(TRect{6, 4, 8, height - 4});
    canvas->FillRect(TRect{width - 3, 2, width - 1, height - 6});
    const TPoint beam[] = {{6, 4}, {width - 1, 1}, {width - 1, 4}, {6, 7}};
    canvas->Polygon(beam);
    canvas->Brush()->SetColor(kSelectedRowColor);
    canvas->Ellipse(TRect{2, height - 7, 8, height - 2});
    canvas->Ellipse(TRect{width - 7, height - 10, width - 1, height - 5});
  });
}
