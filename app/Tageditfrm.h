#pragma once
#include "classlib/windowing/Forms.h"
#include "engine/Convertjob.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/form/Formskinner.h"

// Edits the five tag texts of one job: title, author, year, copyright and comment. The
// year box lists 1980 to 2010 and takes any typed text. OK writes the texts back to the
// job; Cancel and Esc leave it as it was.
class TTagEditForm : public TForm {
  CLASSLIB_CLASS(TTagEditForm, TForm)
 public:
  // `job` (not owned) may be null: the dialog then shows empty texts and writes nothing.
  TTagEditForm(TComponent* owner, TConvertJob* job);

  void btnOKClick(TObject* sender);
  void FormKeyPress(TObject* sender, char& key);

  TspFormSkinner* DSF = nullptr;
  TspSkinEdit* edtTitle = nullptr;
  TspSkinEdit* edtAuthor = nullptr;
  TspSkinComboBox* edtYear = nullptr;
  TspSkinEdit* edtCopyright = nullptr;
  TspSkinEdit* edtComment = nullptr;
  TspSkinButton* btnOK = nullptr;
  TspSkinButton* btnCancel = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  TConvertJob* job_;
};

// Registers the dialog's form class for its form resource.
void RegisterTagEditForm();
