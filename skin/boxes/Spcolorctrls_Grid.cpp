#include "skin/boxes/Spcolorctrls_Grid.h"

#include "skin/controls/Skinctrls_MenuTrack.h"
#include "skin/controls/Skinctrls_ResizeButton.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Spconst.h"

const std::array<TColor, 48> GridColors = {
    TColor(0x000000), TColor(0x000040), TColor(0x000080), TColor(0x404080), TColor(0x0000FF), TColor(0x8080FF),
    TColor(0x008080), TColor(0x004080), TColor(0x0080FF), TColor(0x4080FF), TColor(0x00FFFF), TColor(0x80FFFF),
    TColor(0x408080), TColor(0x004000), TColor(0x008000), TColor(0x00FF00), TColor(0x00FF80), TColor(0x80FF80),
    TColor(0x808080), TColor(0x404000), TColor(0x408000), TColor(0x808000), TColor(0x40FF00), TColor(0x80FF00),
    TColor(0x808040), TColor(0x800000), TColor(0xFF0000), TColor(0x804000), TColor(0xFFFF00), TColor(0xFFFF80),
    TColor(0xC0C0C0), TColor(0x400000), TColor(0xA00000), TColor(0xFF8080), TColor(0xC08000), TColor(0xFF8000),
    TColor(0x400040), TColor(0x4F4280), TColor(0x800080), TColor(0x400080), TColor(0xC08080), TColor(0xC080FF),
    TColor(0xFFFFFF), TColor(0x800040), TColor(0xFF0080), TColor(0x8000FF), TColor(0xFF00FF), TColor(0xFF80FF)};

namespace {

constexpr TColor kCursorFill = TColor(0xB59385);
constexpr TColor kCursorFrame = TColor(0x800000);

}  // namespace

// ---- The grid panel ---------------------------------------------------------

TspColorGridPanel::TspColorGridPanel(TComponent* owner, int cols, int rows)
    : TspSkinPanel(owner), colCount_(cols), rowCount_(rows) {
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls});
  // The face is composed off screen with the grid on it.
  directPaint_ = false;
  SetCaptionMode(true);
  SetBorderStyle(TspSkinBorderStyle::bvFrame);
  SetBounds(Left(), Top(), 280, 115);
}

void TspColorGridPanel::SetColCount(int value) {
  if (value <= 0) return;
  colCount_ = value;
  Repaint();
}

void TspColorGridPanel::SetRowCount(int value) {
  if (value <= 0) return;
  rowCount_ = value;
  Repaint();
}

TspColorGridPanel::TLayout TspColorGridPanel::Layout() {
  TRect r = Rect(0, 0, Width(), Height());
  AdjustClientRect(r);
  TLayout layout;
  layout.cw = (r.Width() - 2 * colCount_) / colCount_;
  layout.ch = (r.Height() - 2 * rowCount_) / rowCount_;
  layout.x0 = r.Width() / 2 + r.Left - (layout.cw + 2) * colCount_ / 2;
  layout.y0 = r.Height() / 2 + r.Top - (layout.ch + 2) * rowCount_ / 2;
  return layout;
}

TPoint TspColorGridPanel::CellOrigin(const TLayout& layout, int number) const {
  const int row = (number - 1) / colCount_, col = (number - 1) % colCount_;
  return Point(layout.x0 + 1 + col * (layout.cw + 2), layout.y0 + 1 + row * (layout.ch + 2));
}

TRect TspColorGridPanel::CellRect(int number) {
  const TLayout layout = Layout();
  const TPoint p = CellOrigin(layout, number);
  return Rect(p.X, p.Y, p.X + layout.cw, p.Y + layout.ch);
}

int TspColorGridPanel::CellAt(int x, int y) {
  for (int number = 1; number <= colCount_ * rowCount_; ++number) {
    const TRect cell = CellRect(number);
    if (x >= cell.Left && x < cell.Right && y >= cell.Top && y < cell.Bottom) return number;
  }
  return 0;
}

void TspColorGridPanel::PaintGrid(TCanvas* canvas) {
  const TLayout layout = Layout();
  for (int number = 1; number <= colCount_ * rowCount_; ++number) {
    TColor colour = clBlack;
    if (!CellColor(number, colour)) continue;
    const TPoint p = CellOrigin(layout, number);
    const bool selected = CellSelected(number);
    if (selected) DrawCursor(canvas, Rect(p.X - 1, p.Y - 1, p.X + layout.cw + 1, p.Y + layout.ch + 1));
    const int inset = selected ? 4 : 3;
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(colour);
    canvas->FillRect(Rect(p.X + inset, p.Y + inset, p.X + layout.cw - inset, p.Y + layout.ch - inset));
  }
}

