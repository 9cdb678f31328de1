#include "app/Tageditfrm.h"

#include "app/Dropshadow.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/SysUtils.h"

namespace {

constexpr int kFirstListedYear = 1980;
constexpr int kLastListedYear = 2010;

}  // namespace

TTagEditForm::TTagEditForm(TComponent* owner, TConvertJob* job) : TForm(owner), job_(job) {
  ReadFormResource(this, StaticClass());
  for (int year = kFirstListedYear; year <= kLastListedYear; ++year) edtYear->Items()->Add(IntToStr(year));
  if (job_ == nullptr) return;
  edtTitle->SetText(job_->Title);
  edtAuthor->SetText(job_->Author);
  edtCopyright->SetText(job_->Copyright);
  edtComment->SetText(job_->Comment);
  edtYear->SetText(job_->Year);
}

void TTagEditForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

void TTagEditForm::btnOKClick(TObject*) {
  if (job_ == nullptr) return;
  job_->Title = edtTitle->Text();
  job_->Author = edtAuthor->Text();
  job_->Copyright = edtCopyright->Text();
  job_->Comment = edtComment->Text();
  job_->Year = edtYear->Text();
}

void TTagEditForm::FormKeyPress(TObject*, char& key) {
  if (key == VK_ESCAPE) SetModalResult(mrCancel);
}

void RegisterTagEditForm() {
  using T = TTagEditForm;
  RegisterFormClass(T::StaticClass(),
                    {Handler("btnOKClick", &T::btnOKClick), Handler("FormKeyPress", &T::FormKeyPress)},
                    {Field("DSF", &T::DSF), Field("edtTitle", &T::edtTitle), Field("edtAuthor", &T::edtAuthor),
                     Field("edtYear", &T::edtYear), Field("edtCopyright", &T::edtCopyright),
                     Field("edtComment", &T::edtComment), Field("btnOK", &T::btnOK),
                     Field("btnCancel", &T::btnCancel)});
}
