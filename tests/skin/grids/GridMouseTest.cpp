#include <gtest/gtest.h>

#include "GridFixture.h"

namespace gridtest {
namespace {

using testsupport::HoldMouse;
using testsupport::ReleaseMouse;

// Column 1's line is x = 129 (the fixed column and its line end at 65, column 1 is 64
// wide); row 1's line is y = 49. The title row spans y 0..24.
constexpr int kCol1Line = 129;
constexpr int kRow1Line = 49;

class GridMouse : public GridOnForm<TProbeGrid> {
 protected:
  void Place(TGridOptions extra) {
    PlaceGrid(330, 150);
    grid->SetOptions(grid->Options() + extra);
    grid->OnMouseDown = TMouseEvent(this, &GridMouse::Pressed);
  }
  void Pressed(TObject*, TMouseButton, TShiftState, int, int) { ++mouseDowns; }
  void Tick() { grid->Perform(WM_TIMER, 1, 0); }

  int mouseDowns = 0;
};

TEST_F(GridMouse, AColumnLineIsCaughtFromThreePixelsBeforeToFourAfter) {
  Place({goColSizing, goRowSizing});
  struct Case {
    int x, y;
    TGridState state;
  };
  const Case cases[] = {
      {kCol1Line - 4, 5, gsNormal},    {kCol1Line - 3, 5, gsColSizing}, {kCol1Line + 4, 5, gsColSizing},
      {kCol1Line + 5, 5, gsNormal},    {kCol1Line, 40, gsSelecting},    // in the cells: selects
      {5, kRow1Line - 3, gsRowSizing}, {5, kRow1Line + 4, gsRowSizing}, {5, kRow1Line + 5, gsNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    HoldMouse(grid.get(), c.x, c.y);
    EXPECT_EQ(c.state, grid->GridState());
    ReleaseMouse();
    EXPECT_EQ(gsNormal, grid->GridState());
  }
  EXPECT_EQ(64, grid->ColWidths(1));  // released where pressed: the width stays
  EXPECT_EQ(24, grid->RowHeights(1));
}

TEST_F(GridMouse, DraggingALineSizesItsCellButNotToOnePixelOrLess) {
  struct Case {
    int toX, width;
  };
  for (const Case& c : {Case{100, 35}, Case{kCol1Line + 30, 94}, Case{66, 64}, Case{40, 64}}) {
    SCOPED_TRACE(c.toX);
    Place({goColSizing});
    testsupport::Drag(grid.get(), kCol1Line, 5, c.toX, 5);
    EXPECT_EQ(c.width, grid->ColWidths(1));
  }
}

TEST_F(GridMouse, APressOnASizingLineFiresNoMouseDown) {
  Place({goColSizing});
  testsupport::Click(grid.get(), kCol1Line, 5);
  EXPECT_EQ(0, mouseDowns);
  testsupport::Click(grid.get(), 100, 40);
  EXPECT_EQ(1, mouseDowns);
}

TEST_F(GridMouse, RowsMoveByTheirTitlesAndARowDroppedOnItselfStays) {
  Place({goRowMoving});
  // Rows: 1 at y 25..48, 2 at 50..73, 3 at 75..98. The move follows the pointer on the
  // timer's ticks (the grid's own timer stopped: only the test's ticks count).
  const auto dragRow2Through = [&](std::vector<int> ys) {
    HoldMouse(grid.get(), 10, 60);
    ASSERT_EQ(gsRowMoving, grid->GridState());
    KillTimer(grid->Handle(), 1);
    for (int y : ys) {
      testsupport::MoveMouse(grid.get(), 10, y);
      Tick();
    }
    ReleaseMouse();
  };
  dragRow2Through({85, 62});
  EXPECT_EQ(std::vector<std::string>{}, grid->log);
  dragRow2Through({72, 85});
  EXPECT_EQ(std::vector<std::string>{"moved row 2->3"}, grid->log);
  EXPECT_EQ(gsNormal, grid->GridState());
}

TEST_F(GridMouse, ClickingSelectsAndShiftClickingExtendsTheSelection) {
  Place({});
  testsupport::Click(grid.get(), 100, 60);  // cell (1, 2)
  EXPECT_EQ((TGridRect{1, 2, 1, 2}), grid->Selection());
  testsupport::Click(grid.get(), 200, 85, mbLeft, {ssShift});  // cell (3, 3)
  EXPECT_EQ((TGridRect{1, 2, 3, 3}), grid->Selection());
  EXPECT_EQ(1, grid->Col());  // the current cell stays; the anchor moved
}

TEST_F(GridMouse, ASelectionHeldLeftOfTheCellsMovesItsAnchorOneColumnPerTick) {
  Place({});
  HoldMouse(grid.get(), 230, 60);  // cell (3, 2)
  KillTimer(grid->Handle(), 1);    // only the test's ticks count
  testsupport::MoveMouse(grid.get(), 30, 60);  // over the fixed column
  ASSERT_EQ(gsSelecting, grid->GridState());
  EXPECT_EQ((TGridRect{3, 2, 3, 2}), grid->Selection());
  Tick();
  EXPECT_EQ((TGridRect{2, 2, 3, 2}), grid->Selection());
  Tick();
  EXPECT_EQ((TGridRect{1, 2, 3, 2}), grid->Selection());
  Tick();  // FixedCols reached
  EXPECT_EQ((TGridRect{1, 2, 3, 2}), grid->Selection());
  ReleaseMouse();
  EXPECT_EQ(gsNormal, grid->GridState());
  Tick();  // the timer does nothing once released
  EXPECT_EQ((TGridRect{1, 2, 3, 2}), grid->Selection());
}

TEST_F(GridMouse, CancelModeEndsADragSelection) {
  Place({});
  HoldMouse(grid.get(), 230, 60);
  ASSERT_EQ(gsSelecting, grid->GridState());
  grid->Perform(WM_CANCELMODE, 0, 0);
  EXPECT_EQ(gsNormal, grid->GridState());
  ReleaseMouse();
}

}  // namespace
}  // namespace gridtest
