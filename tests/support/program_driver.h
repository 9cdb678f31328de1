#pragma once
// Drives a real program of the build in a process of its own: staged in a fresh folder,
// started with its own settings file and with its system actions recorded, watched for
// its windows and fed real input.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "wait_limits.h"

namespace testsupport {

// A control of a form of the driven program as driverhook.dll read it there.
struct TControlState {
  bool Found = false;
  std::string ClassName;
  std::string Caption;
  int Value = 0;  // a gauge's value
  bool Checked = false;
  bool Showing = false;
  RECT Bounds{};          // on the screen
  HWND Window = nullptr;  // windowed controls only
};

// Copies what `program` (an executable of the build's bin folder) needs to run into a
// fresh temporary folder named after it: the program itself, every library and data
// file beside it and the data folders (profiles, skins, test plug-ins), but no other
// program, no test data folder and no file named in `omit`. Answers the folder with its trailing backslash.
std::string StageProgram(const std::string& program, const std::vector<std::string>& omit = {});

// The top-level windows of a process in EnumWindows' order (front to back): of that class
// when one is named, and only the shown ones when `visibleOnly`.
std::vector<HWND> ProcessWindows(DWORD processId, const std::string& className = "", bool visibleOnly = true);

// An item of a skinned popup menu window of the driven program.
struct TMenuItemState {
  std::string Caption;
  bool Visible = false;
  RECT Bounds{};  // on the screen
};

// One run of a staged program. The program finds its settings file "LastSettings.ini"
// written from `settings` (lines of its [LastSettings] section, "Key=Value") and records
// its system actions in the folder's "actions.log", boxes answering from `boxAnswers`
// ("6,7"). The run is ended when the object goes, if it still runs, and at the latest
// when the driver's process ends.
class TProgramRun {
 public:
  TProgramRun(const std::string& folder, const std::string& program, const std::vector<std::string>& settings = {},
              const std::string& boxAnswers = "");
  ~TProgramRun();
  TProgramRun(const TProgramRun&) = delete;
  TProgramRun& operator=(const TProgramRun&) = delete;

  // The first visible top-level window of the program with that class (and caption, when
  // one is given) that has shown so far, waiting for it up to `timeoutMs`; null if none.
  HWND WaitWindow(const std::string& className, const std::string& caption = "",
                  unsigned timeoutMs = kWindowTimeoutMs);
  // "class|caption" of every top-level window the program has shown, in order of showing.
  std::vector<std::string> Appeared() const;

  // Real input: a left click at a point of the window's client area; text typed (with
  // "\n" as Enter) or a key (with Shift when `shift`), the window brought to the front first.
  // A window that does not come to the front fails the case and gets no key: a key sent
  // elsewhere would pass a check that the key changed nothing. Keys go as Chord sends them.
  void Click(HWND window, int x, int y);
  void Keys(HWND window, const std::string& text);
  void Key(HWND window, WORD key, bool shift = false);
  // Real keys to the program's window in front, pressed in order and released in the
  // opposite order (a shortcut with its modifiers: {VK_MENU, VK_F4}). They are sent from
  // that window's own thread, between two of its steps: Wine lets go of a modifier sent as
  // input when a window takes the display's focus or pointer (it copies the display's
  // keyboard, which never held the key), and it does that on the window's thread, so never
  // between the keys of one chord. A window in front that is not the program's, or that
  // does not answer within five seconds, fails the case and gets no key; false then. The
  // window is checked again at the moment the keys go: one that has closed on its own by
  // then, or left the front, gets no key (false); that fails nothing when another window
  // of the program is in front, and fails the case when none of its windows is.
  bool Chord(const std::vector<WORD>& keys);
  // The two steps of Key apart, for a caller that times what the key sets off: the window
  // brought to the front, then a key to the window in front. Front answers whether the
  // window became its thread's active one with the focus inside it (false only after the
  // front timeout).
  bool Front(HWND window);
  // How long Front waits: kWindowTimeoutMs unless a check of the driver itself shortens it.
  void SetFrontTimeout(unsigned timeoutMs) { frontTimeoutMs_ = timeoutMs; }
  void Press(WORD key, bool shift = false);
  // Saves what the window shows as the build tree's test-output/<name>.png.
  std::string Screenshot(HWND window, const std::string& name);

