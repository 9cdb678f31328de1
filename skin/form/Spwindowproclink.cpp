#include "skin/form/Spwindowproclink.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TspWindowProcLink*>& LiveLinks() {
  static std::vector<TspWindowProcLink*> links;
  return links;
}

}  // namespace

TspWindowProcLink::TspWindowProcLink(TControl* control, const TWndMethod& own, TWndMethod* saved)
    : control_(control), own_(own), saved_(saved) {
  *saved_ = control_->WindowProc;
  control_->WindowProc = own_;
  LiveLinks().push_back(this);
}

TspWindowProcLink::~TspWindowProcLink() {
  std::erase(LiveLinks(), this);
  if (control_->WindowProc == own_) {
    control_->WindowProc = *saved_;
    return;
  }
  for (TspWindowProcLink* link : LiveLinks()) {
    if (link->control_ == control_ && *link->saved_ == own_) *link->saved_ = *saved_;
  }
}
