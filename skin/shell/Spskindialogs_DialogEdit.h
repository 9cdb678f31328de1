#pragma once
// What the edits that run a skinned dialog from their button share: the "buttonedit"
// look with its button, no copy of the name into the text, and the two skin datas handed
// to the dialog (cleared when those components go).
#include "skin/controls/Skinctrls_SkinEdit.h"

class TspSkinData;

class TspSkinDialogEdit : public TspSkinEdit {
  CLASSLIB_CLASS(TspSkinDialogEdit, TspSkinEdit)
 public:
  explicit TspSkinDialogEdit(TComponent* owner);

  // The dialog window's frame skin and its controls' skin.
  TspSkinData* DlgSkinData() const { return dlgSkinData_; }
  void SetDlgSkinData(TspSkinData* value);
  TspSkinData* DlgCtrlSkinData() const { return dlgCtrlSkinData_; }
  void SetDlgCtrlSkinData(TspSkinData* value);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TspSkinData* dlgSkinData_ = nullptr;
  TspSkinData* dlgCtrlSkinData_ = nullptr;
};
