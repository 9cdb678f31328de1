#include "skin/shell/Skingrids_StringGrid.h"

#include <algorithm>
#include <vector>

namespace {

[[noreturn]] void NoInsertOrDelete() { throw EInvalidGridOperation("Cannot insert or delete rows from grid"); }

// Frees every item of a list that holds objects of class T.
template <class T>
void FreeItems(TSparseList& list) {
  list.ForEachItem([](int, void* item) {
    delete static_cast<T*>(item);
    return 0;
  });
  list.Clear();
}

}  // namespace

// ---- the views ----

TGridCoord TspSkinStringGridStrings::CalcXY(int index) const {
  if (index_ > 0) return {index, index_ - 1};
  if (index_ < 0) return {-index_ - 1, index};
  return {-1, -1};
}

int TspSkinStringGridStrings::GetCount() const {
  if (index_ > 0) return grid_->ColCount();
  if (index_ < 0) return grid_->RowCount();
  return 0;
}

AnsiString TspSkinStringGridStrings::Get(int index) const {
  const TGridCoord cell = CalcXY(index);
  return cell.X < 0 ? AnsiString() : grid_->Cells(cell.X, cell.Y);
}

TObject* TspSkinStringGridStrings::GetObjectAt(int index) const {
  const TGridCoord cell = CalcXY(index);
  return cell.X < 0 ? nullptr : grid_->Objects(cell.X, cell.Y);
}

void TspSkinStringGridStrings::Put(int index, const AnsiString& s) {
  const TGridCoord cell = CalcXY(index);
  grid_->SetCells(cell.X, cell.Y, s);
}

void TspSkinStringGridStrings::PutObject(int index, TObject* object) {
  const TGridCoord cell = CalcXY(index);
  grid_->SetObjects(cell.X, cell.Y, object);
}

void TspSkinStringGridStrings::SetUpdateState(bool updating) { grid_->SetUpdateState(updating); }

int TspSkinStringGridStrings::Add(const AnsiString& s) {
  for (int i = 0; i < Count(); ++i) {
    if (Get(i).IsEmpty()) {
      Put(i, s);
      return i;
    }
  }
  return -1;
}

void TspSkinStringGridStrings::Assign(TPersistent* source) {
  auto* strings = dynamic_cast<TStrings*>(source);
  if (strings == nullptr) {
    TStrings::Assign(source);
    return;
  }
  BeginUpdate();
  struct TEnd {
    TStrings& s;
    ~TEnd() { s.EndUpdate(); }
  } end{*this};
  const int count = std::min(strings->Count(), Count());
  for (int i = 0; i < count; ++i) {
    Put(i, strings->Strings(i));
    PutObject(i, strings->Objects(i));
  }
}

void TspSkinStringGridStrings::Clear() {
  if (index_ > 0) {
    const int row = index_ - 1;
    if (!grid_->HasDataRow(row)) return;
    std::vector<int> stored;
    grid_->EnsureDataRow(row)->List().ForEachItem([&](int index, void*) {
      stored.push_back(index);
      return 0;
    });
    for (int col : stored) {
      PutObject(col, nullptr);
      Put(col, "");
    }
  } else if (index_ < 0) {
    for (int row = Count() - 1; row >= 0; --row) {
      PutObject(row, nullptr);
      Put(row, "");
    }
  }
}

void TspSkinStringGridStrings::Delete(int) { NoInsertOrDelete(); }
void TspSkinStringGridStrings::Insert(int, const AnsiString&) { NoInsertOrDelete(); }

// ---- the grid ----

TspSkinStringGrid::TspSkinStringGrid(TComponent* owner) : TspSkinDrawGrid(owner) {}

TspSkinStringGrid::~TspSkinStringGrid() {
  Destroying();
  FreeItems<TspSkinStringGridStrings>(rowViews_);
  FreeItems<TspSkinStringGridStrings>(colViews_);
  FreeItems<TStringSparseList>(rowData_);
}

