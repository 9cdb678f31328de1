#pragma once
// The colour swatch (a window-less control showing one colour in a black outline) and the
// empty host control (a window that paints nothing and never erases its background).
#include "classlib/graphics/Colors.h"
#include "classlib/windowing/CustomControl.h"
#include "classlib/windowing/GraphicControl.h"

class TspColorViewer : public TGraphicControl {
  CLASSLIB_CLASS(TspColorViewer, TGraphicControl)
 public:
  explicit TspColorViewer(TComponent* owner);

  TColor ColorValue() const { return colorValue_; }
  // Stores and repaints only when the value changes.
  void SetColorValue(TColor value);

 protected:
  void Paint() override;

 private:
  TColor colorValue_ = clBlack;
};

class TspEmptyControl : public TCustomControl {
  CLASSLIB_CLASS(TspEmptyControl, TCustomControl)
 public:
  explicit TspEmptyControl(TComponent* owner) : TCustomControl(owner) {}

  void Dispatch(TMessage& message) override;
};
