// The skinned colour dialog driven by real clicks and typed text while it is shown: the
// opening state for a colour, the edits and the wheel kept in step, the grids, the ring
// and the square, the custom colours kept after OK only, and Cancel.
#include <functional>

#include "ColorFixtures.h"
#include "SkinControlsFixtures.h"
#include "classlib/stdctrls/Image.h"
#include "skin/boxes/Spcolorctrls.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/controls/Skinctrls_TrackEdit.h"
#include "window_support.h"

using namespace colortest;

namespace {

class ColorDialogTest : public ColorControlTest {
 protected:
  // Runs Execute; `steps` act on the shown dialog, which `close` ends by a click.
  bool Run(const std::function<void()>& steps, bool ok) {
    auto watch = testsupport::OnNextModal<TForm>([&](TForm* shown) {
      if (shown != dialog.DialogForm()) return;
      shown->Update();
      SetForegroundWindow(shown->Handle());
      testsupport::ServeApplication(30);
      steps();
      TspSkinButton* button = ok ? dialog.OkButton() : dialog.CancelButton();
      testsupport::Click(button, 10, 10);
      if (shown->ModalResult() == mrNone) shown->SetModalResult(mrAbort);
    });
    return dialog.Execute();
  }

  void Type(TspSkinTrackEdit* edit, const std::string& text) {
    edit->SetFocus();
    edit->SelectAll();
    testsupport::TypeText(text);
    testsupport::ServeApplication(30);
  }

  std::vector<int> EditValues() const {
    return {dialog.REdit()->Value(), dialog.GEdit()->Value(), dialog.BEdit()->Value(),
            dialog.HEdit()->Value(), dialog.SEdit()->Value(), dialog.LEdit()->Value()};
  }

  TColor WheelPixel(int x, int y) const { return dialog.PaletteImage()->Picture()->Bitmap()->Canvas()->Pixels(x, y); }

