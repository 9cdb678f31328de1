#include "classlib/windowing/WindowBinding.h"

#include <exception>
#include <mutex>
#include <unordered_map>

#include "classlib/runtime/Exceptions.h"

namespace {
// Every bound window carries its method in this property, which any module of the
// process can read. Reading a property is a round trip to the window server under Wine,
// though, so the library reads its own bindings from where they cost nothing: a window of
// the library's own classes keeps the method in the last slot of its extra bytes, and a
// window of another class bound here is found in this module's table.
constexpr const char* kMethodProperty = "ClasslibWndMethod";
thread_local TCreationBinding* g_binding = nullptr;

// The windows of other classes bound in this module (windows of any thread).
class TForeignBindings {
 public:
  void Add(HWND window, const TWndMethod* method) {
    std::lock_guard guard(lock_);
    methods_[window] = method;
  }
  void Remove(HWND window) {
    std::lock_guard guard(lock_);
    methods_.erase(window);
  }
  // The method bound here, or null when the window was not bound in this module.
  const TWndMethod* Find(HWND window) {
    std::lock_guard guard(lock_);
    auto it = methods_.find(window);
    return it != methods_.end() ? it->second : nullptr;
  }

 private:
  std::mutex lock_;
  std::unordered_map<HWND, const TWndMethod*> methods_;
};

TForeignBindings& ForeignBindings() {
  static TForeignBindings bindings;
  return bindings;
}

// The offset of the method's slot in the window's extra bytes, or -1 when the window's
// class is not one of this library's.
int MethodSlot(HWND window) {
  if (GetClassLongPtrA(window, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(&ObjectWindowProc)) return -1;
  return static_cast<int>(GetClassLongA(window, GCL_CBWNDEXTRA)) - static_cast<int>(sizeof(LONG_PTR));
}

void Attach(HWND window, const TWndMethod* method) {
  SetPropA(window, kMethodProperty, const_cast<TWndMethod*>(method));
  if (const int slot = MethodSlot(window); slot >= 0) {
    SetWindowLongPtrA(window, slot, reinterpret_cast<LONG_PTR>(method));
  } else {
    ForeignBindings().Add(window, method);
  }
}

void Detach(HWND window) {
  RemovePropA(window, kMethodProperty);
  if (const int slot = MethodSlot(window); slot >= 0) {
    SetWindowLongPtrA(window, slot, 0);
  } else {
    ForeignBindings().Remove(window);
  }
}
}  // namespace

void PrepareBoundClass(WNDCLASSA& windowClass) {
  windowClass.lpfnWndProc = &ObjectWindowProc;
  windowClass.cbWndExtra += static_cast<int>(sizeof(LONG_PTR));
}

const TWndMethod* BoundMethod(HWND window) {
  if (const int slot = MethodSlot(window); slot >= 0) {
    return reinterpret_cast<const TWndMethod*>(GetWindowLongPtrA(window, slot));
  }
  if (const TWndMethod* method = ForeignBindings().Find(window)) return method;
  // Bound by another module of the process, or not at all.
  return static_cast<const TWndMethod*>(GetPropA(window, kMethodProperty));
}

LRESULT CALLBACK ObjectWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  const TWndMethod* method = BoundMethod(window);
  if (method == nullptr && g_binding != nullptr && g_binding->window_ == nullptr) {
    g_binding->window_ = window;
    method = g_binding->method_;
    Attach(window, method);
  }
  if (method == nullptr) return DefWindowProcA(window, msg, wParam, lParam);
  TMessage message{msg, wParam, lParam, 0};
  try {
    (*method)(message);
  } catch (...) {
    HandleException(std::current_exception());
    return 0;
  }
  if (msg == WM_NCDESTROY) Detach(window);
  return message.Result;
}

WNDPROC BindWindow(HWND window, const TWndMethod* method) {
  Attach(window, method);
  return reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ObjectWindowProc)));
}

void UnbindWindow(HWND window, WNDPROC previous) {
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
  Detach(window);
}

TCreationBinding::TCreationBinding(const TWndMethod* method) : method_(method), previous_(g_binding) {
  g_binding = this;
}

TCreationBinding::~TCreationBinding() { g_binding = previous_; }
