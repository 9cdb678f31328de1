#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "classlib/runtime/Sets.h"
#include "classlib/grids/GridOptions.h"
#include "classlib/runtime/Strings.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/windowing/CustomControl.h"


// What the user may do to the keys: edit them, add rows, delete rows.
enum TKeyOption { keyEdit, keyAdd, keyDelete, keyUnique };
using TKeyOptions = TSet<TKeyOption>;

class TValueListEditor;

// The editor over the current cell of a value list editor: it hands the grid's keys
// (moving, adding and deleting rows) to the grid.
class TValueListInplaceEdit : public TCustomEdit {
  CLASSLIB_CLASS(TValueListInplaceEdit, TCustomEdit)
 public:
  explicit TValueListInplaceEdit(TValueListEditor* grid);
  void Dispatch(TMessage& message) override;

 protected:
  void KeyDown(WORD& key, TShiftState shift) override;

 private:
  TValueListEditor* grid_;
};

// A two-column grid of keys and values under a fixed title row, edited in place.
// Row 0 is the title row; rows 1.. hold the pairs, scrolled under the title row by the
// vertical scroll bar and the wheel (TopRow is the first one shown); the current row is
// always scrolled into view. Column 0 holds the keys (its width is
// ColWidths(0), changed by dragging the divider when goColSizing is set), column 1 the
// values (the rest of the width).
//
// Keys: Tab and Shift+Tab move cell by cell (with goTabs), Up and Down move by row, Down
// on the last row appends an empty row and Insert inserts one above the current row
// (keyAdd), Ctrl+Delete deletes the current row (keyDelete). Keys are edited only with
// keyEdit; values only with goEditing.
class TValueListEditor : public TCustomControl {
  CLASSLIB_CLASS(TValueListEditor, TCustomControl)
 public:
  explicit TValueListEditor(TComponent* owner);
  ~TValueListEditor() override;

  // The captions of the title row: the key column's, then the value column's.
  TStrings* TitleCaptions() const { return titleCaptions_.get(); }
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions value);
  TKeyOptions KeyOptions() const { return keyOptions_; }
  void SetKeyOptions(TKeyOptions value) { keyOptions_ = value; }
  TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor value);
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultRowHeight(int value);
  int ColWidths(int col) const;
  void SetKeyColumnWidth(int value);

  // Rows including the title row.
  int RowCount() const { return static_cast<int>(rows_.size()) + 1; }
  // The text of a cell; row 0 gives the title captions. The editor's text counts for the
  // current cell.
  AnsiString Cells(int col, int row) const;
  void SetCells(int col, int row, const AnsiString& text);
  // Inserts a row {key, value} after the last row (append) or before the current row;
  // answers its row number.
  int InsertRow(const AnsiString& key, const AnsiString& value, bool append);
  void DeleteRow(int row);
  void ClearRows();

  int Col() const { return col_; }
  int Row() const { return row_; }
  // Makes a cell current (the editor's text goes into the cell it leaves).
  void SetCurrent(int col, int row);
  TValueListInplaceEdit* InplaceEditor() const { return editor_; }
  // The cell's rectangle in client coordinates (above the client for rows scrolled away).
  TRect CellRect(int col, int row) const;
  int TopRow() const { return topRow_; }
  // Scrolls so that `row` is the first row under the title row, as far as rows remain.
  void SetTopRow(int row);
  // Rows under the title row that the client shows whole (at least one).
  int VisibleRowCount() const;

  // The grid's keys, whether they come to the grid or to its editor. True when handled.
  bool HandleKey(WORD key, TShiftState shift);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  bool DoMouseWheelDown(TShiftState shift, const TPoint& mousePos) override;
  bool DoMouseWheelUp(TShiftState shift, const TPoint& mousePos) override;
  void BoundsChanged() override;
  void Dispatch(TMessage& message) override;
  void CreateWnd() override;
  void CreateParams(TCreateParams& params) override;

 private:
  void TitleCaptionsChange(TObject* sender);
  bool OnDivider(int x, int y) const;
  bool CellEditable(int col) const;
  void CommitEditor();
  void PlaceEditor();
  void MoveByTab(bool back);
  void PaintCell(int col, int row, const TRect& rect);
  void ScrollIntoView();
  void UpdateScrollBar();
  void WMVScroll(TMessage& message);
  // The row under a client point, or -1.
  int RowAt(int y) const;

  std::unique_ptr<TStringList> titleCaptions_;
  std::vector<std::pair<AnsiString, AnsiString>> rows_;
  TGridOptions options_;
  TKeyOptions keyOptions_;
  TColor fixedColor_;
  int rowHeight_ = 18;
  int keyWidth_ = 150;
  int col_ = 1;
  int row_ = 1;
  int topRow_ = 1;
  bool sizing_ = false;
  int sizingOffset_ = 0;
  TValueListInplaceEdit* editor_ = nullptr;
};
