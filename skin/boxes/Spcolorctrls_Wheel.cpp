// The colour wheel of the colour dialog: a hue ring around a saturation/lightness square
// written pixel by pixel into a 32-bit bitmap, two XOR cursors, and the presses and drags
// that pick a hue on the ring or a saturation and lightness in the square.
#include <algorithm>

#include "classlib/runtime/SysUtils.h"
#include "classlib/stdctrls/Image.h"
#include "skin/boxes/Spcolorctrls_Dialog.h"
#include "skin/boxes/Spcolorctrls_Viewer.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Sputils_ParentImage.h"

namespace {

constexpr int kRingWidth = 20;
constexpr int kCursorRadius = 5;

// A GDI region freed when it goes.
class TRegion {
 public:
  explicit TRegion(HRGN handle) : handle_(handle) {}
  ~TRegion() { DeleteObject(handle_); }
  TRegion(const TRegion&) = delete;
  TRegion& operator=(const TRegion&) = delete;
  HRGN Handle() const { return handle_; }
  bool Contains(int x, int y) const { return PtInRegion(handle_, x, y) != 0; }

 private:
  HRGN handle_;
};

// The ellipse of `outer` less the ellipse of `inner`.
HRGN RingRegion(const TRect& outer, const TRect& inner) {
  HRGN ring = CreateEllipticRgn(outer.Left, outer.Top, outer.Right, outer.Bottom);
  TRegion hole(CreateEllipticRgn(inner.Left, inner.Top, inner.Right, inner.Bottom));
  CombineRgn(ring, ring, hole.Handle(), RGN_DIFF);
  return ring;
}

void PutPixel(TBitmap* bitmap, int x, int y, const TRGB& rgb) {
  auto* row = static_cast<uint8_t*>(bitmap->ScanLine(y));
  uint8_t* pixel = row + static_cast<ptrdiff_t>(x) * 4;
  pixel[0] = rgb.B;
  pixel[1] = rgb.G;
  pixel[2] = rgb.R;
}

int Rounded(double value) { return static_cast<int>(Round(value)); }

}  // namespace

TPoint TspSkinColorDialog::SquareCursor() const {
  const THSL& hsl = pspColor_.HSL;
  return Point(Rounded(RectPSP.Width() * hsl.S + RectPSP.Left + squareOffset_),
               Rounded(RectPSP.Height() * hsl.L + RectPSP.Top));
}

TPoint TspSkinColorDialog::RingCursor() const {
  const int mx = squareOffset_ + RectPSP.Left + RectPSP.Width() / 2;
  const int my = RectPSP.Top + RectPSP.Height() / 2;
  const int py = my - (PalettePSPCoord.Bottom - kRingWidth) / 2;
  double x = 0, y = 0;
  CalcRotationPoint(mx, my, -static_cast<double>(Round(pspColor_.HSL.H * 360)), mx, py, x, y);
  return Point(Rounded(x), Rounded(y));
}

void TspSkinColorDialog::InitPSPPalette() {
  for (int i = 0; i < 360; ++i) hueTable_[static_cast<size_t>(i)] = TPSPColor::HSLToRGB({i / 359.0, 1.0, 0.47});
  TBitmap* bitmap = wheel_->Picture()->Bitmap();
  TCanvas* canvas = bitmap->Canvas();
  if (ctrlSkinData_ == nullptr || ctrlSkinData_->Empty || ctrlSkinData_->GetControlIndex("panel") == -1) {
    canvas->Pen()->SetColor(ColorToRGB(clBtnFace));
    canvas->Brush()->SetColor(ColorToRGB(clBtnFace));
    canvas->Rectangle(0, 0, bitmap->Width(), bitmap->Height());
  } else {
    GetParentImage(host_, canvas);
  }
  const TRect& c = PalettePSPCoord;
  const TRegion ring(RingRegion(c, Rect(c.Left + kRingWidth, c.Top + kRingWidth, c.Right - kRingWidth,
                                        c.Bottom - kRingWidth)));
  const double cx = 98, cy = 98;
  for (int y = 0; y < c.Bottom; ++y)
    for (int x = 0; x < c.Bottom; ++x) {
      if (!ring.Contains(c.Left + x, c.Top + y)) continue;
      int a = Rounded(CalcAngle3Points(cx, 0, cx, cy, x, y));
      if (a == 360) a = 0;
      PutPixel(bitmap, ringOffset_ + x, c.Top + y, hueTable_[static_cast<size_t>(359 - a)]);
    }
  PaintSquare();
  canvas->Pen()->SetColor(clWhite);
  canvas->Pen()->SetMode(pmXor);
  canvas->Brush()->SetStyle(bsClear);
  DrawCursor();
  wheel_->Invalidate();
}

