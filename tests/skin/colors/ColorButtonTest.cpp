// The colour buttons on a shown form: the palette entries and squares each setting
// builds, the entry highlighted when the palette opens, picks by real clicks and the
// dialog reference.
#include "ColorFixtures.h"
#include "skin/boxes/Spcolorctrls.h"
#include "skin/controls/Skinctrls_Button.h"
#include "window_support.h"

using namespace colortest;

namespace {

class ColorButtonTest : public ColorControlTest {
 protected:
  template <class B = TspSkinColorButton>
  B* Place() {
    auto* button = new B(form);
    button->SetParent(form);
    button->SetBounds(10, 10, 40, 25);
    button->OnChangeColor = changes.Event();
    testsupport::ServeApplication(20);
    return button;
  }

  static int Entries(TspColorMenuButton* button) { return button->ColorMenu()->ImagesItems()->Count(); }
  static TspImagesMenuItem* Entry(TspColorMenuButton* button, int i) {
    return button->ColorMenu()->ImagesItems()->Items(i);
  }

  // Opens the palette by a real press on the button; answers the highlighted entry.
  int OpenPalette(TspColorMenuButton* button) {
    testsupport::Click(button, 20, 12);
    testsupport::ServeUntil([&] { return button->ColorMenu()->PopupWindow() != nullptr; }, 2000);
    return button->ColorMenu()->ItemIndex();
  }

  // Picks entry `i` of the open palette by a real click.
  void PickEntry(TspColorMenuButton* button, int i) {
    TspSkinImagesMenuPopupWindow* window = button->ColorMenu()->PopupWindow();
    ASSERT_NE(nullptr, window);
    const TPoint at = Centre(Entry(button, i)->ItemRect);
    testsupport::Click(window->Handle(), at.X, at.Y);
    testsupport::ServeUntil([&] { return button->ColorMenu()->PopupWindow() == nullptr; }, 2000);
  }

