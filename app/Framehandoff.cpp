#include "app/Framehandoff.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT kShowFrameMessage = WM_APP + 1;
constexpr UINT kFailureMessage = WM_APP + 2;
// A frame held back for the input waiting before it (a timer comes after input), or until
// the thread has had as long without frames as the last one cost it.
constexpr UINT_PTR kDeferredShowTimer = 1;
constexpr char kWindowClass[] = "ConverterFrameHandoff";

// Whether keys or pointer messages wait in the thread's queue.
bool InputWaiting() { return HIWORD(GetQueueStatus(QS_INPUT)) != 0; }

BOOL CALLBACK PaintNow(HWND window, LPARAM) {
  if (IsWindowVisible(window)) RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return TRUE;
}

// Paints what is invalid in the thread's windows now rather than when the queue gets to it.
void PaintThreadWindows() { EnumThreadWindows(GetCurrentThreadId(), &PaintNow, 0); }

void RegisterWindowClass(WNDPROC procedure) {
  static const bool registered = [procedure] {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassExA(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

TFrameHandoff::TFrameHandoff(TShowFrame show, TFailed failed, TConvertFrame convert)
    : show_(std::move(show)), failed_(std::move(failed)), convert_(std::move(convert)) {
  RegisterWindowClass(&TFrameHandoff::WindowProc);
  window_ = CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  if (window_) SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TFrameHandoff::~TFrameHandoff() {
  if (window_) {
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

bool TFrameHandoff::Publish(const uint8_t* pixels, int width, int height, int stride) {
  if (!pixels || width <= 0 || height <= 0 || stride < width * 4) return false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    rawWaiting_ = false;
    StoreUpright(pixels, width, height, stride);
  }
  PostOnce(showPending_, kShowFrameMessage);
  return true;
}

bool TFrameHandoff::PublishRaw(const uint8_t* bytes, size_t count, int width, int height, int format) {
  if (!bytes || count == 0 || width <= 0 || height <= 0 || !convert_) return false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    raw_.bytes.assign(bytes, bytes + count);
    raw_.width = width;
    raw_.height = height;
    raw_.format = format;
    rawWaiting_ = true;
  }
  PostOnce(showPending_, kShowFrameMessage);
  return true;
}

void TFrameHandoff::StoreUpright(const uint8_t* pixels, int width, int height, int stride) {
  if (!frame_) frame_ = std::make_unique<imaging::TBitmap32>();
  if (frame_->Width() != width || frame_->Height() != height) frame_->SetSize(width, height);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int row = 0; row < height; ++row)
    std::memcpy(frame_->GetScanLine(height - 1 - row), pixels + static_cast<size_t>(row) * stride, rowBytes);
}

void TFrameHandoff::ReportFailure() { PostOnce(failurePending_, kFailureMessage); }

void TFrameHandoff::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  frame_.reset();
  raw_ = TRawFrame();
  rawWaiting_ = false;
}

bool TFrameHandoff::HasFrame() const {
  std::lock_guard<std::mutex> guard(lock_);
  return frame_ != nullptr || rawWaiting_;
}

void TFrameHandoff::PostOnce(std::atomic<bool>& pending, UINT message) {
  if (pending.exchange(true)) return;
  if (!window_ || !PostMessageA(window_, message, 0, 0)) pending.store(false);
}

void TFrameHandoff::ShowLatest() {
  showPending_.store(false);
  std::lock_guard<std::mutex> guard(lock_);
  if (rawWaiting_) {
    rawWaiting_ = false;
    const uint8_t* pixels = convert_(raw_);
    if (!pixels) {
      frame_.reset();
      return;
    }
    StoreUpright(pixels, raw_.width, raw_.height, raw_.width * 4);
  }
  if (frame_ && show_) show_(*frame_);
}

UINT TFrameHandoff::DelayBeforeShowing() const {
  // A posted message is taken before input: a frame that costs the thread as long as the
  // next one takes to come would keep every key and click waiting.
  if (InputWaiting()) return USER_TIMER_MINIMUM;
  // Nor may frames keep the queue from ever running empty: a pass over the messages
  // (the program's own, in a timer's handler) would last as long as the preview, and the
  // timers and paints behind it would wait as long. Frames that cost more than a timer's
  // least interval take at most half the thread.
  const DWORD sinceLast = GetTickCount() - lastShowEnd_;
  if (lastShowCost_ < USER_TIMER_MINIMUM || sinceLast >= lastShowCost_) return 0;
  return std::max<UINT>(USER_TIMER_MINIMUM, lastShowCost_ - sinceLast);
}

bool TFrameHandoff::StartDeferredShow(UINT delay) { return SetTimer(window_, kDeferredShowTimer, delay, nullptr) != 0; }

void TFrameHandoff::ShowTimed() {
  const DWORD start = GetTickCount();
  try {
    ShowLatest();
  } catch (...) {
    ReportFailure();
  }
  // A frame costs the thread its painting too.
  PaintThreadWindows();
  lastShowEnd_ = GetTickCount();
  lastShowCost_ = lastShowEnd_ - start;
}

LRESULT CALLBACK TFrameHandoff::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TFrameHandoff*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self && message == kShowFrameMessage) {
    // The frame waits (no other request is posted meanwhile) or is shown now: also when no
    // timer would bring it back, or it would stay asked for and no frame be shown again.
    if (const UINT delay = self->DelayBeforeShowing(); delay != 0 && self->StartDeferredShow(delay)) return 0;
    self->ShowTimed();
    return 0;
  }
  if (self && message == WM_TIMER && wParam == kDeferredShowTimer) {
    KillTimer(window, kDeferredShowTimer);
    self->ShowTimed();
    return 0;
  }
  if (self && message == kFailureMessage) {
    self->failurePending_.store(false);
    try {
      if (self->failed_) self->failed_();
    } catch (...) {
    }
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
