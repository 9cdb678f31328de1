#include "app/Stoppromptfrm.h"

#include <memory>

#include "app/Dropshadow.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/graphics/Icon.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvcenvloader.h"

namespace {

constexpr char kEscape = 27;

// The system's icon of a kind, as a picture of the image.
void ShowSystemIcon(TImage* image, LPCSTR kind) {
  TIcon icon;
  icon.SetHandle(CopyIcon(LoadIconA(nullptr, kind)));
  image->Picture()->Assign(&icon);
}

}  // namespace

TStopPromptForm::TStopPromptForm(TComponent* owner) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  SetCaption(EnvLoader.ApplicationName);
  ShowSystemIcon(imgQuestion, IDI_QUESTION);
}

void TStopPromptForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

void TStopPromptForm::FormKeyPress(TObject*, char& key) {
  if (key == kEscape) SetModalResult(mrCancel);
}

// Only "YES" stops: Esc and the close button leave the prompt without an answer, and a
// reflexive key must not throw away a running conversion.
bool AskStopConversion() {
  std::unique_ptr<TStopPromptForm> prompt(NewForm<TStopPromptForm>(Application));
  return prompt->ShowModal() == mrYes;
}

void RegisterStopPromptForm() {
  using S = TStopPromptForm;
  RegisterFormClass(S::StaticClass(), {Handler("FormKeyPress", &S::FormKeyPress)},
                    {Field("DSF", &S::DSF), Field("imgQuestion", &S::imgQuestion),
                     Field("lblQuestion", &S::lblQuestion), Field("btnCancel", &S::btnCancel),
                     Field("btnResume", &S::btnResume)});
}
