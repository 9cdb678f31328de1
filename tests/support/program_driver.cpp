#include "program_driver.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "classlib/runtime/SystemActions.h"
#include "driverhook.h"
#include "test_support.h"
#include "window_support.h"

namespace testsupport {

namespace {

constexpr const char* kActionsLog = "actions.log";
constexpr const char* kSettingsFile = "LastSettings.ini";
constexpr const char* kHookLibrary = "driverhook.dll";
constexpr const char* kCrashFile = "crash.txt";
// How often the program's windows are listed. A window shown for longer is seen (the
// shortest that the cases look for, the cover, shows for about 0.4 s). Listing them every
// 2 ms took its share of the machine from the program: three program tests ran with 58 s
// of processor time then, 36 s at 20 ms, in the same 90 s.
constexpr DWORD kWatchIntervalMs = 20;
constexpr DWORD kActionLookMs = 250;
constexpr DWORD kHookCallTimeoutMs = 10000;

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The folders a staged program reads: its own data (skins, profiles) and the test plug-ins
// that some runs put in place of the shipped ones. The bin folder's other folders hold the
// tests' media, fixtures and outputs (hundreds of megabytes), which it never reads.
constexpr const char* kDataFolders[] = {"skin", "profiles", "testplugins"};

// What a staged program takes of a folder of the bin folder: no other program, none of the
// files that runs write there, nothing omitted; at the top, no folder but its data folders.
bool TakenAlong(const WIN32_FIND_DATAA& entry, bool top, const std::string& program,
                const std::vector<std::string>& omit) {
  const std::string lower = LowerCase(entry.cFileName);
  if (lower == "." || lower == "..") return false;
  if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    return !top || std::find(std::begin(kDataFolders), std::end(kDataFolders), lower) != std::end(kDataFolders);
  }
  if (EndsWith(lower, ".exe")) return lower == LowerCase(program);
  if (lower == LowerCase(kSettingsFile) || lower == kActionsLog) return false;
  for (const std::string& omitted : omit) {
    if (lower == LowerCase(omitted)) return false;
  }
  return true;
}

void CopyFolder(const std::string& from, const std::string& to, bool top, const std::string& program,
                const std::vector<std::string>& omit) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((from + "*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!TakenAlong(entry, top, program, omit)) continue;
    const std::string name = entry.cFileName;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      CreateDirectoryA((to + name).c_str(), nullptr);
      CopyFolder(from + name + "\\", to + name + "\\", false, program, omit);
    } else {
      CopyFileA((from + name).c_str(), (to + name).c_str(), FALSE);
    }
  } while (FindNextFileA(search, &entry));
  FindClose(search);
}

// This process's environment with the recording variables set for a child.
std::string ChildEnvironment(const std::string& log, const std::string& answers) {
  std::string block;
  char* strings = GetEnvironmentStringsA();
  for (const char* entry = strings; *entry != '\0'; entry += std::strlen(entry) + 1) {
    const std::string text = entry;
    if (text.rfind("CONVERTER_ACTIONS_LOG=", 0) == 0 || text.rfind("CONVERTER_BOX_ANSWERS=", 0) == 0) continue;
    block += text;
    block += '\0';
  }
  FreeEnvironmentStringsA(strings);
  block += "CONVERTER_ACTIONS_LOG=" + log;
  block += '\0';
  if (!answers.empty()) {
    block += "CONVERTER_BOX_ANSWERS=" + answers;
    block += '\0';
  }
  block += '\0';
  return block;
}

