#include "skin/shell/Spskindialogs_DialogEdit.h"

#include "skin/controls/Skinctrls_Faces.h"
#include "skin/data/Skindata.h"

TspSkinDialogEdit::TspSkinDialogEdit(TComponent* owner) : TspSkinEdit(owner) {
  SetControlStyle(TControlStyle(ControlStyle()).Exclude(csSetCaption));
  SetButtonMode(true);
  SetSkinDataName("buttonedit");
}

void TspSkinDialogEdit::SetDlgSkinData(TspSkinData* value) { ReplaceReference(*this, dlgSkinData_, value); }

void TspSkinDialogEdit::SetDlgCtrlSkinData(TspSkinData* value) { ReplaceReference(*this, dlgCtrlSkinData_, value); }

void TspSkinDialogEdit::Notification(TComponent* component, TOperation operation) {
  TspSkinEdit::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == dlgSkinData_) dlgSkinData_ = nullptr;
  if (component == dlgCtrlSkinData_) dlgCtrlSkinData_ = nullptr;
}
