#pragma once
// The open and save picture dialogs: the file dialog's window with the picture pane at
// the right (behind a splitter), the stretch button on the tool bar and a fixed bottom
// layout. Selecting a file shows its picture; the pane's width and the stretch state
// return from run to run.
#include <memory>

#include "skin/shell/Spskindialogs_OpenDlg.h"

class TspPicturePane;

class TspOpenPictureDlgForm : public TspOpenDlgForm {
  CLASSLIB_CLASS(TspOpenPictureDlgForm, TspOpenDlgForm)
 public:
  TspOpenPictureDlgForm(TComponent* owner, bool saveMode, TspSkinData* ctrlSkinData, bool toolButtonsTransparent);
  ~TspOpenPictureDlgForm() override;

  // The edit takes the selected file's name (none for a folder) and the pane its picture;
  // a picture that cannot be read raises after the pane emptied.
  void FLVChange(TObject* sender, TListItem* item, bool selected);

  TspPicturePane* PicturePane() const { return pane_.get(); }

 private:
  std::unique_ptr<TspPicturePane> pane_;
};

class TspSkinOpenPictureDialog : public TspSkinOpenDialog {
  CLASSLIB_CLASS(TspSkinOpenPictureDialog, TspSkinOpenDialog)
 public:
  explicit TspSkinOpenPictureDialog(TComponent* owner);

  // The stretch button starts down.
  bool StretchPicture() const { return stretchPicture_; }
  void SetStretchPicture(bool value) { stretchPicture_ = value; }
  // Kept from run to run.
  int PaneWidth() const { return paneWidth_; }
  bool Stretched() const { return stretched_; }

 protected:
  TspOpenDlgForm* NewWindow() override;
  void PrepareVariant(TspOpenDlgForm* window) override;
  int DefaultClientWidth() const override;
  void WindowClosed(TspOpenDlgForm* window) override;

 private:
  bool stretchPicture_ = false;
  int paneWidth_ = 190;
  bool stretched_ = false;
};

class TspSkinSavePictureDialog : public TspSkinOpenPictureDialog {
  CLASSLIB_CLASS(TspSkinSavePictureDialog, TspSkinOpenPictureDialog)
 public:
  explicit TspSkinSavePictureDialog(TComponent* owner);
};
