// The grid's current cell and selection, keeping the current cell in view, and scrolling
// through the two external skinned bars: positions 0..127 per axis, pixels for the
// columns of a one-column grid.
#include <algorithm>

#include "skin/shell/Skingrids.h"

namespace {

constexpr int kScrollSteps = 127;

[[noreturn]] void InvalidOp(const char* message) { throw EInvalidGridOperation(message); }

bool InsideOrOn(const TPoint& p, const TRect& r) {
  return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom;
}

// One band of the difference of two rectangles, built from three points.
TRect Band(const TRect& a, const TRect& b, const TPoint& p1, const TPoint& p2, const TPoint& p3) {
  const auto inEither = [&](const TPoint& p) { return InsideOrOn(p, a) || InsideOrOn(p, b); };
  if (inEither(p1)) {
    const TPoint end = inEither(p3) ? p3 : p2;
    return {p1.X, p1.Y, end.X, end.Y};
  }
  if (inEither(p2)) return {p2.X, p2.Y, p3.X, p3.Y};
  return {};
}

}  // namespace

// ---- current cell and selection ----

void TspSkinCustomGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) InvalidOp("Grid index out of range");
  if (!SelectCell(col, row)) return;
  const TGridRect oldSelection = Selection();
  const TGridCoord oldCurrent = current_;
  current_ = {col, row};
  if (!options_.Contains(goAlwaysShowEditor)) HideEditor();
  if (moveAnchor || !options_.Contains(goRangeSelect)) {
    anchor_ = current_;
    if (options_.Contains(goRowSelect)) anchor_.X = colCount_ - 1;
  }
  if (options_.Contains(goRowSelect)) current_.X = fixedCols_;
  if (show) ClampInView(current_);
  SelectionMoved(oldSelection);
  InvalidateCell(oldCurrent.X, oldCurrent.Y);
  InvalidateCell(current_.X, current_.Y);
}

void TspSkinCustomGrid::MoveAnchor(const TGridCoord& cell) {
  if (!options_.Contains(goRangeSelect) || options_.Contains(goEditing)) {
    MoveCurrent(cell.X, cell.Y, true, true);
    return;
  }
  const TGridRect oldSelection = Selection();
  anchor_ = cell;
  if (options_.Contains(goRowSelect)) anchor_.X = colCount_ - 1;
  ClampInView(cell);
  SelectionMoved(oldSelection);
}

void TspSkinCustomGrid::FocusCell(int col, int row, bool moveAnchor) {
  MoveCurrent(col, row, moveAnchor, true);
  UpdateEdit();
  Click();
}

void TspSkinCustomGrid::SetCol(int value) {
  if (value != current_.X) FocusCell(value, current_.Y, true);
}

void TspSkinCustomGrid::SetRow(int value) {
  if (value != current_.Y) FocusCell(current_.X, value, true);
}

void TspSkinCustomGrid::SetSelection(const TGridRect& value) {
  const TGridRect oldSelection = Selection();
  anchor_ = {value.Left, value.Top};
  current_ = {value.Right, value.Bottom};
  SelectionMoved(oldSelection);
}

void TspSkinCustomGrid::InvalidateScreenRect(const TRect& rect, bool erase) {
  if (rect.IsEmpty()) return;
  ::InvalidateRect(Handle(), rect.AsRECT(), erase ? TRUE : FALSE);
}

// Up to four bands: the parts of the old and new selection's union outside their
// intersection.
void TspSkinCustomGrid::SelectionMoved(const TGridRect& oldSelection) {
  if (!HandleAllocated()) return;
  const TRect a = GridRectToScreenRect(oldSelection, true);
  const TRect b = GridRectToScreenRect(Selection(), true);
  const TRect i{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                std::min(a.Bottom, b.Bottom)};
  if (a.IsEmpty() || b.IsEmpty() || i.Left >= i.Right || i.Top >= i.Bottom) {
    InvalidateScreenRect(a, false);
    InvalidateScreenRect(b, false);
    return;
  }
  const TRect u{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom)};
  TRect left = Band(a, b, {u.Left, u.Top}, {u.Left, i.Top}, {u.Left, i.Bottom});
  left.Right = i.Left;
  TRect top = Band(a, b, {i.Left, u.Top}, {i.Right, u.Top}, {u.Right, u.Top});
  top.Bottom = i.Top;
  TRect right = Band(a, b, {u.Right, i.Top}, {u.Right, i.Bottom}, {u.Right, u.Bottom});
  right.Left = i.Right;
  TRect bottom = Band(a, b, {u.Left, u.Bottom}, {i.Left, u.Bottom}, {i.Right, u.Bottom});
  bottom.Top = i.Bottom;
  for (const TRect& band : {left, top, right, bottom}) InvalidateScreenRect(band, false);
}

