#pragma once
// A stand-in context menu for the shell tests, handed out for every item while a scope
// lives, and keys pressed once a menu shows.
#include <atomic>
#include <string>
#include <vector>

#include "skin/shell/Spskinshellctrls.h"

namespace shelltest {

// A context menu of three commands (by default "alpha", "beta" and "gamma") that records
// what it is asked.
class TFakeContextMenu : public IContextMenu2 {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    *object = nullptr;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IContextMenu) || IsEqualIID(iid, IID_IContextMenu2)) {
      *object = static_cast<IContextMenu2*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }

  HRESULT STDMETHODCALLTYPE QueryContextMenu(HMENU menu, UINT index, UINT first, UINT last, UINT flags) override {
    queried = {index, first, last, flags};
    for (UINT i = 0; i < 3; ++i) InsertMenuA(menu, index + i, MF_BYPOSITION | MF_STRING, first + i, verbs[i].c_str());
    return MAKE_HRESULT(SEVERITY_SUCCESS, 0, 3);
  }
  HRESULT STDMETHODCALLTYPE InvokeCommand(CMINVOKECOMMANDINFO* info) override {
    invokedSize = info->cbSize;
    invokedWindow = info->hwnd;
    invokedShow = info->nShow;
    invokedMask = info->fMask;
    invoked.push_back(IS_INTRESOURCE(info->lpVerb) ? std::to_string(LOWORD(reinterpret_cast<UINT_PTR>(info->lpVerb)))
                                                   : std::string(info->lpVerb));
    return invokeResult;
  }
  HRESULT STDMETHODCALLTYPE GetCommandString(UINT_PTR command, UINT type, UINT*, LPSTR name, UINT size) override {
    if (type != GCS_VERBA || command >= 3) return E_INVALIDARG;
    lstrcpynA(name, verbs[command].c_str(), static_cast<int>(size));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE HandleMenuMsg(UINT, WPARAM, LPARAM) override { return S_OK; }

  std::vector<std::string> verbs{"alpha", "beta", "gamma"};
  std::atomic<ULONG> references{1};
  std::vector<UINT> queried;
  std::vector<std::string> invoked;
  UINT invokedSize = 0;
  HWND invokedWindow = nullptr;
  int invokedShow = 0;
  DWORD invokedMask = 0;
  HRESULT invokeResult = S_OK;
};

// Hands out the stand-in menu as every item's context menu for the scope.
class TFakeMenuScope {
 public:
  explicit TFakeMenuScope(TFakeContextMenu& menu) {
    TspShellSeams seams;
    seams.ContextMenu = [&menu](IShellFolder*, HWND, LPCITEMIDLIST, IContextMenu** result) {
      menu.AddRef();
      *result = &menu;
      return S_OK;
    };
    previous_ = SetShellSeams(seams);
  }
  ~TFakeMenuScope() { SetShellSeams(previous_); }

 private:
  TspShellSeams previous_;
};

// What the timer does once the menu shows: remember the active menu, then press keys.
struct TMenuKeys {
  std::vector<WORD> keys;
  bool shown = false;
  IContextMenu2* activeWhileShown = nullptr;
  int itemCount = 0;
};
inline TMenuKeys g_menuKeys;

inline void SendKey(WORD key) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = key;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof(INPUT));
}

inline void CALLBACK PressMenuKeys(HWND, UINT, UINT_PTR, DWORD) {
  HWND menu = FindWindowA("#32768", nullptr);
  if (g_menuKeys.shown || menu == nullptr || !IsWindowVisible(menu)) return;
  g_menuKeys.shown = true;
  g_menuKeys.activeWhileShown = ActiveContextMenu2;
  auto popup = reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0));
  g_menuKeys.itemCount = popup != nullptr ? GetMenuItemCount(popup) : 0;
  for (WORD key : g_menuKeys.keys) SendKey(key);
}

}  // namespace shelltest
