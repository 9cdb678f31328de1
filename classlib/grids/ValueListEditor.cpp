#include "classlib/grids/ValueListEditor.h"

#include <algorithm>

#include "classlib/graphics/Cursors.h"
#include "classlib/runtime/Exceptions.h"

namespace {
constexpr int kDividerReach = 3;  // pixels either side of the divider that start a drag
constexpr int kMinColumnWidth = 10;
constexpr int kTextIndent = 2;
}  // namespace

// ---- the in-place editor

TValueListInplaceEdit::TValueListInplaceEdit(TValueListEditor* grid) : TCustomEdit(grid), grid_(grid) {
  SetBorderStyle(bsNone);
  SetVisible(false);
}

void TValueListInplaceEdit::Dispatch(TMessage& message) {
  TCustomEdit::Dispatch(message);
  if (message.Msg != WM_GETDLGCODE) return;
  message.Result |= DLGC_WANTARROWS;
  if (grid_->Options().Contains(goTabs)) message.Result |= DLGC_WANTTAB;
}

void TValueListInplaceEdit::KeyDown(WORD& key, TShiftState shift) {
  TCustomEdit::KeyDown(key, shift);
  if (key != 0 && grid_->HandleKey(key, shift)) key = 0;
}

// ---- the grid

TValueListEditor::TValueListEditor(TComponent* owner)
    : TCustomControl(owner),
      titleCaptions_(std::make_unique<TStringList>()),
      options_({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goEditing,
                goAlwaysShowEditor, goThumbTracking}),
      keyOptions_(),
      fixedColor_(clBtnFace) {
  editor_ = new TValueListInplaceEdit(this);
  editor_->SetParent(this);
  titleCaptions_->Add("Key");
  titleCaptions_->Add("Value");
  titleCaptions_->OnChange = TNotifyEvent(this, &TValueListEditor::TitleCaptionsChange);
  SetBounds(0, 0, 306, 300);
  SetColor(clWindow);
  SetTabStop(true);
}

TValueListEditor::~TValueListEditor() = default;

void TValueListEditor::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  params.Style |= WS_VSCROLL;
  params.WindowClass.style &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
}

void TValueListEditor::CreateWnd() {
  TCustomControl::CreateWnd();
  UpdateScrollBar();
  PlaceEditor();
}

void TValueListEditor::Dispatch(TMessage& message) {
  if (message.Msg == WM_VSCROLL) {
    WMVScroll(message);
    return;
  }
  TCustomControl::Dispatch(message);
}

void TValueListEditor::SetOptions(TGridOptions value) {
  options_ = value;
  PlaceEditor();
  Invalidate();
}

void TValueListEditor::SetFixedColor(TColor value) {
  fixedColor_ = value;
  Invalidate();
}

void TValueListEditor::SetDefaultRowHeight(int value) {
  rowHeight_ = std::max(1, value);
  PlaceEditor();
  Invalidate();
}

int TValueListEditor::ColWidths(int col) const {
  return col == 0 ? keyWidth_ : std::max(0, ClientRect().Width() - keyWidth_);
}

void TValueListEditor::SetKeyColumnWidth(int value) {
  keyWidth_ = std::clamp(value, kMinColumnWidth, std::max(kMinColumnWidth, ClientRect().Width() - kMinColumnWidth));
  PlaceEditor();
  Invalidate();
}

AnsiString TValueListEditor::Cells(int col, int row) const {
  if (col < 0 || col > 1 || row < 0 || row >= RowCount()) throw EInvalidGridOperation("Grid index out of range");
  if (row == 0) return col < titleCaptions_->Count() ? titleCaptions_->Strings(col) : AnsiString();
  if (row == row_ && col == col_ && editor_->Visible()) return editor_->Text();
  const auto& pair = rows_[static_cast<size_t>(row - 1)];
  return col == 0 ? pair.first : pair.second;
}

void TValueListEditor::SetCells(int col, int row, const AnsiString& text) {
  if (col < 0 || col > 1 || row < 1 || row >= RowCount()) throw EInvalidGridOperation("Grid index out of range");
  auto& pair = rows_[static_cast<size_t>(row - 1)];
  (col == 0 ? pair.first : pair.second) = text;
  if (row == row_ && col == col_) editor_->SetText(text);
  Invalidate();
}

int TValueListEditor::InsertRow(const AnsiString& key, const AnsiString& value, bool append) {
  CommitEditor();
  const int row = append || rows_.empty() ? RowCount() : row_;
  rows_.insert(rows_.begin() + (row - 1), {key, value});
  UpdateScrollBar();
  PlaceEditor();
  Invalidate();
  return row;
}

