#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "classlib/runtime/WinApi.h"
#include "imaging/Bitmap32.h"

// A video frame handed from a decoding thread to the window thread.
//
// The decoding thread copies each frame into the hand-off's bitmap under its lock and asks
// for it to be shown; the window thread is told by one message to a hidden window of its
// own, however many frames arrive before it gets there, and shows the latest contents.
// Clear frees the bitmap under the same lock, so no bitmap goes while a decoding thread
// fills it. Failures on the decoding thread are reported the same way: the window thread
// hears of them, the decoding thread touches no control.
//
// Made and destroyed on the window thread; Publish and ReportFailure may be called from
// any thread.
class TFrameHandoff {
 public:
  using TShowFrame = std::function<void(imaging::TBitmap32& frame)>;
  using TFailed = std::function<void()>;

  // `show` runs on the window thread, under the lock, with the latest frame (so it must
  // not call Clear or Publish).
  // `failed` (may be empty) runs on the window thread after ReportFailure.
  explicit TFrameHandoff(TShowFrame show, TFailed failed = {});
  ~TFrameHandoff();
  TFrameHandoff(const TFrameHandoff&) = delete;
  TFrameHandoff& operator=(const TFrameHandoff&) = delete;

  // Copies a frame of 32-bit pixels whose rows come bottom row first (`stride` bytes
  // apart, at least 4 x width) into the bitmap turned upright, sized width x height, and
  // asks the window thread to show it. Answers false (and changes nothing) for a frame of
  // no size or a null buffer.
  bool Publish(const uint8_t* pixels, int width, int height, int stride);
  // Asks the window thread to run the failure handler once.
  void ReportFailure();
  // Frees the bitmap; a show request still on its way then finds nothing to show.
  void Clear();
  // Whether a frame is held.
  bool HasFrame() const;
  // The hidden window the requests are posted to.
  HWND Window() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void ShowLatest();
  void PostOnce(std::atomic<bool>& pending, UINT message);

  TShowFrame show_;
  TFailed failed_;
  HWND window_ = nullptr;
  mutable std::mutex lock_;
  std::unique_ptr<imaging::TBitmap32> frame_;
  std::atomic<bool> showPending_{false};
  std::atomic<bool> failurePending_{false};
};
