#include "skin/controls/Skinctrls_CoolBar.h"

#include "skin/controls/Skinctrls_BarLook.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Skindata_Views.h"
#include "skin/data/Sputils_Compose.h"
#include "skin/data/Sputils_Text.h"

namespace {

bool IsNull(const TRect& r) { return r.Left == 0 && r.Top == 0 && r.Right == 0 && r.Bottom == 0; }

// The common controls from which a movable band's grip takes 5 pixels instead of 8.
constexpr DWORD kNarrowGripVersion = MAKELONG(71, 4);

}  // namespace

TspSkinCoolBar::TspSkinCoolBar(TComponent* owner) : TCoolBar(owner) {}

const TspDataSkinControlBar* TspSkinCoolBar::Look() const { return FindControlBarLook(skinData_, skinDataName_); }

void TspSkinCoolBar::SetSkinData(TspSkinData* value) {
  if (skinData_ != nullptr && skinData_ != value) RemoveFreeNotification(skinData_);
  skinData_ = value;
  if (value != nullptr) FreeNotification(value);
  ChangeSkinData();
}

void TspSkinCoolBar::ChangeSkinData() {
  if (HandleAllocated()) RecreateWnd();
}

void TspSkinCoolBar::SetSkinBevel(bool value) {
  skinBevel_ = value;
  if (Look() != nullptr && HandleAllocated()) RecreateWnd();
}

void TspSkinCoolBar::Notification(TComponent* component, TOperation operation) {
  TCoolBar::Notification(component, operation);
  if (operation == opRemove && component != nullptr && component == skinData_) skinData_ = nullptr;
}

void TspSkinCoolBar::CreateParams(TCreateParams& params) {
  TCoolBar::CreateParams(params);
  params.Style &= ~static_cast<DWORD>(WS_BORDER);
  params.ExStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
}

void TspSkinCoolBar::AlignControls(TControl* control, TRect& rect) {
  TCoolBar::AlignControls(control, rect);
  // See-through children draw over the background at their new places.
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->Invalidate();
}

void TspSkinCoolBar::CheckControlsBackground() { CheckBarChildrenBackground(this); }

void TspSkinCoolBar::PaintNCSkin(HDC dc, bool useDC) { PaintBarNCSkin(this, skinData_, Look(), dc, useDC); }

// Caption room

SIZE TspSkinCoolBar::TextSize(const AnsiString& text) {
  SIZE size{0, 0};
  if (!HandleAllocated()) return size;
  TControlCanvas canvas;
  canvas.SetWindow(Handle());
  canvas.SetFont(Font());
  return canvas.TextExtent(text);
}

int TspSkinCoolBar::GetCaptionFontHeight() { return static_cast<int>(TextSize("Wg").cy); }

AnsiString TspSkinCoolBar::CaptionText(TCoolBand* band) {
  if (ComponentState().Contains(csDesigning) && band->Control() == nullptr && band->Text().IsEmpty())
    return band->GetDisplayName();
  return ShowText() ? band->Text() : AnsiString();
}

int TspSkinCoolBar::GetCaptionSize(TCoolBand* band) {
  if (band == nullptr) return 0;
  int size = 0;
  bool content = false;
  const AnsiString text = CaptionText(band);
  if (!text.IsEmpty()) {
    size = Vertical() ? GetCaptionFontHeight() : static_cast<int>(TextSize(text).cx);
    content = true;
  }
  if (band->ImageIndex() >= 0) {
    if (content) size += 2;
    if (Images() != nullptr) {
      size += Vertical() ? Images()->Height() : Images()->Width();
      content = true;
    } else if (!content) {
      size += 4;
    }
  }
  if (content) size += 4;
  const bool movable = !FixedOrder() || band->ID() > 0;
  if (movable && !band->FixedSize()) size += 4 + (GetComCtlVersion() >= kNarrowGripVersion ? 5 : 8);
  return size;
}

// Painting

void TspSkinCoolBar::DrawGrip(TCanvas* canvas, const TspDataSkinControlBar& look, const TRect& r) {
  TBitmap* picture = ControlBarPicture(skinData_, look);
  if (picture != nullptr && !IsNull(look.HGripRect) && !IsNull(look.VGripRect)) {
    TBitmap strip;
    strip.SetPixelFormat(pf24bit);
    if (Vertical())
      CreateHSkinImage(look.GripOffset1, look.GripOffset2, &strip, picture, look.HGripRect, r.Width(),
                       look.HGripRect.Height(), look.ItemStretchEffect);
    else
      CreateVSkinImage(look.GripOffset1, look.GripOffset2, &strip, picture, look.VGripRect, look.VGripRect.Width(),
                       r.Height(), look.ItemStretchEffect);
    if (look.GripTransparent) {
      strip.SetTransparentMode(tmFixed);
      strip.SetTransparentColor(look.GripTransparentColor);
      strip.SetTransparent(true);
    }
    canvas->Draw(r.Left, r.Top, &strip);
    return;
  }
  const TColor light = skinData_->SkinColors->BtnHighlight;
  const TColor shadow = skinData_->SkinColors->BtnShadow;
  for (int offset : {1, 3}) {
    const TRect line = Vertical() ? Rect(r.Left, r.Top + offset, r.Right, r.Top + offset + 2)
                                  : Rect(r.Left + offset, r.Top, r.Left + offset + 2, r.Bottom);
    Frm3D(canvas, line, light, shadow);
  }
}

