#include "thread_report.h"

#include "crash_places.h"

#include <winternl.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>

namespace testsupport {
namespace {

// ---- The text, in a fixed buffer ----------------------------------------------------------

char g_text[256 * 1024];
std::size_t g_length = 0;
HANDLE g_output = nullptr;

void AddChar(char c) {
  if (g_length < sizeof g_text) g_text[g_length++] = c;
}

void AddHex(unsigned long long value, int leastDigits) {
  char digits[16];
  int count = 0;
  do {
    digits[count++] = "0123456789abcdef"[value % 16];
    value /= 16;
  } while (value != 0 || count < leastDigits);
  while (count > 0) AddChar(digits[--count]);
}

// UTF-16 text as far as it is printable ASCII; other characters as '?'.
void AddWide(const wchar_t* text, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) AddChar(text[i] >= 32 && text[i] < 127 ? static_cast<char>(text[i]) : '?');
}

// ---- The loaded modules, kept by the loader's notifications -------------------------------

struct Module {
  std::atomic<std::uintptr_t> base{0};  // 0: a free entry
  char name[64] = {};
};
Module g_modules[512];

const wchar_t* BaseName(const wchar_t* path, std::size_t& length) {
  std::size_t start = length;
  while (start > 0 && path[start - 1] != L'\\' && path[start - 1] != L'/') --start;
  length -= start;
  return path + start;
}

void NoteModule(std::uintptr_t base, const wchar_t* path, std::size_t length) {
  for (Module& module : g_modules) {
    if (module.base.load() != 0) continue;
    const wchar_t* name = BaseName(path, length);
    std::size_t i = 0;
    for (; i < length && i + 1 < sizeof module.name; ++i)
      module.name[i] = name[i] >= 32 && name[i] < 127 ? static_cast<char>(name[i]) : '?';
    module.name[i] = '\0';
    module.base.store(base);
    return;
  }
}

void ForgetModule(std::uintptr_t base) {
  for (Module& module : g_modules)
    if (module.base.load() == base) module.base.store(0);
}

// The loader's notification of a module loaded or unloaded (LdrRegisterDllNotification).
struct DllNotificationData {
  ULONG flags;
  const UNICODE_STRING* fullName;
  const UNICODE_STRING* baseName;
  void* base;
  ULONG size;
};
constexpr ULONG kDllLoaded = 1;
constexpr ULONG kDllUnloaded = 2;
using DllNotification = VOID(CALLBACK*)(ULONG reason, const DllNotificationData* data, void* context);
using RegisterDllNotificationProc = NTSTATUS(NTAPI*)(ULONG flags, DllNotification notification, void* context,
                                                     void** cookie);

VOID CALLBACK OnDllNotification(ULONG reason, const DllNotificationData* data, void*) {
  const auto base = reinterpret_cast<std::uintptr_t>(data->base);
  if (reason == kDllLoaded)
    NoteModule(base, data->baseName->Buffer, data->baseName->Length / sizeof(wchar_t));
  else if (reason == kDllUnloaded)
    ForgetModule(base);
}

void TakeModuleList() {
  static HMODULE modules[512];
  DWORD needed = 0;
  if (!K32EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &needed)) return;
  const std::size_t count = std::min<std::size_t>(needed / sizeof(HMODULE), std::size(modules));
  for (std::size_t i = 0; i < count; ++i) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(modules[i], path, MAX_PATH);
    NoteModule(reinterpret_cast<std::uintptr_t>(modules[i]), path, length);
  }
}

// "module+0xOFFSET" of a code address; "0xBASE+0xOFFSET" for a module not in the list.
void AddPlace(std::uintptr_t address) {
  MEMORY_BASIC_INFORMATION region{};
  VirtualQuery(reinterpret_cast<const void*>(address), &region, sizeof region);
  const auto base = reinterpret_cast<std::uintptr_t>(region.AllocationBase);
  const Module* found = std::find_if(std::begin(g_modules), std::end(g_modules),
                                     [base](const Module& m) { return base != 0 && m.base.load() == base; });
  if (found != std::end(g_modules)) {
    ThreadReport::Add(found->name);
  } else {
    ThreadReport::Add("0x");
    AddHex(base, 1);
  }
  ThreadReport::Add("+0x");
  AddHex(address - base, 1);
}

// ---- The threads ---------------------------------------------------------------------------

using QuerySystemInformationProc = NTSTATUS(NTAPI*)(ULONG infoClass, void* info, ULONG length, ULONG* returned);
using QueryInformationThreadProc = NTSTATUS(NTAPI*)(HANDLE thread, ULONG infoClass, void* info, ULONG length,
                                                    ULONG* returned);
constexpr ULONG kSystemProcessInformation = 5;
constexpr ULONG kThreadNameInformation = 38;
QuerySystemInformationProc g_querySystemInformation = nullptr;
QueryInformationThreadProc g_queryInformationThread = nullptr;

