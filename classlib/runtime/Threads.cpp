#include "classlib/runtime/Threads.h"
#include "classlib/runtime/WindowThread.h"

#include <process.h>

#include <deque>
#include <memory>
#include <mutex>

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/ThreadName.h"
#include "classlib/runtime/UtilityWindow.h"

namespace {

// Taken while the process starts, on the thread that runs static initialisation.
const DWORD g_mainThreadId = GetCurrentThreadId();

constexpr UINT kWakeMessage = WM_APP + 0x3E1;

// A system event handle owned for the scope.
class ScopedEvent {
 public:
  explicit ScopedEvent(bool manualReset) : handle_(CreateEventA(nullptr, manualReset, FALSE, nullptr)) {
    if (handle_ == nullptr) RaiseLastOSError();
  }
  ~ScopedEvent() { CloseHandle(handle_); }
  ScopedEvent(const ScopedEvent&) = delete;
  ScopedEvent& operator=(const ScopedEvent&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

struct SyncRequest {
  std::function<void()> call;
  ScopedEvent done{true};
  std::exception_ptr error;
};

// The queue of synchronized methods and how the window thread is woken for them, also
// inside modal loops the queue does not run itself (message boxes, menus, window moves).
// Until the window thread makes its first window, a wake-up is a thread message, which
// a message hook of the thread serves wherever it is read: a program that never makes a
// window (a console program) so never connects to the display. Once the thread has a
// window and a worker thread exists, a hidden window takes over (a thread message is
// read only once, and hooks cost every message read).
class SyncQueue {
 public:
  static SyncQueue& Instance() {
    static SyncQueue queue;
    return queue;
  }

  // Starts the thread's message queue and hooks (on the window thread, at start-up).
  void WatchWindowThread() {
    if (GetCurrentThreadId() != g_mainThreadId || windowWatch_ != nullptr || hasWindows_) return;
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // makes the queue thread messages need
    windowWatch_ = SetWindowsHookExA(WH_CBT, &SyncQueue::WindowWatchHook, nullptr, g_mainThreadId);
    wakeWatch_ = SetWindowsHookExA(WH_GETMESSAGE, &SyncQueue::WakeWatchHook, nullptr, g_mainThreadId);
  }

  bool HasWindows() const { return hasWindows_.load(); }

  // A worker thread was made: the window thread may need waking from now on.
  void NoteThread() {
    threadsMade_ = true;
    EnsureWindow();
  }

  // Makes the wake-up window when on the window thread, it is needed and it is missing.
  void EnsureWindow() {
    if (GetCurrentThreadId() != g_mainThreadId || window_ != nullptr || !threadsMade_ || !hasWindows_) return;
    window_.store(AllocateHWnd(TWndMethod(this, &SyncQueue::WindowMethod), TUtilityReach::OwnMessages));
    // A request posted before the window existed may have woken nothing.
    if (!Empty()) PostMessageA(window_.load(), kWakeMessage, 0, 0);
  }

  void Post(SyncRequest* request) {
    {
      std::lock_guard guard(lock_);
      pending_.push_back(request);
    }
    SetEvent(signal_.get());
    HWND window = window_.load();
    if (window != nullptr) {
      PostMessageA(window, kWakeMessage, 0, 0);
    } else if (!hasWindows_) {
      PostThreadMessageA(g_mainThreadId, kWakeMessage, 0, 0);
    }
  }

  bool Serve(unsigned timeoutMs) {
    if (GetCurrentThreadId() != g_mainThreadId) return false;
    EnsureWindow();
    if (timeoutMs > 0 && Empty()) WaitForSingleObject(signal_.get(), timeoutMs);
    bool ran = false;
    while (SyncRequest* request = Take()) {
      try {
        request->call();
      } catch (...) {
        request->error = std::current_exception();
      }
      SetEvent(request->done.get());
      ran = true;
    }
    return ran;
  }

  HANDLE Signal() const { return signal_.get(); }

 private:
  SyncQueue() = default;

  static LRESULT CALLBACK WindowWatchHook(int code, WPARAM wParam, LPARAM lParam) {
    SyncQueue& queue = Instance();
    const LRESULT result = CallNextHookEx(queue.windowWatch_, code, wParam, lParam);
    if (code == HCBT_CREATEWND) queue.FirstWindowComing();
    return result;
  }

  static LRESULT CALLBACK WakeWatchHook(int code, WPARAM wParam, LPARAM lParam) {
    SyncQueue& queue = Instance();
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && msg->hwnd == nullptr && msg->message == kWakeMessage) queue.Serve(0);
    return CallNextHookEx(queue.wakeWatch_, code, wParam, lParam);
  }

  // The window thread makes its first window: the hooks end, and the wake-up window
  // follows at once when a worker thread exists.
  void FirstWindowComing() {
    UnhookWindowsHookEx(windowWatch_);
    UnhookWindowsHookEx(wakeWatch_);
    windowWatch_ = wakeWatch_ = nullptr;
    hasWindows_ = true;
    try {
      EnsureWindow();
    } catch (...) {
      HandleException(std::current_exception());
    }
  }

  bool Empty() {
    std::lock_guard guard(lock_);
    return pending_.empty();
  }

  SyncRequest* Take() {
    std::lock_guard guard(lock_);
    if (pending_.empty()) {
      ResetEvent(signal_.get());
      return nullptr;
    }
    SyncRequest* request = pending_.front();
    pending_.pop_front();
    return request;
  }

  void WindowMethod(TMessage& message) {
    if (message.Msg == kWakeMessage) {
      Serve(0);
      message.Result = 0;
    } else {
      message.Result = DefWindowProcA(window_.load(), message.Msg, message.WParam, message.LParam);
    }
  }

  std::mutex lock_;
  std::deque<SyncRequest*> pending_;
  ScopedEvent signal_{true};
  std::atomic<HWND> window_{nullptr};
  HHOOK windowWatch_ = nullptr;
  HHOOK wakeWatch_ = nullptr;
  std::atomic<bool> hasWindows_{false};
  std::atomic<bool> threadsMade_{false};
};

// The watch starts with the process, before any window can be made.
struct TWindowThreadWatch {
  TWindowThreadWatch() { SyncQueue::Instance().WatchWindowThread(); }
} g_windowThreadWatch;

}  // namespace

DWORD MainThreadID() { return g_mainThreadId; }

bool CheckSynchronize(unsigned timeoutMs) { return SyncQueue::Instance().Serve(timeoutMs); }

bool WindowThreadHasWindows() { return SyncQueue::Instance().HasWindows(); }

TThread::TThread() {
  SyncQueue::Instance().NoteThread();
  handle_ = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &TThread::ThreadProc, this, CREATE_SUSPENDED, &threadId_));
  if (handle_ == nullptr) throw EThread("Thread creation error: " + SysErrorMessage(GetLastError()));
}

