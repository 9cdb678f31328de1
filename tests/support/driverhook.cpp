// Loaded by a test's program driver into the program it drives: each export runs there on
// a thread of its own with a block of the driver's request. The library, once loaded,
// serves the driver's calls from a thread of its own (see driverhook.h): the driver makes
// no thread in the program for a call. Under Wine a thread made from another process is
// made by one of the program's own threads when the server hands it the work, and in a
// busy program that was once waited on for ever, with the driver's whole case.
//
// The controls of the program's forms are read through the class library's own objects:
// the library is built from the same headers with the same compiler as the program, so
// the objects' layout is the program's, and what the program's classes answer comes from
// their virtual functions, that is from the program's own code.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "classlib/windowing/Control.h"
#include "classlib/windowing/WinControl.h"
#include "classlib/windowing/WindowBinding.h"
#include "crash_places.h"
#include "driverhook.h"
#include "skin/controls/Skinctrls_Gauge.h"
#include "skin/controls/Skinmenus_Item.h"
#include "skin/controls/Skinmenus_Window.h"

namespace {

HWND g_watched = nullptr;
char g_noteFile[260] = {};
char g_crashFile[260] = {};

void AppendLine(const char* path, const std::string& line) {
  HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

LRESULT CALLBACK BeforeMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == WM_DESTROY && message->hwnd == g_watched) {
    char name[256] = {};
    GetClassNameA(message->hwnd, name, sizeof name);
    AppendLine(g_noteFile, std::string("destroyed ") + name);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

HMODULE ThisLibrary() {
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisLibrary), &self);
  return self;
}

// ---- reading controls on their form's thread

constexpr DWORD kServeTimeoutMs = 5000;
DriverControlsRequest g_request{};
bool g_served = false;

UINT ServeMessage() {
  static const UINT message = RegisterWindowMessageA("DriverServeOnWindowThread");
  return message;
}

// True when the object's class or one of its bases has that name: the program's class
// references are its own objects, so only their names compare.
bool ClassIs(const TObject* object, const char* name) {
  for (TClass c = object->ClassType(); c != nullptr; c = c->ClassParent()) {
    if (c->ClassName() == name) return true;
  }
  return false;
}

// The child window of the form bound to a windowed control.
struct TBoundWindowSearch {
  const void* control;
  HWND window;
};

BOOL CALLBACK MatchBoundWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<TBoundWindowSearch*>(parameter);
  const TWndMethod* method = BoundMethod(window);
  if (method == nullptr || method->Object() != search->control) return TRUE;
  search->window = window;
  return FALSE;
}

// What the control's check box or radio button shows: the library keeps GetChecked for
// the classes (a member pointer taken through a derived class reaches it).
struct TCheckedReader : TControl {
  static bool Of(const TControl* control) { return (control->*&TCheckedReader::GetChecked)(); }
};

