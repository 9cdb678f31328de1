#include <gtest/gtest.h>

#include "GridFixture.h"

namespace gridtest {
namespace {

using testsupport::PressKey;

// A grid with both skinned bars beside it on the form.
class GridScroll : public GridOnForm<TProbeGrid> {
 protected:
  void SetUp() override {
    vbar = std::make_unique<TspSkinScrollBar>(nullptr);
    vbar->SetKind(sbVertical);
    vbar->SetParent(form);
    vbar->SetBounds(345, 10, 17, 200);
    hbar = std::make_unique<TspSkinScrollBar>(nullptr);
    hbar->SetParent(form);
    hbar->SetBounds(10, 215, 330, 17);
  }
  void TearDown() override {
    GridOnForm::TearDown();
    vbar.reset();
    hbar.reset();
  }
  // 10 rows, 1 fixed, of which 3 show (the client is 100 high: 25 for the title row, 25
  // for each row with its line).
  void PlaceTenRows() {
    PlaceGrid(330, 100);
    ASSERT_EQ(100, grid->ClientHeight());
    grid->SetVScrollBar(vbar.get());
    grid->SetHScrollBar(hbar.get());
    grid->SetRowCount(10);
  }
  void Scroll(UINT message, int code, int position = 0) {
    grid->Perform(message, MAKEWPARAM(code, position), 0);
  }