AnsiString TspSkinStringGrid::Cells(int col, int row) const {
  TStringSparseList* cells = DataRow(row);
  return cells == nullptr ? AnsiString() : cells->Strings(col);
}

TObject* TspSkinStringGrid::Objects(int col, int row) const {
  TStringSparseList* cells = DataRow(row);
  return cells == nullptr ? nullptr : cells->Objects(col);
}

void TspSkinStringGrid::SetCells(int col, int row, const AnsiString& value) {
  EnsureDataRow(row)->SetStrings(col, value);
  EnsureColRow(col, true);
  EnsureColRow(row, false);
  Update(col, row);
}

void TspSkinStringGrid::SetObjects(int col, int row, TObject* value) {
  EnsureDataRow(row)->SetObjects(col, value);
  EnsureColRow(col, true);
  EnsureColRow(row, false);
  Update(col, row);
}

void TspSkinStringGrid::SetCols(int col, TStrings* value) { EnsureColRow(col, true)->Assign(value); }

void TspSkinStringGrid::SetRows(int row, TStrings* value) { EnsureColRow(row, false)->Assign(value); }

TspSkinStringGridStrings* TspSkinStringGrid::EnsureColRow(int index, bool isCol) {
  TSparseList& views = isCol ? colViews_ : rowViews_;
  auto* view = static_cast<TspSkinStringGridStrings*>(views.Get(index));
  if (view == nullptr) {
    auto fresh = std::make_unique<TspSkinStringGridStrings>(this, isCol ? -(index + 1) : index + 1);
    views.Put(index, fresh.get());
    view = fresh.release();
  }
  return view;
}

TStringSparseList* TspSkinStringGrid::EnsureDataRow(int row) {
  TStringSparseList* cells = DataRow(row);
  if (cells == nullptr) {
    auto fresh = std::make_unique<TStringSparseList>(ColQuantum());
    rowData_.Put(row, fresh.get());
    cells = fresh.release();
  }
  return cells;
}

void TspSkinStringGrid::Update(int col, int row) {
  if (updating_) {
    needsUpdating_ = true;
    return;
  }
  InvalidateCell(col, row);
  if (col == Col() && row == Row() && editUpdate_ == 0) InvalidateEditor();
}

void TspSkinStringGrid::SetUpdateState(bool updating) {
  updating_ = updating;
  if (updating || !needsUpdating_) return;
  InvalidateGrid();
  needsUpdating_ = false;
}

// ---- drawing, editing, moving ----

void TspSkinStringGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  if (DefaultDrawing()) {
    const TRect text = GetNewTextRect(rect, state);
    const AnsiString value = Cells(col, row);
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextRect(text, text.Left + 2, text.Top + text.Height() / 2 - canvas->TextHeight(value) / 2, value);
    canvas->Brush()->SetStyle(bsSolid);
  }
  TspSkinDrawGrid::DrawCell(col, row, rect, state);
}

AnsiString TspSkinStringGrid::GetEditText(int col, int row) {
  AnsiString text = Cells(col, row);
  OnGetEditText(this, col, row, text);
  return text;
}

void TspSkinStringGrid::SetEditText(int col, int row, const AnsiString& value) {
  {
    DisableEditUpdate();
    struct TEnable {
      TspSkinStringGrid& grid;
      ~TEnable() { grid.EnableEditUpdate(); }
    } enable{*this};
    if (value != Cells(col, row)) SetCells(col, row, value);
  }
  TspSkinDrawGrid::SetEditText(col, row, value);
}

void TspSkinStringGrid::ColumnMoved(int fromIndex, int toIndex) {
  rowData_.ForEachItem([&](int, void* item) {
    static_cast<TStringSparseList*>(item)->Move(fromIndex, toIndex);
    return 0;
  });
  InvalidateGrid();
  TspSkinDrawGrid::ColumnMoved(fromIndex, toIndex);
}

void TspSkinStringGrid::RowMoved(int fromIndex, int toIndex) {
  rowData_.Move(fromIndex, toIndex);
  InvalidateGrid();
  TspSkinDrawGrid::RowMoved(fromIndex, toIndex);
}