// ---- keeping the current cell in view ----

void TspSkinCustomGrid::ClampInView(const TGridCoord& cell) {
  if (!HandleAllocated()) return;
  const TGridDrawInfo info = CalcDrawInfo();
  const bool beyond = cell.X > info.HorzAxis.LastFullCell || cell.Y > info.VertAxis.LastFullCell;
  const bool before = cell.X < topLeft_.X || cell.Y < topLeft_.Y;
  if (!beyond && !before) return;
  const TGridCoord oldTopLeft = topLeft_;
  const TGridCoord maxTopLeft = CalcMaxTopLeft(cell, info);
  Update();
  if (cell.X < topLeft_.X) {
    topLeft_.X = cell.X;
  } else if (cell.X > info.HorzAxis.LastFullCell) {
    topLeft_.X = maxTopLeft.X;
  }
  if (cell.Y < topLeft_.Y) {
    topLeft_.Y = cell.Y;
  } else if (cell.Y > info.VertAxis.LastFullCell) {
    topLeft_.Y = maxTopLeft.Y;
  }
  TopLeftMoved(oldTopLeft);
}

void TspSkinCustomGrid::MoveTopLeft(int col, int row) {
  if (col == topLeft_.X && row == topLeft_.Y) return;
  Update();
  const TGridCoord oldTopLeft = topLeft_;
  topLeft_ = {col, row};
  TopLeftMoved(oldTopLeft);
}

// The pixels between the old and the new first cell, negative when the first cell grew;
// `fits` false when they pass the scrollable part (then nothing can be carried).
int TspSkinCustomGrid::ScrollDistance(const TGridAxisDrawInfo& axis, int oldFirst, int newFirst, bool& fits) {
  int distance = 0;
  for (int cell = std::min(oldFirst, newFirst); cell < std::max(oldFirst, newFirst); ++cell) {
    distance += axis.ExtentOf(cell) + axis.LineWidth;
  }
  fits = distance <= axis.CellsEnd - axis.FixedEnd;
  return oldFirst < newFirst ? -distance : distance;
}

void TspSkinCustomGrid::TopLeftMoved(const TGridCoord& oldTopLeft) {
  UpdateScrollPos();
  if (!HandleAllocated()) return;
  const TGridDrawInfo info = CalcDrawInfo();
  bool horzFits = true, vertFits = true;
  const int dx = ScrollDistance(info.HorzAxis, oldTopLeft.X, topLeft_.X, horzFits);
  const int dy = ScrollDistance(info.VertAxis, oldTopLeft.Y, topLeft_.Y, vertFits);
  if (!horzFits || !vertFits) {
    InvalidateGrid();
  } else if (dx != 0 || dy != 0) {
    ScrollDataInfo(dx, dy, info);
  }
  TopLeftChanged();
  RepaintUncovered(info);
}

// What scrolled pixels cannot carry: a wallpaper or what lies behind a transparent grid
// stays in place, and the strip right of the cells.
void TspSkinCustomGrid::RepaintUncovered(const TGridDrawInfo& info) {
  const TspGridLook* look = Look();
  const int stripLeft = std::min(info.HorzAxis.CellsEnd, Width() - 1);
  if (look != nullptr && (look->BGPicture != nullptr || transparent_)) {
    InvalidateScreenRect({info.HorzAxis.FixedEnd, info.VertAxis.FixedEnd, ClientWidth(), ClientHeight()}, true);
    InvalidateScreenRect({stripLeft, 0, Width(), info.VertAxis.FixedEnd}, true);
  } else {
    InvalidateScreenRect({stripLeft, 0, Width(), Height()}, true);
  }
}

