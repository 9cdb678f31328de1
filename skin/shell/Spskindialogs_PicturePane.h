#pragma once
// The picture pane of the picture dialogs: at the right of the window, behind a splitter,
// a skinned scroll box with its two skinned scroll bars showing the selected picture at
// its own size (scrolled) or stretched to the pane, switched by a toggling stretch button
// of the dialog's tool bar.
#include "classlib/runtime/AnsiString.h"

class TForm;
class TImage;
class TObject;
class TWinControl;
class TspSkinData;
class TspSkinPanel;
class TspSkinScrollBar;
class TspSkinScrollBox;
class TspSkinSpeedButton;
class TspSkinSplitter;

class TspPicturePane {
 public:
  // Builds the pane and the splitter on `window`, which owns them.
  explicit TspPicturePane(TForm* window);

  // The stretch button, rightmost on `toolBar` (owned by the window).
  TspSkinSpeedButton* AddStretchButton(TWinControl* toolBar, const TspSkinData* ctrlSkinData, bool transparent);
  // The image follows the stretch button: down, it stretches over the scroll box; up, it
  // takes the picture's own size.
  void StretchButtonClick(TObject* sender);
  // Puts the stretch button down (or up) and lays the image out for it.
  void SetStretched(bool down);

  // Shows the picture of `fileName` (a registered picture format by its extension); an
  // empty name shrinks the image to nothing. A file that cannot be read raises after the
  // image shrank with its emptied picture and the scroll range followed.
  void ShowPicture(const AnsiString& fileName);

  // Every part takes `skinData`.
  void SetSkinData(TspSkinData* skinData);

  TspSkinPanel* Pane() const { return pane_; }
  TspSkinSplitter* Splitter() const { return splitter_; }
  TspSkinScrollBox* ScrollBox() const { return scrollBox_; }
  TspSkinScrollBar* VScrollBar() const { return vScrollBar_; }
  TspSkinScrollBar* HScrollBar() const { return hScrollBar_; }
  TImage* Image() const { return image_; }
  TspSkinSpeedButton* StretchButton() const { return stretchButton_; }

 private:
  // The image's size after a change of picture: its own when it does not stretch.
  void FitImage();

  TspSkinPanel* pane_;
  TspSkinSplitter* splitter_;
  TspSkinScrollBar* vScrollBar_;
  TspSkinScrollBar* hScrollBar_;
  TspSkinScrollBox* scrollBox_;
  TImage* image_;
  TspSkinSpeedButton* stretchButton_ = nullptr;
};