void TspSkinCoolBar::PaintBand(TCanvas* canvas, const TspDataSkinControlBar& look, TCoolBand* band) {
  // A band without a control shows nothing but its grip, placed at the band's start.
  TControl* control = band->Control();
  const int c = GetCaptionSize(band);
  TRect bounds;
  if (control != nullptr) {
    bounds = control->BoundsRect();
  } else {
    const TRect whole = BandRect(band->Index());
    bounds = Vertical() ? Rect(whole.Left, whole.Top + c, whole.Right, whole.Bottom)
                        : Rect(whole.Left + c, whole.Top, whole.Right, whole.Bottom);
  }
  TRect grip;
  int x = 0, y = 0;
  if (Vertical()) {
    const int y0 = bounds.Top - c;
    grip = Rect(bounds.Left, y0 + 1, bounds.Right, y0 + 5);
    y = grip.Bottom + 2;
  } else {
    const int x0 = bounds.Left - c;
    grip = Rect(x0 + 1, bounds.Top, x0 + 5, bounds.Bottom);
    x = grip.Right + 2;
  }
  DrawGrip(canvas, look, grip);
  if (control == nullptr) return;
  TCustomImageList* images = Images();
  if (images != nullptr && band->ImageIndex() >= 0 && band->ImageIndex() < images->Count()) {
    if (Vertical()) {
      images->Draw(canvas, grip.Left + grip.Width() / 2 - images->Width() / 2, y, band->ImageIndex(), true);
      y += images->Height() + 1;
    } else {
      images->Draw(canvas, x, grip.Top + grip.Height() / 2 - images->Height() / 2, band->ImageIndex(), true);
      x += images->Width() + 1;
    }
  }
  if (band->Text().IsEmpty() || !ShowText()) return;
  canvas->Font()->Assign(Font());
  canvas->Font()->SetColor(skinData_->SkinColors->BtnText);
  canvas->Brush()->SetStyle(bsClear);
  // One line, centred across the bar (and along it on a vertical bar).
  const TRect r = Vertical() ? Rect(bounds.Left, y, bounds.Right, bounds.Top) : Rect(x, bounds.Top, bounds.Left, bounds.Bottom);
  const SIZE extent = canvas->TextExtent(band->Text());
  const int left = Vertical() ? r.Left + (r.Width() - static_cast<int>(extent.cx)) / 2 : r.Left;
  canvas->TextRect(r, left, r.Top + (r.Height() - static_cast<int>(extent.cy)) / 2, band->Text());
}

void TspSkinCoolBar::PaintBackground(HDC dc, const TspDataSkinControlBar& look) {
  TCanvas canvas;
  canvas.SetHandle(dc);
  PaintBarBackground(&canvas, skinData_, look, ClientWidth(), ClientHeight(), [](TCanvas*) {}, false);
  canvas.SetHandle(nullptr);
}

void TspSkinCoolBar::PaintBands(HDC dc, const TspDataSkinControlBar& look) {
  TCanvas canvas;
  canvas.SetHandle(dc);
  for (int i = 0; i < Bands()->Count(); ++i) PaintBand(&canvas, look, Bands()->Items(i));
  canvas.SetHandle(nullptr);
}

void TspSkinCoolBar::PaintWindow(HDC dc) {
  const TspDataSkinControlBar* look = Look();
  if (look == nullptr) {
    TCoolBar::PaintWindow(dc);
    return;
  }
  PaintBackground(dc, *look);
  PaintBands(dc, *look);
}

void TspSkinCoolBar::WMPaint(TMessage& message, const TspDataSkinControlBar& look) {
  HDC given = reinterpret_cast<HDC>(message.WParam);
  PAINTSTRUCT ps;
  HDC dc = given != nullptr ? given : BeginPaint(Handle(), &ps);
  PaintBands(dc, look);
  if (given == nullptr) EndPaint(Handle(), &ps);
  message.Result = 0;
}

// Messages

void TspSkinCoolBar::Dispatch(TMessage& message) {
  const TspDataSkinControlBar* look = Look();
  if (HandleBarFrameMessage(this, skinData_, look, skinBevel_, message)) return;
  switch (message.Msg) {
    case WM_ERASEBKGND:
      if (look == nullptr) break;
      PaintBackground(reinterpret_cast<HDC>(message.WParam), *look);
      message.Result = 1;
      return;
    case WM_PAINT:
      if (look == nullptr) break;
      WMPaint(message, *look);
      return;
    case WM_SIZE:
      TCoolBar::Dispatch(message);
      if (look != nullptr && skinBevel_) PaintNCSkin(nullptr, false);
      if (look != nullptr && look->StretchEffect) CheckControlsBackground();
      return;
    default:
      break;
  }
  TCoolBar::Dispatch(message);
}
