#pragma once
#include "classlib/windowing/Control.h"

// One link in the chain of objects that took over a control's WindowProc one after the
// other. The link keeps the procedure it replaced in a field of its owner (`saved`), so
// the owner passes messages on to it. When a link goes it takes itself out wherever it
// sits: at the head, the control gets the saved procedure back; further down, the link
// that saved this link's procedure takes over the one this link saved. Freeing the links
// in any order therefore leaves no freed object in the chain. The window thread only.
class TspWindowProcLink {
 public:
  TspWindowProcLink(TControl* control, const TWndMethod& own, TWndMethod* saved);
  ~TspWindowProcLink();
  TspWindowProcLink(const TspWindowProcLink&) = delete;
  TspWindowProcLink& operator=(const TspWindowProcLink&) = delete;

 private:
  TControl* control_;
  TWndMethod own_;
  TWndMethod* saved_;
};