  TspSkinColorDialog dialog{nullptr};
};

TEST_F(ColorDialogTest, RedOpensWithItsCellSelectedItsValuesAndTheRingCursorAtTheTop) {
  dialog.SetColor(clRed);
  std::vector<int> values;
  TColor gridColour = clBlack, swatch = clBlack;
  TPoint ring;
  const bool result = Run(
      [&] {
        values = EditValues();
        gridColour = dialog.ColorGrid()->ColorValue();
        swatch = dialog.ColorViewer()->ColorValue();
        ring = dialog.RingCursor();
      },
      false);
  EXPECT_FALSE(result);
  EXPECT_EQ((std::vector<int>{255, 0, 0, 0, 100, 100}), values);
  EXPECT_EQ(clRed, gridColour);
  EXPECT_EQ(clRed, swatch);
  EXPECT_EQ(97, ring.X);
  EXPECT_EQ(10, ring.Y);
  // Cancel keeps the colour and the controls are gone.
  EXPECT_EQ(clRed, dialog.Color());
  EXPECT_EQ(nullptr, dialog.ColorGrid());
}

TEST_F(ColorDialogTest, TypedValuesKeepTheOtherEditsTheSwatchAndTheWheelInStep) {
  dialog.SetColor(clRed);
  TColor orange = clBlack, green = clBlack;
  std::vector<int> afterG, afterHSL, afterGrey;
  TPoint ringBefore, ringAfter, squareBefore, squareAfter;
  const bool result = Run(
      [&] {
        ringBefore = dialog.RingCursor();
        squareBefore = dialog.SquareCursor();
        Type(dialog.GEdit(), "128");
        orange = dialog.ColorViewer()->ColorValue();
        afterG = EditValues();
        ringAfter = dialog.RingCursor();
        squareAfter = dialog.SquareCursor();

        Type(dialog.HEdit(), "120");
        Type(dialog.SEdit(), "100");
        Type(dialog.LEdit(), "100");
        green = dialog.ColorViewer()->ColorValue();
        afterHSL = EditValues();

        // The grey cell 808080 of the basic grid (number 19): a grey has no hue.
        const TPoint grey = Centre(dialog.ColorGrid()->CellRect(19));
        testsupport::Click(dialog.ColorGrid(), grey.X, grey.Y);
        afterGrey = EditValues();
      },
      true);
  EXPECT_TRUE(result);
  EXPECT_EQ(static_cast<TColor>(RGB(255, 128, 0)), orange);
  EXPECT_EQ((std::vector<int>{255, 128, 0, 30, 100, 100}), afterG);
  EXPECT_NE(ringBefore.X, ringAfter.X);
  // Red and orange share saturation and lightness: only the ring cursor moves.
  EXPECT_EQ(squareBefore.X, squareAfter.X);
  EXPECT_EQ(static_cast<TColor>(RGB(0, 255, 0)), green);
  EXPECT_EQ((std::vector<int>{0, 255, 0, 120, 100, 100}), afterHSL);
  EXPECT_EQ((std::vector<int>{128, 128, 128, 120, 0, 50}), afterGrey);
  EXPECT_EQ(0x808080, dialog.Color());
}

TEST_F(ColorDialogTest, TheRingPicksAHueAndTheSquareKeepsItsCursorOnItsEdges) {
  dialog.SetColor(clRed);
  int hue = -1, zoneAfterRelease = -1;
  TPoint square;
  THSLPSP dragged;
  TColor background = clBlack;
  Run(
      [&] {
        background = WheelPixel(0, 0);
        // Straight below the centre (97, 97), inside the ring.
        testsupport::Click(dialog.PaletteImage(), 97, 185);
        hue = dialog.PSPColor().HSLPSP.H;
        zoneAfterRelease = dialog.PaletteZone();
        testsupport::Drag(dialog.PaletteImage(), 100, 100, 190, 190);
        square = dialog.SquareCursor();
        dragged = dialog.PSPColor().HSLPSP;
      },
      false);
  EXPECT_EQ(127, hue);
  EXPECT_EQ(0, zoneAfterRelease);
  EXPECT_EQ(RectPSP.Right, square.X);
  EXPECT_EQ(RectPSP.Bottom, square.Y);
  EXPECT_EQ(255, dragged.S);
  EXPECT_EQ(255, dragged.L);
  EXPECT_EQ(127, dragged.H);
  // Without a skin for the controls the wheel stands on the button face.
  EXPECT_EQ(ColorToRGB(clBtnFace), background);
}

TEST_F(ColorDialogTest, WithASkinForTheControlsTheWheelStandsOnTheSkinnedBackgroundAndTheLooksApply) {
  std::unique_ptr<TspSkinData> skin = skinbases::LoadBasesSkin("colordialog_skin");
  dialog.SetSkinData(skin.get());
  dialog.SetCtrlSkinData(skin.get());
  dialog.SetLabelSkinDataName("label");
  dialog.SetEditSkinDataName("panel");
  dialog.DefaultEditFont()->SetHeight(17);
  dialog.SetColor(clRed);
  std::vector<COLORREF> wheel, under;
  std::vector<std::string> labelLooks, editLooks;
  std::vector<int> editFonts;
  Run(
      [&] {
        TForm* shown = dialog.DialogForm();
        for (int i = 0; i < shown->ControlCount(); ++i)
          if (auto* label = dynamic_cast<TspSkinStdLabel*>(shown->Controls(i)))
            labelLooks.push_back(label->SkinDataName().c_str());
        for (TspSkinTrackEdit* edit : {dialog.REdit(), dialog.GEdit(), dialog.BEdit(), dialog.HEdit(), dialog.SEdit(),
                                       dialog.LEdit()}) {
          editLooks.push_back(edit->SkinDataName().c_str());
          editFonts.push_back(edit->DefaultFont()->Height());
        }
        TControl* host = dialog.PaletteHost();
        const int last = host->Width() - 1;
        const std::vector<TPoint> corners = {Point(0, 0), Point(last, 0), Point(0, last), Point(last, last)};
        for (const TPoint& p : corners) wheel.push_back(ColorToRGB(WheelPixel(p.X, p.Y)));
        host->SetVisible(false);
        dialog.DialogForm()->Update();
        testsupport::ServeApplication(20);
        for (const TPoint& p : corners)
          under.push_back(testsupport::ControlPixel(dialog.DialogForm(), host->Left() + p.X, host->Top() + p.Y));
        host->SetVisible(true);
      },
      false);
  // The labels and edits take the looks and the edit font the dialog was given.
  EXPECT_EQ(std::vector<std::string>(6, "label"), labelLooks);
  EXPECT_EQ(std::vector<std::string>(6, "panel"), editLooks);
  EXPECT_EQ(std::vector<int>(6, 17), editFonts);
  ASSERT_EQ(4u, wheel.size());
  EXPECT_NE(ColorToRGB(clBtnFace), wheel[0]);
  EXPECT_EQ(under, wheel);
}

TEST_F(ColorDialogTest, CustomColoursSurviveOkButNotCancel) {
  dialog.SetColor(clRed);
  ASSERT_TRUE(Run([&] { testsupport::Click(dialog.AddCustomColorButton(), 10, 10); }, true));
  EXPECT_EQ(clRed, dialog.CustomColorValues()[0]);
  EXPECT_EQ(1, dialog.CustomColorCount());

  TColor shownFirst = clBlack;
  dialog.SetColor(clLime);
  EXPECT_FALSE(Run(
      [&] {
        shownFirst = dialog.CustomColorGrid()->CustomColor(1);
        testsupport::Click(dialog.AddCustomColorButton(), 10, 10);
      },
      false));
  EXPECT_EQ(clRed, shownFirst);
  EXPECT_EQ(clWhite, dialog.CustomColorValues()[1]);
  EXPECT_EQ(1, dialog.CustomColorCount());
  EXPECT_EQ(clLime, dialog.Color());

  int nextSlot = -1;
  Run([&] { nextSlot = dialog.CustomColorGrid()->NextSlot(); }, false);
  EXPECT_EQ(1, nextSlot);
}

}  // namespace
