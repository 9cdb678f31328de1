// The grid's mouse: clicking and drag-selecting cells (scrolling while the pointer is held
// outside them), sizing columns and rows by their lines in the titles, and moving whole
// columns and rows by their titles, with dotted feedback lines drawn by inversion.
#include <algorithm>

#include "classlib/windowing/Screen.h"
#include "skin/shell/Skingrids.h"

namespace {

constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollInterval = 60;
constexpr int kCatchRange = 7;

// A window context with an inverting pen for the feedback lines: drawing twice erases.
class TInvertPen {
 public:
  TInvertPen(HWND window, int width) : window_(window), dc_(GetDC(window)) {
    pen_ = CreatePen(width > 1 ? PS_SOLID : PS_DOT, width, RGB(0, 0, 0));
    oldPen_ = SelectObject(dc_, pen_);
    oldRop_ = SetROP2(dc_, R2_NOT);
    oldBk_ = SetBkMode(dc_, TRANSPARENT);
  }
  ~TInvertPen() {
    SetBkMode(dc_, oldBk_);
    SetROP2(dc_, oldRop_);
    SelectObject(dc_, oldPen_);
    DeleteObject(pen_);
    ReleaseDC(window_, dc_);
  }
  TInvertPen(const TInvertPen&) = delete;
  TInvertPen& operator=(const TInvertPen&) = delete;

  void Line(int x1, int y1, int x2, int y2) {
    MoveToEx(dc_, x1, y1, nullptr);
    LineTo(dc_, x2, y2);
  }

 private:
  HWND window_;
  HDC dc_;
  HPEN pen_;
  HGDIOBJ oldPen_;
  int oldRop_;
  int oldBk_;
};

// The line of a scrollable cell on one axis under position `p`, caught from a few pixels
// before it; the far edge of the client counts as the last cut cell's line.
bool CatchLine(const TGridAxisDrawInfo& axis, int p, int& index, int& sizingPos, int& sizingOfs) {
  const int range = std::max(axis.LineWidth, kCatchRange);
  const int back = axis.LineWidth < kCatchRange ? (kCatchRange - axis.LineWidth) / 2 : 0;
  int line = axis.FixedEnd;
  for (int cell = axis.FirstCell; cell < axis.CellCount; ++cell) {
    line += axis.ExtentOf(cell);
    if (line > axis.CellsEnd) break;
    if (p >= line - back && p <= line - back + range) {
      index = cell;
      sizingPos = line;
      sizingOfs = line - p;
      return true;
    }
    line += axis.LineWidth;
  }
  if (axis.CellsEnd == axis.ClientExtent && p >= axis.ClientExtent - back && p <= axis.ClientExtent) {
    index = axis.LastFullCell + 1;
    sizingPos = axis.ClientExtent;
    sizingOfs = axis.ClientExtent - p;
    return true;
  }
  return false;
}

}  // namespace

void TspSkinCustomGrid::CalcSizingState(int x, int y, TGridState& state, int& index, int& sizingPos, int& sizingOfs,
                                        TGridDrawInfo& info) {
  state = gsNormal;
  index = -1;
  TGridOptions options = options_;
  if (ComponentState().Contains(csDesigning)) {
    options.Include(goRowSizing);
    options.Include(goColSizing);
  }
  if (!options.Contains(goColSizing) && !options.Contains(goRowSizing)) return;
  info.HorzAxis.ClientExtent = ClientWidth();
  info.VertAxis.ClientExtent = ClientHeight();
  const int width = ClientWidth();
  const bool pastFixedCols = rightToLeft_ ? x < width - info.HorzAxis.FixedEnd : x > info.HorzAxis.FixedEnd;
  if (pastFixedCols && options.Contains(goColSizing)) {
    if (y < info.VertAxis.FixedEnd &&
        CatchLine(info.HorzAxis, rightToLeft_ ? width - x : x, index, sizingPos, sizingOfs)) {
      state = gsColSizing;
    }
  } else if (y > info.VertAxis.FixedEnd && options.Contains(goRowSizing)) {
    const bool inFixedCols = rightToLeft_ ? x > width - info.HorzAxis.FixedEnd : x < info.HorzAxis.FixedEnd;
    if (inFixedCols && CatchLine(info.VertAxis, y, index, sizingPos, sizingOfs)) state = gsRowSizing;
  }
}

