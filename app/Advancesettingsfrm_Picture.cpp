// The advanced dialog's preview picture: the last frame as the source (with the crop drawn
// on it), as the output the job's profile makes of it, or at a player's screen size; and
// the crop set by the mouse over the source or found automatically. Everything here runs
// on the window thread; the frames come through the opener.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/Advancesettingsfrm.h"
#include "app/Picturefit.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "engine/Quorinvcenvloader.h"
#include "imaging/Bitmap32_Colors.h"
#include "imaging/Bitmap32_LinearResamplers.h"

namespace {

using imaging::TBitmap32;
using imaging::TColor32;

constexpr TColor32 kCropFrameColour = 0xFF00FF00;
constexpr TColor32 kBandColour = 0x00BCBCBC;
// A colour component this far from the corner's still counts as the border's colour.
constexpr int kBorderTolerance = 20;
// Where the preview-mode boxes begin, how wide they are for their caption, and the gap.
constexpr int kFirstModeLeft = 295;
// A box is its caption's width plus the room of its mark before it and the look's margin
// after it.
constexpr int kModeMarkRoom = 34;
constexpr int kModeGap = 10;
// Where the two text lines go on the picture.
constexpr int kTextLeft = 5;
constexpr int kFirstTextTop = 5;
constexpr int kSecondTextTop = 25;

// The rectangle of a picture of a x b centred in the view (reaching past it when larger).
imaging::TRect CentredRect(const TBitmap32& view, int a, int b) {
  const int left = (view.Width() - a) / 2, top = (view.Height() - b) / 2;
  return imaging::TRect{left, top, left + a, top + b};
}

// Grey over what a picture at `shown` leaves of the view.
void FillBands(TBitmap32& view, const imaging::TRect& shown) {
  const int width = view.Width(), height = view.Height();
  view.FillRectS(0, 0, shown.Left, height, kBandColour);
  view.FillRectS(shown.Right, 0, width, height, kBandColour);
  view.FillRectS(0, 0, width, shown.Top, kBandColour);
  view.FillRectS(0, shown.Bottom, width, height, kBandColour);
}

void DrawCentred(TBitmap32& view, TBitmap32& picture) {
  const imaging::TRect shown = CentredRect(view, picture.Width(), picture.Height());
  view.Draw(shown.Left, shown.Top, &picture);
  FillBands(view, shown);
}

// Where a place `at` of a frame `size` wide (or high) lies on the view, the frame spanning
// `from` to `to` there; and back, kept on the frame. A frame shown at its own size maps
// one to one; an empty frame or span maps to its start.
int ViewAt(int at, int size, int from, int to) {
  if (size <= 0) return from;
  return from + static_cast<int>(std::lround(static_cast<double>(at) * (to - from) / size));
}
int FrameAt(int at, int size, int from, int to) {
  if (to <= from) return 0;
  return std::clamp(static_cast<int>(std::lround(static_cast<double>(at - from) * size / (to - from))), 0, size);
}

bool Differs(TColor32 pixel, TColor32 reference) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((pixel >> shift) & 0xFF), b = static_cast<int>((reference >> shift) & 0xFF);
    if (std::abs(a - b) > kBorderTolerance) return true;
  }
  return false;
}

struct TMargins {
  int Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// The borders of the corner pixel's colour around what differs from it. The last differing
// row and column fall in the bottom and right margins. A frame of one colour keeps all of
// itself: no margins.
TMargins UniformBorders(const TBitmap32& frame) {
  const int width = frame.Width(), height = frame.Height();
  if (width <= 0 || height <= 0) return {};
  const TColor32 reference = frame.GetPixel(0, 0);
  int firstRow = -1, lastRow = -1, firstColumn = width, lastColumn = -1;
  for (int y = 0; y < height; ++y) {
    const TColor32* row = frame.GetScanLine(y);
    int first = 0;
    while (first < width && !Differs(row[first], reference)) ++first;
    if (first == width) continue;
    int last = width - 1;
    while (!Differs(row[last], reference)) --last;
    if (firstRow < 0) firstRow = y;
    lastRow = y;
    firstColumn = std::min(firstColumn, first);
    lastColumn = std::max(lastColumn, last);
  }
  if (firstRow < 0) return {};
  TMargins margins;
  margins.Top = firstRow;
  margins.Bottom = height - (lastRow <= firstRow ? firstRow + 2 : lastRow);
  margins.Left = firstColumn;
  margins.Right = width - (lastColumn <= firstColumn ? firstColumn + 2 : lastColumn);
  return margins;
}

bool Inside(const imaging::TRect& rect, int x, int y) {
  return rect.Left <= x && x < rect.Right && rect.Top <= y && y < rect.Bottom;
}

int Truncated(const TspSkinSpinEdit* edit) { return static_cast<int>(std::trunc(edit->Value())); }

}  // namespace

