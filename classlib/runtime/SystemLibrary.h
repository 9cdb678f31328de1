#pragma once
#include "classlib/runtime/WinApi.h"

// A system library loaded when first needed rather than with the program, and kept until
// this object goes (callers keep one for the life of the process): loading some of them
// does work that no start of a program should wait for (the common dialogs load the
// printing library, which enumerates the system's printers).
class TSystemLibrary {
 public:
  explicit TSystemLibrary(const char* name) : module_(LoadLibraryA(name)) {}
  ~TSystemLibrary() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  TSystemLibrary(const TSystemLibrary&) = delete;
  TSystemLibrary& operator=(const TSystemLibrary&) = delete;

  bool Loaded() const { return module_ != nullptr; }
  // The library's entry `name` as a `Function`, or null when the library or the entry is
  // missing.
  template <class Function>
  Function Entry(const char* name) const {
    if (module_ == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

 private:
  HMODULE module_;
};