// ---- press, move, release ----

void TspSkinCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  HideEdit();
  const bool designing = ComponentState().Contains(csDesigning);
  if (!designing && (CanFocus() || GetParentForm(this) == nullptr)) {
    SetFocus();
    if (!IsActiveControl()) {
      ReleaseCapture();
      return;
    }
  }
  if (button == mbLeft && shift.Contains(ssDouble)) {
    DblClick();
  } else if (button == mbLeft) {
    TGridDrawInfo info = CalcDrawInfo();
    CalcSizingState(x, y, gridState_, sizingIndex_, sizingPos_, sizingOfs_, info);
    if (gridState_ != gsNormal) {
      if (rightToLeft_) sizingPos_ = ClientWidth() - sizingPos_;
      DrawSizingLine(info);
      return;
    }
    const TGridCoord cell = CalcCoordFromPoint(x, y, info);
    if (cell.X >= fixedCols_ && cell.Y >= fixedRows_) {
      if (options_.Contains(goEditing)) {
        if (cell == current_) {
          ShowEditor();
        } else {
          MoveCurrent(cell.X, cell.Y, true, true);
          UpdateEdit();
        }
        Click();
      } else {
        gridState_ = gsSelecting;
        StartTimer();
        if (shift.Contains(ssShift)) {
          MoveAnchor(cell);
        } else {
          MoveCurrent(cell.X, cell.Y, true, true);
        }
      }
    } else if (options_.Contains(goRowMoving) && cell.X >= 0 && cell.X < fixedCols_ && cell.Y >= fixedRows_) {
      moveIndex_ = movePos_ = cell.Y;
      if (BeginRowDrag(moveIndex_, movePos_, {x, y})) {
        gridState_ = gsRowMoving;
        Update();
        DrawMove();
        StartTimer();
      }
    } else if (options_.Contains(goColMoving) && cell.Y >= 0 && cell.Y < fixedRows_ && cell.X >= fixedCols_) {
      moveIndex_ = movePos_ = cell.X;
      if (BeginColumnDrag(moveIndex_, movePos_, {x, y})) {
        gridState_ = gsColMoving;
        Update();
        DrawMove();
        StartTimer();
      }
    }
  }
  try {
    TspSkinControl::MouseDown(button, shift, x, y);
  } catch (...) {
    if (gridState_ == gsRowMoving || gridState_ == gsColMoving) DrawMove();
    throw;
  }
}

void TspSkinCustomGrid::MouseMove(TShiftState shift, int x, int y) {
  switch (gridState_) {
    case gsSelecting:
    case gsRowMoving:
    case gsColMoving: {
      TGridDrawInfo info = CalcDrawInfo();
      const TGridCoord cell = CalcCoordFromPoint(x, y, info);
      if (cell.X >= fixedCols_ && cell.Y >= fixedRows_ && cell.X <= info.HorzAxis.LastFullCell + 1 &&
          cell.Y <= info.VertAxis.LastFullCell + 1) {
        if (gridState_ == gsSelecting) {
          if (!(cell == anchor_)) MoveAnchor(cell);
        } else if (gridState_ == gsColMoving) {
          MoveAndScroll(x, cell.X, info, true, {x, y});
        } else {
          MoveAndScroll(y, cell.Y, info, false, {x, y});
        }
      }
      break;
    }
    case gsRowSizing:
    case gsColSizing: {
      const TGridDrawInfo info = CalcDrawInfo();
      DrawSizingLine(info);
      sizingPos_ = (gridState_ == gsRowSizing ? y : x) + sizingOfs_;
      DrawSizingLine(info);
      break;
    }
    default:
      break;
  }
  TspSkinControl::MouseMove(shift, x, y);
}