  TCounter changes;
};

TEST_F(ColorButtonTest, ThePaletteHasAutomaticFortyColoursAndMoreColorsWithASquareEach) {
  TspSkinColorButton* button = Place();
  ASSERT_EQ(42, Entries(button));
  EXPECT_EQ(41, button->ColorImages()->Count());
  EXPECT_EQ(12, button->ColorImages()->Width());
  EXPECT_EQ(8, button->ColorMenu()->ColumnsCount());
  EXPECT_EQ(AnsiString("Automatic"), Entry(button, 0)->Caption());
  EXPECT_TRUE(Entry(button, 0)->Button());
  EXPECT_EQ(0, Entry(button, 0)->ImageIndex());
  EXPECT_EQ(17, Entry(button, 17)->ImageIndex());
  EXPECT_EQ(0x0000FF, Entry(button, 17)->ItemColor());
  EXPECT_EQ(0x353333, Entry(button, 7)->ItemColor());
  EXPECT_EQ(AnsiString("More colors..."), Entry(button, 41)->Caption());
  EXPECT_EQ(-1, Entry(button, 41)->ImageIndex());
  EXPECT_EQ(button->ColorMenu(), button->SkinImagesMenu());
  // The squares show the entries' colours.
  TBitmap square;
  button->ColorImages()->GetBitmap(17, &square);
  EXPECT_EQ(0x0000FF, square.Canvas()->Pixels(6, 6));
}

struct TPaletteCase {
  bool text, autoColor, moreColor;
  int entries, squares;
};

TEST_F(ColorButtonTest, TheEntriesFollowShowAutoColorAndShowMoreColorAtRunTime) {
  for (const TPaletteCase& c : {TPaletteCase{false, false, true, 41, 41}, TPaletteCase{false, true, false, 41, 41},
                                TPaletteCase{false, false, false, 40, 41}, TPaletteCase{true, true, true, 18, 17},
                                TPaletteCase{true, false, true, 17, 17}}) {
    SCOPED_TRACE(std::string(c.text ? "text" : "colour") + (c.autoColor ? " auto" : "") + (c.moreColor ? " more" : ""));
    TspColorMenuButton* button = c.text ? static_cast<TspColorMenuButton*>(Place<TspSkinTextColorButton>())
                                        : static_cast<TspColorMenuButton*>(Place<TspSkinColorButton>());
    button->SetShowAutoColor(c.autoColor);
    button->SetShowMoreColor(c.moreColor);
    EXPECT_EQ(c.entries, Entries(button));
    EXPECT_EQ(c.squares, button->ColorImages()->Count());
    // Image k stays the square of palette colour k.
    TBitmap square;
    button->ColorImages()->GetBitmap(1, &square);
    EXPECT_EQ(clBlack, square.Canvas()->Pixels(6, 6));
    button->ColorImages()->GetBitmap(2, &square);
    EXPECT_EQ(c.text ? 0x808080 : 0x003399, square.Canvas()->Pixels(6, 6));
    delete button;
  }
}

struct THighlightCase {
  TColor value;
  bool moreColor;
  int highlighted;  // -1: the last entry
};

TEST_F(ColorButtonTest, OpeningThePaletteHighlightsTheEntryOfTheColour) {
  for (const THighlightCase& c : {THighlightCase{clRed, true, 17}, THighlightCase{0x123456, true, -1},
                                  THighlightCase{clWhite, false, -1}, THighlightCase{clBlack, true, 0}}) {
    SCOPED_TRACE(std::to_string(c.value));
    TspSkinColorButton* button = Place();
    button->SetShowMoreColor(c.moreColor);
    button->SetColorValue(c.value);
    const int highlighted = OpenPalette(button);
    EXPECT_EQ(c.highlighted == -1 ? Entries(button) - 1 : c.highlighted, highlighted);
    button->ColorMenu()->Hide();
    testsupport::ServeApplication(20);
    delete button;
  }
}

TEST_F(ColorButtonTest, PickingAnEntryReportsTheColourAlsoWhenItWasSelected) {
  TspSkinColorButton* button = Place();
  button->SetColorValue(clRed);
  changes.count = 0;
  ASSERT_EQ(17, OpenPalette(button));
  PickEntry(button, 17);
  EXPECT_EQ(1, changes.count);
  EXPECT_EQ(clRed, button->ColorValue());

  button->SetAutoColor(0x00AA00);
  button->InitColors();
  OpenPalette(button);
  PickEntry(button, 0);
  EXPECT_EQ(2, changes.count);
  EXPECT_EQ(0x00AA00, button->ColorValue());
}

// The dialog runs once the palette's handlers have returned (run inside them, its modal
// loop freed the palette window under its own handler), with the button's colour; OK hands
// its colour back and reports it, Cancel leaves the colour and reports nothing.
TEST_F(ColorButtonTest, MoreColorsOpensTheDialogOnceThePaletteHasClosed) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    TspSkinColorButton* button = Place();
    auto* dialog = new TspSkinColorDialog(form);
    button->SetColorDialog(dialog);
    button->SetColorValue(0x123456);
    changes.count = 0;
    TColor shownWith = clNone;
    bool paletteGone = false, closed = false;
    auto watch = testsupport::OnNextModal<TForm>([&](TForm* shown) {
      if (shown != dialog->DialogForm()) return;
      shownWith = dialog->Color();
      paletteGone = button->ColorMenu()->PopupWindow() == nullptr;
      SetForegroundWindow(shown->Handle());
      testsupport::ServeApplication(30);
      testsupport::Click(ok ? dialog->OkButton() : dialog->CancelButton(), 10, 10);
      if (shown->ModalResult() == mrNone) shown->SetModalResult(mrAbort);
      closed = true;
    });
    ASSERT_EQ(Entries(button) - 1, OpenPalette(button));
    PickEntry(button, Entries(button) - 1);
    testsupport::ServeUntil([&] { return closed && (!ok || changes.count > 0); }, 3000);
    testsupport::ServeApplication(20);
    EXPECT_EQ(static_cast<TColor>(0x123456), shownWith);
    EXPECT_TRUE(paletteGone);
    EXPECT_EQ(ok ? 1 : 0, changes.count);
    EXPECT_EQ(static_cast<TColor>(0x123456), button->ColorValue());
    delete button;
    delete dialog;
  }
}

TEST_F(ColorButtonTest, ARemovedDialogIsForgotten) {
  TspSkinColorButton* button = Place();
  auto* dialog = new TspSkinColorDialog(form);
  button->SetColorDialog(dialog);
  delete dialog;
  EXPECT_EQ(nullptr, button->ColorDialog());
}

}  // namespace