// ---- the preview-mode boxes

void TAdvanceForm::CreatePreviewModeButtons() {
  TCanvas* canvas = PreviewModePanel->Canvas();
  int left = std::max(kFirstModeLeft, chkOutputMovie->Left() + chkOutputMovie->Width() + kModeGap);
  for (int i = 0; i < EnvLoader.PreviewModeCount; ++i) {
    const AnsiString& name = EnvLoader.PreviewModes[i].Name;
    auto* box = new TspSkinCheckRadioBox(this);
    box->SetFlat(false);
    box->SetRadio(true);
    box->SetGroupIndex(chkSourceMovie->GroupIndex());
    box->SetSkinDataName("radiobox");
    box->SetSkinData(chkSourceMovie->SkinData());
    box->SetUseSkinFont(false);
    box->SetDefaultFont(chkSourceMovie->DefaultFont());
    box->SetName("rbPreviewMode" + IntToStr(i + 1));
    box->SetCaption(name);
    box->SetCanFocused(true);
    box->OnClick = chkSourceMovie->OnClick;
    canvas->Font()->Assign(box->DefaultFont());
    const int width = canvas->TextWidth(name) + kModeMarkRoom;
    box->SetBounds(left, chkSourceMovie->Top(), width, chkSourceMovie->Height());
    box->SetParent(PreviewModePanel);
    left += width + kModeGap;
    previewModeButtons_.push_back(box);
  }
}

int TAdvanceForm::CheckedPreviewMode() const {
  for (size_t i = 0; i < previewModeButtons_.size(); ++i) {
    if (previewModeButtons_[i]->Checked()) return static_cast<int>(i);
  }
  return -1;
}

// ---- drawing

void TAdvanceForm::ShowFrame(TBitmap32& frame) {
  if (!EditPageShown()) return;
  if (frameCache_ == nullptr) frameCache_ = std::make_unique<TBitmap32>();
  frameCache_->Assign(&frame);
  RedrawFrame();
}

void TAdvanceForm::RedrawFrame() {
  if (!EditPageShown() || frameCache_ == nullptr) return;
  TBitmap32& view = *PreviewImage->Bitmap();
  view.BeginUpdate();
  const SIZE shown = chkSourceMovie->Checked() ? DrawSourceView(view) : DrawOutputView(view);
  DrawViewTexts(view, shown);
  view.EndUpdate();
  view.Changed();
}

// The frame shrunk to fit the view at its ratio, the crop framed over it.
SIZE TAdvanceForm::DrawSourceView(TBitmap32& view) {
  const int width = frameCache_->Width(), height = frameCache_->Height();
  const imaging::TRect shown = FrameOnPicture();
  if (shown.Right - shown.Left == width && shown.Bottom - shown.Top == height) {
    view.Draw(shown.Left, shown.Top, frameCache_.get());
  } else {
    TBitmap32 picture;
    picture.Assign(frameCache_.get());
    new imaging::TLinearResampler(&picture);  // the bitmap owns its resampler
    view.Draw(shown, picture.BoundsRect(), &picture);
  }
  FillBands(view, shown);
  if (job_->GetProfile() != nullptr) {
    const imaging::TRect crop = CropOnPicture(shown);
    view.FrameRectS(crop.Left, crop.Top, crop.Right, crop.Bottom, kCropFrameColour);
  }
  return SIZE{width, height};
}

// Nothing of a crop that leaves no picture, and nothing without a chosen view, is drawn:
// the view is grey then.
SIZE TAdvanceForm::DrawOutputView(TBitmap32& view) {
  const std::unique_ptr<TBitmap32> output = OutputFrame();
  const int mode = CheckedPreviewMode();
  if (output == nullptr || (!chkOutputMovie->Checked() && mode < 0)) {
    view.Clear(kBandColour);
    return SIZE{0, 0};
  }
  if (chkOutputMovie->Checked()) {
    DrawCentred(view, *output);
    return SIZE{output->Width(), output->Height()};
  }
  const AddtionalPreviewMode& player = EnvLoader.PreviewModes[mode];
  const imaging::TRect box = CentredRect(view, player.Width, player.Height);
  DrawFitted(view, box, *output, player.FixAspectRatio);
  FillBands(view, box);
  return SIZE{player.Width, player.Height};
}