void TspSkinCustomGrid::MoveAndScroll(int mouse, int cellHit, TGridDrawInfo& info, bool columns,
                                      const TPoint& mousePt) {
  const auto axis = [&]() -> const TGridAxisDrawInfo& { return columns ? info.HorzAxis : info.VertAxis; };
  if (columns && rightToLeft_) mouse = ClientWidth() - mouse;
  if (cellHit == movePos_ || (movePos_ == axis().FixedCount && mouse < axis().FixedEnd) ||
      (movePos_ == axis().CellCount - 1 && mouse > axis().CellsEnd)) {
    return;
  }
  DrawMove();
  const int bar = columns ? SB_HORZ : SB_VERT;
  if (mouse < axis().FixedEnd) {
    if (movePos_ > axis().FixedCount) {
      ModifyScrollBar(bar, SB_LINEUP, 0, false);
      Update();
      info = CalcDrawInfo();
    }
    cellHit = axis().FirstCell;
  } else if (mouse >= axis().FullCellsEnd) {
    if (movePos_ == axis().LastFullCell && movePos_ < axis().CellCount - 1) {
      ModifyScrollBar(bar, SB_LINEDOWN, 0, false);
      Update();
      info = CalcDrawInfo();
    }
    cellHit = axis().LastFullCell;
  } else if (cellHit < 0) {
    cellHit = movePos_;
  }
  const bool accepted = columns ? CheckColumnDrag(moveIndex_, cellHit, mousePt) : CheckRowDrag(moveIndex_, cellHit, mousePt);
  if (accepted) movePos_ = cellHit;
  DrawMove();
}

void TspSkinCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  struct TResetState {
    TGridState& state;
    ~TResetState() { state = gsNormal; }
  } reset{gridState_};
  const TPoint point{x, y};
  switch (gridState_) {
    case gsSelecting:
      MouseMove(shift, x, y);
      StopTimer();
      UpdateEdit();
      Click();
      break;
    case gsRowSizing:
    case gsColSizing: {
      const TGridDrawInfo info = CalcDrawInfo();
      DrawSizingLine(info);
      if (rightToLeft_) sizingPos_ = ClientWidth() - sizingPos_;
      const bool rows = gridState_ == gsRowSizing;
      const TGridAxisDrawInfo& axis = rows ? info.VertAxis : info.HorzAxis;
      int start = axis.FixedEnd;
      for (int cell = axis.FirstCell; cell < sizingIndex_; ++cell) start += axis.ExtentOf(cell) + axis.LineWidth;
      const int size = sizingPos_ - start;
      if (size > 1 && sizingIndex_ >= 0 && sizingIndex_ < axis.CellCount) {
        if (rows) {
          SetRowHeights(sizingIndex_, size);
        } else {
          SetColWidths(sizingIndex_, size);
        }
      }
      break;
    }
    case gsRowMoving:
    case gsColMoving: {
      const bool rows = gridState_ == gsRowMoving;
      DrawMove();
      StopTimer();
      const bool accepted = rows ? EndRowDrag(moveIndex_, movePos_, point) : EndColumnDrag(moveIndex_, movePos_, point);
      if (accepted && movePos_ != moveIndex_) {
        if (rows) {
          MoveRow(moveIndex_, movePos_);
        } else {
          MoveColumn(moveIndex_, movePos_);
        }
      }
      UpdateEdit();
      break;
    }
    default:
      UpdateEdit();
      break;
  }
  TspSkinControl::MouseUp(button, shift, x, y);
}

// ---- feedback lines ----

void TspSkinCustomGrid::DrawSizingLine(const TGridDrawInfo& info) {
  TInvertPen pen(Handle(), 1);
  if (gridState_ == gsRowSizing) {
    pen.Line(0, sizingPos_, info.HorzAxis.CellsEnd, sizingPos_);
  } else {
    pen.Line(sizingPos_, 0, sizingPos_, info.VertAxis.CellsEnd);
  }
}

void TspSkinCustomGrid::DrawMove() {
  TInvertPen pen(Handle(), 5);
  if (gridState_ == gsRowMoving) {
    const TRect cell = CellRect(0, movePos_);
    const int y = moveIndex_ < movePos_ ? cell.Bottom : cell.Top;
    pen.Line(0, y, ClientWidth(), y);
  } else {
    const TRect cell = CellRect(movePos_, 0);
    const bool farEdge = (moveIndex_ < movePos_) != rightToLeft_;
    const int x = farEdge ? cell.Right : cell.Left;
    pen.Line(x, 0, x, ClientHeight());
  }
}

