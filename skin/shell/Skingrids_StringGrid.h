#pragma once
// The skinned grid that keeps a text and an object (not owned) per cell in sparse storage,
// draws the texts, feeds the in-place editor, and offers each row and column as a string
// list view.
#include "skin/shell/Skingrids_DrawGrid.h"
#include "skin/shell/Sparselists.h"

class TspSkinStringGrid;

// One row or column of a string grid as a TStrings: reads and writes go to the cells;
// lines cannot be inserted or deleted.
class TspSkinStringGridStrings : public TStrings {
  CLASSLIB_CLASS(TspSkinStringGridStrings, TStrings)
 public:
  // `index`: row r as r + 1, column c as -(c + 1), 0 neither.
  TspSkinStringGridStrings(TspSkinStringGrid* grid, int index) : grid_(grid), index_(index) {}

  // From another TStrings: as many lines as both have, texts and objects.
  void Assign(TPersistent* source) override;
  // Puts the text into the first empty cell; -1 when every cell has text.
  int Add(const AnsiString& s) override;
  // Empties the cells and drops their objects.
  void Clear() override;
  // Raise "Cannot insert or delete rows from grid".
  void Delete(int index) override;
  void Insert(int index, const AnsiString& s) override;
  // The cell of line `index`: (-1, -1) for a view of neither kind.
  TGridCoord CalcXY(int index) const;

 protected:
  AnsiString Get(int index) const override;
  int GetCount() const override;
  TObject* GetObjectAt(int index) const override;
  void Put(int index, const AnsiString& s) override;
  void PutObject(int index, TObject* object) override;
  void SetUpdateState(bool updating) override;

 private:
  TspSkinStringGrid* grid_;
  int index_;
};

class TspSkinStringGrid : public TspSkinDrawGrid {
  CLASSLIB_CLASS(TspSkinStringGrid, TspSkinDrawGrid)
 public:
  explicit TspSkinStringGrid(TComponent* owner);
  ~TspSkinStringGrid() override;

  AnsiString Cells(int col, int row) const;
  // Stores the text (the row's list and the views made when absent) and repaints the cell.
  void SetCells(int col, int row, const AnsiString& value);
  TObject* Objects(int col, int row) const;
  void SetObjects(int col, int row, TObject* value);
  TStrings* Cols(int col) { return EnsureColRow(col, true); }
  // Copies the lines of `value` into the column.
  void SetCols(int col, TStrings* value);
  TStrings* Rows(int row) { return EnsureColRow(row, false); }
  void SetRows(int row, TStrings* value);
  // Whether row `row` has a list of cells yet.
  bool HasDataRow(int row) const { return row >= 0 && rowData_.Get(row) != nullptr; }
  bool HasColView(int col) const { return col >= 0 && colViews_.Get(col) != nullptr; }
  bool HasRowView(int row) const { return row >= 0 && rowViews_.Get(row) != nullptr; }
  // The view of a column (or row), made when absent.
  TspSkinStringGridStrings* EnsureColRow(int index, bool isCol);
  // The cells of a row, made when absent.
  TStringSparseList* EnsureDataRow(int row);
  using TspSkinDrawGrid::Update;
  // Repaints the cell, or only notes it while the views update; the editor follows the
  // current cell unless the grid itself writes the editor's text back.
  void Update(int col, int row);
  // Off after being on: one repaint of the whole grid when any cell changed meanwhile.
  void SetUpdateState(bool updating);
  void DisableEditUpdate() { ++editUpdate_; }
  void EnableEditUpdate() { --editUpdate_; }

 protected:
  void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;
  void ColumnMoved(int fromIndex, int toIndex) override;
  void RowMoved(int fromIndex, int toIndex) override;
  AnsiString GetEditText(int col, int row) override;
  void SetEditText(int col, int row, const AnsiString& value) override;

 private:
  TStringSparseList* DataRow(int row) const { return static_cast<TStringSparseList*>(rowData_.Get(row)); }
  TSectionQuantum ColQuantum() const { return ColCount() > 512 ? sqLarge : sqSmall; }

  // Made with the grid, when it has its default counts: small sections.
  mutable TSparseList rowData_{sqSmall};
  mutable TSparseList rowViews_{sqSmall};
  mutable TSparseList colViews_{sqSmall};
  bool updating_ = false;
  bool needsUpdating_ = false;
  int editUpdate_ = 0;
};

// Registers the draw and string grids for form resources.
void RegisterSkinGrids();