TThread::~TThread() {
  if (GetCurrentThreadId() == threadId_) {  // freed by itself at its end
    CloseHandle(handle_);
    return;
  }
  if (!started_) {
    // Never run: let the system thread end without calling Execute.
    skipExecute_ = true;
    started_ = true;
    ResumeThread(handle_);
  }
  Terminate();
  WaitFor();
  CloseHandle(handle_);
}

void TThread::Start() {
  if (started_) return;
  started_ = true;
  NameThread(handle_, ClassName().c_str());
  ResumeThread(handle_);
}

unsigned __stdcall TThread::ThreadProc(void* self) {
  static_cast<TThread*>(self)->Run();
  return 0;
}

void TThread::Run() {
  if (skipExecute_) {
    finished_.store(true);
    return;
  }
  try {
    Execute();
  } catch (...) {
    fatalException_ = std::current_exception();
  }
  const bool freeThread = freeOnTerminate_;
  finished_.store(true);
  try {
    DoTerminate();
  } catch (...) {
    HandleException(std::current_exception());
  }
  if (freeThread) delete this;
}

void TThread::DoTerminate() {
  if (OnTerminate) Synchronize(TThreadMethod(this, &TThread::CallOnTerminate));
}

void TThread::CallOnTerminate() { OnTerminate(this); }

int TThread::WaitFor() {
  if (GetCurrentThreadId() == threadId_) throw EThread("A thread cannot wait for itself");
  if (!started_) return returnValue_;  // never ran: nothing to wait for
  if (GetCurrentThreadId() != g_mainThreadId) {
    WaitForSingleObject(handle_, INFINITE);
    return returnValue_;
  }
  HANDLE handles[2] = {handle_, SyncQueue::Instance().Signal()};
  for (;;) {
    const DWORD r = MsgWaitForMultipleObjects(2, handles, FALSE, INFINITE, QS_SENDMESSAGE);
    if (r == WAIT_OBJECT_0) break;
    if (r == WAIT_OBJECT_0 + 1) {
      CheckSynchronize();
    } else if (r == WAIT_OBJECT_0 + 2) {
      MSG msg;
      PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // delivers the sent messages
    } else {
      RaiseLastOSError();
    }
  }
  return returnValue_;
}

void TThread::Synchronize(const TThreadMethod& method) {
  Synchronize(std::function<void()>([method] { method(); }));
}

void TThread::Synchronize(const std::function<void()>& call) {
  if (GetCurrentThreadId() == g_mainThreadId) {
    call();
    return;
  }
  SyncRequest request;
  request.call = call;
  SyncQueue::Instance().Post(&request);
  WaitForSingleObject(request.done.get(), INFINITE);
  if (request.error) std::rethrow_exception(request.error);
}
