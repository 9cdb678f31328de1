#include <gtest/gtest.h>

#include <string>

#include "GridFixture.h"
#include "classlib/stdctrls/Clipboard.h"
#include "TestSkin.h"
#include "skin/controls/Skinmenus_Controller.h"
#include "skin/controls/Skinmenus_Host.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/shell/Skingrids_Editor.h"
#include "skin/shell/Skingrids_StringGrid.h"

namespace gridtest {
namespace {

using testsupport::PressKey;
using testsupport::TypeText;

// A string grid whose editor limit a case chooses (-1: the cells may not change).
class TLimitedGrid : public TspSkinStringGrid {
  CLASSLIB_CLASS(TLimitedGrid, TspSkinStringGrid)
 public:
  explicit TLimitedGrid(TComponent* owner) : TspSkinStringGrid(owner) {}
  int limit = 0;

 protected:
  int GetEditLimit() override { return limit; }
};

class GridEditor : public GridOnForm<TLimitedGrid> {
 protected:
  void Place(TGridOptions extra) {
    PlaceGrid(330, 150);
    grid->SetOptions(grid->Options() + extra);
  }
  // The editor shown on cell (2, 3) holding `text`, all selected, with the focus.
  TspSkinInplaceEdit* EditAlways(const char* text, int limit = 0) {
    PlaceGrid(330, 150);
    grid->limit = limit;
    grid->SetOptions(grid->Options() + TGridOptions{goEditing, goAlwaysShowEditor});
    grid->SetCells(2, 3, text);
    grid->SetCol(2);
    grid->SetRow(3);
    Focus();
    TspSkinInplaceEdit* editor = grid->InplaceEditor();
    if (editor != nullptr) editor->SelectAll();
    return editor;
  }
};

TEST_F(GridEditor, TypingALetterOpensTheEditorOnTheCurrentCellWithThatLetter) {
  Place({goEditing});
  grid->SetCol(2);
  grid->SetRow(3);
  grid->SetCells(2, 3, "old");
  Focus();
  EXPECT_EQ(nullptr, grid->InplaceEditor());
  TypeText("k");
  TspSkinInplaceEdit* editor = grid->InplaceEditor();
  ASSERT_NE(nullptr, editor);
  EXPECT_TRUE(IsWindowVisible(editor->Handle()));
  EXPECT_TRUE(grid->EditorMode());
  EXPECT_TRUE(editor->PosEqual(grid->CellRect(2, 3)));
  EXPECT_EQ(AnsiString("k"), editor->Text());  // the cell's text was selected: replaced
  EXPECT_EQ(AnsiString("k"), grid->Cells(2, 3));
  EXPECT_EQ(editor->Handle(), GetFocus());
  PressKey(VK_ESCAPE);  // handed to the grid: nothing moves
  EXPECT_EQ(2, grid->Col());
  PressKey(VK_DOWN);  // navigation goes to the grid; the editor follows on its next cell
  EXPECT_EQ(4, grid->Row());
  EXPECT_FALSE(IsWindowVisible(editor->Handle()));
}

TEST_F(GridEditor, F2OpensTheEditorWithItsTextUnselectedAndEnterClosesItAgain) {
  Place({goEditing});
  grid->SetCells(1, 1, "text");
  Focus();
  PressKey(VK_F2);
  TspSkinInplaceEdit* editor = grid->InplaceEditor();
  ASSERT_NE(nullptr, editor);
  EXPECT_TRUE(IsWindowVisible(editor->Handle()));
  EXPECT_EQ(AnsiString("text"), editor->Text());
  EXPECT_EQ(0, editor->SelLength());
  PressKey(VK_RETURN);  // without goAlwaysShowEditor Enter ends the editing
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_FALSE(IsWindowVisible(editor->Handle()));
  EXPECT_EQ(grid->Handle(), GetFocus());
}

TEST_F(GridEditor, TheEditorFollowsItsCellWhenTheGridScrolls) {
  TspSkinInplaceEdit* editor = EditAlways("abc");
  ASSERT_NE(nullptr, editor);
  grid->SetRowCount(30);
  const TRect before = grid->CellRect(2, 3);
  grid->Perform(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  ASSERT_EQ(2, grid->TopRow());
  EXPECT_NE(before, grid->CellRect(2, 3));
  EXPECT_TRUE(editor->PosEqual(grid->CellRect(2, 3)));
}

TEST_F(GridEditor, EnterTogglesBetweenNoSelectionAndAllSelected) {
  TspSkinInplaceEdit* editor = EditAlways("abc");
  ASSERT_NE(nullptr, editor);
  ASSERT_EQ(3, editor->SelLength());
  PressKey(VK_RETURN);
  EXPECT_EQ(0, editor->SelLength());
  PressKey(VK_RETURN);
  EXPECT_EQ(0, editor->SelStart());
  EXPECT_EQ(3, editor->SelLength());
  EXPECT_EQ(AnsiString("abc"), editor->Text());
}

// What Delete, a paste and typing leave in the editor for a limit: -1 refuses them all.
struct TLimitCase {
  int limit;
  const char* afterDelete;
  const char* afterPaste;
  const char* afterTyping;
};

class GridEditorLimit : public GridEditor, public testing::WithParamInterface<TLimitCase> {};

TEST_P(GridEditorLimit, DeletePasteAndTypingFollowTheLimit) {
  const TLimitCase& c = GetParam();
  TspSkinInplaceEdit* editor = EditAlways("abc", c.limit);
  ASSERT_NE(nullptr, editor);
  PressKey(VK_DELETE);
  EXPECT_EQ(AnsiString(c.afterDelete), editor->Text());
  Clipboard()->SetAsText("zz");
  editor->Perform(WM_PASTE, 0, 0);
  EXPECT_EQ(AnsiString(c.afterPaste), editor->Text());
  TypeText("q");
  EXPECT_EQ(AnsiString(c.afterTyping), editor->Text());
  EXPECT_EQ(AnsiString(c.afterTyping), grid->Cells(2, 3));
}

INSTANTIATE_TEST_SUITE_P(Limits, GridEditorLimit,
                         testing::Values(TLimitCase{-1, "abc", "abc", "abc"}, TLimitCase{0, "", "zz", "zzq"}));

// The plain menu of a form without skinning runs its own loop: a timer reads the items
// while it is open and closes it. On a busy machine the timer may come before the menu
// opened: it waits for the next tick then.
struct TOpenMenu {
  static inline TspSkinInplaceEdit* editor = nullptr;
  static inline std::string captions, states;
  static bool MenuOpen() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE) != 0;
  }
  static void CALLBACK Read(HWND, UINT, UINT_PTR id, DWORD) {
    if (!MenuOpen()) return;
    KillTimer(nullptr, id);
    captions.clear();
    states.clear();
    if (TspSkinPopupMenu* menu = editor->SysPopupMenu()) {
      TMenuItem* items = menu->Items();
      for (int i = 0; i < items->Count(); ++i) {
        captions += (i > 0 ? "," : "") + items->Items(i)->Caption().str();
        states += items->Items(i)->Enabled() ? '+' : '-';
      }
    }
    EndMenu();
  }
};

TEST_F(GridEditor, ARightClickShowsTheBuiltInEditMenuWithSelectAllOffWhenAllIsSelected) {
  TspSkinInplaceEdit* editor = EditAlways("abc");
  ASSERT_NE(nullptr, editor);
  Clipboard()->SetAsText("clip");
  struct Case {
    int selStart, selLength;
    const char* states;  // Undo - Cut Copy Paste Delete - SelectAll
  };
  for (const Case& c : {Case{0, 3, "-++++++-"}, Case{1, 0, "-+--+-++"}}) {
    SCOPED_TRACE(c.states);
    editor->SetSelStart(c.selStart);
    editor->SetSelLength(c.selLength);
    TOpenMenu::editor = editor;
    TOpenMenu::captions.clear();
    SetTimer(nullptr, 0, 150, &TOpenMenu::Read);
    testsupport::Click(editor, 10, 5, mbRight);
    testsupport::ServeApplication(200);
    EXPECT_EQ("Undo,-,Cut,Copy,Paste,Delete,-,Select All", TOpenMenu::captions);
    EXPECT_EQ(c.states, TOpenMenu::states);
  }
}

// What a skinned form lends its popup menus: its skin (the test skin, without a string
// table) and a menu controller.
class TGridMenuHost : public TComponent, public IspSkinMenuHost {
 public:
  TGridMenuHost(TCustomForm* form, TspSkinData* skin)
      : TComponent(form), form_(form), skin_(skin), menu_(new TspSkinMenu(this, form)) {}
  TCustomForm* MenuHostForm() const override { return form_; }
  TspSkinData* SkinData() const override { return skin_; }
  TspSkinData* MenusSkinData() const override { return nullptr; }
  TspSkinMenu* SkinMenu() const override { return menu_; }
  void SkinMenuOpen() override {}
  void SkinMenuClose() override {}

