#include "skin/form/Formskinner_TabStop.h"

#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/windowing/ControlMessages.h"
#include "classlib/windowing/Forms.h"
#include "skin/form/Formskinner.h"

TspObjectTabStop::TspObjectTabStop(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 0, 0);
  SetTabStop(true);
}

TspFormSkinner* TspObjectTabStop::Skinner() const {
  TCustomForm* form = GetParentForm(this);
  return form != nullptr ? GetFormSkinnerComponent(form) : nullptr;
}

bool TspObjectTabStop::CanFocus() const {
  const TspFormSkinner* skinner = Skinner();
  return skinner != nullptr && skinner->ObjectReachable(objectName_) && TWinControl::CanFocus();
}

void TspObjectTabStop::ClickObject() {
  if (TspFormSkinner* skinner = Skinner()) skinner->KeyClickObject(objectName_);
}

void TspObjectTabStop::KeyDown(WORD& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  if (key == VK_SPACE) spacePressed_ = true;
  if (key == VK_RETURN) ClickObject();
}

void TspObjectTabStop::KeyUp(WORD& key, TShiftState shift) {
  TWinControl::KeyUp(key, shift);
  if (key != VK_SPACE || !spacePressed_) return;
  spacePressed_ = false;
  ClickObject();
}

void TspObjectTabStop::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_WANTSPECIALKEY:
      // Enter clicks the object rather than reaching the form as a dialog key.
      if (message.WParam == VK_RETURN) {
        message.Result = 1;
        return;
      }
      break;
    case WM_SETFOCUS:
      TWinControl::Dispatch(message);
      if (TspFormSkinner* skinner = Skinner()) skinner->SetKeyFocusObject(objectName_);
      return;
    case WM_KILLFOCUS:
      TWinControl::Dispatch(message);
      spacePressed_ = false;
      if (TspFormSkinner* skinner = Skinner(); skinner != nullptr && skinner->KeyFocusObject() == objectName_) {
        skinner->SetKeyFocusObject(AnsiString());
      }
      return;
    default:
      break;
  }
  TWinControl::Dispatch(message);
}

void RegisterObjectTabStop() {
  using S = TspObjectTabStop;
  RegisterClassProperties(S::StaticClass(), {StringProperty<S>("ObjectName", &S::SetObjectName)});
}
