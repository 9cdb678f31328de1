#include "skin/shell/Spskinshellctrls_Support.h"

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/Format.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/Screen.h"
#include "skin/data/Spconst.h"
#include "skin/shell/Spskinshellctrls.h"

namespace shellctrls {

namespace {

IShellFolder* g_sortFolder = nullptr;

}  // namespace

TBusyCursor::TBusyCursor() : saved_(Screen != nullptr ? Screen->Cursor() : crDefault) {
  if (Screen != nullptr) Screen->SetCursor(crHourGlass);
}

TBusyCursor::~TBusyCursor() {
  if (Screen != nullptr) Screen->SetCursor(saved_);
}

std::wstring WideText(const AnsiString& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
  wide.resize(wide.size() - 1);
  return wide;
}

LPITEMIDLIST ParsePath(const AnsiString& path) {
  std::wstring wide = WideText(path);
  LPITEMIDLIST list = nullptr;
  ULONG eaten = 0;
  if (FAILED(DesktopFolder->ShellFolder()->ParseDisplayName(nullptr, nullptr, wide.data(), &eaten, &list, nullptr)) ||
      list == nullptr)
    throw EInvalidPath(Format(SErrorSettingPath.Text(), path));
  return list;
}

HIMAGELIST SystemImageList(bool small) {
  SHFILEINFOA info{};
  return reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoA("C:\\", 0, &info, sizeof(info), SHGFI_SYSICONINDEX | (small ? SHGFI_SMALLICON : 0)));
}

HWND EnumerationOwner() { return Application != nullptr ? Application->Handle() : nullptr; }

bool ForwardMenuMessage(TMessage& message) {
  if (ActiveContextMenu2 == nullptr) return false;
  switch (message.Msg) {
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_INITMENUPOPUP:
    case WM_MENUCHAR:
      ActiveContextMenu2->HandleMenuMsg(message.Msg, message.WParam, message.LParam);
      message.Result = 0;
      return true;
    default:
      return false;
  }
}

TSortFolderScope::TSortFolderScope(IShellFolder* folder) { g_sortFolder = folder; }

TSortFolderScope::~TSortFolderScope() { g_sortFolder = nullptr; }

int CompareWithSortFolder(LPCITEMIDLIST a, LPCITEMIDLIST b) {
  if (g_sortFolder == nullptr) return 0;
  return static_cast<short>(HRESULT_CODE(g_sortFolder->CompareIDs(0, a, b)));
}

}  // namespace shellctrls
