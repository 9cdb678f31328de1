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

AnsiString FrameSizeText(const TConvertJob& job) {
  if (!job.Probed) return kNotProbed;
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

std::vector<AnsiString> TMainForm::JobRowTexts(const TConvertJob& job) const {
  const AnsiString duration =
      job.Probed ? FormatTime(static_cast<unsigned>(std::trunc(job.Reader.GetDuration()))) : AnsiString(kNotProbed);
  return {job.Reader.GetFileName(), FrameSizeText(job), duration,      TargetFormatText(job),
          StatusText(job.State),    EstimateText(job),  job.OutputFile(), ProfileText(job)};
}

// Columns 1 to 4 take the width of their widest text (the caption, a row's text, any
// status) in the list's font; the source file column takes the rest of the list's width,
// at least its own. A long file name gives way (its folder, then its end, shortened), so
// "Status" stays in view and an empty list needs no horizontal scroll bar.
void TMainForm::FitJobColumns() {
  fittedJobCount_ = JobCount();
  std::vector<std::vector<AnsiString>> rows;
  for (const auto& job : jobs_) rows.push_back(JobRowTexts(*job));
  for (std::uint8_t state : {jsQueued, jsConverting, jsCompleted, jsFailed, jsPreviewing}) {
    std::vector<AnsiString> statusOnly(kStatusColumn + 1);
    statusOnly[kStatusColumn] = StatusText(state);
    rows.push_back(statusOnly);
  }
  const int used = FitColumnsToTexts(lvFileList, rows, {1, 2, 3, kStatusColumn});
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
  item->SetImageIndex(0);
  for (size_t i = 1; i < texts.size(); ++i) item->SubItems()->Add(texts[i]);
}

void TMainForm::lvFileListDrawItem(TCustomListView*, TListItem* item, TRect rect, TOwnerDrawState state) {
  if (item->Index() < 0 || item->Index() >= JobCount()) return;
  TConvertJob& job = *Job(item->Index());
  DrawListRow(lvFileList, ImageList, rect, state.Contains(odSelected), JobRowTexts(job),
              [&](int column, const TRect& cell) {
                if (column != kStatusColumn || job.State != jsConverting) return false;
                DrawProgressCell(lvFileList->Canvas(), TRect{cell.Left, cell.Top + 1, cell.Right, cell.Bottom - 1},
                                 std::max(job.GetProgress(), 0.0));
                return true;
              });
}

void TMainForm::DrawProgressCell(TCanvas* canvas, const TRect& cell, double progress) {
  const int width = cell.Width();
  const int height = cell.Height();
  if (width <= 0 || height <= 0) return;
  TBitmap bar;
  bar.SetPixelFormat(pf24bit);
  bar.SetSize(width + 1, height + 1);
  TCanvas* barCanvas = bar.Canvas();
  barCanvas->Brush()->SetColor(clWhite);
  barCanvas->Pen()->SetColor(clHighlight);
  barCanvas->Rectangle(0, 0, width + 1, height + 1);
  barCanvas->Brush()->SetColor(kProgressBarColor);
  barCanvas->FillRect(TRect{1, 1, static_cast<int>(std::trunc(width * progress)), height});

  TBitmap label;
  label.SetPixelFormat(pf24bit);
  label.SetSize(width + 1, height + 1);
  TCanvas* labelCanvas = label.Canvas();
  // Black, not the system's window-frame colour: only where the text is does the
  // exclusive-or below change anything, whatever colour scheme the system has.
  labelCanvas->Brush()->SetColor(clBlack);
  labelCanvas->FillRect(TRect{0, 0, width + 1, height + 1});
  labelCanvas->Font()->Assign(lvFileList->Font());
  labelCanvas->Font()->SetColor(clWhite);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", progress * 100.0);
  DrawCellText(labelCanvas, text, TRect{0, 0, width + 1, height + 1}, true);
  // White text over black turns into the inverse of whatever lies under it.
  const TRect whole{0, 0, width + 1, height + 1};
  barCanvas->SetCopyMode(SRCINVERT);
  barCanvas->CopyRect(whole, labelCanvas, whole);
  canvas->SetCopyMode(SRCCOPY);
  canvas->CopyRect(TRect{cell.Left, cell.Top - 1, cell.Left + width + 1, cell.Top + height}, barCanvas, whole);
}

void TMainForm::lvFileListDrawHeaderSection(TCanvas* canvas, TListColumn* column, bool, TRect rect) {
  canvas->Font()->SetColor(clBlack);
  const int top = rect.Top + (rect.Height() - canvas->TextHeight("A")) / 2;
  DrawCellText(canvas, column->Caption(), TRect{rect.Left + 4, top, rect.Right, rect.Bottom},
               column->Alignment() == taCenter);
}

void TMainForm::AddFileGlyph() {
  // A sheet of film: the picture shown at the start of every row.
  TBitmap glyph;
  const int size = ImageList->Width();
  glyph.SetSize(size, ImageList->Height());
  TCanvas* canvas = glyph.Canvas();
  canvas->Brush()->SetColor(clFuchsia);
  canvas->FillRect(TRect{0, 0, size, ImageList->Height()});
  canvas->Brush()->SetColor(static_cast<TColor>(RGB(64, 64, 64)));
  canvas->FillRect(TRect{2, 1, size - 2, ImageList->Height() - 1});
  canvas->Brush()->SetColor(clWhite);
  for (int y = 2; y < ImageList->Height() - 2; y += 3) {
    canvas->FillRect(TRect{3, y, 5, y + 2});
    canvas->FillRect(TRect{size - 5, y, size - 3, y + 2});
  }
  canvas->Brush()->SetColor(kSelectedRowColor);
  canvas->FillRect(TRect{6, 3, size - 6, ImageList->Height() - 3});
  ImageList->AddMasked(&glyph, clFuchsia);
}
