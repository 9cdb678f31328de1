#include "app/Shutdownfrm.h"

#include <cstdio>
#include <memory>

#include "app/Dropshadow.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/graphics/Icon.h"
#include "classlib/runtime/SystemActions.h"

namespace {

constexpr char kEscape = 27;

AnsiString CountdownText(int seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "System will shutdown in %d seconds", seconds);
  return text;
}

}  // namespace

TShutDownForm::TShutDownForm(TComponent* owner) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  TIcon icon;
  icon.SetHandle(CopyIcon(LoadIconA(nullptr, IDI_WARNING)));
  imgWarning->Picture()->Assign(&icon);
}

void TShutDownForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

void TShutDownForm::FormShow(TObject*) { Timer->SetEnabled(true); }

void TShutDownForm::TimerTimer(TObject*) {
  --secondsLeft_;
  if (secondsLeft_ != 0) {
    lblInfo->SetCaption(CountdownText(secondsLeft_));
  } else {
    ShutDown();
  }
}

void TShutDownForm::btnOkClick(TObject*) {
  ShutDown();
  Close();
}

void TShutDownForm::btnCancelClick(TObject*) { Close(); }

void TShutDownForm::FormKeyPress(TObject*, char& key) {
  if (key == kEscape) SetModalResult(mrCancel);
}

void TShutDownForm::ShutDown() {
  // No tick may ask again once the dialog is closing.
  Timer->SetEnabled(false);
  Close();
  ShutDownWindows();
  ShutDownWindows();
}

void ShowShutDownDialog() {
  std::unique_ptr<TShutDownForm> countdown(NewForm<TShutDownForm>(nullptr));
  countdown->ShowModal();
}

bool ShutDownWindows() { return RequestShutdown(EWX_SHUTDOWN); }

void RegisterShutDownForm() {
  using S = TShutDownForm;
  RegisterFormClass(S::StaticClass(),
                    {Handler("FormShow", &S::FormShow), Handler("TimerTimer", &S::TimerTimer),
                     Handler("btnOkClick", &S::btnOkClick), Handler("btnCancelClick", &S::btnCancelClick),
                     Handler("FormKeyPress", &S::FormKeyPress)},
                    {Field("DSF", &S::DSF), Field("imgWarning", &S::imgWarning), Field("lblInfo", &S::lblInfo),
                     Field("Bevel", &S::Bevel), Field("btnOk", &S::btnOk), Field("btnCancel", &S::btnCancel),
                     Field("Timer", &S::Timer)});
}
