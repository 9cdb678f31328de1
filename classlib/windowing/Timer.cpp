#include "classlib/windowing/Timer.h"

namespace {
constexpr UINT_PTR kTimerId = 1;
}

TTimer::TTimer(TComponent* owner)
    : TComponent(owner), window_(TWndMethod(this, &TTimer::WndProc), TUtilityReach::OwnMessages) {
  UpdateTimer();
}

TTimer::~TTimer() {
  if (tick_ != nullptr) tick_->timerGone = true;
  KillTimer(window_.Handle(), kTimerId);
}

void TTimer::SetEnabled(bool on) {
  enabled_ = on;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned ms) {
  interval_ = ms;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  KillTimer(window_.Handle(), kTimerId);
  if (enabled_ && interval_ > 0) SetTimer(window_.Handle(), kTimerId, interval_, nullptr);
}

// A tick that falls due while the handler runs (it serves the waiting messages) is
// dropped: the handler is never entered again before it has returned.
void TTimer::WndProc(TMessage& message) {
  if (message.Msg == WM_TIMER) {
    if (tick_ != nullptr) return;
    TTick tick(this);
    Timer();
    return;
  }
  message.Result = DefWindowProcA(window_.Handle(), message.Msg, message.WParam, message.LParam);
}
