#include "classlib/windowing/Timer.h"

#include <unordered_map>

#include "classlib/runtime/UtilityWindow.h"

// The window that carries the timers of one thread, each under a number of its own: a
// window takes about 0.9 ms to make under Wine, and a skinned form has several timers.
class TTimerWindow {
 public:
  TTimerWindow() : window_(TWndMethod(this, &TTimerWindow::WndProc), TUtilityReach::OwnMessages) {}

  // The window of the calling thread's timers, made when the thread has none.
  static std::shared_ptr<TTimerWindow> OfThisThread() {
    thread_local std::weak_ptr<TTimerWindow> current;
    std::shared_ptr<TTimerWindow> window = current.lock();
    if (window == nullptr) {
      window = std::make_shared<TTimerWindow>();
      current = window;
    }
    return window;
  }

  UINT_PTR Add(TTimer* timer) {
    const UINT_PTR id = ++lastId_;
    timers_[id] = timer;
    return id;
  }
  void Remove(UINT_PTR id) {
    Stop(id);
    timers_.erase(id);
  }
  void Start(UINT_PTR id, unsigned interval) { SetTimer(window_.Handle(), id, interval, nullptr); }
  void Stop(UINT_PTR id) { KillTimer(window_.Handle(), id); }

 private:
  // A handler may free its timer, and with the last timer this window: nothing of the
  // window is touched after the tick.
  void WndProc(TMessage& message) {
    if (message.Msg == WM_TIMER) {
      const auto found = timers_.find(static_cast<UINT_PTR>(message.WParam));
      if (found != timers_.end()) found->second->Tick();
      return;
    }
    message.Result = DefWindowProcA(window_.Handle(), message.Msg, message.WParam, message.LParam);
  }

  TUtilityWindow window_;
  std::unordered_map<UINT_PTR, TTimer*> timers_;
  UINT_PTR lastId_ = 0;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), window_(TTimerWindow::OfThisThread()), id_(window_->Add(this)) {
  UpdateTimer();
}

TTimer::~TTimer() {
  if (tick_ != nullptr) tick_->timerGone = true;
  window_->Remove(id_);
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
  window_->Stop(id_);
  if (enabled_ && interval_ > 0) window_->Start(id_, interval_);
}

// A tick that falls due while the handler runs (it serves the waiting messages) is
// dropped: the handler is never entered again before it has returned.
void TTimer::Tick() {
  if (tick_ != nullptr) return;
  TTick tick(this);
  Timer();
}
