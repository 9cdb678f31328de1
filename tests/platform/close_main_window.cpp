// close_main_window IMAGE CLASS: posts WM_CLOSE to the main window of the running program
// IMAGE (its executable's file name, e.g. converter.exe): the one visible top-level window
// of class CLASS that a process of that image owns, and no other window.
// Exit code 0 when the message was posted; 1 when no such window shows (yet), telling on
// standard error what the program shows instead; 2 when several do, or for bad arguments.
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

// Writes to standard error the processes of `image` and each one's top-level windows, shown
// or not: what a caller waiting for the main window sees instead.
void TellWindowsOf(const std::string& image, const std::vector<DWORD>& processes) {
  if (processes.empty()) std::fprintf(stderr, "no process runs %s\n", image.c_str());
  for (const DWORD process : processes) {
    std::fprintf(stderr, "%s (process %lu), its top-level windows:", image.c_str(), process);
    for (const HWND window : testsupport::ProcessWindows(process, "", false)) {
      char name[256] = {}, caption[256] = {};
      GetClassNameA(window, name, sizeof name);
      GetWindowTextA(window, caption, sizeof caption);
      std::fprintf(stderr, " %s \"%s\"%s;", name, caption, IsWindowVisible(window) ? " shown" : "");
    }
    std::fprintf(stderr, "\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: close_main_window IMAGE CLASS\n");
    return 2;
  }
  std::vector<HWND> windows;
  const std::vector<DWORD> processes = ProcessesOf(argv[1]);
  for (const DWORD process : processes) {
    for (const HWND window : testsupport::ProcessWindows(process, argv[2])) windows.push_back(window);
  }
  if (windows.size() > 1) {
    std::fprintf(stderr, "%zu windows of class %s belong to %s\n", windows.size(), argv[2], argv[1]);
    return 2;
  }
  if (windows.empty()) {
    TellWindowsOf(argv[1], processes);
    return 1;
  }
  if (!PostMessageA(windows.front(), WM_CLOSE, 0, 0)) return 1;
  std::printf("WM_CLOSE posted to the %s window of %s\n", argv[2], argv[1]);
  return 0;
}