std::string WindowCaption(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ClassOf(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

uintptr_t RemoteModuleBase(DWORD processId, const char* name) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  MODULEENTRY32 module{};
  module.dwSize = sizeof module;
  uintptr_t base = 0;
  for (BOOL more = Module32First(snapshot, &module); more && base == 0; more = Module32Next(snapshot, &module)) {
    if (LowerCase(module.szModule) == name) base = reinterpret_cast<uintptr_t>(module.modBaseAddr);
  }
  CloseHandle(snapshot);
  return base;
}

// Runs `routine` in the process as a thread's start with `bytes` of `block` copied there.
DWORD RunRemote(HANDLE process, uintptr_t routine, const void* block, size_t bytes) {
  void* remote = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (remote == nullptr) return 0;
  DWORD result = 0;
  bool ended = true;
  if (WriteProcessMemory(process, remote, block, bytes, nullptr)) {
    HANDLE thread = CreateRemoteThread(process, nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(routine), remote,
                                       0, nullptr);
    if (thread != nullptr) {
      ended = WaitForSingleObject(thread, kHookCallTimeoutMs) == WAIT_OBJECT_0;
      if (ended) GetExitCodeThread(thread, &result);
      CloseHandle(thread);
    }
  }
  // A thread still running may not have read its block yet: the block stays with it.
  if (ended) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  return result;
}

struct TWindowSearch {
  DWORD processId;
  const std::string& className;
  bool visibleOnly;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<TWindowSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || (search->visibleOnly && !IsWindowVisible(window))) return TRUE;
  if (search->className.empty() || ClassOf(window) == search->className) search->windows.push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> ProcessWindows(DWORD processId, const std::string& className, bool visibleOnly) {
  TWindowSearch search{processId, className, visibleOnly, {}};
  EnumWindows(&CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

std::string StageProgram(const std::string& program, const std::vector<std::string>& omit) {
  const std::string folder = FreshTempFolder("staged-" + program) + "\\";
  CopyFolder(ProgramFolder(), folder, true, program, omit);
  return folder;
}

TProgramRun::TProgramRun(const std::string& folder, const std::string& program,
                         const std::vector<std::string>& settings, const std::string& boxAnswers)
    : folder_(folder) {
  std::ofstream settingsFile(folder + kSettingsFile, std::ios::trunc);
  settingsFile << "[LastSettings]\r\n";
  for (const std::string& line : settings) settingsFile << line << "\r\n";
  settingsFile.close();
  DeleteFileA((folder + kActionsLog).c_str());

  std::string environment = ChildEnvironment(folder + kActionsLog, boxAnswers);
  std::string commandLine = "\"" + folder + program + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, environment.data(),
                      folder.c_str(), &startup, &process_)) {
    process_ = PROCESS_INFORMATION{};
    return;
  }
  // The program ends with the driver's process, also when a case's time runs out and the
  // process is ended without unwinding. What it starts stays out of the job: a system
  // process of the prefix it happens to start (the desktop, a service) must outlive it.
  job_ = CreateJobObjectA(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK;
  if (job_ != nullptr) {
    SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    AssignProcessToJobObject(job_, process_.hProcess);
  }
  ResumeThread(process_.hThread);
  watcher_ = std::thread(&TProgramRun::Watch, this);
}

TProgramRun::~TProgramRun() {
  StopWatching();
  if (process_.hProcess == nullptr) return;
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 255);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
  if (job_ != nullptr) CloseHandle(job_);
  if (calls_ != nullptr) CloseHandle(calls_);
}

void TProgramRun::Watch() {
  while (!stop_) {
    NoteWindows();
    if (WaitForSingleObject(process_.hProcess, kWatchIntervalMs) == WAIT_OBJECT_0) break;
  }
}

void TProgramRun::StopWatching() {
  stop_ = true;
  if (watcher_.joinable()) watcher_.join();
}

void TProgramRun::NoteWindows() {
  const std::vector<HWND> shown = ProcessWindows(process_.dwProcessId);
  std::lock_guard<std::mutex> guard(lock_);
  for (HWND window : shown) {
    // A window closed since it was listed has no class any more: it is not noted as a
    // nameless window the program never showed.
    const std::string windowClass = ClassOf(window);
    if (windowClass.empty()) continue;
    const std::string name = windowClass + "|" + WindowCaption(window);
    bool known = false;
    for (const auto& [seenWindow, seenName] : seen_) known = known || (seenWindow == window && seenName == name);
    if (!known) seen_.emplace_back(window, name);
  }
}

HWND TProgramRun::WaitWindow(const std::string& className, const std::string& caption, unsigned timeoutMs) {
  HWND found = nullptr;
  PumpUntil(
      [&] {
        std::lock_guard<std::mutex> guard(lock_);
        for (const auto& [window, name] : seen_) {
          const std::string windowClass = name.substr(0, name.find('|'));
          const std::string windowCaption = name.substr(name.find('|') + 1);
          if (windowClass == className && (caption.empty() || windowCaption == caption) && IsWindow(window)) {
            found = window;
            return true;
          }
        }
        return false;
      },
      timeoutMs);
  return found;
}

std::vector<std::string> TProgramRun::Appeared() const {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> names;
  for (const auto& entry : seen_) names.push_back(entry.second);
  return names;
}

void TProgramRun::Click(HWND window, int x, int y) {
  SetForegroundWindow(window);
  testsupport::Click(window, x, y);
}

bool TProgramRun::Front(HWND window) {
  SetForegroundWindow(window);
  // Keys go to the focus of the window's thread: they are sent once that thread has made
  // the window its active one and moved the focus into it, which a busy machine may take a
  // while to do. The window is reported active a moment before the focus follows (a dialog
  // just opened over the main window is active while the focus still lies in the main
  // window's job list), so the wait is for both.
  const HWND root = GetAncestor(window, GA_ROOT);
  return PumpUntil(
      [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetForegroundWindow() == root && GetGUIThreadInfo(GetWindowThreadProcessId(root, nullptr), &info) &&
               info.hwndActive == root && (info.hwndFocus == nullptr || GetAncestor(info.hwndFocus, GA_ROOT) == root);
      },
      frontTimeoutMs_);
}

bool TProgramRun::FrontForKeys(HWND window) {
  if (Front(window)) return true;
  char className[256] = "";
  GetClassNameA(window, className, sizeof className);
  ADD_FAILURE() << "the window " << className << " did not come to the front within " << frontTimeoutMs_
                << " ms; no key was sent to it";
  return false;
}

bool TProgramRun::Chord(const std::vector<WORD>& keys) {
  const HWND front = GetForegroundWindow();
  DWORD owner = 0;
  GetWindowThreadProcessId(front, &owner);
  if (front == nullptr || owner != process_.dwProcessId) {
    ADD_FAILURE() << "the window in front (" << ClassOf(front) << ") is not the program's; no key was sent";
    return false;
  }
  DriverChordRequest request{};
  if (keys.empty() || keys.size() > std::size(request.Keys)) {
    ADD_FAILURE() << "a chord of " << keys.size() << " keys; no key was sent";
    return false;
  }
  request.Window = reinterpret_cast<uintptr_t>(front);
  request.Count = static_cast<std::uint32_t>(keys.size());
  std::copy(keys.begin(), keys.end(), request.Keys);
  const std::string frontClass = ClassOf(front);
  const DWORD answer = CallHook("DriverSendChord", &request, sizeof request);
  if (answer == kDriverChordSent) return true;
  // A window that closed on its own, or gave the front to another of the program's, between
  // this look and the keys' moment is the program's step, not its failure: no key was sent.
  // The front left to no window or to another program's is a failure.
  if (answer == kDriverChordWindowGone) return false;
  if (answer == kDriverChordFrontLost) {
    const HWND now = GetForegroundWindow();
    ADD_FAILURE() << "the program's window (" << frontClass << ") left the front to "
                  << (now == nullptr ? std::string("no window") : "a " + ClassOf(now) + " window")
                  << ", not one of the program's; no key was sent";
    return false;
  }
  ADD_FAILURE() << "the program's window in front (" << frontClass << ") did not take the keys";
  return false;
}

// Only this process's queue is served afterwards, never the class library's idle handling:
// that looks for the control under the mouse, which is the driven program's.
void TProgramRun::Press(WORD key, bool shift) {
  if (shift) Chord({VK_SHIFT, key});
  else Chord({key});
  PumpMessages(30);
}

void TProgramRun::Keys(HWND window, const std::string& text) {
  if (!FrontForKeys(window)) return;
  for (char c : text) {
    const SHORT scan = VkKeyScanA(c);
    if (scan != -1) Press(static_cast<WORD>(scan & 0xFF), (scan & 0x100) != 0);
  }
}

void TProgramRun::Key(HWND window, WORD key, bool shift) {
  if (FrontForKeys(window)) Press(key, shift);
}

std::string TProgramRun::Screenshot(HWND window, const std::string& name) { return SaveScreenshot(window, name); }

std::vector<std::vector<std::string>> TProgramRun::ActionsLog() const {
  std::vector<std::vector<std::string>> lines;
  std::ifstream log(folder_ + kActionsLog);
  std::string line;
  while (std::getline(log, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> fields;
    for (const AnsiString& field : ParseActionLine(line.c_str())) fields.push_back(field.c_str());
    lines.push_back(fields);
  }
  return lines;
}

bool TProgramRun::WaitAction(unsigned timeoutMs, size_t recorded) {
  // The log's folder is watched before the log is read, so a line written in between wakes
  // the wait; a look every so often covers a change the notification missed.
  HANDLE change = FindFirstChangeNotificationA(folder_.c_str(), FALSE,
                                               FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE |
                                                   FILE_NOTIFY_CHANGE_LAST_WRITE);
  const HANDLE handles[] = {process_.hProcess, change};
  const DWORD handleCount = change == INVALID_HANDLE_VALUE ? 1 : 2;
  const DWORD start = GetTickCount();
  const auto more = [&] { return ActionsLog().size() > recorded; };
  bool found = false;
  for (;;) {
    found = more();
    if (found) break;
    const DWORD spent = GetTickCount() - start;
    if (spent >= timeoutMs) break;
    const DWORD waited =
        WaitForMultipleObjects(handleCount, handles, FALSE, std::min<DWORD>(timeoutMs - spent, kActionLookMs));
    if (waited == WAIT_OBJECT_0) {  // ended: what it wrote last counts
      found = more();
      break;
    }
    if (waited == WAIT_OBJECT_0 + 1) FindNextChangeNotification(change);
  }
  if (change != INVALID_HANDLE_VALUE) FindCloseChangeNotification(change);
  return found;
}

void TProgramRun::LoadHook() {
  if (hookLoaded_) return;
  const auto process = static_cast<std::uint32_t>(process_.dwProcessId);
  if (calls_ == nullptr) calls_ = CreateSemaphoreA(nullptr, 0, LONG_MAX, DriverObjectName("Calls", process).c_str());
  if (calls_ == nullptr) return;
  const std::string path = folder_ + kHookLibrary;
  const auto loadLibrary = reinterpret_cast<uintptr_t>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA"));
  RunRemote(process_.hProcess, loadLibrary, path.c_str(), path.size() + 1);
  hookLoaded_ = RemoteModuleBase(process_.dwProcessId, kHookLibrary) != 0;
}

DWORD TProgramRun::CallHook(const char* entry, const void* block, size_t bytes) {
  LoadHook();
  if (!hookLoaded_ || std::strlen(entry) >= sizeof DriverCall::Entry) return 0;
  const auto process = static_cast<std::uint32_t>(process_.dwProcessId);
  const std::uint32_t number = callsMade_ + 1;
  const size_t size = offsetof(DriverCall, Block) + bytes;
  const HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(size),
                                            DriverObjectName("Call", process, number).c_str());
  auto* call = mapping != nullptr ? static_cast<DriverCall*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0)) : nullptr;
  const HANDLE done = CreateEventA(nullptr, TRUE, FALSE, DriverObjectName("CallDone", process, number).c_str());
  DWORD result = 0;
  if (call != nullptr && done != nullptr) {
    std::strcpy(call->Entry, entry);
    call->Result = 0;
    call->Bytes = static_cast<std::uint32_t>(bytes);
    std::memcpy(call->Block, block, bytes);
    ReleaseSemaphore(calls_, 1, nullptr);
    callsMade_ = number;
    if (WaitForSingleObject(done, kHookCallTimeoutMs) == WAIT_OBJECT_0) result = call->Result;
  }
  if (call != nullptr) UnmapViewOfFile(call);
  if (mapping != nullptr) CloseHandle(mapping);
  if (done != nullptr) CloseHandle(done);
  return result;
}

