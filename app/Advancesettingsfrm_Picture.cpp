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

// The top left of a picture of a x b centred in the view (negative when it is larger).
TPoint CentredAt(const TBitmap32& view, int a, int b) { return TPoint{(view.Width() - a) / 2, (view.Height() - b) / 2}; }

// Grey over what a centred picture of a x b leaves of the view.
void FillBands(TBitmap32& view, int a, int b) {
  const int width = view.Width(), height = view.Height();
  const TPoint at = CentredAt(view, a, b);
  if (width - a > 0) {
    view.FillRectS(0, 0, at.X, height, kBandColour);
    view.FillRectS(at.X + a, 0, width, height, kBandColour);
  }
  if (height - b > 0) {
    view.FillRectS(0, 0, width, at.Y, kBandColour);
    view.FillRectS(0, at.Y + b, width, height, kBandColour);
  }
}

void DrawCentred(TBitmap32& view, TBitmap32& picture) {
  const TPoint at = CentredAt(view, picture.Width(), picture.Height());
  view.Draw(at.X, at.Y, &picture);
  FillBands(view, picture.Width(), picture.Height());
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

bool Inside(const TRect& rect, int x, int y) { return rect.Left <= x && x < rect.Right && rect.Top <= y && y < rect.Bottom; }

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

SIZE TAdvanceForm::DrawSourceView(TBitmap32& view) {
  TBitmap32 picture;
  picture.Assign(frameCache_.get());
  const int width = picture.Width(), height = picture.Height();
  if (job_->GetProfile() != nullptr) {
    picture.FrameRectS(CropLeft(), CropTop(), width - CropRight(), height - CropBottom(), kCropFrameColour);
  }
  DrawCentred(view, picture);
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
  const TPoint at = CentredAt(view, player.Width, player.Height);
  DrawFitted(view, imaging::TRect{at.X, at.Y, at.X + player.Width, at.Y + player.Height}, *output, player.FixAspectRatio);
  FillBands(view, player.Width, player.Height);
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

TRect TAdvanceForm::FrameOnPicture() const {
  const TBitmap32& view = *PreviewImage->Bitmap();
  const TPoint at = CentredAt(view, frameCache_->Width(), frameCache_->Height());
  return TRect{at.X, at.Y, at.X + frameCache_->Width(), at.Y + frameCache_->Height()};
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
  const TRect frame = FrameOnPicture();
  if (!Inside(frame, x, y)) return;
  cropDragging_ = true;
  cropAnchor_ = TPoint{x, y};
  int left = CropLeft(), right = CropRight(), top = CropTop(), bottom = CropBottom();
  if (x < frame.Right - right) {
    left = x - frame.Left;
  } else {
    right = frame.Right - x;
  }
  if (y < frame.Bottom - bottom) {
    top = y - frame.Top;
  } else {
    bottom = frame.Bottom - y;
  }
  SetCropQuietly(left, right, top, bottom);
  RedrawUnlessPlaying();
}

// The cross over the frame; a drag inside it crops to the rectangle from the press.
void TAdvanceForm::PreviewImageMouseMove(TObject*, TShiftState shift, int x, int y, imaging::TCustomLayer*) {
  const TRect frame = MouseCrops() ? FrameOnPicture() : TRect{};
  const bool inside = Inside(frame, x, y);
  PreviewImage->SetCursor(inside ? crCross : crDefault);
  if (!inside || !cropDragging_ || !shift.Contains(ssLeft)) return;
  CropToDrag(frame, x, y);
  RedrawUnlessPlaying();
}

void TAdvanceForm::CropToDrag(const TRect& frame, int x, int y) {
  SetCropQuietly(std::min<int>(x, cropAnchor_.X) - frame.Left, frame.Right - std::max<int>(x, cropAnchor_.X),
                 std::min<int>(y, cropAnchor_.Y) - frame.Top, frame.Bottom - std::max<int>(y, cropAnchor_.Y));
}

// The release inside the frame ends the drag there (whether or not a move reported that
// point first); a crop of a pixel or less across, as a click leaves, is none.
void TAdvanceForm::PreviewImageMouseUp(TObject*, TMouseButton button, TShiftState, int x, int y,
                                       imaging::TCustomLayer*) {
  if (!cropDragging_) return;
  const TRect frame = FrameOnPicture();
  if (button == mbLeft && Inside(frame, x, y)) CropToDrag(frame, x, y);
  cropDragging_ = false;
  cropAnchor_ = TPoint{};
  const int x1 = CropLeft() + frame.Left, y1 = CropTop() + frame.Top;
  const int x2 = frame.Right - CropRight(), y2 = frame.Bottom - CropBottom();
  if (std::abs(x1 - x2) <= 1 || std::abs(y1 - y2) <= 1) SetCropQuietly(0, 0, 0, 0);
  RedrawUnlessPlaying();
}
