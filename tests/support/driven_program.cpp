// A small program for the program driver's own tests. Its window lists in a report list
// view what reached it: "click x y" for a left click on its free area, "char c" for each
// typed character, "syskey N" for each system key (N its virtual key; " alt" follows when
// the key came with Alt held), "drop <file>" for each dropped file. F5 asks the system for a shell
// open of a link, a shutdown and a beep and shows a Yes/No box, listing "box <answer>".
// F6 shows a popup window in front that closes on its own as soon as another thread sends
// its thread a message (as a window closes between a driver's look and its keys); a key
// that reaches the popup is listed as "popup key N". F7 shows one that, closing so, gives
// the front to the window captioned "Foreign front" (another program's, as a fault that
// hands the front away would).
// It ends with the number of rows as its exit code.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "classlib/runtime/SystemActions.h"

namespace {

HWND g_list = nullptr;

void AddRow(const std::string& text) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = static_cast<int>(SendMessageA(g_list, LVM_GETITEMCOUNT, 0, 0));
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(g_list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

void AskTheSystem(HWND window) {
  ShellOpen(TShellOpenRequest{window, "open", "http://www.example.com/", "", "", nullptr, SW_SHOWNORMAL});
  RequestShutdown(EWX_SHUTDOWN);
  SystemBeep(MB_OK);
  AddRow("box " + std::to_string(SystemMessageBox(window, "Go on?", "Driven", MB_YESNO | MB_ICONQUESTION)));
}

void TakeDrop(HDROP drop) {
  const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    char file[MAX_PATH] = {};
    DragQueryFileA(drop, i, file, MAX_PATH);
    AddRow(std::string("drop ") + file);
  }
  DragFinish(drop);
}

constexpr UINT kCloseOnASentMessage = WM_APP + 1;

// Waits (up to half a minute) until another thread sends this thread a message, then closes
// the popup before that message is served; with wParam set, it first gives the front to the
// window captioned "Foreign front".
LRESULT CALLBACK PopupProc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kCloseOnASentMessage: {
      const DWORD start = GetTickCount();
      while ((HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) == 0 && GetTickCount() - start < 30000) {
        Sleep(10);
      }
      if (wParam != 0) SetForegroundWindow(FindWindowA(nullptr, "Foreign front"));
      DestroyWindow(popup);
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      AddRow("popup key " + std::to_string(wParam));
      return 0;
    default:
      return DefWindowProcA(popup, message, wParam, lParam);
  }
}

void ShowClosingPopup(HWND owner, bool handFrontAway) {
  HWND popup = CreateWindowExA(0, "DrivenPopup", "Closing", WS_POPUP | WS_VISIBLE | WS_BORDER, 120, 120, 160, 80,
                               owner, nullptr, GetModuleHandleA(nullptr), nullptr);
  SetForegroundWindow(popup);
  PostMessageA(popup, kCloseOnASentMessage, handFrontAway ? 1 : 0, 0);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      AddRow("click " + std::to_string(static_cast<short>(LOWORD(lParam))) + " " +
             std::to_string(static_cast<short>(HIWORD(lParam))));
      return 0;
    case WM_CHAR:
      AddRow(std::string("char ") + static_cast<char>(wParam));
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_F5) AskTheSystem(window);
      if (wParam == VK_F6 || wParam == VK_F7) ShowClosingPopup(window, wParam == VK_F7);
      return 0;
    case WM_SYSKEYDOWN:
      if (wParam != VK_MENU) {
        AddRow("syskey " + std::to_string(wParam) + ((HIWORD(lParam) & KF_ALTDOWN) != 0 ? " alt" : ""));
      }
      return 0;
    case WM_SYSCHAR:  // listed as its key; no system menu opens
      return 0;
    case WM_DROPFILES:
      TakeDrop(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(static_cast<int>(SendMessageA(g_list, LVM_GETITEMCOUNT, 0, 0)));
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = name;
  RegisterClassA(&windowClass);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  RegisterWindowClass(instance, "DrivenWindow", &WindowProc);
  RegisterWindowClass(instance, "DrivenPopup", &PopupProc);
  RECT bounds{0, 0, 400, 300};
  AdjustWindowRect(&bounds, WS_OVERLAPPEDWINDOW, FALSE);
  HWND window = CreateWindowExA(WS_EX_ACCEPTFILES, "DrivenWindow", "Driven", WS_OVERLAPPEDWINDOW, 80, 80,
                                bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr, instance,
                                nullptr);
  g_list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, 200, 0, 200, 300,
                           window, nullptr, instance, nullptr);
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 190;
  column.pszText = const_cast<char*>("Event");
  SendMessageA(g_list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}