std::string OneLine(const AnsiString& text) {
  std::string line = text.c_str();
  for (char& c : line) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

// "name, found, class, caption, value, checked, showing, screen left, top, right,
// bottom, window" of the form's component of that name, tab-separated; "name, 0" when
// the form owns no control of that name.
std::string DescribeControl(HWND formWindow, TComponent* form, const char* name) {
  TComponent* component = form->FindComponent(name);
  if (component == nullptr || !ClassIs(component, "TControl")) return std::string(name) + "\t0";
  auto* control = static_cast<TControl*>(component);
  const int value = ClassIs(control, "TspSkinGauge") ? static_cast<TspSkinGauge*>(control)->Value() : 0;
  const TPoint origin = control->ClientOrigin();
  TBoundWindowSearch search{nullptr, nullptr};
  if (ClassIs(control, "TWinControl")) {
    search.control = static_cast<TWinControl*>(control);
    EnumChildWindows(formWindow, &MatchBoundWindow, reinterpret_cast<LPARAM>(&search));
  }
  std::string line = std::string(name) + "\t1\t" + control->ClassName().c_str() + "\t" + OneLine(control->Caption());
  for (const long long field :
       {static_cast<long long>(value), static_cast<long long>(TCheckedReader::Of(control)),
        static_cast<long long>(control->Showing()), static_cast<long long>(origin.X), static_cast<long long>(origin.Y),
        static_cast<long long>(origin.X + control->Width()), static_cast<long long>(origin.Y + control->Height()),
        static_cast<long long>(reinterpret_cast<uintptr_t>(search.window))}) {
    line += "\t" + std::to_string(field);
  }
  return line;
}

bool WriteTextFile(const char* path, const std::string& text) {
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool wrote = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE;
  CloseHandle(file);
  return wrote;
}

// The rows of a report list view, one line per row, the cells separated by tabs.
std::string ListRowsText(HWND list) {
  const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  const HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  int columns = header != nullptr ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 1;
  if (columns < 1) columns = 1;
  std::string text;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      char cell[1024] = {};
      LVITEMA item{};
      item.iSubItem = column;
      item.pszText = cell;
      item.cchTextMax = sizeof cell;
      SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
      if (column > 0) text += '\t';
      text += cell;
    }
    text += "\n";
  }
  return text;
}

// What the served request does on the form's thread with the form's object; true when
// its file was written.
using TFormWork = bool (*)(HWND formWindow, TComponent* form);

bool ReadControls(HWND formWindow, TComponent* form) {
  std::string text;
  for (const char* name = g_request.Names; *name != '\0' && name < g_request.Names + sizeof g_request.Names;
       name += std::strlen(name) + 1) {
    text += DescribeControl(formWindow, form, name) + "\n";
  }
  return WriteTextFile(g_request.OutputFile, text);
}

// The list is found by its name at the moment it is read: the class library makes a
// control's window anew when a property of its style changes, so a window taken earlier
// may be gone.
bool ReadNamedListRows(HWND formWindow, TComponent* form) {
  TComponent* component = form->FindComponent(g_request.Names);
  if (component == nullptr || !ClassIs(component, "TWinControl")) return false;
  TBoundWindowSearch search{static_cast<TWinControl*>(component), nullptr};
  EnumChildWindows(formWindow, &MatchBoundWindow, reinterpret_cast<LPARAM>(&search));
  return search.window != nullptr && WriteTextFile(g_request.OutputFile, ListRowsText(search.window));
}

// The items of a skinned popup menu window, one line per item: caption, visible, and its
// rectangle on the screen, tab-separated.
bool ReadMenuItems(HWND window, TComponent* popup) {
  if (!ClassIs(popup, "TspSkinPopupWindow")) return false;
  const auto* menu = static_cast<TspSkinPopupWindow*>(popup);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  std::string text;
  for (int i = 0; i < menu->ItemCount(); ++i) {
    const TspSkinMenuItem* item = menu->Items(i);
    const TRect& r = item->ItemRect;
    text += OneLine(item->MenuItem()->Caption()) + "\t" + (item->Visible ? "1" : "0");
    for (const long field : {r.Left + origin.x, r.Top + origin.y, r.Right + origin.x, r.Bottom + origin.y})
      text += "\t" + std::to_string(field);
    text += "\n";
  }
  return WriteTextFile(g_request.OutputFile, text);
}

TFormWork g_work = nullptr;

// What a served request does on the thread of its window; true when it was done.
using TThreadWork = bool (*)(HWND window);
TThreadWork g_threadWork = nullptr;
HWND g_servedWindow = nullptr;