void TValueListEditor::DeleteRow(int row) {
  if (row < 1 || row >= RowCount()) throw EInvalidGridOperation("Grid index out of range");
  CommitEditor();
  rows_.erase(rows_.begin() + (row - 1));
  row_ = std::clamp(row_, 1, std::max(1, RowCount() - 1));
  SetTopRow(topRow_);
  UpdateScrollBar();
  PlaceEditor();
  Invalidate();
}

void TValueListEditor::ClearRows() {
  rows_.clear();
  row_ = 1;
  topRow_ = 1;
  UpdateScrollBar();
  PlaceEditor();
  Invalidate();
}

TRect TValueListEditor::CellRect(int col, int row) const {
  const int left = col == 0 ? 0 : keyWidth_ + 1;
  const int right = col == 0 ? keyWidth_ : ClientRect().Width();
  const int top = (row == 0 ? 0 : row - topRow_ + 1) * (rowHeight_ + 1);
  return Rect(left, top, right, top + rowHeight_);
}

int TValueListEditor::RowAt(int y) const {
  if (y < 0) return -1;
  const int line = y / (rowHeight_ + 1);
  const int row = line == 0 ? 0 : topRow_ + line - 1;
  return row < RowCount() ? row : -1;
}

int TValueListEditor::VisibleRowCount() const {
  return std::max(1, ClientRect().Height() / (rowHeight_ + 1) - 1);
}

void TValueListEditor::SetTopRow(int row) {
  const int top = std::clamp(row, 1, std::max(1, RowCount() - VisibleRowCount()));
  if (top == topRow_) return;
  CommitEditor();
  topRow_ = top;
  UpdateScrollBar();
  PlaceEditor();
  Invalidate();
}

void TValueListEditor::ScrollIntoView() {
  if (row_ < topRow_) SetTopRow(row_);
  else if (row_ >= topRow_ + VisibleRowCount()) SetTopRow(row_ - VisibleRowCount() + 1);
}

void TValueListEditor::UpdateScrollBar() {
  if (!HandleAllocated()) return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 1;
  info.nMax = std::max(1, RowCount() - 1);
  info.nPage = static_cast<UINT>(VisibleRowCount());
  info.nPos = topRow_;
  SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

void TValueListEditor::WMVScroll(TMessage& message) {
  const int visible = VisibleRowCount();
  switch (LOWORD(message.WParam)) {
    case SB_LINEUP: SetTopRow(topRow_ - 1); break;
    case SB_LINEDOWN: SetTopRow(topRow_ + 1); break;
    case SB_PAGEUP: SetTopRow(topRow_ - visible); break;
    case SB_PAGEDOWN: SetTopRow(topRow_ + visible); break;
    case SB_TOP: SetTopRow(1); break;
    case SB_BOTTOM: SetTopRow(RowCount()); break;
    case SB_THUMBTRACK:
      if (options_.Contains(goThumbTracking)) SetTopRow(HIWORD(message.WParam));
      break;
    case SB_THUMBPOSITION: SetTopRow(HIWORD(message.WParam)); break;
    default: break;
  }
  message.Result = 0;
}

bool TValueListEditor::DoMouseWheelDown(TShiftState shift, const TPoint& mousePos) {
  if (!TCustomControl::DoMouseWheelDown(shift, mousePos)) SetTopRow(topRow_ + 1);
  return true;
}

bool TValueListEditor::DoMouseWheelUp(TShiftState shift, const TPoint& mousePos) {
  if (!TCustomControl::DoMouseWheelUp(shift, mousePos)) SetTopRow(topRow_ - 1);
  return true;
}

bool TValueListEditor::CellEditable(int col) const {
  return col == 0 ? keyOptions_.Contains(keyEdit) : options_.Contains(goEditing);
}

void TValueListEditor::CommitEditor() {
  if (!editor_->Visible() || row_ < 1 || row_ >= RowCount()) return;
  auto& pair = rows_[static_cast<size_t>(row_ - 1)];
  (col_ == 0 ? pair.first : pair.second) = editor_->Text();
}

void TValueListEditor::PlaceEditor() {
  const bool inView = row_ >= topRow_ && row_ < topRow_ + VisibleRowCount();
  const bool shown =
      row_ >= 1 && row_ < RowCount() && inView && CellEditable(col_) && options_.Contains(goAlwaysShowEditor);
  if (!shown) {
    editor_->SetVisible(false);
    return;
  }
  const TRect cell = CellRect(col_, row_);
  editor_->SetBounds(cell.Left + 1, cell.Top + 1, cell.Width() - 1, cell.Height() - 1);
  const auto& pair = rows_[static_cast<size_t>(row_ - 1)];
  editor_->SetText(col_ == 0 ? pair.first : pair.second);
  editor_->SetVisible(true);
}

void TValueListEditor::SetCurrent(int col, int row) {
  CommitEditor();
  const bool focused = editor_->Focused() || Focused();
  col_ = std::clamp(col, 0, 1);
  row_ = std::clamp(row, 1, std::max(1, RowCount() - 1));
  ScrollIntoView();
  PlaceEditor();
  if (focused && editor_->Visible() && editor_->CanFocus()) {
    editor_->SetFocus();
    editor_->SelectAll();
  }
  Invalidate();
}

void TValueListEditor::MoveByTab(bool back) {
  int col = col_ + (back ? -1 : 1);
  int row = row_;
  if (col > 1) col = 0, ++row;
  if (col < 0) col = 1, --row;
  if (row < 1 || row >= RowCount()) return;
  SetCurrent(col, row);
}

bool TValueListEditor::HandleKey(WORD key, TShiftState shift) {
  switch (key) {
    case VK_TAB:
      if (!options_.Contains(goTabs)) return false;
      MoveByTab(shift.Contains(ssShift));
      return true;
    case VK_UP:
      SetCurrent(col_, row_ - 1);
      return true;
    case VK_DOWN:
      if (row_ == RowCount() - 1 && keyOptions_.Contains(keyAdd)) InsertRow("", "", true);
      SetCurrent(col_, row_ + 1);
      return true;
    case VK_INSERT:
      if (!keyOptions_.Contains(keyAdd)) return false;
      SetCurrent(col_, InsertRow("", "", false));
      return true;
    case VK_DELETE:
      if (!shift.Contains(ssCtrl) || !keyOptions_.Contains(keyDelete) || RowCount() < 2) return false;
      DeleteRow(row_);
      SetCurrent(col_, row_);
      return true;
    default:
      return false;
  }
}

void TValueListEditor::KeyDown(WORD& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  if (key != 0 && HandleKey(key, shift)) key = 0;
}

bool TValueListEditor::OnDivider(int x, int y) const {
  return options_.Contains(goColSizing) && RowAt(y) >= 0 && std::abs(x - keyWidth_) <= kDividerReach;
}

void TValueListEditor::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  if (OnDivider(x, y)) {
    sizing_ = true;
    sizingOffset_ = x - keyWidth_;
    SetCaptureControl(this);
    return;
  }
  const int row = RowAt(y);
  if (row < 1) return;
  if (CanFocus()) SetFocus();
  SetCurrent(x <= keyWidth_ ? 0 : 1, row);
}