void TspSkinCustomGrid::ScrollDataInfo(int dx, int dy, const TGridDrawInfo& info) {
  const UINT flags = SW_INVALIDATE | (defaultDrawing_ ? 0u : static_cast<UINT>(SW_ERASE));
  const auto scroll = [&](const TRect& area, int x, int y) {
    ::ScrollWindowEx(Handle(), x, y, area.AsRECT(), area.AsRECT(), nullptr, nullptr, flags);
  };
  const TGridAxisDrawInfo& h = info.HorzAxis;
  const TGridAxisDrawInfo& v = info.VertAxis;
  if (dy == 0) {
    if (rightToLeft_) {
      scroll({ClientWidth() - h.ClientExtent + 1, 0, ClientWidth() - h.FixedEnd, v.ClientExtent}, -dx, 0);
    } else {
      scroll({h.FixedEnd, 0, h.ClientExtent - 1, v.ClientExtent}, dx, 0);
    }
  } else if (dx == 0) {
    scroll({0, v.FixedEnd, h.ClientExtent, v.ClientExtent}, 0, dy);
  } else {
    scroll({h.FixedEnd, 0, h.ClientExtent - 1, v.FixedEnd}, dx, 0);
    scroll({0, v.FixedEnd, h.FixedEnd, v.ClientExtent}, 0, dy);
    scroll({h.FixedEnd, v.FixedEnd, h.ClientExtent, v.ClientExtent}, dx, dy);
  }
  if (options_.Contains(goRowSelect)) InvalidateRect(Selection());
}

// ---- scroll messages ----

void TspSkinCustomGrid::ModifyScrollBar(int bar, int code, int position, bool useRightToLeft) {
  const int f = rightToLeft_ && useRightToLeft ? -1 : 1;
  const bool designing = ComponentState().Contains(csDesigning);
  if (Visible() && CanFocus() && TabStop() && !designing && !Focused()) SetFocus();
  const TGridDrawInfo info = CalcDrawInfo();
  if (bar == SB_HORZ && colCount_ == 1) {
    ModifyPixelScroll(code, position, f, info);
    return;
  }
  const TGridCoord maxTopLeft = CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1}, info);
  const bool columns = bar == SB_HORZ;
  const int fixed = columns ? fixedCols_ : fixedRows_;
  const int largest = columns ? maxTopLeft.X : maxTopLeft.Y;
  int value = columns ? topLeft_.X : topLeft_.Y;
  // Steps that land on hidden cells (extent 0) go on to the next shown one.
  for (;;) {
    const int previous = value;
    value = StepFirstCell(previous, code, position, f, columns, info, maxTopLeft);
    const int extent = columns ? ColWidths(value) : RowHeights(value);
    if (value == previous || value <= fixed || value >= largest || extent != 0) break;
  }
  value = std::clamp(value, fixed, std::max(fixed, largest));
  if (columns && value != topLeft_.X) MoveTopLeft(value, topLeft_.Y);
  if (!columns && value != topLeft_.Y) MoveTopLeft(topLeft_.X, value);
}

int TspSkinCustomGrid::StepFirstCell(int value, int code, int position, int f, bool columns,
                                     const TGridDrawInfo& info, const TGridCoord& maxTopLeft) {
  const TGridAxisDrawInfo& axis = columns ? info.HorzAxis : info.VertAxis;
  const int first = columns ? topLeft_.X : topLeft_.Y;
  const int min = columns ? fixedCols_ : fixedRows_;
  const int max = columns ? maxTopLeft.X : maxTopLeft.Y;
  switch (code) {
    case SB_LINEUP:
      return value - f;
    case SB_LINEDOWN:
      return value + f;
    case SB_PAGEUP: {
      const TGridCoord pageStart = CalcMaxTopLeft(topLeft_, info);
      return value - f * std::max(1, first - (columns ? pageStart.X : pageStart.Y));
    }
    case SB_PAGEDOWN:
      return value + f * std::max(1, axis.LastFullCell - first);
    case SB_THUMBTRACK:
      if (!options_.Contains(goThumbTracking)) return value;
      [[fallthrough]];
    case SB_THUMBPOSITION:
      if (f == -1) return max - ::MulDiv(position, max - min, kScrollSteps);
      return min + ::MulDiv(position, max - min, kScrollSteps);
    case SB_TOP:
      return min;
    case SB_BOTTOM:
      return max;
    default:
      return value;
  }
}

