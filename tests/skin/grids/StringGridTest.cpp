#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridFixture.h"
#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/formres/ControlClasses.h"
#include "skin/controls/Skinctrls_Classes.h"
#include "skin/data/Skindata.h"
#include "skin/shell/Skingrids_StringGrid.h"

namespace gridtest {
namespace {

class StringGrid : public GridOnForm<TspSkinStringGrid> {
 public:
  void LogDrawn(TObject*, int col, int row, const TRect&, TGridDrawState) {
    drawn.push_back(std::to_string(col) + "," + std::to_string(row));
  }

 protected:
  void SetUp() override { PlaceGrid(330, 150); }
  // Paints whatever is pending and forgets it.
  void Settle() {
    grid->Update();
    testsupport::ServeApplication(20);
  }
  bool NothingPending() { return GetUpdateRect(grid->Handle(), nullptr, FALSE) == FALSE; }

  std::vector<std::string> drawn;
};

TEST_F(StringGrid, ANewGridHasNoRowListsAndEmptyCells) {
  for (int row = 0; row < 5; ++row) EXPECT_FALSE(grid->HasDataRow(row));
  EXPECT_EQ(AnsiString(), grid->Cells(3, 2));
  EXPECT_EQ(nullptr, grid->Objects(3, 2));
  EXPECT_EQ(5, grid->Rows(2)->Count());
  EXPECT_EQ(5, grid->Cols(4)->Count());
  EXPECT_FALSE(grid->HasDataRow(2));  // a view alone makes no cells
}

TEST_F(StringGrid, WritingACellMakesItsRowListAndViewsAndRepaintsOnlyThatCell) {
  Settle();
  TPaintRegions regions(grid.get());
  grid->SetCells(3, 2, "abc");
  EXPECT_TRUE(grid->HasDataRow(2));
  EXPECT_FALSE(grid->HasDataRow(1));
  EXPECT_TRUE(grid->HasColView(3));
  EXPECT_TRUE(grid->HasRowView(2));
  EXPECT_FALSE(grid->HasColView(2));
  Settle();
  const TRegion expected = RegionOf({grid->GridRectToScreenRect({3, 2, 3, 2}, true)});
  EXPECT_TRUE(EqualRgn(expected.get(), regions.Seen()));
  EXPECT_EQ(AnsiString("abc"), grid->Rows(2)->Strings(3));
  EXPECT_EQ(AnsiString("abc"), grid->Cols(3)->Strings(2));
}

TEST_F(StringGrid, AddFillsTheFirstEmptyCellOrAnswersMinusOne) {
  grid->SetCells(0, 1, "title");
  EXPECT_EQ(1, grid->Rows(1)->Add("x"));
  EXPECT_EQ(AnsiString("x"), grid->Cells(1, 1));
  grid->SetCells(3, 1, "y");
  EXPECT_EQ(2, grid->Rows(1)->Add("z"));
  EXPECT_EQ(4, grid->Rows(1)->Add("w"));
  EXPECT_EQ(-1, grid->Rows(1)->Add("v"));
  EXPECT_EQ(AnsiString("title,x,z,y,w"), grid->Rows(1)->CommaText());
}

TEST_F(StringGrid, ClearingAColumnEmptiesItsCellsAndObjects) {
  TObject a, b;
  grid->SetCells(0, 1, "one");
  grid->SetObjects(0, 1, &a);
  grid->SetObjects(0, 3, &b);
  grid->SetCells(1, 1, "beside");
  grid->Cols(0)->Clear();
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(AnsiString(), grid->Cells(0, row));
    EXPECT_EQ(nullptr, grid->Objects(0, row));
  }
  EXPECT_EQ(AnsiString("beside"), grid->Cells(1, 1));
  grid->SetObjects(2, 4, &a);
  grid->Rows(4)->Clear();
  EXPECT_EQ(nullptr, grid->Objects(2, 4));
}

TEST_F(StringGrid, ViewsCopyOtherListsAndRefuseInsertAndDelete) {
  TStringList source;
  source.SetCommaText("a,b,c,d,e,f,g");
  TObject marker;
  source.SetObjects(1, &marker);
  grid->SetRows(2, &source);  // five columns take the first five lines
  EXPECT_EQ(AnsiString("a,b,c,d,e"), grid->Rows(2)->CommaText());
  EXPECT_EQ(&marker, grid->Objects(1, 2));
  EXPECT_EQ("Cannot insert or delete rows from grid", GridError([&] { grid->Rows(2)->Delete(0); }));
  EXPECT_EQ("Cannot insert or delete rows from grid", GridError([&] { grid->Cols(1)->Insert(0, "x"); }));
}

TEST_F(StringGrid, WritesBetweenBeginAndEndUpdateRepaintTheWholeGridOnce) {
  Settle();
  grid->Rows(0)->BeginUpdate();
  grid->SetCells(1, 1, "a");
  grid->Cols(2)->SetStrings(3, "b");
  EXPECT_TRUE(NothingPending());
  grid->Rows(0)->EndUpdate();
  RECT pending{};
  ASSERT_TRUE(GetUpdateRect(grid->Handle(), &pending, FALSE));
  EXPECT_EQ(grid->ClientRect(), Rect(pending.left, pending.top, pending.right, pending.bottom));
  Settle();
  grid->Rows(0)->BeginUpdate();  // nothing written: nothing to repaint
  grid->Rows(0)->EndUpdate();
  EXPECT_TRUE(NothingPending());
}

TEST_F(StringGrid, RepaintingOneCellDrawsThatCellOnly) {
  grid->OnDrawCell = TDrawCellEvent(this, &StringGrid::LogDrawn);
  Settle();
  drawn.clear();
  grid->InvalidateCell(2, 3);
  Settle();
  EXPECT_EQ(std::vector<std::string>{"2,3"}, drawn);
}

TEST_F(StringGrid, TheTextSitsVerticallyCentredTwoPixelsFromTheLeft) {
  grid->SetCells(2, 3, "Hg");
  Settle();
  const TRect cell = grid->CellRect(2, 3);
  TBitmap expected;
  expected.SetSize(cell.Width(), cell.Height());
  TCanvas* canvas = expected.Canvas();
  canvas->Brush()->SetColor(grid->Color());
  canvas->FillRect(Rect(0, 0, cell.Width(), cell.Height()));
  canvas->Font()->Assign(grid->Font());
  canvas->Brush()->SetStyle(bsClear);
  canvas->TextOut(2, cell.Height() / 2 - canvas->TextHeight("Hg") / 2, "Hg");
  const std::unique_ptr<TBitmap> shown = testsupport::CaptureWindow(grid->Handle(), cell);
  int differences = 0;
  for (int y = 0; y < cell.Height(); ++y) {
    for (int x = 0; x < cell.Width(); ++x) differences += shown->Canvas()->Pixels(x, y) != canvas->Pixels(x, y);
  }
  EXPECT_EQ(0, differences);
}

TEST_F(StringGrid, MovingRowsAndColumnsCarriesTheCells) {
  grid->SetCells(1, 1, "r1");
  grid->SetCells(1, 3, "r3");
  grid->SetCells(2, 1, "c2");
  grid->MoveRow(1, 3);
  EXPECT_EQ(AnsiString("r1"), grid->Cells(1, 3));
  EXPECT_EQ(AnsiString("r3"), grid->Cells(1, 2));
  EXPECT_EQ(AnsiString("c2"), grid->Cells(2, 3));
  grid->MoveColumn(2, 0);
  EXPECT_EQ(AnsiString("c2"), grid->Cells(0, 3));
  EXPECT_EQ(AnsiString("r1"), grid->Cells(2, 3));
}

// ---- from a form resource ----

class TGridForm : public TForm {
  CLASSLIB_CLASS(TGridForm, TForm)
 public:
  explicit TGridForm(TComponent* owner) : TForm(owner) { ReadFormResource(this, StaticClass()); }
  TspSkinStringGrid* Grid = nullptr;
  TspSkinScrollBar* Across = nullptr;
  TspSkinScrollBar* Down = nullptr;
};

TEST(StringGridForm, AFormPlacesTheGridWithOptionsWidthsAndBarsThatScrollIt) {
  InitializeControlClasses();
  InitializeSkinData();
  InitializeSkinControls();
  RegisterSkinGrids();
  RegisterFormClass(TGridForm::StaticClass(), {},
                    {Field("Grid", &TGridForm::Grid), Field("Across", &TGridForm::Across),
                     Field("Down", &TGridForm::Down)});
  std::unique_ptr<TGridForm> form(testsupport::ShowForm<TGridForm>(nullptr));
  TspSkinStringGrid* grid = form->Grid;
  ASSERT_NE(nullptr, grid);
  EXPECT_EQ((TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goThumbTracking}),
            grid->Options());
  EXPECT_EQ(8, grid->ColCount());
  EXPECT_EQ(40, grid->RowCount());
  EXPECT_EQ((std::vector<int>{30, 90, 64}), (std::vector<int>{grid->ColWidths(0), grid->ColWidths(1), grid->ColWidths(2)}));
  EXPECT_EQ(form->Across, grid->HScrollBar());
  EXPECT_EQ(form->Down, grid->VScrollBar());
  EXPECT_TRUE(form->Down->Visible());
  EXPECT_TRUE(form->Across->Visible());
  form->Down->SetPosition(127);  // the thumb tracks: the grid follows each change
  EXPECT_EQ(grid->RowCount() - grid->VisibleRowCount(), grid->TopRow());
  const TRect up = form->Across->Part(1).R;
  testsupport::Click(form->Across, (up.Left + up.Right) / 2, (up.Top + up.Bottom) / 2);
  EXPECT_GT(grid->LeftCol(), 1);
}

}  // namespace
}  // namespace gridtest
