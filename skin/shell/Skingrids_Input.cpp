// The grid's keyboard, wheel, focus and window messages.
#include <algorithm>

#include "classlib/windowing/ControlMessages.h"
#include "skin/shell/Skingrids.h"
#include "skin/shell/Skingrids_Editor.h"

// ---- keys ----

bool TspSkinCustomGrid::CanGridAcceptKey(WORD, TShiftState) { return true; }

// One Tab step at a time until a column with a tab stop (or the starting column) is met,
// wrapping at the row ends and at the grid's ends.
void TspSkinCustomGrid::Tab(TGridCoord& cell, bool backward) {
  const int start = cell.X;
  do {
    if (backward) {
      if (--cell.X < fixedCols_) {
        cell.X = colCount_ - 1;
        if (--cell.Y < fixedRows_) cell.Y = rowCount_ - 1;
      }
    } else if (++cell.X >= colCount_) {
      cell.X = fixedCols_;
      if (++cell.Y >= rowCount_) cell.Y = fixedRows_;
    }
  } while (!TabStops(cell.X) && cell.X != start);
}

void TspSkinCustomGrid::KeyDown(WORD& key, TShiftState shift) {
  TspSkinControl::KeyDown(key, shift);
  if (!CanGridAcceptKey(key, shift)) key = 0;
  const bool rowSelect = options_.Contains(goRowSelect);
  const TGridDrawInfo info = CalcDrawInfo();
  const int pageWidth = std::max(info.HorzAxis.LastFullCell - topLeft_.X, 1);
  const int pageHeight = std::max(info.VertAxis.LastFullCell - topLeft_.Y, 1);
  const int f = rightToLeft_ ? -1 : 1;
  TGridCoord cell = current_, topLeft = topLeft_;
  if (shift.Contains(ssCtrl)) {
    switch (key) {
      case VK_UP:
        --topLeft.Y;
        break;
      case VK_DOWN:
        ++topLeft.Y;
        break;
      case VK_LEFT:
      case VK_RIGHT:
        if (!rowSelect) {
          const int step = (key == VK_LEFT ? -f : f) * pageWidth;
          cell.X += step;
          topLeft.X += step;
        }
        break;
      case VK_PRIOR:
        cell.Y = topLeft_.Y;
        break;
      case VK_NEXT:
        cell.Y = info.VertAxis.LastFullCell;
        break;
      case VK_HOME:
        cell = {fixedCols_, fixedRows_};
        break;
      case VK_END:
        cell = {colCount_ - 1, rowCount_ - 1};
        break;
      default:
        break;
    }
  } else {
    switch (key) {
      case VK_UP:
        --cell.Y;
        break;
      case VK_DOWN:
        ++cell.Y;
        break;
      case VK_LEFT:
      case VK_RIGHT: {
        const int step = key == VK_LEFT ? -f : f;
        (rowSelect ? cell.Y : cell.X) += step;
        break;
      }
      case VK_NEXT:
        cell.Y += pageHeight;
        topLeft.Y += pageHeight;
        break;
      case VK_PRIOR:
        cell.Y -= pageHeight;
        topLeft.Y -= pageHeight;
        break;
      case VK_HOME:
        (rowSelect ? cell.Y : cell.X) = rowSelect ? fixedRows_ : fixedCols_;
        break;
      case VK_END:
        (rowSelect ? cell.Y : cell.X) = rowSelect ? rowCount_ - 1 : colCount_ - 1;
        break;
      case VK_TAB:
        if (!shift.Contains(ssAlt)) Tab(cell, shift.Contains(ssShift));
        break;
      case VK_F2:
        SetEditorMode(true);
        break;
      default:
        break;
    }
  }
  const TGridCoord maxTopLeft = CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1}, info);
  topLeft.X = std::max(std::min(topLeft.X, maxTopLeft.X), fixedCols_);
  topLeft.Y = std::max(std::min(topLeft.Y, maxTopLeft.Y), fixedRows_);
  if (!(topLeft == topLeft_)) MoveTopLeft(topLeft.X, topLeft.Y);
  cell.X = std::clamp(cell.X, fixedCols_, colCount_ - 1);
  cell.Y = std::clamp(cell.Y, fixedRows_, rowCount_ - 1);
  if (!(cell == current_)) FocusCell(cell.X, cell.Y, !shift.Contains(ssShift));
}

void TspSkinCustomGrid::KeyPress(char& key) {
  TspSkinControl::KeyPress(key);
  if (options_.Contains(goAlwaysShowEditor) || key != VK_RETURN) return;
  if (editorMode_) {
    HideEditor();
  } else {
    ShowEditor();
  }
  key = 0;
}

