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

TspWindowHook::TspWindowHook(HWND window, const TWndMethod& method)
    : window_(window), method_(method), old_(BindWindow(window, &method_)) {}

TspWindowHook::~TspWindowHook() {
  if (window_ != nullptr && IsWindow(window_)) UnbindWindow(window_, old_);
}

void TspWindowHook::CallOld(TMessage& message) const {
  message.Result = CallWindowProcA(old_, window_, message.Msg, message.WParam, message.LParam);
}