LRESULT CALLBACK ServeBeforeMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == ServeMessage() && message->hwnd == g_servedWindow) {
    try {
      g_served = g_threadWork(g_servedWindow);
    } catch (...) {  // nothing may leave a hook of the program's thread
      g_served = false;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Does `work` on the thread of the window, between two of the program's steps there (a
// message sent to the window, caught before the window sees it). Answers 1 when it was
// done; 0 when the window did not answer within five seconds or the work failed.
DWORD ServeOnWindowThread(HWND window, TThreadWork work) {
  g_served = false;
  g_threadWork = work;
  g_servedWindow = window;
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, &ServeBeforeMessage, ThisLibrary(),
                                 GetWindowThreadProcessId(window, nullptr));
  if (hook == nullptr) return 0;
  DWORD_PTR answer = 0;
  const bool served = SendMessageTimeoutA(window, ServeMessage(), 0, 0, SMTO_NORMAL, kServeTimeoutMs, &answer) != 0;
  UnhookWindowsHookEx(hook);
  return served && g_served ? 1 : 0;
}

bool ServeForm(HWND formWindow) {
  const TWndMethod* method = BoundMethod(formWindow);
  return method != nullptr && g_work(formWindow, static_cast<TWinControl*>(method->Object()));
}

// Serves the block's request on the thread of its form with the form's object, so that
// the form is read all at one moment. Answers 1 when the file was written.
DWORD ServeOnFormThread(LPVOID parameter, TFormWork work) {
  std::memcpy(&g_request, parameter, sizeof g_request);
  g_work = work;
  return ServeOnWindowThread(reinterpret_cast<HWND>(static_cast<uintptr_t>(g_request.Window)), &ServeForm);
}

// ---- keys sent on the thread of the window in front

DriverChordRequest g_chord{};
constexpr std::uint32_t kChordKeys = std::extent_v<decltype(DriverChordRequest::Keys)>;
// Set when the chord's window had closed or left the front when its keys were due: the
// answer that tells where the front went (see LeftFrontAnswer).
DWORD g_chordLeftFront = 0;

// The answer for a chord whose window closed or left the front: a step of the program when
// the window in front is another of its own, else a fault (the front dropped, or taken by
// another program's window).
DWORD LeftFrontAnswer() {
  DWORD owner = 0;
  const HWND front = GetForegroundWindow();
  if (front != nullptr) GetWindowThreadProcessId(front, &owner);
  return owner == GetCurrentProcessId() ? kDriverChordWindowGone : kDriverChordFrontLost;
}

// The chord's keys as one batch of real input. Sent from this thread, the one that reads
// the display's events for its windows: Wine copies the display's keyboard into its own
// key state when a window of the thread takes the focus or the pointer (the display's
// keyboard never held the keys sent as input, so a modifier is let go then), and it does
// so only while the thread reads those events, never in the middle of this batch.
// The keys are for the window in front at the moment they go: a window that closed or left
// the front since the driver looked gets none, and neither does the window that took its
// place.
bool SendChord(HWND window) {
  if (!IsWindow(window) || GetForegroundWindow() != window) {
    g_chordLeftFront = LeftFrontAnswer();
    return false;
  }
  const std::uint32_t count = std::min(g_chord.Count, kChordKeys);
  INPUT inputs[2 * kChordKeys] = {};
  for (std::uint32_t i = 0; i < count; ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wVk = g_chord.Keys[i];
    inputs[2 * count - 1 - i].type = INPUT_KEYBOARD;
    inputs[2 * count - 1 - i].ki.wVk = g_chord.Keys[i];
    inputs[2 * count - 1 - i].ki.dwFlags = KEYEVENTF_KEYUP;
  }
  return count > 0 && SendInput(2 * count, inputs, sizeof(INPUT)) == 2 * count;
}

// The program's unhandled fault: its place and stack go to the crash file, then the
// process ends as it would have.
LONG WINAPI RecordFault(EXCEPTION_POINTERS* info) {
  AppendLine(g_crashFile, testsupport::DescribeFault(*info));
  TerminateProcess(GetCurrentProcess(), info->ExceptionRecord->ExceptionCode);
  return EXCEPTION_EXECUTE_HANDLER;
}

// The program's own faults are recorded as they are raised, before a window procedure's
// caller can swallow them.
LONG WINAPI RecordProgramFault(EXCEPTION_POINTERS* info) {
  return testsupport::IsProgramFault(*info->ExceptionRecord) ? RecordFault(info) : EXCEPTION_CONTINUE_SEARCH;
}

// ---- serving the driver's calls

// A call taken over by a thread of its own: the mapped call, its event and its export.
struct TCallWork {
  DriverCall* call;
  HANDLE done;
  LPTHREAD_START_ROUTINE entry;
};

DWORD WINAPI RunCall(LPVOID parameter) {
  const std::unique_ptr<TCallWork> work(static_cast<TCallWork*>(parameter));
  work->call->Result = work->entry != nullptr ? work->entry(work->call->Block) : 0;
  SetEvent(work->done);
  CloseHandle(work->done);
  UnmapViewOfFile(work->call);
  return 0;
}

// Starts call `number` on a thread of its own, so that a call that waits on a form that
// does not answer holds up none after it. A call the driver gave up before it came here
// has no objects left and is passed over.
void StartCall(std::uint32_t number) {
  const auto process = static_cast<std::uint32_t>(GetCurrentProcessId());
  const HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, DriverObjectName("Call", process, number).c_str());
  if (mapping == nullptr) return;
  auto* call = static_cast<DriverCall*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  CloseHandle(mapping);  // the view keeps the mapping
  const HANDLE done = OpenEventA(EVENT_MODIFY_STATE, FALSE, DriverObjectName("CallDone", process, number).c_str());
  if (call == nullptr || done == nullptr) {
    if (call != nullptr) UnmapViewOfFile(call);
    if (done != nullptr) CloseHandle(done);
    return;
  }
  call->Entry[sizeof call->Entry - 1] = 0;
  auto* work = new TCallWork{call, done,
                             reinterpret_cast<LPTHREAD_START_ROUTINE>(GetProcAddress(ThisLibrary(), call->Entry))};
  const HANDLE thread = CreateThread(nullptr, 0, &RunCall, work, 0, nullptr);
  if (thread != nullptr) {
    CloseHandle(thread);
  } else {
    work->entry = nullptr;
    RunCall(work);
  }
}