void TspColorGridPanel::DrawCursor(TCanvas* canvas, const TRect& rect) {
  TBitmap cursor;
  cursor.SetPixelFormat(pf24bit);
  cursor.SetSize(rect.Width(), rect.Height());
  if (lookIndex_ == -1) {
    cursor.Canvas()->Pen()->SetColor(kCursorFrame);
    cursor.Canvas()->Brush()->SetColor(kCursorFill);
    cursor.Canvas()->Rectangle(0, 0, rect.Width(), rect.Height());
  } else {
    const int index = skinData_->GetControlIndex("resizebutton");
    if (index == -1) return;
    const auto* look = dynamic_cast<const TspDataSkinButtonControl*>(skinData_->CtrlList[static_cast<size_t>(index)].get());
    if (look == nullptr) return;
    const TRect face = look->DownSkinRect.IsEmpty() ? look->ActiveSkinRect : look->DownSkinRect;
    ComposeTrackPart(cursor, TspTrackFaceWay::NineParts, NinePartsOf(*look), SkinPictureAt(*skinData_, look->PictureIndex),
                     face, rect.Width(), rect.Height());
  }
  canvas->Draw(rect.Left, rect.Top, &cursor);
}

void TspColorGridPanel::CreateControlDefaultImage(TBitmap* bitmap) {
  TspSkinPanel::CreateControlDefaultImage(bitmap);
  PaintGrid(bitmap->Canvas());
}

void TspColorGridPanel::CreateControlSkinImage(TBitmap* bitmap) {
  TspSkinPanel::CreateControlSkinImage(bitmap);
  PaintGrid(bitmap->Canvas());
}

void TspColorGridPanel::PaintTransparent(TCanvas* canvas) { PaintGrid(canvas); }

void TspColorGridPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TspSkinPanel::MouseDown(button, shift, x, y);
  const int number = CellAt(x, y);
  TColor colour = clBlack;
  if (number != 0 && CellColor(number, colour)) CellPicked(number);
}

void TspColorGridPanel::Dispatch(TMessage& message) {
  // The whole face goes into the erase context, so no erased background ever shows.
  if (message.Msg == WM_ERASEBKGND && !InPaint()) {
    PaintWindow(reinterpret_cast<HDC>(message.WParam));
    message.Result = 1;
    return;
  }
  TspSkinPanel::Dispatch(message);
}

// ---- The basic grid ---------------------------------------------------------

TspSkinColorGrid::TspSkinColorGrid(TComponent* owner) : TspColorGridPanel(owner, 12, 4) {
  SetCaption(SP_COLORGRID_CAP.Text());
}

bool TspSkinColorGrid::CheckColor(TColor value) {
  for (TColor colour : GridColors)
    if (colour == value) return true;
  return false;
}

void TspSkinColorGrid::SetColorValue(TColor value) {
  colorValue_ = value;
  if (!CheckColor(value)) return;
  if (OnChange) OnChange(this);
  Repaint();
}

bool TspSkinColorGrid::CellColor(int number, TColor& colour) const {
  if (number > static_cast<int>(GridColors.size())) return false;
  colour = GridColors[static_cast<size_t>(number - 1)];
  return true;
}

bool TspSkinColorGrid::CellSelected(int number) const {
  TColor colour = clBlack;
  return CellColor(number, colour) && colour == colorValue_;
}

void TspSkinColorGrid::CellPicked(int number) { SetColorValue(GridColors[static_cast<size_t>(number - 1)]); }

// ---- The custom grid --------------------------------------------------------

TspSkinCustomColorGrid::TspSkinCustomColorGrid(TComponent* owner) : TspColorGridPanel(owner, 6, 2) {
  customColors_.fill(clWhite);
  SetCaption(SP_CUSTOMCOLORGRID_CAP.Text());
}

void TspSkinCustomColorGrid::SetCustomColor(int slot, TColor value) {
  if (slot < 1 || slot > kSlots) return;
  customColors_[static_cast<size_t>(slot - 1)] = value;
  Repaint();
}

void TspSkinCustomColorGrid::SetCustomColors(const std::array<TColor, kSlots>& value) {
  customColors_ = value;
  Repaint();
}

void TspSkinCustomColorGrid::SetNextSlot(int value) {
  if (value >= 0 && value <= kSlots) nextSlot_ = value;
}

void TspSkinCustomColorGrid::AddColor(TColor value) {
  if (nextSlot_ == kSlots) nextSlot_ = 0;
  ++nextSlot_;
  SetCustomColor(nextSlot_, value);
}

bool TspSkinCustomColorGrid::CellColor(int number, TColor& colour) const {
  if (number > kSlots) return false;
  colour = CustomColor(number);
  return true;
}

bool TspSkinCustomColorGrid::CellSelected(int number) const { return number == selectedSlot_; }

void TspSkinCustomColorGrid::CellPicked(int number) {
  colorValue_ = CustomColor(number);
  selectedSlot_ = number;
  Repaint();
  if (OnChange) OnChange(this);
}
