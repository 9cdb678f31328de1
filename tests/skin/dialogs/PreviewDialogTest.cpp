// The preview and sound dialogs: the paint panel under the file list drawn by the
// application, its height entering the window's default height; the sound bar's buttons
// and the stop event raised once more when the window closes.
#include <memory>
#include <string>

#include "DialogsFixture.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/controls/Skinctrls_ToolBar.h"
#include "skin/shell/Spskindialogs_PreviewDlg.h"
#include "skin/shell/Spskindialogs_SoundBar.h"
#include "window_support.h"

using namespace dialogtest;
using testsupport::OnNextModal;

namespace {

void ClickCentre(TControl* control) { testsupport::Click(control, control->Width() / 2, control->Height() / 2); }

// Counts the paint handler's calls and keeps the last rectangle.
struct TPaintCount {
  int count = 0;
  TRect rect;
  void Painted(TCanvas*, TRect r) {
    ++count;
    rect = r;
  }
};

class PreviewDialog : public testing::Test {
 protected:
  void SetUp() override { base_ = CaseFolder(); }
  std::string base_;
};

TEST_F(PreviewDialog, ThePaintPanelLiesUnderTheListAndTheApplicationDrawsIt) {
  TspSkinOpenPreviewDialog dialog(nullptr);
  dialog.SetInitialDir(base_.c_str());
  dialog.SetPaintPanelSize(100);
  TPaintCount paints;
  dialog.OnPreviewPanelPaint = TspPaintPanelEvent(&paints, &TPaintCount::Painted);
  dialog.PreviewPanelRePaint();
  EXPECT_EQ(0, paints.count);
  int repainted = 0;
  auto watch = OnNextModal<TspOpenPreviewDlgForm>([&](TspOpenPreviewDlgForm* w) {
    testsupport::ServeApplication(50);
    EXPECT_EQ(450, w->ClientWidth());
    EXPECT_EQ(390, w->ClientHeight());
    TspSkinPaintPanel* panel = w->PaintPanel();
    EXPECT_EQ(100, panel->Height());
    EXPECT_EQ(w->BottomPanel()->Top(), panel->Top() + panel->Height());
    EXPECT_EQ(panel->Top(), w->ListPanel()->Top() + w->ListPanel()->Height());
    EXPECT_GT(paints.count, 0);
    EXPECT_GT(paints.rect.Height(), 0);
    const int before = paints.count;
    dialog.PreviewPanelRePaint();
    testsupport::ServeApplication(50);
    repainted = paints.count - before;
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_GE(repainted, 1);
  const int after = paints.count;
  dialog.PreviewPanelRePaint();
  EXPECT_EQ(after, paints.count);
}

TEST_F(PreviewDialog, TheSoundButtonsRaiseTheirEventsAndClosingRaisesStopOnceMore) {
  TspSkinOpenSoundDialog dialog(nullptr);
  dialog.SetInitialDir(base_.c_str());
  TNotifyCount plays, stops;
  dialog.OnPlayButtonClick = plays.Event();
  dialog.OnStopButtonClick = stops.Event();
  auto watch = OnNextModal<TspOpenSoundDlgForm>([&](TspOpenSoundDlgForm* w) {
    EXPECT_EQ("Open sound", w->Caption().str());
    EXPECT_EQ(330, w->ClientHeight());
    TspSoundBar* bar = w->SoundBar();
    EXPECT_EQ(w->BottomPanel()->Top(), bar->Bar()->Top() + bar->Bar()->Height());
    ClickCentre(bar->PlayButton());
    EXPECT_EQ(1, plays.count);
    EXPECT_EQ(bar->PlayButton(), plays.sender);
    ClickCentre(bar->StopButton());
    EXPECT_EQ(1, stops.count);
    EXPECT_EQ(bar->StopButton(), stops.sender);
    ClickCentre(w->CancelButton());
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(1, plays.count);
  EXPECT_EQ(2, stops.count);
  EXPECT_EQ(&dialog, stops.sender);
}

TEST_F(PreviewDialog, WithoutHandlersPlayDoesNothingAndTheSaveVariantsSaySave) {
  TspSkinSaveSoundDialog dialog(nullptr);
  dialog.SetInitialDir(base_.c_str());
  auto watch = OnNextModal<TspOpenSoundDlgForm>([&](TspOpenSoundDlgForm* w) {
    EXPECT_EQ("Save file", w->Caption().str());
    EXPECT_EQ("&Save", w->OpenButton()->Caption().str());
    ClickCentre(w->SoundBar()->PlayButton());
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(mrNone, w->ModalResult());
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(dialog.Execute());
  TspSkinSavePreviewDialog preview(nullptr);
  EXPECT_EQ("Save file", preview.GetTitle().str());
  EXPECT_TRUE(preview.SaveMode());
}

}  // namespace
