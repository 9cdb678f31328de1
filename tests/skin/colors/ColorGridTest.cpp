// The basic and custom colour grids on a shown form: cells laid out and painted, picks by
// real clicks, the built-in cursor, colours outside the table, the slots AddColor fills
// and the cells beyond the colours.
#include "ColorFixtures.h"
#include "skin/boxes/Spcolorctrls.h"
#include "window_support.h"

using namespace colortest;

namespace {

constexpr TColor kCursorFrame = 0x800000;
constexpr TColor kCursorFill = 0xB59385;

class ColorGridTest : public ColorControlTest {
 protected:
  template <class G>
  G* Place() {
    auto* grid = new G(form);
    grid->SetParent(form);
    grid->SetLeft(10);
    grid->SetTop(10);
    grid->OnChange = changes.Event();
    testsupport::ServeApplication(20);
    return grid;
  }

  // How many pixels of the face show the cursor's fill (a colour of no cell).
  static int CursorPixels(TWinControl* grid) {
    auto face = Face(grid);
    int count = 0;
    for (int y = 0; y < face->Height(); ++y)
      for (int x = 0; x < face->Width(); ++x)
        if (FacePixel(*face, x, y) == kCursorFill) ++count;
    return count;
  }

  TCounter changes;
};

TEST_F(ColorGridTest, ADefaultGridShowsTheFortyEightColoursInTwelveColumnsAndFourRows) {
  auto* grid = Place<TspSkinColorGrid>();
  EXPECT_EQ(280, grid->Width());
  EXPECT_EQ(115, grid->Height());
  EXPECT_EQ(12, grid->ColCount());
  EXPECT_EQ(4, grid->RowCount());
  EXPECT_EQ(AnsiString("Basic colors"), grid->Caption());
  auto face = Face(grid);
  for (int number = 1; number <= 48; ++number) {
    SCOPED_TRACE(number);
    const TRect cell = grid->CellRect(number);
    const TPoint c = Centre(cell);
    EXPECT_EQ(GridColors[static_cast<size_t>(number - 1)], FacePixel(*face, c.X, c.Y));
    if (number % 12 != 1) {
      EXPECT_EQ(grid->CellRect(number - 1).Right + 2, cell.Left);
    }
  }
  EXPECT_EQ(grid->CellRect(1).Bottom + 2, grid->CellRect(13).Top);
  // The default colour, black, is cell 1's: the cursor frames it.
  const TRect first = grid->CellRect(1);
  EXPECT_EQ(kCursorFrame, FacePixel(*face, first.Left - 1, first.Top - 1));
  EXPECT_EQ(kCursorFill, FacePixel(*face, first.Left + 1, first.Top + 1));
}

TEST_F(ColorGridTest, ClickingACellPicksItsColourAndFramesIt) {
  auto* grid = Place<TspSkinColorGrid>();
  const TRect cell = grid->CellRect(17);
  testsupport::Click(grid, Centre(cell).X, Centre(cell).Y);
  EXPECT_EQ(1, changes.count);
  EXPECT_EQ(GridColors[16], grid->ColorValue());
  auto face = Face(grid);
  EXPECT_EQ(kCursorFrame, FacePixel(*face, cell.Left - 1, cell.Top - 1));
  EXPECT_EQ(kCursorFrame, FacePixel(*face, cell.Right, cell.Bottom));
  EXPECT_EQ(kCursorFill, FacePixel(*face, cell.Left + 1, cell.Top + 1));
  EXPECT_EQ(GridColors[16], FacePixel(*face, cell.Left + 4, cell.Top + 4));

  // Between two cells nothing is picked.
  testsupport::Click(grid, cell.Right, Centre(cell).Y);
  EXPECT_EQ(1, changes.count);
  EXPECT_EQ(GridColors[16], grid->ColorValue());
}

TEST_F(ColorGridTest, AColourOutsideTheTableIsKeptSilentlyAndSelectsNoCell) {
  auto* grid = Place<TspSkinColorGrid>();
  grid->SetColorValue(GridColors[4]);
  EXPECT_EQ(1, changes.count);
  EXPECT_LT(0, CursorPixels(grid));
  grid->SetColorValue(0x123456);
  EXPECT_EQ(1, changes.count);
  EXPECT_EQ(0x123456, grid->ColorValue());
  grid->Repaint();
  EXPECT_EQ(0, CursorPixels(grid));
  EXPECT_TRUE(TspSkinColorGrid::CheckColor(0x4F4280));
  EXPECT_FALSE(TspSkinColorGrid::CheckColor(0x123456));
}

TEST_F(ColorGridTest, ColumnAndRowCountsBelowOneAreIgnored) {
  auto* grid = Place<TspSkinColorGrid>();
  for (int value : {0, -3}) {
    grid->SetColCount(value);
    grid->SetRowCount(value);
    EXPECT_EQ(12, grid->ColCount());
    EXPECT_EQ(4, grid->RowCount());
  }
  grid->SetColCount(6);
  grid->SetRowCount(8);
  EXPECT_EQ(6, grid->ColCount());
  EXPECT_EQ(8, grid->RowCount());
}

TEST_F(ColorGridTest, CellsBeyondTheColoursStayEmptyAndCannotBePicked) {
  auto* grid = Place<TspSkinColorGrid>();
  grid->SetColCount(14);
  auto face = Face(grid);
  for (int number = 49; number <= 56; ++number) {
    SCOPED_TRACE(number);
    const TRect cell = grid->CellRect(number);
    // The centre shows the same background as the cell's corner, which no square covers.
    EXPECT_EQ(FacePixel(*face, cell.Left, cell.Top), FacePixel(*face, Centre(cell).X, Centre(cell).Y));
  }
  EXPECT_EQ(GridColors[47], FacePixel(*face, Centre(grid->CellRect(48)).X, Centre(grid->CellRect(48)).Y));
  const TPoint c = Centre(grid->CellRect(50));
  testsupport::Click(grid, c.X, c.Y);
  EXPECT_EQ(0, changes.count);
  EXPECT_EQ(clBlack, grid->ColorValue());
}

TEST_F(ColorGridTest, TheThirteenthAddedColourReplacesTheFirstSlot) {
  auto* grid = Place<TspSkinCustomColorGrid>();
  EXPECT_EQ(6, grid->ColCount());
  EXPECT_EQ(2, grid->RowCount());
  EXPECT_EQ(AnsiString("Custom colors"), grid->Caption());
  for (int slot = 1; slot <= 12; ++slot) EXPECT_EQ(clWhite, grid->CustomColor(slot));
  for (int i = 1; i <= 13; ++i) grid->AddColor(GridColors[static_cast<size_t>(i)]);
  EXPECT_EQ(1, grid->NextSlot());
  EXPECT_EQ(GridColors[13], grid->CustomColor(1));
  for (int slot = 2; slot <= 12; ++slot) EXPECT_EQ(GridColors[static_cast<size_t>(slot)], grid->CustomColor(slot));
  EXPECT_EQ(0, grid->SelectedSlot());
  auto face = Face(grid);
  const TPoint first = Centre(grid->CellRect(1));
  EXPECT_EQ(GridColors[13], FacePixel(*face, first.X, first.Y));
}

TEST_F(ColorGridTest, ClickingASlotSelectsItAndReportsEvenWithoutAChange) {
  auto* grid = Place<TspSkinCustomColorGrid>();
  grid->AddColor(0x00FF00);
  grid->AddColor(0x0000FF);
  const TRect cell = grid->CellRect(2);
  for (int click = 1; click <= 2; ++click) {
    testsupport::Click(grid, Centre(cell).X, Centre(cell).Y);
    EXPECT_EQ(click, changes.count);
  }
  EXPECT_EQ(2, grid->SelectedSlot());
  EXPECT_EQ(0x0000FF, grid->ColorValue());
  auto face = Face(grid);
  EXPECT_EQ(kCursorFrame, FacePixel(*face, cell.Left - 1, cell.Top - 1));
  // Slot 13 does not exist: a 7-column grid's cell 13 is empty.
  grid->SetColCount(7);
  const TPoint beyond = Centre(grid->CellRect(13));
  testsupport::Click(grid, beyond.X, beyond.Y);
  EXPECT_EQ(2, changes.count);
  EXPECT_EQ(2, grid->SelectedSlot());
}

TEST_F(ColorGridTest, TheSwatchShowsItsColourInABlackOutline) {
  auto* viewer = new TspColorViewer(form);
  viewer->SetParent(form);
  viewer->SetBounds(10, 200, 30, 20);
  viewer->SetColorValue(0x3366CC);
  viewer->Repaint();
  testsupport::ServeApplication(20);
  EXPECT_EQ(0x3366CC, static_cast<TColor>(testsupport::ControlPixel(viewer, 15, 10)));
  EXPECT_EQ(clBlack, static_cast<TColor>(testsupport::ControlPixel(viewer, 0, 0)));
  EXPECT_EQ(clBlack, static_cast<TColor>(testsupport::ControlPixel(viewer, 29, 19)));
}

}  // namespace