std::unique_ptr<TBitmap32> TAdvanceForm::OutputFrame() {
  const imaging::TRect crop{CropLeft(), CropTop(), frameCache_->Width() - CropRight(),
                            frameCache_->Height() - CropBottom()};
  const int croppedWidth = crop.Right - crop.Left, croppedHeight = crop.Bottom - crop.Top;
  if (croppedWidth <= 0 || croppedHeight <= 0) return nullptr;
  TBitmap32 cropped;
  cropped.SetSize(croppedWidth, croppedHeight);
  cropped.Draw(0, 0, crop, frameCache_.get());
  new imaging::TLinearResampler(&cropped);  // the bitmap owns its resampler

  const TVideoProfile* profile = job_->GetProfile();
  auto output = std::make_unique<TBitmap32>();
  output->SetSize(profile != nullptr && profile->Width > 0 ? profile->Width : croppedWidth,
                  profile != nullptr && profile->Height > 0 ? profile->Height : croppedHeight);
  new imaging::TLinearResampler(output.get());
  DrawFitted(*output, output->BoundsRect(), cropped, chkFixAspectRatio->Checked());
  return output;
}

void TAdvanceForm::DrawViewTexts(TBitmap32& view, SIZE shown) {
  const AnsiString size = IntToStr(shown.cx) + "x" + IntToStr(shown.cy);
  if (chkSourceMovie->Checked()) {
    const TVideoInfoReader& probe = job_->Reader;
    AnsiString frameSize = "FrameSize: " + size;
    if (probe.GetDecoderKind() == dkBuiltIn) {
      const VideoStreamInfo& video = probe.GetVideoStream(job_->ChosenVideoStream());
      const TDisplayAspect aspect = DisplayAspect(video);
      frameSize += " (" + IntToStr(aspect.Numerator) + ":" + IntToStr(aspect.Denominator) + ")";
    }
    DrawOutlinedText(view, kTextLeft, kFirstTextTop, "Source File: " + ExtractFileName(probe.GetFileName()));
    DrawOutlinedText(view, kTextLeft, kSecondTextTop, frameSize);
    return;
  }
  AnsiString name;
  if (const TVideoProfile* profile = job_->GetProfile()) {
    name = profile->ProfileName;
  } else if (const TAudioEncoderScheme* scheme = job_->GetAudioScheme()) {
    name = scheme->PresetName;
  }
  DrawOutlinedText(view, kTextLeft, kFirstTextTop, "Profile: " + name);
  DrawOutlinedText(view, kTextLeft, kSecondTextTop, "Output FrameSize: " + size);
}

void TAdvanceForm::DrawOutlinedText(TBitmap32& bitmap, int x, int y, const AnsiString& text) {
  bitmap.Font()->SetColor(clWhite);
  for (const TPoint& step : {TPoint{-1, 0}, TPoint{1, 0}, TPoint{0, -1}, TPoint{0, 1}}) {
    bitmap.Textout(x + step.X, y + step.Y, text);
  }
  bitmap.Font()->SetColor(clBlack);
  bitmap.Textout(x, y, text);
}

// ---- the settings that redraw

void TAdvanceForm::edtCropLeftChange(TObject*) { RedrawFrame(); }

void TAdvanceForm::PreviewImageResize(TObject*) {
  PreviewImage->Bitmap()->SetSize(PreviewImage->Width(), PreviewImage->Height());
  RedrawFrame();
}

void TAdvanceForm::chkFixAspectRatioClick(TObject*) { RedrawFrame(); }

void TAdvanceForm::chkSourceMovieClick(TObject*) { RedrawFrame(); }

void TAdvanceForm::btnAutoCropClick(TObject*) {
  AutoCrop();
  RedrawFrame();
}

void TAdvanceForm::btnResetClick(TObject*) {
  SetCropQuietly(0, 0, 0, 0);
  RedrawFrame();
}

// ---- the crop

int TAdvanceForm::CropLeft() const { return Truncated(edtCropLeft); }
int TAdvanceForm::CropRight() const { return Truncated(edtCropRight); }
int TAdvanceForm::CropTop() const { return Truncated(edtCropTop); }
int TAdvanceForm::CropBottom() const { return Truncated(edtCropBottom); }

// The edits keep each margin within their bounds.
void TAdvanceForm::SetCropQuietly(int left, int right, int top, int bottom) {
  edtCropLeft->SimpleSetValue(left);
  edtCropRight->SimpleSetValue(right);
  edtCropTop->SimpleSetValue(top);
  edtCropBottom->SimpleSetValue(bottom);
}