// The ids of the process's threads: `first` first, the caller left out; 0 and a note in the
// report when the system's list cannot be read.
std::size_t ThreadIds(DWORD first, DWORD (&ids)[1024]) {
  alignas(16) static unsigned char processes[4 << 20];
  ULONG returned = 0;
  if (g_querySystemInformation == nullptr ||
      g_querySystemInformation(kSystemProcessInformation, processes, sizeof processes, &returned) != 0) {
    ThreadReport::Add("(the system's thread list could not be read)\n");
    return 0;
  }
  const auto* process = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(processes);
  while (reinterpret_cast<std::uintptr_t>(process->UniqueProcessId) != GetCurrentProcessId()) {
    if (process->NextEntryOffset == 0) {
      ThreadReport::Add("(this process is not in the system's thread list)\n");
      return 0;
    }
    process = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(reinterpret_cast<const unsigned char*>(process) +
                                                                  process->NextEntryOffset);
  }
  std::size_t count = 0;
  ids[count++] = first;
  const auto* threads = reinterpret_cast<const SYSTEM_THREAD_INFORMATION*>(process + 1);
  for (ULONG i = 0; i < process->NumberOfThreads && count < std::size(ids); ++i) {
    const auto id = static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(threads[i].ClientId.UniqueThread));
    if (threads[i].ClientId.UniqueProcess != process->UniqueProcessId) {
      ThreadReport::Add("(the system's thread list was not understood)\n");
      break;
    }
    if (id != first && id != GetCurrentThreadId()) ids[count++] = id;
  }
  return count;
}

void AddName(HANDLE thread) {
  alignas(8) unsigned char buffer[sizeof(UNICODE_STRING) + 256 * sizeof(wchar_t)];
  ULONG returned = 0;
  const auto* name = reinterpret_cast<const UNICODE_STRING*>(buffer);
  if (g_queryInformationThread == nullptr ||
      g_queryInformationThread(thread, kThreadNameInformation, buffer, sizeof buffer, &returned) != 0 ||
      name->Length == 0) {
    ThreadReport::Add("(no name)");
    return;
  }
  AddChar('"');
  AddWide(name->Buffer, name->Length / sizeof(wchar_t));
  AddChar('"');
}

void AddError(const char* what, DWORD error) {
  ThreadReport::Add(what);
  ThreadReport::Add(": error ");
  ThreadReport::AddNumber(error);
  ThreadReport::Add(")");
}

// Where the thread stands: its instruction's place, then the code addresses found on its
// stack, nearest first (the likely return addresses; frames need no frame pointers). The
// stack is copied while the thread is stopped and read after it goes on.
void AddPlaces(HANDLE thread) {
  static std::uintptr_t copy[8192];
  if (SuspendThread(thread) == static_cast<DWORD>(-1)) return AddError("(not stopped", GetLastError());
  CONTEXT context{};
  context.ContextFlags = CONTEXT_FULL;
  const bool read = GetThreadContext(thread, &context) != FALSE;
  const DWORD error = read ? 0 : GetLastError();
  std::size_t copied = 0;
  if (read) {
    const std::uintptr_t* words = nullptr;
    copied = std::min(StackWords(context, words), std::size(copy));
    std::copy(words, words + copied, copy);
  }
  ResumeThread(thread);
  if (!read) return AddError("(registers not readable", error);
#if defined(_M_X64) || defined(__x86_64__)
  const std::uintptr_t at = context.Rip;
#else
  const std::uintptr_t at = context.Eip;
#endif
  ThreadReport::Add("at ");
  AddPlace(at);
  int found = 0;
  for (std::size_t i = 0; i < copied && found < 24; ++i) {
    if (!IsCode(copy[i])) continue;
    ThreadReport::Add(" <- ");
    AddPlace(copy[i]);
    ++found;
  }
}

}  // namespace

void ThreadReport::Prepare() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!DuplicateHandle(GetCurrentProcess(), output, GetCurrentProcess(), &g_output, 0, FALSE,
                       DUPLICATE_SAME_ACCESS))
    g_output = output;
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  g_querySystemInformation = reinterpret_cast<QuerySystemInformationProc>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQuerySystemInformation")));
  g_queryInformationThread = reinterpret_cast<QueryInformationThreadProc>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQueryInformationThread")));
  const auto registerDllNotification = reinterpret_cast<RegisterDllNotificationProc>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "LdrRegisterDllNotification")));
  static void* cookie = nullptr;
  if (registerDllNotification != nullptr) registerDllNotification(0, OnDllNotification, nullptr, &cookie);
  TakeModuleList();
}

void ThreadReport::Add(const char* text) {
  while (*text != '\0') AddChar(*text++);
}

void ThreadReport::AddNumber(unsigned long long value) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) AddChar(digits[--count]);
}

void ThreadReport::AddThreads(DWORD first, const char* firstRole) {
  static DWORD ids[1024];
  const std::size_t count = ThreadIds(first, ids);
  for (std::size_t i = 0; i < count; ++i) {
    Add("thread ");
    AddHex(ids[i], 4);
    Add(" ");
    const HANDLE thread =
        OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_LIMITED_INFORMATION, FALSE, ids[i]);
    if (thread == nullptr) {
      AddError("(not opened", GetLastError());
    } else {
      AddName(thread);
      if (ids[i] == first) {
        Add(" (");
        Add(firstRole);
        Add(")");
      }
      Add(": ");
      AddPlaces(thread);
      CloseHandle(thread);
    }
    Add("\n");
  }
}

void ThreadReport::Write() {
  std::size_t done = 0;
  while (done < g_length) {
    DWORD written = 0;
    if (!WriteFile(g_output, g_text + done, static_cast<DWORD>(g_length - done), &written, nullptr) || written == 0)
      break;
    done += written;
  }
  g_length = 0;
}

}  // namespace testsupport