bool TProgramRun::Drop(HWND window, const std::vector<std::string>& files) {
  std::string list;
  for (const std::string& file : files) {
    list += file;
    list += '\0';
  }
  list += '\0';
  std::vector<char> block(offsetof(DriverDropRequest, FileList) + list.size());
  auto* request = reinterpret_cast<DriverDropRequest*>(block.data());
  request->Window = reinterpret_cast<uintptr_t>(window);
  request->X = 10;
  request->Y = 10;
  request->FileListBytes = static_cast<std::uint32_t>(list.size());
  std::memcpy(request->FileList, list.data(), list.size());
  return CallHook("DriverDropFiles", block.data(), block.size()) == 1;
}

bool TProgramRun::NoteDestroy(HWND window, const std::string& file) {
  DriverWindowRequest request{};
  request.Window = reinterpret_cast<uintptr_t>(window);
  std::strncpy(request.OutputFile, file.c_str(), sizeof request.OutputFile - 1);
  return CallHook("DriverNoteDestroy", &request, sizeof request) == 1;
}

namespace {

std::vector<std::string> TabFields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '\t') fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

// A line of the hook's answer: name, found, class, caption, value, checked, showing, the
// screen rectangle and the window.
TControlState ParseControl(const std::string& line) {
  const std::vector<std::string> fields = TabFields(line);
  TControlState state;
  if (fields.size() < 12 || fields[1] != "1") return state;
  const auto number = [&fields](size_t i) { return std::stoll(fields[i]); };
  state.Found = true;
  state.ClassName = fields[2];
  state.Caption = fields[3];
  state.Value = static_cast<int>(number(4));
  state.Checked = number(5) != 0;
  state.Showing = number(6) != 0;
  state.Bounds = RECT{static_cast<LONG>(number(7)), static_cast<LONG>(number(8)), static_cast<LONG>(number(9)),
                      static_cast<LONG>(number(10))};
  state.Window = reinterpret_cast<HWND>(static_cast<uintptr_t>(number(11)));
  return state;
}

}  // namespace