void TspSkinColorDialog::PaintSquare() {
  TBitmap* bitmap = wheel_->Picture()->Bitmap();
  const TRect& r = RectPSP;
  const double hue = pspColor_.HSL.H;
  for (int y = r.Top; y <= r.Bottom; ++y) {
    const double l = static_cast<double>(y - r.Top) / (r.Bottom - r.Top);
    for (int x = r.Left; x <= r.Right; ++x) {
      const double s = static_cast<double>(x - r.Left) / (r.Right - r.Left);
      PutPixel(bitmap, squareOffset_ + x, y, TPSPColor::HSLToRGB({hue, s, l}));
    }
  }
}

void TspSkinColorDialog::DrawPSPPalette() {
  PaintSquare();
  DrawCursor();
  wheel_->Invalidate();
}

void TspSkinColorDialog::DrawCursor() {
  TCanvas* canvas = wheel_->Picture()->Bitmap()->Canvas();
  for (const TPoint& p : {SquareCursor(), RingCursor()})
    canvas->Ellipse(p.X - kCursorRadius, p.Y - kCursorRadius, p.X + kCursorRadius, p.Y + kCursorRadius);
}

// ---- Presses and drags ------------------------------------------------------

void TspSkinColorDialog::PalettePSPMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y) {
  (void)sender;
  (void)shift;
  const TRect& s = RectPSP;
  const TRect& c = PalettePSPCoord;
  const TRegion ring(RingRegion(
      Rect(c.Left + ringOffset_, c.Top, c.Right + ringOffset_, c.Bottom),
      Rect(ringOffset_ + c.Left + kRingWidth, c.Top + kRingWidth, ringOffset_ + c.Right - 21, c.Bottom - 21)));
  if (X >= squareOffset_ + s.Left && X < squareOffset_ + s.Right && Y >= s.Top && Y < s.Bottom) paletteZone_ = 2;
  else if (ring.Contains(X, Y)) paletteZone_ = 1;
  else paletteZone_ = 0;
  if (button == mbLeft) PaletteAction(X, Y);
}

void TspSkinColorDialog::PalettePSPMouseMove(TObject* sender, TShiftState shift, int X, int Y) {
  (void)sender;
  if (shift.Contains(ssLeft)) PaletteAction(X, Y);
}

void TspSkinColorDialog::PalettePSPMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y) {
  (void)sender;
  (void)shift;
  if (button == mbLeft) PaletteAction(X, Y);
  paletteZone_ = 0;
}

void TspSkinColorDialog::PaletteAction(int X, int Y) {
  if (paletteZone_ == 1) RingAction(X, Y);
  else if (paletteZone_ == 2) SquareAction(X, Y);
}

void TspSkinColorDialog::RingAction(int X, int Y) {
  const double cx = squareOffset_ + RectPSP.Left + RectPSP.Width() / 2;
  const double cy = RectPSP.Top + RectPSP.Height() / 2;
  int a = Rounded(CalcAngle3Points(cx, 0, cx, cy, X, Y));
  if (a == 360) a = 0;
  const auto hue = static_cast<uint8_t>(Round((359.0 - a) / 359 * 255));
  if (hue == pspColor_.HSLPSP.H) return;
  DrawCursor();
  pspColor_.SeTHSLPSP({hue, pspColor_.HSLPSP.S, pspColor_.HSLPSP.L});
  ChangeEdits();
  DrawPSPPalette();
}

void TspSkinColorDialog::SquareAction(int X, int Y) {
  const TRect& r = RectPSP;
  const int x = std::clamp<int>(X, squareOffset_ + r.Left, squareOffset_ + r.Right);
  const int y = std::clamp<int>(Y, r.Top, r.Bottom);
  DrawCursor();
  const auto s = static_cast<uint8_t>(Round(static_cast<double>(x - squareOffset_ - r.Left) / (r.Right - r.Left) * 255));
  const auto l = static_cast<uint8_t>(Round(static_cast<double>(y - r.Top) / (r.Bottom - r.Top) * 255));
  pspColor_.SeTHSLPSP({pspColor_.HSLPSP.H, s, l});
  ChangeEdits();
  DrawCursor();
  wheel_->Invalidate();
}
