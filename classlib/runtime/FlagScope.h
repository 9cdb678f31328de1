#pragma once

// Sets a flag for a scope (to true unless told otherwise) and gives it back its earlier
// value when the scope is left, by an exception too.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag, bool value = true) : flag_(flag), saved_(flag) { flag_ = value; }
  ~TFlagScope() { flag_ = saved_; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};
