#include "app/Aboutfrm.h"

#include "app/Dropshadow.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "engine/Quorinvcenvloader.h"

TAboutForm::TAboutForm(TComponent* owner) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  lblNameAndCopy->SetCaption(EnvLoader.ApplicationName);
  lblVersion->SetCaption("Version: " + EnvLoader.ApplicationVersion + "(Build: " + EnvLoader.ApplicationBuild + ")");
  SetCaption("About " + EnvLoader.ApplicationName);
  lblCopyright->SetCaption(EnvLoader.CoverCopyrightText);
  lblSiteURL->SetCaption(EnvLoader.WebSiteURL);
  lblSiteURL->SetURL(EnvLoader.WebSiteURL);
  lblSupportMail->SetCaption(EnvLoader.SupportURL);
  lblSupportMail->SetURL(EnvLoader.SupportURL);
}

void TAboutForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

void TAboutForm::FormKeyDown(TObject*, WORD& key, TShiftState) {
  if (key == VK_ESCAPE) Close();
}

void RegisterAboutForm() {
  using A = TAboutForm;
  RegisterFormClass(A::StaticClass(), {Handler("FormKeyDown", &A::FormKeyDown)},
                    {Field("DSF", &A::DSF), Field("lblNameAndCopy", &A::lblNameAndCopy),
                     Field("lblVersion", &A::lblVersion), Field("DVDPanel", &A::DVDPanel),
                     Field("lblCopyright", &A::lblCopyright), Field("lblSiteURL", &A::lblSiteURL),
                     Field("lblSupportMail", &A::lblSupportMail), Field("btnClose", &A::btnClose)});
}
