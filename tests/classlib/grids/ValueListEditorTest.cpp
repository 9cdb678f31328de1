// The value list editor: rows and cells, what its options allow, the divider.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../windowing/WindowingFixtures.h"
#include "classlib/grids/ValueListEditor.h"
#include "classlib/runtime/Exceptions.h"

using testsupport::Drag;

namespace {

class ValueListEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.reset(ShowTestForm(300, 200));
    grid = new TValueListEditor(form.get());
    grid->SetBounds(0, 0, 300, 200);
    grid->SetParent(form.get());
    ServeApplication(50);
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int row = 1; row < grid->RowCount(); ++row) {
      rows.push_back(std::string(grid->Cells(0, row).c_str()) + "=" + grid->Cells(1, row).c_str());
    }
    return rows;
  }
  std::unique_ptr<TForm> form;
  TValueListEditor* grid = nullptr;
};

TEST_F(ValueListEditorTest, RowsAreAppendedOrInsertedBeforeTheCurrentOne) {
  EXPECT_EQ(1, grid->RowCount());
  EXPECT_EQ(std::string("Key"), grid->Cells(0, 0).c_str());
  EXPECT_EQ(std::string("Value"), grid->Cells(1, 0).c_str());
  EXPECT_EQ(1, grid->InsertRow("a", "1", true));
  EXPECT_EQ(2, grid->InsertRow("c", "3", true));
  grid->SetCurrent(1, 2);
  EXPECT_EQ(2, grid->InsertRow("b", "2", false));
  EXPECT_EQ((std::vector<std::string>{"a=1", "b=2", "c=3"}), Rows());
  grid->DeleteRow(1);
  EXPECT_EQ((std::vector<std::string>{"b=2", "c=3"}), Rows());
  grid->ClearRows();
  EXPECT_EQ(1, grid->RowCount());
  EXPECT_FALSE(grid->InplaceEditor()->Visible());
}

TEST_F(ValueListEditorTest, TheEditorsTextIsTheCurrentCellsText) {
  grid->InsertRow("a", "1", true);
  grid->SetCurrent(1, 1);
  ASSERT_TRUE(grid->InplaceEditor()->Visible());
  EXPECT_EQ(std::string("1"), grid->InplaceEditor()->Text().c_str());
  grid->InplaceEditor()->SetText("15");
  EXPECT_EQ(std::string("15"), grid->Cells(1, 1).c_str());
  grid->SetCells(1, 1, "16");
  EXPECT_EQ(std::string("16"), grid->InplaceEditor()->Text().c_str());
}

TEST_F(ValueListEditorTest, CellsOutsideTheGridRaise) {
  grid->InsertRow("a", "1", true);
  const struct {
    int col, row;
  } cells[] = {{2, 1}, {-1, 1}, {0, 2}, {1, -1}};
  for (const auto& c : cells) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    EXPECT_THROW(grid->Cells(c.col, c.row), EInvalidGridOperation);
    EXPECT_THROW(grid->SetCells(c.col, c.row, "x"), EInvalidGridOperation);
  }
  EXPECT_THROW(grid->SetCells(0, 0, "x"), EInvalidGridOperation);
  EXPECT_THROW(grid->DeleteRow(0), EInvalidGridOperation);
  EXPECT_THROW(grid->DeleteRow(2), EInvalidGridOperation);
}

