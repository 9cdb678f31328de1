// The main window's commands that open the profile editor and the options dialog.
#include <memory>

#include "app/Editprofilefrm.h"
#include "app/Mainfrm.h"
#include "app/Optionfrm.h"
#include "classlib/formres/FormResource.h"

void TMainForm::actEditProfileExecute(TObject*) {
  if (!BatchIdle()) return;
  StopPreview();
  {
    std::unique_ptr<TEditProfileForm> editor(NewForm<TEditProfileForm>(this));
    editor->ShowModal();
  }
  // Jobs keep copies of their profiles, so the list only shows them again; the profile
  // box keeps its entries.
  lvFileList->Invalidate();
}

void TMainForm::actOptionExecute(TObject*) {
  std::unique_ptr<TOptionForm> options(NewForm<TOptionForm>(this));
  options->ShowModal();
}