void TAdvanceForm::AutoCrop() {
  if (frameCache_ == nullptr) return;
  const TMargins margins = UniformBorders(*frameCache_);
  SetCropQuietly(margins.Left, margins.Right, margins.Top, margins.Bottom);
}

imaging::TRect TAdvanceForm::FrameOnPicture() const {
  return ShrunkToFitRect(PreviewImage->Bitmap()->BoundsRect(), frameCache_->Width(), frameCache_->Height());
}

TPoint TAdvanceForm::FramePointAt(const imaging::TRect& shown, int x, int y) const {
  return TPoint{FrameAt(x, frameCache_->Width(), shown.Left, shown.Right),
                FrameAt(y, frameCache_->Height(), shown.Top, shown.Bottom)};
}

imaging::TRect TAdvanceForm::CropOnPicture(const imaging::TRect& shown) const {
  const int width = frameCache_->Width(), height = frameCache_->Height();
  return imaging::TRect{ViewAt(CropLeft(), width, shown.Left, shown.Right),
                        ViewAt(CropTop(), height, shown.Top, shown.Bottom),
                        ViewAt(width - CropRight(), width, shown.Left, shown.Right),
                        ViewAt(height - CropBottom(), height, shown.Top, shown.Bottom)};
}

bool TAdvanceForm::MouseCrops() const { return frameCache_ != nullptr && chkSourceMovie->Checked(); }

void TAdvanceForm::RedrawUnlessPlaying() {
  const int state = decoder_ != nullptr ? decoder_->GetState() : dsStopped;
  if (state == dsPaused || state == dsStopped) RedrawFrame();
}

// A press inside the frame starts a crop there: the nearer margins of each axis move to it.
void TAdvanceForm::PreviewImageMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y,
                                         imaging::TCustomLayer*) {
  if (button != mbLeft || !MouseCrops()) return;
  const imaging::TRect shown = FrameOnPicture();
  if (!Inside(shown, x, y)) return;
  cropDragging_ = true;
  cropAnchor_ = FramePointAt(shown, x, y);
  const int width = frameCache_->Width(), height = frameCache_->Height();
  int left = CropLeft(), right = CropRight(), top = CropTop(), bottom = CropBottom();
  if (cropAnchor_.X < width - right) {
    left = cropAnchor_.X;
  } else {
    right = width - cropAnchor_.X;
  }
  if (cropAnchor_.Y < height - bottom) {
    top = cropAnchor_.Y;
  } else {
    bottom = height - cropAnchor_.Y;
  }
  SetCropQuietly(left, right, top, bottom);
  RedrawUnlessPlaying();
}

// The cross over the frame; a drag inside it crops to the rectangle from the press.
void TAdvanceForm::PreviewImageMouseMove(TObject*, TShiftState shift, int x, int y, imaging::TCustomLayer*) {
  const imaging::TRect shown = MouseCrops() ? FrameOnPicture() : imaging::TRect{};
  const bool inside = Inside(shown, x, y);
  PreviewImage->SetCursor(inside ? crCross : crDefault);
  if (!inside || !cropDragging_ || !shift.Contains(ssLeft)) return;
  CropToDrag(shown, x, y);
  RedrawUnlessPlaying();
}

void TAdvanceForm::CropToDrag(const imaging::TRect& shown, int x, int y) {
  const TPoint at = FramePointAt(shown, x, y);
  SetCropQuietly(std::min<int>(at.X, cropAnchor_.X), frameCache_->Width() - std::max<int>(at.X, cropAnchor_.X),
                 std::min<int>(at.Y, cropAnchor_.Y), frameCache_->Height() - std::max<int>(at.Y, cropAnchor_.Y));
}

// The release inside the frame ends the drag there (whether or not a move reported that
// point first); a crop of a pixel or less across on the picture, as a click leaves, is none.
void TAdvanceForm::PreviewImageMouseUp(TObject*, TMouseButton button, TShiftState, int x, int y,
                                       imaging::TCustomLayer*) {
  if (!cropDragging_) return;
  const imaging::TRect shown = FrameOnPicture();
  if (button == mbLeft && Inside(shown, x, y)) CropToDrag(shown, x, y);
  cropDragging_ = false;
  cropAnchor_ = TPoint{};
  const imaging::TRect crop = CropOnPicture(shown);
  if (crop.Right - crop.Left <= 1 || crop.Bottom - crop.Top <= 1) SetCropQuietly(0, 0, 0, 0);
  RedrawUnlessPlaying();
}