// A one-column grid moves its column by pixels within the space beside the fixed part.
void TspSkinCustomGrid::ModifyPixelScroll(int code, int position, int f, const TGridDrawInfo& info) {
  const int width = ColWidths(info.HorzAxis.FirstCell);
  const int space = ClientWidth() - info.HorzAxis.FixedEnd;
  int offset = colOffset_;
  switch (code) {
    case SB_LINEUP:
    case SB_LINEDOWN: {
      const int step = Canvas()->TextWidth("0") * f;
      offset += code == SB_LINEUP ? -step : step;
      break;
    }
    case SB_PAGEUP:
      offset -= space * f;
      break;
    case SB_PAGEDOWN:
      offset += space * f;
      break;
    case SB_THUMBTRACK:
      if (!options_.Contains(goThumbTracking)) break;
      [[fallthrough]];
    case SB_THUMBPOSITION:
      offset = f == -1 ? CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1}, info).X - position : position;
      break;
    case SB_TOP:
      offset = 0;
      break;
    case SB_BOTTOM:
      offset = width - space;
      break;
    default:
      break;
  }
  offset = std::min(std::max(offset, 0), std::max(width - space, 0));
  if (offset == colOffset_) return;
  const int oldOffset = colOffset_;
  colOffset_ = offset;
  ScrollData(oldOffset - offset, 0);
  InvalidateRect({0, 0, 0, fixedRows_});
  Update();
  UpdateScrollPos();
}

// ---- the bars ----

void TspSkinCustomGrid::UpdateScrollRange() {
  if (!HandleAllocated() || !Showing() || scrollGuard_) return;
  const TGridCoord oldTopLeft = topLeft_;
  TBarMarks marks;
  const int width = ClientWidth();
  UpdateHorzRange(marks);
  UpdateAxisRange(false, marks);
  if (ClientWidth() != width) UpdateHorzRange(marks);
  UpdateScrollPos();
  if (!(topLeft_ == oldTopLeft)) TopLeftMoved(oldTopLeft);
  ApplyBarMarks(marks);
}

void TspSkinCustomGrid::UpdateHorzRange(TBarMarks& marks) {
  if (colCount_ != 1) {
    UpdateAxisRange(true, marks);
    return;
  }
  if (hScrollBar_ == nullptr) return;
  const int range = std::max(ColWidths(0) - ClientWidth(), 0);
  if (range > 0) {
    hScrollBar_->SetRange(0, range, hScrollBar_->Position(), 0);
    int divisor = colCount_ - VisibleColCount() - fixedCols_;
    if (divisor == 0) divisor = 1;
    const int step = std::max(range / divisor, 1);
    hScrollBar_->SetSmallChange(step);
    hScrollBar_->SetLargeChange(step);
    if (!hScrollBar_->Visible()) marks.h = 1;
  } else if (hScrollBar_->Visible()) {
    marks.h = 0;
  }
}

void TspSkinCustomGrid::UpdateAxisRange(bool columns, TBarMarks& marks) {
  const TGridDrawInfo info = CalcDrawInfo();
  const TGridCoord maxTopLeft = CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1}, info);
  TspSkinScrollBar* bar = columns ? hScrollBar_ : vScrollBar_;
  int& mark = columns ? marks.h : marks.v;
  const int fixed = columns ? fixedCols_ : fixedRows_;
  const int largest = columns ? maxTopLeft.X : maxTopLeft.Y;
  if (fixed < largest && bar != nullptr) {
    bar->SetRange(0, kScrollSteps, bar->Position(), 0);
    const int visible = (columns ? info.HorzAxis.LastFullCell : info.VertAxis.LastFullCell) -
                        (columns ? topLeft_.X : topLeft_.Y) + 1;
    int divisor = (columns ? colCount_ : rowCount_) - visible - fixed;
    if (divisor == 0) divisor = 1;
    const int step = std::max(kScrollSteps / divisor, 1);
    bar->SetSmallChange(step);
    bar->SetLargeChange(step);
    if (!bar->Visible()) mark = 1;
  } else if (bar != nullptr) {
    bar->SetRange(0, 0, 0, 0);
    if (bar->Visible()) mark = 0;
  }
  int& first = columns ? topLeft_.X : topLeft_.Y;
  if (first > largest) {
    Update();
    first = largest;
  }
}

