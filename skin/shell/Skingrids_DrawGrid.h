#pragma once
// The skinned grid whose owner supplies the cells through events: drawing, the editor's
// text and mask, selecting, and moved rows, columns and top-left.
#include "skin/shell/Skingrids.h"

using TMovedEvent = TEvent<TObject*, int, int>;
using TDrawCellEvent = TEvent<TObject*, int, int, const TRect&, TGridDrawState>;
using TGetEditEvent = TEvent<TObject*, int, int, AnsiString&>;
using TSetEditEvent = TEvent<TObject*, int, int, const AnsiString&>;
using TSelectCellEvent = TEvent<TObject*, int, int, bool&>;

class TspSkinDrawGrid : public TspSkinCustomGrid {
  CLASSLIB_CLASS(TspSkinDrawGrid, TspSkinCustomGrid)
 public:
  explicit TspSkinDrawGrid(TComponent* owner) : TspSkinCustomGrid(owner) {}

  // The cell under a client point; (-1, -1) outside the cells.
  TGridCoord MouseToCell(int x, int y) const { return MouseCoord(x, y); }

  TMovedEvent OnColumnMoved;
  TDrawCellEvent OnDrawCell;
  TGetEditEvent OnGetEditMask;
  TGetEditEvent OnGetEditText;
  TMovedEvent OnRowMoved;
  TSelectCellEvent OnSelectCell;
  TSetEditEvent OnSetEditText;
  TNotifyEvent OnTopLeftChanged;

 protected:
  // OnDrawCell in unmirrored coordinates, also when the grid reads right to left.
  void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;
  bool SelectCell(int col, int row) override;
  void ColumnMoved(int fromIndex, int toIndex) override { OnColumnMoved(this, fromIndex, toIndex); }
  void RowMoved(int fromIndex, int toIndex) override { OnRowMoved(this, fromIndex, toIndex); }
  AnsiString GetEditMask(int col, int row) override;
  AnsiString GetEditText(int col, int row) override;
  void SetEditText(int col, int row, const AnsiString& value) override { OnSetEditText(this, col, row, value); }
  void TopLeftChanged() override;
};
