#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "classlib/runtime/WinApi.h"
#include "imaging/Bitmap32.h"

// A video frame handed from a decoding thread to the window thread.
//
// The decoding thread copies each frame into the hand-off's bitmap under its lock and asks
// for it to be shown; the window thread is told by one message to a hidden window of its
// own, however many frames arrive before it gets there, and shows the latest contents;
// when keys or pointer messages are waiting it shows it only after them, so frames that
// keep the window thread busy never hold its input back, and it leaves the thread at least
// as long without frames as the last one cost it, so its queue runs empty between them.
// A frame in another pixel format is copied as it comes and turned into 32-bit pixels on
// the window thread, so the decoding thread pays for no more than the copy.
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
  // A frame as the decoder gave it: its bytes, size and pixel format.
  struct TRawFrame {
    std::vector<uint8_t> bytes;
    int width = 0;
    int height = 0;
    int format = 0;
  };
  // Turns a raw frame into 32-bit pixels, bottom row first, 4 x width bytes a row; answers
  // null when it cannot (the raw frame is then dropped unshown).
  using TConvertFrame = std::function<const uint8_t*(const TRawFrame& raw)>;

  // `show` runs on the window thread, under the lock, with the latest frame (so it must
  // not call Clear or Publish).
  // `failed` (may be empty) runs on the window thread after ReportFailure.
  // `convert` (may be empty: raw frames are then refused) runs on the window thread, under
  // the lock, before `show` for a frame given by PublishRaw.
  explicit TFrameHandoff(TShowFrame show, TFailed failed = {}, TConvertFrame convert = {});
  virtual ~TFrameHandoff();
  TFrameHandoff(const TFrameHandoff&) = delete;
  TFrameHandoff& operator=(const TFrameHandoff&) = delete;

  // Copies a frame of 32-bit pixels whose rows come bottom row first (`stride` bytes
  // apart, at least 4 x width) into the bitmap turned upright, sized width x height, and
  // asks the window thread to show it. Answers false (and changes nothing) for a frame of
  // no size or a null buffer.
  bool Publish(const uint8_t* pixels, int width, int height, int stride);
  // Copies `count` bytes of a frame in the decoder's pixel format and asks the window thread
  // to convert and show it. Answers false (and changes nothing) for a frame of no size or
  // no bytes, or without a converter.
  bool PublishRaw(const uint8_t* bytes, size_t count, int width, int height, int format);
  // Asks the window thread to run the failure handler once.
  void ReportFailure();
  // Frees the bitmap; a show request still on its way then finds nothing to show.
  void Clear();
  // Whether a frame is held.
  bool HasFrame() const;
  // The hidden window the requests are posted to.
  HWND Window() const { return window_; }

 protected:
  // Asks for the hidden window's timer that shows a held-back frame `delay` ms from now;
  // false when the system refuses it (the frame is then shown at once).
  virtual bool StartDeferredShow(UINT delay);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // How long (ms) a frame asked for now waits before it is shown; 0: no wait.
  UINT DelayBeforeShowing() const;
  // ShowLatest and the painting it causes, timed; a throwing show is reported as a failure.
  void ShowTimed();
  void ShowLatest();
  // Under the lock: the frame's rows into the bitmap, turned upright.
  void StoreUpright(const uint8_t* pixels, int width, int height, int stride);
  void PostOnce(std::atomic<bool>& pending, UINT message);

  TShowFrame show_;
  TFailed failed_;
  TConvertFrame convert_;
  HWND window_ = nullptr;
  mutable std::mutex lock_;
  std::unique_ptr<imaging::TBitmap32> frame_;
  TRawFrame raw_;
  bool rawWaiting_ = false;  // raw_ holds a frame newer than frame_
  std::atomic<bool> showPending_{false};
  std::atomic<bool> failurePending_{false};
  DWORD lastShowEnd_ = 0;   // window thread: when the last frame shown was done
  DWORD lastShowCost_ = 0;  // and how long showing it took (ms)
};