// ---- held outside the cells ----

void TspSkinCustomGrid::StartTimer() { ::SetTimer(Handle(), kScrollTimer, kScrollInterval, nullptr); }

void TspSkinCustomGrid::StopTimer() {
  if (HandleAllocated()) ::KillTimer(Handle(), kScrollTimer);
}

void TspSkinCustomGrid::WMTimer() {
  if (gridState_ != gsSelecting && gridState_ != gsRowMoving && gridState_ != gsColMoving) return;
  POINT cursor{};
  ::GetCursorPos(&cursor);
  ::ScreenToClient(Handle(), &cursor);
  const TPoint point{cursor.x, cursor.y};
  TGridDrawInfo info = CalcDrawInfo();
  const TGridCoord cell = CalcCoordFromPoint(point.X, point.Y, info);
  if (gridState_ == gsSelecting) {
    const int width = ClientWidth();
    const bool left = rightToLeft_ ? point.X > width - info.HorzAxis.FixedEnd : point.X < info.HorzAxis.FixedEnd;
    const bool right =
        rightToLeft_ ? point.X < width - info.HorzAxis.FullCellsEnd : point.X > info.HorzAxis.FullCellsEnd;
    const bool up = point.Y < info.VertAxis.FixedEnd;
    const bool down = point.Y > info.VertAxis.FullCellsEnd;
    if (left || right || up || down) TimedScroll(left, right, up, down);
  } else if (gridState_ == gsRowMoving) {
    MoveAndScroll(point.Y, cell.Y, info, false, point);
  } else {
    MoveAndScroll(point.X, cell.X, info, true, point);
  }
}

void TspSkinCustomGrid::TimedScroll(bool left, bool right, bool up, bool down) {
  TGridCoord cell = anchor_;
  if (left && cell.X > fixedCols_) --cell.X;
  if (right && cell.X < colCount_ - 1) ++cell.X;
  if (up && cell.Y > fixedRows_) --cell.Y;
  if (down && cell.Y < rowCount_ - 1) ++cell.Y;
  if (!(cell == anchor_)) MoveAnchor(cell);
}

void TspSkinCustomGrid::CancelMode() {
  switch (gridState_) {
    case gsSelecting:
      StopTimer();
      break;
    case gsRowSizing:
    case gsColSizing:
      DrawSizingLine(CalcDrawInfo());
      break;
    case gsRowMoving:
    case gsColMoving:
      DrawMove();
      StopTimer();
      break;
    default:
      break;
  }
  gridState_ = gsNormal;
}

void TspSkinCustomGrid::WMSetCursor(TMessage& message) {
  TGridState state = gsNormal;
  if (LOWORD(message.LParam) == HTCLIENT) {
    state = gridState_;
    if (state == gsNormal) {
      int index = 0, pos = 0, ofs = 0;
      TGridDrawInfo info = CalcDrawInfo();
      CalcSizingState(hitTest_.X, hitTest_.Y, state, index, pos, ofs, info);
    }
  }
  if (state == gsRowSizing || state == gsColSizing) {
    ::SetCursor(Screen->Cursors(state == gsRowSizing ? crVSplit : crHSplit));
    message.Result = 1;
    return;
  }
  TspSkinControl::Dispatch(message);
}

// ---- drag checks: every drag may start, pass any cell and drop ----

bool TspSkinCustomGrid::BeginColumnDrag(int&, int&, const TPoint&) { return true; }
bool TspSkinCustomGrid::BeginRowDrag(int&, int&, const TPoint&) { return true; }
bool TspSkinCustomGrid::CheckColumnDrag(int&, int&, const TPoint&) { return true; }
bool TspSkinCustomGrid::CheckRowDrag(int&, int&, const TPoint&) { return true; }
bool TspSkinCustomGrid::EndColumnDrag(int&, int&, const TPoint&) { return true; }
bool TspSkinCustomGrid::EndRowDrag(int&, int&, const TPoint&) { return true; }