DWORD WINAPI ServeCalls(LPVOID parameter) {
  const HANDLE calls = parameter;
  for (std::uint32_t number = 1; WaitForSingleObject(calls, INFINITE) == WAIT_OBJECT_0; ++number) StartCall(number);
  CloseHandle(calls);
  return 0;
}

// Serves the driver's calls when the driver made their semaphore for this process (it
// did not when the library is loaded anywhere else).
void StartServing() {
  const HANDLE calls =
      OpenSemaphoreA(SYNCHRONIZE, FALSE, DriverObjectName("Calls", static_cast<std::uint32_t>(GetCurrentProcessId())).c_str());
  if (calls == nullptr) return;
  const HANDLE thread = CreateThread(nullptr, 0, &ServeCalls, calls, 0, nullptr);
  if (thread != nullptr) CloseHandle(thread);
  else CloseHandle(calls);
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) StartServing();
  return TRUE;
}

// From now on a fault that would end the program, or one of the program's own that a
// window procedure's caller would swallow, is written to the request's file ("exception
// 0x... at module+0x...", the registers and the code places found on its stack) before the
// process ends with the exception's code.
__declspec(dllexport) DWORD WINAPI DriverRecordCrashes(LPVOID parameter) {
  const auto* request = static_cast<const DriverCrashRequest*>(parameter);
  std::strncpy(g_crashFile, request->OutputFile, sizeof g_crashFile - 1);
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  SetUnhandledExceptionFilter(&RecordFault);
  static const PVOID watch = AddVectoredExceptionHandler(1, &RecordProgramFault);
  return watch != nullptr ? 1 : 0;
}

