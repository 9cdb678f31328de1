#include "skin/shell/Spskindialogs_SkinPreview.h"

#include "classlib/windowing/Forms.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/data/Skindata.h"
#include "skin/form/Formskinner.h"
#include "skin/shell/Spskindialogs_Shared.h"

namespace {

constexpr int kPaneWidth = 230;
constexpr int kSampleHeight = 170;

}  // namespace

TspSkinPreview::TspSkinPreview(TForm* window, TspSkinData* ctrlSkinData)
    : pane_(new TspSkinPanel(window)),
      form_(new TForm(window, CreateNew)),
      skinData_(new TspSkinData(window)),
      button_(new TspSkinButton(window)),
      skinner_(nullptr) {
  pane_->SetParent(window);
  pane_->SetAlign(alRight);
  pane_->SetWidth(kPaneWidth);
  pane_->SetBorderStyle(TspSkinBorderStyle::bvNone);
  form_->SetParent(pane_);
  form_->SetCaption(DialogText(ctrlSkinData, "MSG_PREVIEWSKIN", SP_MSG_PREVIEWSKIN));
  form_->SetEnabled(false);
  form_->SetBounds(5, 5, kPaneWidth - 10, kSampleHeight);
  form_->SetVisible(false);
  if (ctrlSkinData != nullptr && ctrlSkinData->ResourceStrData() != nullptr)
    skinData_->SetResourceStrData(ctrlSkinData->ResourceStrData());
  button_->SetParent(form_);
  button_->SetBounds(20, 20, 100, button_->Height());
  button_->SetCaption(DialogText(ctrlSkinData, "MSG_PREVIEWBUTTON", SP_MSG_PREVIEWBUTTON));
  button_->SetSkinData(skinData_);
  skinner_ = new TspFormSkinner(form_);
  skinner_->SetSkinData(skinData_);
  skinner_->AlwaysActive = true;
}

void TspSkinPreview::Preview(const AnsiString& fileName, int filterItem, int compressedItem, int unCompressedItem) {
  if (fileName.IsEmpty()) {
    form_->SetVisible(false);
    return;
  }
  if (filterItem == compressedItem) {
    skinData_->LoadFromCompressedFile(fileName);
  } else if (filterItem == unCompressedItem) {
    skinData_->LoadFromFile(fileName);
  }
  form_->SetVisible(!skinData_->Empty);
}
