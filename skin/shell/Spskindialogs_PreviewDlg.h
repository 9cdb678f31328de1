#pragma once
// The open and save dialogs that leave the preview of the selected file to the
// application: the preview dialogs add a paint panel under the file list that the
// application draws into; the sound dialogs add a bar with play and stop buttons that
// raise the application's events, and raise the stop event once more when the window
// closes. Neither adds a default extension of its own.
#include <memory>

#include "skin/controls/Skinctrls_Panel.h"
#include "skin/shell/Spskindialogs_OpenDlg.h"

class TspSoundBar;

class TspOpenPreviewDlgForm : public TspOpenDlgForm {
  CLASSLIB_CLASS(TspOpenPreviewDlgForm, TspOpenDlgForm)
 public:
  TspOpenPreviewDlgForm(TComponent* owner, bool saveMode, TspSkinData* ctrlSkinData, bool toolButtonsTransparent);

  TspSkinPaintPanel* PaintPanel() const { return paintPanel_; }

 private:
  TspSkinPaintPanel* paintPanel_;
};

class TspOpenSoundDlgForm : public TspOpenDlgForm {
  CLASSLIB_CLASS(TspOpenSoundDlgForm, TspOpenDlgForm)
 public:
  TspOpenSoundDlgForm(TComponent* owner, bool saveMode, TspSkinData* ctrlSkinData, bool toolButtonsTransparent);
  ~TspOpenSoundDlgForm() override;

  TspSoundBar* SoundBar() const { return soundBar_.get(); }

 private:
  std::unique_ptr<TspSoundBar> soundBar_;
};

class TspSkinOpenPreviewDialog : public TspSkinOpenDialog {
  CLASSLIB_CLASS(TspSkinOpenPreviewDialog, TspSkinOpenDialog)
 public:
  explicit TspSkinOpenPreviewDialog(TComponent* owner);

  // While the window is open, the paint panel draws anew (calling OnPreviewPanelPaint).
  void PreviewPanelRePaint();

  // The paint panel's height; the default client height is 290 more.
  int PaintPanelSize() const { return paintPanelSize_; }
  void SetPaintPanelSize(int value) { paintPanelSize_ = value; }
  TspPaintPanelEvent OnPreviewPanelPaint;

 protected:
  TspOpenDlgForm* NewWindow() override;
  void PrepareVariant(TspOpenDlgForm* window) override;
  int DefaultClientHeight() const override;

 private:
  int paintPanelSize_ = 40;
};

class TspSkinSavePreviewDialog : public TspSkinOpenPreviewDialog {
  CLASSLIB_CLASS(TspSkinSavePreviewDialog, TspSkinOpenPreviewDialog)
 public:
  explicit TspSkinSavePreviewDialog(TComponent* owner);
};

class TspSkinOpenSoundDialog : public TspSkinOpenDialog {
  CLASSLIB_CLASS(TspSkinOpenSoundDialog, TspSkinOpenDialog)
 public:
  explicit TspSkinOpenSoundDialog(TComponent* owner);

  // Enters only the default client height (290 more).
  int PaintPanelSize() const { return paintPanelSize_; }
  void SetPaintPanelSize(int value) { paintPanelSize_ = value; }
  // Sender: the button; the stop event also follows the window's closing, Sender then
  // the dialog.
  TNotifyEvent OnPlayButtonClick;
  TNotifyEvent OnStopButtonClick;

 protected:
  TspOpenDlgForm* NewWindow() override;
  void PrepareVariant(TspOpenDlgForm* window) override;
  int DefaultClientHeight() const override;
  void WindowClosed(TspOpenDlgForm* window) override;

 private:
  int paintPanelSize_ = 40;
};

class TspSkinSaveSoundDialog : public TspSkinOpenSoundDialog {
  CLASSLIB_CLASS(TspSkinSaveSoundDialog, TspSkinOpenSoundDialog)
 public:
  explicit TspSkinSaveSoundDialog(TComponent* owner);
};