void TspSkinCustomGrid::ApplyBarMarks(const TBarMarks& marks) {
  scrollGuard_ = true;
  if (marks.h != -1 && hScrollBar_ != nullptr) hScrollBar_->SetVisible(marks.h == 1);
  if (marks.v != -1 && vScrollBar_ != nullptr) vScrollBar_->SetVisible(marks.v == 1);
  scrollGuard_ = false;
  if (hScrollBar_ != nullptr && vScrollBar_ != nullptr) hScrollBar_->SetBoth(vScrollBar_->Visible());
  if (Align() == alNone || (marks.h == -1 && marks.v == -1) || Parent() == nullptr) return;
  scrollGuard_ = true;
  Parent()->Realign();
  scrollGuard_ = false;
  InvalidateGrid();
}

void TspSkinCustomGrid::UpdateScrollPos() {
  if (!HandleAllocated()) return;
  const TGridDrawInfo info = CalcDrawInfo();
  const TGridCoord maxTopLeft = CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1}, info);
  if (hScrollBar_ != nullptr) {
    if (colCount_ == 1) {
      const int width = ColWidths(info.HorzAxis.FirstCell);
      const int space = ClientWidth() - info.HorzAxis.FixedEnd;
      if (colOffset_ > 0 && space > width - colOffset_) {
        ModifyScrollBar(SB_HORZ, SB_THUMBPOSITION, width - space, true);
      } else {
        hScrollBar_->SimplySetPosition(rightToLeft_ ? width - space - colOffset_ : colOffset_);
      }
    } else {
      const int position = ::MulDiv(topLeft_.X - fixedCols_, kScrollSteps, maxTopLeft.X - fixedCols_);
      hScrollBar_->SimplySetPosition(rightToLeft_ ? kScrollSteps - position : position);
    }
  }
  if (vScrollBar_ != nullptr) {
    vScrollBar_->SimplySetPosition(::MulDiv(topLeft_.Y - fixedRows_, kScrollSteps, maxTopLeft.Y - fixedRows_));
  }
}

// ---- the bars' events ----

void TspSkinCustomGrid::OnVScrollBarChange(TObject*) {
  Perform(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, vScrollBar_->Position()), 0);
}

void TspSkinCustomGrid::OnHScrollBarChange(TObject*) {
  Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, hScrollBar_->Position()), 0);
}

// The bar's "up" button raises its position: the grid moves on.
void TspSkinCustomGrid::OnVScrollBarUpButtonClick(TObject*) {
  Perform(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, vScrollBar_->Position()), 0);
}

void TspSkinCustomGrid::OnVScrollBarDownButtonClick(TObject*) {
  Perform(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, vScrollBar_->Position()), 0);
}

void TspSkinCustomGrid::OnHScrollBarUpButtonClick(TObject*) {
  hScrollBar_->SimplySetPosition(hScrollBar_->Position() + hScrollBar_->SmallChange());
  Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, hScrollBar_->Position()), 0);
}

void TspSkinCustomGrid::OnHScrollBarDownButtonClick(TObject*) {
  hScrollBar_->SimplySetPosition(hScrollBar_->Position() - hScrollBar_->SmallChange());
  Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, hScrollBar_->Position()), 0);
}

void TspSkinCustomGrid::OnVScrollBarPageUp(TObject*) { Perform(WM_VSCROLL, MAKEWPARAM(SB_PAGEUP, 0), 0); }
void TspSkinCustomGrid::OnVScrollBarPageDown(TObject*) { Perform(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0); }
void TspSkinCustomGrid::OnHScrollBarPageUp(TObject*) { Perform(WM_HSCROLL, MAKEWPARAM(SB_PAGEUP, 0), 0); }
void TspSkinCustomGrid::OnHScrollBarPageDown(TObject*) { Perform(WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0); }
