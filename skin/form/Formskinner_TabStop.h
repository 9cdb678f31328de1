#pragma once
// Keyboard access to a skinned form's button objects, which have no window of their own.
#include "classlib/windowing/WinControl.h"

class TspFormSkinner;

// A tab stop of a form for one of its skin button objects (ObjectName, the object's
// IDName): it takes the object's place in the form's tab order where the form resource
// puts it, holds the focus for it while the object draws its focus mark, and Enter (at
// its press) or Space (at its release, as a push button does) clicks the object. It
// cannot take the focus while the object is disabled, hidden or missing (another skin, or
// none). It has no size, so the pointer still meets the object itself, and its window is
// made when it first takes the focus.
class TspObjectTabStop : public TWinControl {
  CLASSLIB_CLASS(TspObjectTabStop, TWinControl)
 public:
  explicit TspObjectTabStop(TComponent* owner);

  AnsiString ObjectName() const { return objectName_; }
  void SetObjectName(const AnsiString& value) { objectName_ = value; }

  bool CanFocus() const override;
  void Dispatch(TMessage& message) override;

 protected:
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyUp(WORD& key, TShiftState shift) override;
  bool WindowOnDemand() const override { return true; }

 private:
  // The skinning component of the stop's form, or null.
  TspFormSkinner* Skinner() const;
  void ClickObject();

  AnsiString objectName_;
  bool spacePressed_ = false;
};

// Registers the class and its properties for form resources.
void RegisterObjectTabStop();