// Drops the files of the block on its window as the shell would: a DROPFILES memory
// block posted with WM_DROPFILES, freed by the window's DragFinish. Answers 1 when posted.
__declspec(dllexport) DWORD WINAPI DriverDropFiles(LPVOID parameter) {
  const auto* request = static_cast<const DriverDropRequest*>(parameter);
  const size_t listBytes = request->FileListBytes;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + listBytes);
  if (memory == nullptr) return 0;
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = POINT{request->X, request->Y};
  drop->fNC = FALSE;
  drop->fWide = FALSE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), request->FileList, listBytes);
  GlobalUnlock(memory);
  const HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(request->Window));
  if (!PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0)) {
    GlobalFree(memory);
    return 0;
  }
  return 1;
}

// Writes the rows of a report list view into the block's file: one line per row, the
// cells separated by tabs. Answers the number of rows plus one (0 when the file could
// not be written).
__declspec(dllexport) DWORD WINAPI DriverListRows(LPVOID parameter) {
  const auto* request = static_cast<const DriverWindowRequest*>(parameter);
  const HWND list = reinterpret_cast<HWND>(static_cast<uintptr_t>(request->Window));
  const std::string text = ListRowsText(list);
  if (!WriteTextFile(request->OutputFile, text)) return 0;
  return static_cast<DWORD>(std::count(text.begin(), text.end(), '\n') + 1);
}

// Watches the block's window from its own thread: when it is destroyed, "destroyed
// <class>" is appended to the block's file. Answers 1 when the watch is set.
__declspec(dllexport) DWORD WINAPI DriverNoteDestroy(LPVOID parameter) {
  const auto* request = static_cast<const DriverWindowRequest*>(parameter);
  g_watched = reinterpret_cast<HWND>(static_cast<uintptr_t>(request->Window));
  std::memcpy(g_noteFile, request->OutputFile, sizeof g_noteFile);
  const DWORD thread = GetWindowThreadProcessId(g_watched, nullptr);
  return SetWindowsHookExA(WH_CALLWNDPROC, &BeforeMessage, ThisLibrary(), thread) != nullptr ? 1 : 0;
}

// Sends the block's chord as real input from the thread of its window, the program's
// window in front (see SendChord). Answers kDriverChordSent when every key was sent; when
// the window had closed (before or while its thread was asked) or left the front,
// kDriverChordWindowGone or kDriverChordFrontLost, as the window in front is the program's
// or not (see LeftFrontAnswer).
__declspec(dllexport) DWORD WINAPI DriverSendChord(LPVOID parameter) {
  std::memcpy(&g_chord, parameter, sizeof g_chord);
  g_chordLeftFront = 0;
  const HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(g_chord.Window));
  const DWORD answer = ServeOnWindowThread(window, &SendChord);
  if (g_chordLeftFront != 0) return g_chordLeftFront;
  return IsWindow(window) ? answer : LeftFrontAnswer();
}

// Reads the block's controls on the thread of their form: one line per name (see
// DescribeControl). Answers 1 when the file was written.
__declspec(dllexport) DWORD WINAPI DriverReadControls(LPVOID parameter) {
  return ServeOnFormThread(parameter, &ReadControls);
}

// Writes the rows of the report list view that the block's first name names, found on
// its form's thread when it is read (as DriverListRows writes them). Answers 1 when the
// file was written; 0 when the form has no windowed control of that name.
__declspec(dllexport) DWORD WINAPI DriverReadListRows(LPVOID parameter) {
  return ServeOnFormThread(parameter, &ReadNamedListRows);
}

// Writes the items of the skinned popup menu window of the block (see ReadMenuItems),
// read on its thread. Answers 1 when the file was written.
__declspec(dllexport) DWORD WINAPI DriverReadMenuItems(LPVOID parameter) {
  return ServeOnFormThread(parameter, &ReadMenuItems);
}

}  // extern "C"