void TValueListEditor::MouseMove(TShiftState shift, int x, int y) {
  TCustomControl::MouseMove(shift, x, y);
  if (sizing_) SetKeyColumnWidth(x - sizingOffset_);
  SetCursor(sizing_ || OnDivider(x, y) ? crHSplit : crDefault);
}

void TValueListEditor::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseUp(button, shift, x, y);
  if (!sizing_) return;
  sizing_ = false;
  SetCaptureControl(nullptr);
}

void TValueListEditor::BoundsChanged() {
  SetTopRow(topRow_);
  UpdateScrollBar();
  PlaceEditor();
  TCustomControl::BoundsChanged();
}

void TValueListEditor::PaintCell(int col, int row, const TRect& rect) {
  TCanvas* canvas = Canvas();
  const bool fixed = row == 0;
  canvas->Brush()->SetColor(fixed ? fixedColor_ : Color());
  canvas->FillRect(rect);
  const AnsiString text = Cells(col, row);
  canvas->TextRect(rect, rect.Left + kTextIndent, rect.Top + (rect.Height() - canvas->TextHeight("Ag")) / 2, text);
}

void TValueListEditor::Paint() {
  TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  const TRect client = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(client);
  canvas->Pen()->SetColor(clBtnShadow);
  for (int row = 0; row < RowCount(); row = row == 0 ? topRow_ : row + 1) {
    if (CellRect(0, row).Top >= client.Bottom) break;
    for (int col = 0; col < 2; ++col) PaintCell(col, row, CellRect(col, row));
    const bool fixed = row == 0;
    const int bottom = CellRect(0, row).Bottom;
    if (options_.Contains(fixed ? goFixedHorzLine : goHorzLine)) {
      canvas->MoveTo(0, bottom);
      canvas->LineTo(client.Right, bottom);
    }
    if (options_.Contains(fixed ? goFixedVertLine : goVertLine)) {
      canvas->MoveTo(keyWidth_, bottom - rowHeight_);
      canvas->LineTo(keyWidth_, bottom + 1);
    }
  }
}

void TValueListEditor::TitleCaptionsChange(TObject*) { Invalidate(); }