namespace {

// A request of the form's controls of these names, answered in `output`.
DriverControlsRequest NamesRequest(HWND form, const std::vector<std::string>& names, const std::string& output) {
  DriverControlsRequest request{};
  request.Window = reinterpret_cast<uintptr_t>(form);
  size_t at = 0;
  for (const std::string& name : names) {
    if (at + name.size() + 2 > sizeof request.Names) break;
    std::memcpy(request.Names + at, name.c_str(), name.size() + 1);
    at += name.size() + 1;
  }
  std::strncpy(request.OutputFile, output.c_str(), sizeof request.OutputFile - 1);
  return request;
}

std::vector<std::vector<std::string>> RowsOf(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) rows.push_back(TabFields(line));
  return rows;
}

}  // namespace

std::vector<TControlState> TProgramRun::Controls(HWND form, const std::vector<std::string>& names) {
  const std::string output = folder_ + "controls.txt";
  const DriverControlsRequest request = NamesRequest(form, names, output);
  std::vector<TControlState> states(names.size());
  if (CallHook("DriverReadControls", &request, sizeof request) != 1) return states;
  std::ifstream file(output);
  std::string line;
  for (TControlState& state : states) {
    if (std::getline(file, line)) state = ParseControl(line);
  }
  return states;
}

TControlState TProgramRun::Control(HWND form, const std::string& name) { return Controls(form, {name}).front(); }