bool TspSkinCustomGrid::DoMouseWheelDown(TShiftState shift, const TPoint& mousePos) {
  if (!TspSkinControl::DoMouseWheelDown(shift, mousePos) && current_.Y < rowCount_ - 1) SetRow(current_.Y + 1);
  return true;
}

bool TspSkinCustomGrid::DoMouseWheelUp(TShiftState shift, const TPoint& mousePos) {
  if (!TspSkinControl::DoMouseWheelUp(shift, mousePos) && current_.Y > fixedRows_) SetRow(current_.Y - 1);
  return true;
}

// ---- focus ----

bool TspSkinCustomGrid::IsActiveControl() {
  if (const TCustomForm* form = GetParentForm(this)) return form->ActiveControl() == this;
  for (HWND window = ::GetFocus(); window != nullptr; window = ::GetParent(window)) {
    if (HandleAllocated() && window == Handle()) return true;
  }
  return false;
}

void TspSkinCustomGrid::DoExit() {
  TspSkinControl::DoExit();
  if (!options_.Contains(goAlwaysShowEditor)) HideEditor();
}

// ---- messages ----

void TspSkinCustomGrid::WMGetDlgCode(TMessage& message) {
  message.Result = DLGC_WANTARROWS;
  if (options_.Contains(goRowSelect)) return;
  if (options_.Contains(goTabs)) message.Result |= DLGC_WANTTAB;
  if (options_.Contains(goEditing)) message.Result |= DLGC_WANTCHARS;
}

void TspSkinCustomGrid::Dispatch(TMessage& message) {
  const HWND editor = inplaceEdit_ != nullptr && inplaceEdit_->HandleAllocated() ? inplaceEdit_->Handle() : nullptr;
  switch (message.Msg) {
    case WM_GETDLGCODE:
      WMGetDlgCode(message);
      return;
    case CM_WANTSPECIALKEY:
      message.Result = message.WParam == VK_RETURN && options_.Contains(goEditing) ? 1 : 0;
      return;
    case WM_HSCROLL:
    case WM_VSCROLL:
      ModifyScrollBar(message.Msg == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(message.WParam),
                      HIWORD(message.WParam), true);
      message.Result = 0;
      return;
    case WM_TIMER:
      if (message.WParam == 1) WMTimer();
      return;
    case WM_SETCURSOR:
      WMSetCursor(message);
      return;
    case WM_CHAR:
      if (options_.Contains(goEditing) && (message.WParam == 8 || message.WParam >= 32)) {
        ShowEditorChar(static_cast<char>(message.WParam));
        return;
      }
      break;
    case WM_COMMAND:
      if (editor != nullptr && reinterpret_cast<HWND>(message.LParam) == editor && HIWORD(message.WParam) == EN_CHANGE) {
        UpdateText();
        return;
      }
      break;
    case WM_LBUTTONDOWN:
      if (inplaceEdit_ != nullptr) inplaceEdit_->SetClickTime(static_cast<DWORD>(::GetMessageTime()));
      break;
    case CM_CANCELMODE:
      if (editor != nullptr) inplaceEdit_->Perform(message.Msg, message.WParam, message.LParam);
      break;
    default:
      break;
  }
  TspSkinControl::Dispatch(message);
  switch (message.Msg) {
    case CM_VISIBLECHANGED:
      for (TspSkinScrollBar* bar : {hScrollBar_, vScrollBar_}) {
        if (bar != nullptr) bar->SetVisible(Visible());
      }
      break;
    case WM_NCHITTEST: {
      const POINT screen{static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))};
      hitTest_ = ScreenToClient(TPoint{screen.x, screen.y});
      break;
    }
    case WM_CANCELMODE:
    case CM_CANCELMODE:
      CancelMode();
      break;
    case WM_SIZE:
      if (rightToLeft_ || (Look() == nullptr && options_.Contains(goRowSelect))) InvalidateGrid();
      UpdateScrollRange();
      break;
    case WM_PAINT:
      if (!scrollGuard_) UpdateScrollRange();
      break;
    case WM_SETFOCUS:
      if (reinterpret_cast<HWND>(message.WParam) != editor || editor == nullptr) {
        InvalidateRect(Selection());
        if (HandleAllocated() && ::IsWindowVisible(Handle())) UpdateEdit();
      }
      break;
    case WM_KILLFOCUS:
      InvalidateRect(Selection());
      if (editor == nullptr || reinterpret_cast<HWND>(message.WParam) != editor) HideEdit();
      break;
    case CM_FONTCHANGED:
      if (inplaceEdit_ != nullptr) inplaceEdit_->Font()->Assign(Font());
      break;
    default:
      break;
  }
}
