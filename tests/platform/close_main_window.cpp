// close_main_window IMAGE CLASS: posts WM_CLOSE to the main window of the running program
// IMAGE (its executable's file name, e.g. converter.exe): the one visible top-level window
// of class CLASS that a process of that image owns, and no other window.
// Exit code 0 when the message was posted; 1 when no such window shows (yet); 2 when
// several do, or for bad arguments.
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <string>
#include <vector>

#include "program_driver.h"

namespace {

// The processes running the executable of file name `image`.
std::vector<DWORD> ProcessesOf(const std::string& image) {
  std::vector<DWORD> found;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (lstrcmpiA(entry.szExeFile, image.c_str()) == 0) found.push_back(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: close_main_window IMAGE CLASS\n");
    return 2;
  }
  std::vector<HWND> windows;
  for (const DWORD process : ProcessesOf(argv[1])) {
    for (const HWND window : testsupport::ProcessWindows(process, argv[2])) windows.push_back(window);
  }
  if (windows.size() > 1) {
    std::fprintf(stderr, "%zu windows of class %s belong to %s\n", windows.size(), argv[2], argv[1]);
    return 2;
  }
  if (windows.empty() || !PostMessageA(windows.front(), WM_CLOSE, 0, 0)) return 1;
  std::printf("WM_CLOSE posted to the %s window of %s\n", argv[2], argv[1]);
  return 0;
}
