#include "app/Framehandoff.h"

#include <cstring>

namespace {

constexpr UINT kShowFrameMessage = WM_APP + 1;
constexpr UINT kFailureMessage = WM_APP + 2;
constexpr char kWindowClass[] = "ConverterFrameHandoff";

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

TFrameHandoff::TFrameHandoff(TShowFrame show, TFailed failed)
    : show_(std::move(show)), failed_(std::move(failed)) {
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
    if (!frame_) frame_ = std::make_unique<imaging::TBitmap32>();
    if (frame_->Width() != width || frame_->Height() != height) frame_->SetSize(width, height);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int row = 0; row < height; ++row)
      std::memcpy(frame_->GetScanLine(height - 1 - row), pixels + static_cast<size_t>(row) * stride, rowBytes);
  }
  PostOnce(showPending_, kShowFrameMessage);
  return true;
}

void TFrameHandoff::ReportFailure() { PostOnce(failurePending_, kFailureMessage); }

void TFrameHandoff::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  frame_.reset();
}

bool TFrameHandoff::HasFrame() const {
  std::lock_guard<std::mutex> guard(lock_);
  return frame_ != nullptr;
}

void TFrameHandoff::PostOnce(std::atomic<bool>& pending, UINT message) {
  if (pending.exchange(true)) return;
  if (!window_ || !PostMessageA(window_, message, 0, 0)) pending.store(false);
}

void TFrameHandoff::ShowLatest() {
  showPending_.store(false);
  std::lock_guard<std::mutex> guard(lock_);
  if (frame_ && show_) show_(*frame_);
}

LRESULT CALLBACK TFrameHandoff::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TFrameHandoff*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self && message == kShowFrameMessage) {
    try {
      self->ShowLatest();
    } catch (...) {
      self->ReportFailure();
    }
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