bool TProgramRun::ClickControl(HWND form, const std::string& name) {
  const TControlState control = Control(form, name);
  if (!control.Found || !control.Showing) return false;
  POINT middle{(control.Bounds.left + control.Bounds.right) / 2, (control.Bounds.top + control.Bounds.bottom) / 2};
  ScreenToClient(form, &middle);
  Click(form, middle.x, middle.y);
  return true;
}

std::vector<std::vector<std::string>> TProgramRun::ListRows(HWND listView) {
  DriverWindowRequest request{};
  request.Window = reinterpret_cast<uintptr_t>(listView);
  const std::string output = folder_ + "list-rows.txt";
  std::strncpy(request.OutputFile, output.c_str(), sizeof request.OutputFile - 1);
  if (CallHook("DriverListRows", &request, sizeof request) == 0) return {};
  return RowsOf(output);
}

std::vector<std::vector<std::string>> TProgramRun::ListRows(HWND form, const std::string& name) {
  const std::string output = folder_ + "list-rows.txt";
  const DriverControlsRequest request = NamesRequest(form, {name}, output);
  if (CallHook("DriverReadListRows", &request, sizeof request) != 1) return {};
  return RowsOf(output);
}

std::vector<TMenuItemState> TProgramRun::MenuItems(HWND popup) {
  const std::string output = folder_ + "menu-items.txt";
  const DriverControlsRequest request = NamesRequest(popup, {}, output);
  if (CallHook("DriverReadMenuItems", &request, sizeof request) != 1) return {};
  std::vector<TMenuItemState> items;
  for (const std::vector<std::string>& fields : RowsOf(output)) {
    if (fields.size() < 6) continue;
    TMenuItemState item;
    item.Caption = fields[0];
    item.Visible = fields[1] == "1";
    item.Bounds = RECT{std::stoi(fields[2]), std::stoi(fields[3]), std::stoi(fields[4]), std::stoi(fields[5])};
    items.push_back(item);
  }
  return items;
}

