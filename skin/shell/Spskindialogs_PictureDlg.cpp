#include "skin/shell/Spskindialogs_PictureDlg.h"

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Application.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/controls/Skinctrls_ToolBar.h"
#include "skin/shell/Spskindialogs_PicturePane.h"
#include "skin/shell/Spskinshellctrls_List.h"

namespace {

constexpr int kDefaultWidth = 550;

}  // namespace

TspOpenPictureDlgForm::TspOpenPictureDlgForm(TComponent* owner, bool saveMode, TspSkinData* ctrlSkinData,
                                             bool toolButtonsTransparent)
    : TspOpenDlgForm(owner, saveMode, ctrlSkinData, toolButtonsTransparent),
      pane_(std::make_unique<TspPicturePane>(this)) {
  pane_->AddStretchButton(ToolBar(), ctrlSkinData, toolButtonsTransparent);
  FixBottomLayout(true);
  FileList()->OnSelectItem = TLVSelectItemEvent(this, &TspOpenPictureDlgForm::FLVChange);
}

TspOpenPictureDlgForm::~TspOpenPictureDlgForm() = default;

void TspOpenPictureDlgForm::FLVChange(TObject*, TListItem*, bool) {
  const AnsiString file = FileList()->GetSelectedFile();
  FileNameEdit()->SetText(ExtractFileName(file));
  pane_->ShowPicture(file);
}

TspSkinOpenPictureDialog::TspSkinOpenPictureDialog(TComponent* owner) : TspSkinOpenDialog(owner) {
  SetTitle("Open picture");
  SetFilter(
      "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
      "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
}

TspOpenDlgForm* TspSkinOpenPictureDialog::NewWindow() {
  return new TspOpenPictureDlgForm(Application, SaveMode(), CtrlSkinData(), ToolButtonsTransparent());
}

int TspSkinOpenPictureDialog::DefaultClientWidth() const { return kDefaultWidth; }

void TspSkinOpenPictureDialog::PrepareVariant(TspOpenDlgForm* window) {
  TspPicturePane* pane = static_cast<TspOpenPictureDlgForm*>(window)->PicturePane();
  pane->Pane()->SetWidth(paneWidth_);
  pane->SetSkinData(CtrlSkinData());
  if (stretchPicture_ || stretched_) pane->SetStretched(true);
  if (FileName().IsEmpty() || !FileExists(FileName())) return;
  // A remembered picture that can no longer be read leaves the pane empty; the dialog
  // still opens.
  try {
    pane->ShowPicture(FileName());
  } catch (const Exception&) {
  }
}

void TspSkinOpenPictureDialog::WindowClosed(TspOpenDlgForm* window) {
  TspPicturePane* pane = static_cast<TspOpenPictureDlgForm*>(window)->PicturePane();
  stretched_ = pane->StretchButton()->Down();
  paneWidth_ = pane->Pane()->Width();
}

TspSkinSavePictureDialog::TspSkinSavePictureDialog(TComponent* owner) : TspSkinOpenPictureDialog(owner) {
  BecomeSaveDialog();
}
