#include "skin/shell/Skingrids_DrawGrid.h"

void TspSkinDrawGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  if (!OnDrawCell) return;
  TRect where = rect;
  if (RightToLeft()) {
    where.Left = ClientWidth() - rect.Right;
    where.Right = ClientWidth() - rect.Left;
    ChangeGridOrientation(false);
  }
  OnDrawCell(this, col, row, where, state);
  if (RightToLeft()) ChangeGridOrientation(true);
}

bool TspSkinDrawGrid::SelectCell(int col, int row) {
  bool canSelect = true;
  OnSelectCell(this, col, row, canSelect);
  return canSelect;
}

AnsiString TspSkinDrawGrid::GetEditMask(int col, int row) {
  AnsiString mask;
  OnGetEditMask(this, col, row, mask);
  return mask;
}

AnsiString TspSkinDrawGrid::GetEditText(int col, int row) {
  AnsiString text;
  OnGetEditText(this, col, row, text);
  return text;
}

void TspSkinDrawGrid::TopLeftChanged() {
  TspSkinCustomGrid::TopLeftChanged();
  OnTopLeftChanged(this);
}