bool TProgramRun::ClickMenuItem(HWND popup, const std::string& caption) {
  for (const TMenuItemState& item : MenuItems(popup)) {
    if (!item.Visible || item.Caption != caption) continue;
    POINT middle{(item.Bounds.left + item.Bounds.right) / 2, (item.Bounds.top + item.Bounds.bottom) / 2};
    ScreenToClient(popup, &middle);
    testsupport::Click(popup, middle.x, middle.y);
    return true;
  }
  return false;
}

bool TProgramRun::RecordCrashes() {
  DriverCrashRequest request{};
  const std::string file = folder_ + kCrashFile;
  DeleteFileA(file.c_str());
  std::strncpy(request.OutputFile, file.c_str(), sizeof request.OutputFile - 1);
  return CallHook("DriverRecordCrashes", &request, sizeof request) == 1;
}

std::string TProgramRun::CrashReport() const {
  std::ifstream file(folder_ + kCrashFile);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool TProgramRun::Answers(HWND window, unsigned timeoutMs) const {
  if (process_.hProcess == nullptr || WaitForSingleObject(process_.hProcess, 0) != WAIT_TIMEOUT) return false;
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &answer) != 0;
}

DWORD TProgramRun::ExitCode(unsigned timeoutMs) {
  DWORD code = STILL_ACTIVE;
  if (process_.hProcess == nullptr) return code;
  WaitForSingleObject(process_.hProcess, timeoutMs);
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

}  // namespace testsupport