// Adding, deleting, key editing and Tab need their options; without them the keys do
// nothing to the grid (Tab is left to the dialog).
TEST_F(ValueListEditorTest, TheKeysDoOnlyWhatTheOptionsAllow) {
  grid->InsertRow("a", "1", true);
  grid->SetCurrent(1, 1);
  const struct {
    const char* name;
    TKeyOptions keys;
    TGridOptions options;
    WORD key;
    TShiftState shift;
    bool handled;
    std::vector<std::string> rows;
  } cases[] = {
      {"Down on the last row, no adding", {}, {goEditing}, VK_DOWN, {}, true, {"a=1"}},
      {"Down on the last row", {keyAdd}, {goEditing}, VK_DOWN, {}, true, {"a=1", "="}},
      {"Insert, no adding", {}, {goEditing}, VK_INSERT, {}, false, {"a=1"}},
      {"Insert", {keyAdd}, {goEditing}, VK_INSERT, {}, true, {"=", "a=1"}},
      {"Ctrl+Delete, no deleting", {}, {goEditing}, VK_DELETE, {ssCtrl}, false, {"a=1"}},
      {"Delete without Ctrl", {keyDelete}, {goEditing}, VK_DELETE, {}, false, {"a=1"}},
      {"Ctrl+Delete", {keyDelete}, {goEditing}, VK_DELETE, {ssCtrl}, true, {}},
      {"Tab, no tabs", {}, {goEditing}, VK_TAB, {}, false, {"a=1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    grid->ClearRows();
    grid->InsertRow("a", "1", true);
    grid->SetCurrent(1, 1);
    grid->SetKeyOptions(c.keys);
    grid->SetOptions(c.options);
    EXPECT_EQ(c.handled, grid->HandleKey(c.key, c.shift));
    EXPECT_EQ(c.rows, Rows());
  }
}

TEST_F(ValueListEditorTest, KeysGetAnEditorOnlyWithKeyEditing) {
  grid->InsertRow("a", "1", true);
  grid->SetOptions({goEditing, goTabs, goAlwaysShowEditor});
  grid->SetKeyOptions({});
  grid->SetCurrent(0, 1);
  EXPECT_FALSE(grid->InplaceEditor()->Visible());
  grid->SetKeyOptions({keyEdit});
  grid->SetCurrent(0, 1);
  EXPECT_TRUE(grid->InplaceEditor()->Visible());
  EXPECT_EQ(std::string("a"), grid->InplaceEditor()->Text().c_str());
}

TEST_F(ValueListEditorTest, TheDividerMovesOnlyWithColumnSizing) {
  grid->InsertRow("a", "1", true);
  for (bool sizing : {false, true}) {
    SCOPED_TRACE(sizing);
    grid->SetOptions(sizing ? TGridOptions{goColSizing, goEditing} : TGridOptions{goEditing});
    const int width = grid->ColWidths(0);
    Drag(grid, width, 5, width + 20, 5);
    EXPECT_EQ(sizing ? width + 20 : width, grid->ColWidths(0));
    EXPECT_EQ(300 - grid->ColWidths(0), grid->ColWidths(1));
  }
}

// More rows than the client shows: the current row is scrolled into view, the scroll bar
// scrolls the rows under the title row, and clicks pick the row shown under the pointer.
TEST_F(ValueListEditorTest, RowsBeyondTheClientAreScrolledIntoView) {
  for (int i = 1; i <= 30; ++i) grid->InsertRow(("k" + std::to_string(i)).c_str(), std::to_string(i).c_str(), true);
  const int visible = grid->VisibleRowCount();
  ASSERT_LT(visible, 30);
  grid->SetCurrent(1, 30);
  EXPECT_EQ(30 - visible + 1, grid->TopRow());
  TCustomEdit* editor = grid->InplaceEditor();
  EXPECT_TRUE(editor->Visible());
  EXPECT_LE(editor->BoundsRect().Bottom, grid->ClientRect().Bottom);
  EXPECT_EQ(grid->CellRect(1, 30).Top + 1, editor->Top());

  SendMessageA(grid->Handle(), WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_EQ(30 - visible, grid->TopRow());
  EXPECT_FALSE(editor->Visible()) << "its row is out of view";
  SendMessageA(grid->Handle(), WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(1, grid->TopRow());
  SendMessageA(grid->Handle(), WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(30 - visible + 1, grid->TopRow());

  const TRect third = grid->CellRect(0, grid->TopRow() + 2);
  testsupport::Click(grid, third.Left + 20, third.Top + 4);
  EXPECT_EQ(grid->TopRow() + 2, grid->Row());
  EXPECT_EQ(0, grid->Col());
  grid->SetCurrent(1, 1);
  EXPECT_EQ(1, grid->TopRow());
}

}  // namespace
