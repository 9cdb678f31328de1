#pragma once
#include <memory>

#include "classlib/runtime/Component.h"
#include "classlib/runtime/Events.h"
#include "classlib/runtime/WinApi.h"

class TTimerWindow;

// Calls OnTimer every Interval milliseconds while Enabled, on the window thread (the
// thread that made it, which must serve messages). A handler that serves messages itself
// is not entered again meanwhile: the ticks due while it runs are dropped. The timers of
// a thread share one window, which lives as long as one of them does.
class TTimer : public TComponent {
  CLASSLIB_CLASS(TTimer, TComponent)
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);

  TNotifyEvent OnTimer;

 protected:
  virtual void Timer() { OnTimer(this); }

 private:
  friend class TTimerWindow;
  void UpdateTimer();
  void Tick();

  // Marks the timer's handler running for its scope; a handler may free the timer.
  struct TTick {
    explicit TTick(TTimer* timer) : timer(timer) { timer->tick_ = this; }
    ~TTick() {
      if (!timerGone) timer->tick_ = nullptr;
    }
    TTick(const TTick&) = delete;
    TTick& operator=(const TTick&) = delete;
    TTimer* timer;
    bool timerGone = false;
  };
  TTick* tick_ = nullptr;  // the handler's run, while it runs

  bool enabled_ = true;
  unsigned interval_ = 1000;
  std::shared_ptr<TTimerWindow> window_;
  UINT_PTR id_ = 0;  // the timer's number on the window
};
