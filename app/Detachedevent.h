#pragma once

// Clears an event for the scope and puts it back at its end, so that what the window sets
// from code does not run the handlers meant for the user's actions.
template <class E>
class TDetachedEvent {
 public:
  explicit TDetachedEvent(E& event) : event_(event), saved_(event) { event_ = nullptr; }
  ~TDetachedEvent() { event_ = saved_; }
  TDetachedEvent(const TDetachedEvent&) = delete;
  TDetachedEvent& operator=(const TDetachedEvent&) = delete;

 private:
  E& event_;
  E saved_;
};
