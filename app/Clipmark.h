#pragma once
#include <memory>

#include "classlib/graphics/Graphic.h"
#include "classlib/windowing/CustomControl.h"

// A clip mark of a timeline: a small picture whose transparent colour (its bottom left
// pixel) shows the parent's colour. It is a tab stop, takes the focus at a press too, and
// while focused is drawn in the system's highlight colour; the arrow keys, Home and End
// reach its OnKeyDown (the timeline moves the mark there).
class TClipMark : public TCustomControl {
  CLASSLIB_CLASS(TClipMark, TCustomControl)
 public:
  explicit TClipMark(TComponent* owner);
  ~TClipMark() override;

  TPicture* Picture() const { return picture_.get(); }

  void Dispatch(TMessage& message) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  void PictureChanged(TObject* sender);

  std::unique_ptr<TPicture> picture_;
};

// Registers the class and its properties for form resources.
void RegisterClipMark();
