#include "skin/shell/Spskindialogs_PicturePane.h"

#include "classlib/stdctrls/Image.h"
#include "classlib/windowing/Forms.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/controls/Skinctrls_ScrollBox.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/controls/Skinctrls_Splitter.h"
#include "skin/shell/Spskindialogs_Shared.h"

TspPicturePane::TspPicturePane(TForm* window)
    : pane_(new TspSkinPanel(window)),
      splitter_(new TspSkinSplitter(window)),
      vScrollBar_(NewViewScrollBar(window, pane_, sbVertical)),
      hScrollBar_(NewViewScrollBar(window, pane_, sbHorizontal)),
      scrollBox_(new TspSkinScrollBox(window)),
      image_(new TImage(window)) {
  pane_->SetParent(window);
  pane_->SetBorderStyle(TspSkinBorderStyle::bvFrame);
  pane_->SetAlign(alRight);
  pane_->SetWidth(200);
  splitter_->SetParent(window);
  splitter_->SetAlign(alRight);
  splitter_->SetLeft(pane_->Left() - 10);
  splitter_->SetWidth(10);
  splitter_->SetDefaultSize(10);
  splitter_->SetBeveled(false);
  vScrollBar_->SetParent(pane_);
  hScrollBar_->SetParent(pane_);
  scrollBox_->SetParent(pane_);
  scrollBox_->SetAlign(alClient);
  scrollBox_->SetBorderStyle(TspSkinBorderStyle::bvNone);
  scrollBox_->SetVScrollBar(vScrollBar_);
  scrollBox_->SetHScrollBar(hScrollBar_);
  image_->SetParent(scrollBox_);
  image_->SetBounds(0, 0, 0, 0);
}

TspSkinSpeedButton* TspPicturePane::AddStretchButton(TWinControl* toolBar, const TspSkinData* ctrlSkinData,
                                                     bool transparent) {
  stretchButton_ = NewToolButton(pane_->Owner(), toolBar, "SP_STRETCH", transparent,
                                 DialogText(ctrlSkinData, "MSG_BTN_STRETCH_HINT", SP_MSG_BTN_STRETCH_HINT));
  stretchButton_->SetAlign(alRight);
  stretchButton_->SetLeft(toolBar->ClientWidth());
  stretchButton_->SetDefaultWidth(27);
  stretchButton_->SetGroupIndex(2);
  stretchButton_->SetAllowAllUp(true);
  stretchButton_->OnClick = TNotifyEvent(this, &TspPicturePane::StretchButtonClick);
  return stretchButton_;
}

void TspPicturePane::StretchButtonClick(TObject*) {
  image_->SetVisible(false);
  if (stretchButton_->Down()) {
    scrollBox_->UpdateScrollRange();
    image_->SetStretch(true);
    image_->SetAlign(alClient);
  } else {
    image_->SetAlign(alNone);
    image_->SetBounds(0, 0, image_->Picture()->Width(), image_->Picture()->Height());
    image_->SetStretch(false);
  }
  image_->SetVisible(true);
  scrollBox_->UpdateScrollRange();
}

void TspPicturePane::SetStretched(bool down) {
  stretchButton_->SetDown(down);
  StretchButtonClick(stretchButton_);
}

void TspPicturePane::FitImage() {
  if (!image_->Stretch()) image_->SetBounds(0, 0, image_->Picture()->Width(), image_->Picture()->Height());
  scrollBox_->UpdateScrollRange();
}

void TspPicturePane::ShowPicture(const AnsiString& fileName) {
  if (fileName.IsEmpty()) {
    image_->SetBounds(image_->Left(), image_->Top(), 0, 0);
    scrollBox_->UpdateScrollRange();
    return;
  }
  try {
    image_->Picture()->LoadFromFile(fileName);
  } catch (...) {
    FitImage();
    throw;
  }
  FitImage();
}

void TspPicturePane::SetSkinData(TspSkinData* skinData) {
  SetControlsSkinData({pane_, splitter_, scrollBox_, vScrollBar_, hScrollBar_, stretchButton_}, skinData);
}