  // The recorded actions so far, one list of fields per line.
  std::vector<std::vector<std::string>> ActionsLog() const;
  // Waits, without polling, until the program has recorded more than `recorded` actions or
  // has ended, up to `timeoutMs`; true when it has.
  bool WaitAction(unsigned timeoutMs, size_t recorded = 0);
  // Ends the watch for the program's windows (it looks at the window list every few
  // milliseconds, which would weigh on a run being timed); windows seen so far stay known.
  void StopWatching();

  // Drops files on the window as the shell would (WM_DROPFILES, message 563).
  bool Drop(HWND window, const std::vector<std::string>& files);
  // From now on, "destroyed <class>" is appended to `file` when the window is destroyed.
  bool NoteDestroy(HWND window, const std::string& file);
  // The controls of that names of a form of the program (named as its form resource names
  // them), read at one moment between two of the program's steps; none found when the
  // form did not answer.
  std::vector<TControlState> Controls(HWND form, const std::vector<std::string>& names);
  TControlState Control(HWND form, const std::string& name);
  // A real left click in the middle of the form's control of that name; false when the
  // form shows no such control.
  bool ClickControl(HWND form, const std::string& name);
  // The cells of every row of a report list view of the program.
  std::vector<std::vector<std::string>> ListRows(HWND listView);
  // The same of the report list view of that name on a form of the program, found when it
  // is read (a class library control's window may be made anew meanwhile); no rows when
  // the form did not answer or has no windowed control of that name.
  std::vector<std::vector<std::string>> ListRows(HWND form, const std::string& name);

  // The items of a skinned popup menu window of the program, read on its thread; none
  // when the window did not answer or is no such window.
  std::vector<TMenuItemState> MenuItems(HWND popup);
  // A real left click in the middle of the popup menu window's visible item of that
  // caption; false when the window shows no such item.
  bool ClickMenuItem(HWND popup, const std::string& caption);

  // From now on a fault that ends the program leaves its report in the staged folder
  // (CrashReport); false when the program could not be told.
  bool RecordCrashes();
  // "exception 0x... at module+0x..." and the code places on the stack of the fault that
  // ended the program, when it ended so since RecordCrashes; else empty.
  std::string CrashReport() const;
  // True while the program runs and its window answers a message within `timeoutMs`.
  bool Answers(HWND window, unsigned timeoutMs = 5000) const;

  // Waits for the program to end; its exit code, or STILL_ACTIVE after `timeoutMs`.
  DWORD ExitCode(unsigned timeoutMs = 20000);
  HANDLE Process() const { return process_.hProcess; }
  const std::string& Folder() const { return folder_; }

 private:
  void Watch();
  void NoteWindows();
  void LoadHook();
  DWORD CallHook(const char* entry, const void* block, size_t bytes);
  // Front for Key and Keys: a window that does not come to the front fails the case.
  bool FrontForKeys(HWND window);

  std::string folder_;
  PROCESS_INFORMATION process_{};
  HANDLE job_ = nullptr;  // ends the program when the driver's process ends
  mutable std::mutex lock_;
  std::vector<std::pair<HWND, std::string>> seen_;
  std::atomic<bool> stop_{false};
  std::thread watcher_;
  // driverhook.dll in the program and the semaphore that hands it the calls
  HANDLE calls_ = nullptr;
  bool hookLoaded_ = false;
  std::uint32_t callsMade_ = 0;
  unsigned frontTimeoutMs_ = kWindowTimeoutMs;
};

}  // namespace testsupport
