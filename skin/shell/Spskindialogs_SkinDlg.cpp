#include "skin/shell/Spskindialogs_SkinDlg.h"

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Application.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/shell/Spfilectrl.h"
#include "skin/shell/Spskindialogs_Shared.h"
#include "skin/shell/Spskindialogs_SkinPreview.h"
#include "skin/shell/Spskinshellctrls_List.h"

namespace {

constexpr int kDefaultWidth = 580;

}  // namespace

TspOpenSkinDlgForm::TspOpenSkinDlgForm(TComponent* owner, TspSkinData* ctrlSkinData, bool toolButtonsTransparent)
    : TspOpenDlgForm(owner, false, ctrlSkinData, toolButtonsTransparent),
      preview_(std::make_unique<TspSkinPreview>(this, ctrlSkinData)) {
  FixBottomLayout(false);
  FileList()->OnSelectItem = TLVSelectItemEvent(this, &TspOpenSkinDlgForm::FLVChange);
  FileList()->OnDblClick = TNotifyEvent(this, &TspOpenSkinDlgForm::FLVDBLClick);
  OpenButton()->OnClick = TNotifyEvent(this, &TspOpenSkinDlgForm::OpenButtonClick);
}

TspOpenSkinDlgForm::~TspOpenSkinDlgForm() = default;

void TspOpenSkinDlgForm::PreviewFile(const AnsiString& file) {
  preview_->Preview(file, FilterBox()->ItemIndex() + 1, CompressedFilterIndex, UnCompressedFilterIndex);
}

void TspOpenSkinDlgForm::FLVChange(TObject*, TListItem*, bool) {
  const AnsiString file = FileList()->GetSelectedFile();
  FileNameEdit()->SetText(ExtractFileName(file));
  PreviewFile(file);
}

void TspOpenSkinDlgForm::FLVDBLClick(TObject*) {
  const AnsiString file = FileList()->GetSelectedFile();
  if (!file.IsEmpty()) Choose(file);
}

void TspOpenSkinDlgForm::OpenButtonClick(TObject*) {
  const AnsiString typed = FileNameEdit()->Text();
  if (typed.IsEmpty()) return;
  const AnsiString file = InListFolder(typed);
  if (FileExists(file)) Choose(file);
}

TspOpenSkinDialog::TspOpenSkinDialog(TComponent* owner) : TspSkinOpenDialog(owner) {
  SetTitle("Open skin");
  SetFilter("Compressed skin (*.skn)|*.skn|UnCompressed skin (*.ini)|*.ini");
  SetAlphaBlendValue(200);
}

TspOpenDlgForm* TspOpenSkinDialog::NewWindow() {
  return new TspOpenSkinDlgForm(Application, CtrlSkinData(), ToolButtonsTransparent());
}

int TspOpenSkinDialog::DefaultClientWidth() const { return kDefaultWidth; }

void TspOpenSkinDialog::PrepareVariant(TspOpenDlgForm* window) {
  auto* w = static_cast<TspOpenSkinDlgForm*>(window);
  w->CompressedFilterIndex = compressedFilterIndex_;
  w->UnCompressedFilterIndex = unCompressedFilterIndex_;
  SetControlsSkinData({w->Preview()->Pane()}, CtrlSkinData());
  if (FileName().IsEmpty() || !FileExists(FileName())) return;
  // A remembered skin that can no longer be read leaves the preview hidden; the dialog
  // still opens.
  try {
    w->PreviewFile(FileName());
  } catch (const Exception&) {
  }
}
