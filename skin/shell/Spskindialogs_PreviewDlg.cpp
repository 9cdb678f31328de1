#include "skin/shell/Spskindialogs_PreviewDlg.h"

#include "classlib/windowing/Application.h"
#include "skin/controls/Skinctrls_ToolBar.h"
#include "skin/shell/Spskindialogs_Shared.h"
#include "skin/shell/Spskindialogs_SoundBar.h"

namespace {

constexpr int kListHeight = 290;

// Puts a bottom-aligned control between the file list and the bottom panel.
void PlaceAboveBottomPanel(TControl* control, TspOpenDlgForm* window) {
  control->SetAlign(alBottom);
  control->SetTop(window->BottomPanel()->Top() - 1);
}

}  // namespace

TspOpenPreviewDlgForm::TspOpenPreviewDlgForm(TComponent* owner, bool saveMode, TspSkinData* ctrlSkinData,
                                             bool toolButtonsTransparent)
    : TspOpenDlgForm(owner, saveMode, ctrlSkinData, toolButtonsTransparent), paintPanel_(new TspSkinPaintPanel(this)) {
  paintPanel_->SetParent(this);
  paintPanel_->SetBorderStyle(TspSkinBorderStyle::bvNone);
  paintPanel_->SetHeight(40);
  PlaceAboveBottomPanel(paintPanel_, this);
}

TspOpenSoundDlgForm::TspOpenSoundDlgForm(TComponent* owner, bool saveMode, TspSkinData* ctrlSkinData,
                                         bool toolButtonsTransparent)
    : TspOpenDlgForm(owner, saveMode, ctrlSkinData, toolButtonsTransparent),
      soundBar_(std::make_unique<TspSoundBar>(this, toolButtonsTransparent)) {
  PlaceAboveBottomPanel(soundBar_->Bar(), this);
}

TspOpenSoundDlgForm::~TspOpenSoundDlgForm() = default;

// ---- preview dialogs -----------------------------------------------------------

TspSkinOpenPreviewDialog::TspSkinOpenPreviewDialog(TComponent* owner) : TspSkinOpenDialog(owner) {}

TspOpenDlgForm* TspSkinOpenPreviewDialog::NewWindow() {
  return new TspOpenPreviewDlgForm(Application, SaveMode(), CtrlSkinData(), ToolButtonsTransparent());
}

void TspSkinOpenPreviewDialog::PrepareVariant(TspOpenDlgForm* window) {
  TspSkinPaintPanel* panel = static_cast<TspOpenPreviewDlgForm*>(window)->PaintPanel();
  panel->SetHeight(paintPanelSize_);
  panel->OnPanelPaint = OnPreviewPanelPaint;
  SetControlsSkinData({panel}, CtrlSkinData());
}

int TspSkinOpenPreviewDialog::DefaultClientHeight() const { return paintPanelSize_ + kListHeight; }

void TspSkinOpenPreviewDialog::PreviewPanelRePaint() {
  if (Window() != nullptr) static_cast<TspOpenPreviewDlgForm*>(Window())->PaintPanel()->Repaint();
}

TspSkinSavePreviewDialog::TspSkinSavePreviewDialog(TComponent* owner) : TspSkinOpenPreviewDialog(owner) {
  BecomeSaveDialog();
}

// ---- sound dialogs -------------------------------------------------------------

TspSkinOpenSoundDialog::TspSkinOpenSoundDialog(TComponent* owner) : TspSkinOpenDialog(owner) {
  SetTitle("Open sound");
}

TspOpenDlgForm* TspSkinOpenSoundDialog::NewWindow() {
  return new TspOpenSoundDlgForm(Application, SaveMode(), CtrlSkinData(), ToolButtonsTransparent());
}

void TspSkinOpenSoundDialog::PrepareVariant(TspOpenDlgForm* window) {
  TspSoundBar* bar = static_cast<TspOpenSoundDlgForm*>(window)->SoundBar();
  bar->SetEvents(OnPlayButtonClick, OnStopButtonClick);
  bar->SetSkinData(CtrlSkinData());
}

int TspSkinOpenSoundDialog::DefaultClientHeight() const { return paintPanelSize_ + kListHeight; }

void TspSkinOpenSoundDialog::WindowClosed(TspOpenDlgForm*) { OnStopButtonClick(this); }

TspSkinSaveSoundDialog::TspSkinSaveSoundDialog(TComponent* owner) : TspSkinOpenSoundDialog(owner) {
  BecomeSaveDialog();
}