 private:
  TCustomForm* form_;
  TspSkinData* skin_;
  TspSkinMenu* menu_;
};

TEST_F(GridEditor, OnASkinnedFormWithoutStringTableTheSkinnedMenuShowsTheBuiltInCaptions) {
  TspSkinData skin(nullptr);
  skin.LoadFromFile(skintest::WriteTestSkin("grid_menu").c_str());
  ASSERT_EQ(nullptr, skin.ResourceStrData());
  auto host = std::make_unique<TGridMenuHost>(form, &skin);
  TspSkinInplaceEdit* editor = EditAlways("abc");
  ASSERT_NE(nullptr, editor);
  grid->SetSkinData(&skin);
  testsupport::Click(editor, 10, 5, mbRight);
  ASSERT_NE(nullptr, editor->SysPopupMenu());
  EXPECT_TRUE(host->SkinMenu()->Visible());
  std::string captions;
  TMenuItem* items = editor->SysPopupMenu()->Items();
  for (int i = 0; i < items->Count(); ++i) captions += (i > 0 ? "," : "") + items->Items(i)->Caption().str();
  EXPECT_EQ("Undo,-,Cut,Copy,Paste,Delete,-,Select All", captions);
  host->SkinMenu()->Hide();
  testsupport::ServeApplication(20);
  grid.reset();
}

}  // namespace
}  // namespace gridtest