  std::unique_ptr<TspSkinScrollBar> vbar;
  std::unique_ptr<TspSkinScrollBar> hbar;
};

TEST_F(GridScroll, TheBarsShowWhatCanScrollWithRangeAndSmallChange) {
  PlaceTenRows();
  EXPECT_EQ(3, grid->VisibleRowCount());
  EXPECT_TRUE(vbar->Visible());
  EXPECT_EQ(0, vbar->Min());
  EXPECT_EQ(127, vbar->Max());
  EXPECT_EQ(21, vbar->SmallChange());  // 127 / (10 - 3 - 1)
  EXPECT_EQ(21, vbar->LargeChange());
  EXPECT_FALSE(hbar->Visible());       // five columns fit
  EXPECT_EQ(0, hbar->Max());
  EXPECT_TRUE(hbar->Both());  // room for the corner beside the shown vertical bar

  grid->SetRowCount(4);  // every row fits
  EXPECT_FALSE(vbar->Visible());
  EXPECT_EQ(0, vbar->Max());
  EXPECT_FALSE(hbar->Both());
  grid->SetRowCount(10);
  EXPECT_TRUE(vbar->Visible());
  EXPECT_EQ(127, vbar->Max());
}

TEST_F(GridScroll, ScrollCodesMoveTheTopRowWithinItsRange) {
  PlaceTenRows();
  struct Case {
    const char* name;
    int code, position, topRow, barPosition;
  };
  // The largest top row is 7 (rows 7, 8 and 9 show); positions map 0..127 onto 1..7.
  const Case cases[] = {
      {"line down", SB_LINEDOWN, 0, 2, 21},
      {"page down: the rows shown less one", SB_PAGEDOWN, 0, 3, 42},
      {"bottom", SB_BOTTOM, 0, 7, 127},
      {"thumb position", SB_THUMBPOSITION, 64, 4, 64},
      {"thumb track without goThumbTracking", SB_THUMBTRACK, 127, 1, 0},
      {"line up at the top", SB_LINEUP, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid->SetTopRow(1);
    Scroll(WM_VSCROLL, c.code, c.position);
    EXPECT_EQ(c.topRow, grid->TopRow());
    EXPECT_EQ(c.barPosition, vbar->Position());
  }
}

TEST_F(GridScroll, LineStepsSkipRowsOfHeightZero) {
  PlaceTenRows();
  grid->SetRowHeights(2, 0);
  grid->SetRowHeights(3, 0);
  Scroll(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(4, grid->TopRow());
  Scroll(WM_VSCROLL, SB_LINEUP);
  EXPECT_EQ(1, grid->TopRow());
}

TEST_F(GridScroll, AOneColumnGridScrollsByPixels) {
  PlaceGrid(300, 100);
  grid->SetHScrollBar(hbar.get());
  grid->SetColCount(1);
  grid->SetColWidths(0, 500);
  ASSERT_EQ(300, grid->ClientWidth());
  EXPECT_TRUE(hbar->Visible());
  EXPECT_EQ(200, hbar->Max());
  struct Case {
    const char* name;
    int code, position, offset;
  };
  const Case cases[] = {
      {"bottom shows the right end", SB_BOTTOM, 0, 200}, {"top", SB_TOP, 0, 0},
      {"thumb", SB_THUMBPOSITION, 120, 120},             {"page down clipped", SB_PAGEDOWN, 0, 200},
      {"page up clipped", SB_PAGEUP, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scroll(WM_HSCROLL, c.code, c.position);
    EXPECT_EQ(c.offset, grid->ColOffset());
    EXPECT_EQ(c.offset, hbar->Position());
  }
}

TEST_F(GridScroll, TheVerticalThumbScrollsWhileDraggedTheHorizontalOneWhenReleased) {
  PlaceGrid(330, 100);
  grid->SetOptions(grid->Options() + TGridOptions{goThumbTracking});
  grid->SetColCount(12);
  grid->SetRowCount(12);
  grid->SetVScrollBar(vbar.get());
  grid->SetHScrollBar(hbar.get());
  testsupport::ServeApplication(20);

  const TRect vthumb = vbar->Part(0).R;
  const int vx = (vthumb.Left + vthumb.Right) / 2, vy = (vthumb.Top + vthumb.Bottom) / 2;
  testsupport::HoldMouse(vbar.get(), vx, vy);
  testsupport::MoveMouse(vbar.get(), vx, vy + 60);
  EXPECT_GT(grid->TopRow(), 1);  // while the button is still held
  testsupport::ReleaseMouse();

  const TRect hthumb = hbar->Part(0).R;
  const int hx = (hthumb.Left + hthumb.Right) / 2, hy = (hthumb.Top + hthumb.Bottom) / 2;
  testsupport::HoldMouse(hbar.get(), hx, hy);
  testsupport::MoveMouse(hbar.get(), hx + 80, hy);
  EXPECT_EQ(1, grid->LeftCol());
  testsupport::ReleaseMouse();
  testsupport::ServeApplication(20);
  EXPECT_GT(grid->LeftCol(), 1);
}

// ---- keys ----

using GridKeys = GridOnForm<TProbeGrid>;

TEST_F(GridKeys, KeysMoveTheCurrentCellByTheTable) {
  struct Case {
    const char* name;
    TGridOptions extra;
    TGridCoord start;
    WORD key;
    TShiftState shift;
    std::vector<int> stopsOff;  // columns without a tab stop
    TGridCoord expected;
  };
  const Case cases[] = {
      {"Tab on the last cell wraps to the first", {goTabs}, {4, 4}, VK_TAB, {}, {}, {1, 1}},
      {"Tab skips columns without a stop", {goTabs}, {1, 1}, VK_TAB, {}, {2, 3}, {4, 1}},
      {"Tab without any stop: one pass, the same column", {goTabs}, {2, 1}, VK_TAB, {}, {1, 2, 3, 4}, {2, 2}},
      {"Shift+Tab goes back past columns without a stop", {goTabs}, {3, 2}, VK_TAB, {ssShift}, {2}, {1, 2}},
      {"Shift+Tab on the first cell wraps to the last", {goTabs}, {1, 1}, VK_TAB, {ssShift}, {}, {4, 4}},
      {"Ctrl+Left with goRowSelect does nothing", {goRowSelect}, {1, 3}, VK_LEFT, {ssCtrl}, {}, {1, 3}},
      {"Left with goRowSelect moves a row", {goRowSelect}, {1, 3}, VK_LEFT, {}, {}, {1, 2}},
      {"Left", {}, {3, 3}, VK_LEFT, {}, {}, {2, 3}},
      {"Home", {}, {3, 3}, VK_HOME, {}, {}, {1, 3}},
      {"Ctrl+End", {}, {2, 2}, VK_END, {ssCtrl}, {}, {4, 4}},
      {"Down on the last row stays", {}, {2, 4}, VK_DOWN, {}, {}, {2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceGrid(330, 150);
    grid->SetOptions(grid->Options() + c.extra);
    for (int col : c.stopsOff) grid->SetTabStops(col, false);
    grid->MoveCurrent(c.start.X, c.start.Y, true, true);
    Focus();
    PressKey(c.key, c.shift);
    EXPECT_EQ(c.expected, (TGridCoord{grid->Col(), grid->Row()}));
  }
}

TEST_F(GridKeys, ShiftDownRepaintsOnlyTheNewRowOfTheSelectionAndTheOldCurrentCell) {
  PlaceGrid(330, 150);
  grid->MoveCurrent(1, 1, true, false);
  grid->MoveCurrent(3, 1, false, false);  // columns 1 to 3 of row 1, current at the right
  Focus();
  grid->Update();
  TPaintRegions regions(grid.get());
  PressKey(VK_DOWN, {ssShift});
  EXPECT_EQ((TGridRect{1, 1, 3, 2}), grid->Selection());
  const TRegion expected = RegionOf({grid->GridRectToScreenRect({1, 2, 3, 2}, true),
                                     grid->GridRectToScreenRect({3, 1, 3, 1}, true)});
  EXPECT_TRUE(EqualRgn(expected.get(), regions.Seen()));
}

TEST_F(GridKeys, PageDownMovesCurrentRowAndTopRowTogether) {
  PlaceGrid(330, 100);  // rows 1 to 3 show
  grid->SetRowCount(20);
  grid->MoveCurrent(2, 2, true, true);
  Focus();
  PressKey(VK_NEXT);
  EXPECT_EQ(4, grid->Row());
  EXPECT_EQ(3, grid->TopRow());
  PressKey(VK_END, {ssCtrl});
  EXPECT_EQ(19, grid->Row());
  EXPECT_EQ(17, grid->TopRow());  // scrolled so that the last row shows whole
}

// A real wheel notch over the grid, as the system's input queue delivers it.
void TurnWheel(TControl* control, int delta) {
  testsupport::MoveMouse(control, 100, 60);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = MOUSEEVENTF_WHEEL;
  input.mi.mouseData = static_cast<DWORD>(delta);
  SendInput(1, &input, sizeof input);
  testsupport::ServeApplication(40);
}

TEST_F(GridKeys, TheWheelMovesTheCurrentRowWithinTheScrollableRows) {
  PlaceGrid(330, 150);
  grid->MoveCurrent(2, 3, true, true);
  Focus();
  TurnWheel(grid.get(), -WHEEL_DELTA);
  EXPECT_EQ(4, grid->Row());
  TurnWheel(grid.get(), -WHEEL_DELTA);  // the last row: stays
  EXPECT_EQ(4, grid->Row());
  for (int i = 0; i < 4; ++i) TurnWheel(grid.get(), WHEEL_DELTA);
  EXPECT_EQ(1, grid->Row());  // never onto the fixed row
  EXPECT_EQ(2, grid->Col());
}

}  // namespace
}  // namespace gridtest
