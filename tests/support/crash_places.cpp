#include "crash_places.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace testsupport {

bool IsCode(std::uintptr_t value) {
  MEMORY_BASIC_INFORMATION region{};
  if (VirtualQuery(reinterpret_cast<const void*>(value), &region, sizeof region) == 0) return false;
  const DWORD executable = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  return region.State == MEM_COMMIT && region.Type == MEM_IMAGE && (region.Protect & executable) != 0;
}

namespace {

// The general registers of a thread in that context ("rax=0x... rbx=0x..."), so a fault
// shows the addresses it was working on.
std::string RegisterValues(const CONTEXT& context) {
  struct Named {
    const char* name;
    std::uint64_t value;
  };
#if defined(_M_X64) || defined(__x86_64__)
  const Named registers[] = {{"rip", context.Rip}, {"rsp", context.Rsp}, {"rax", context.Rax}, {"rbx", context.Rbx},
                             {"rcx", context.Rcx}, {"rdx", context.Rdx}, {"rsi", context.Rsi}, {"rdi", context.Rdi},
                             {"rbp", context.Rbp}, {"r8", context.R8},   {"r9", context.R9},   {"r10", context.R10},
                             {"r11", context.R11}, {"r12", context.R12}, {"r13", context.R13}, {"r14", context.R14},
                             {"r15", context.R15}};
#else
  const Named registers[] = {{"eip", context.Eip}, {"esp", context.Esp}, {"eax", context.Eax},
                             {"ebx", context.Ebx}, {"ecx", context.Ecx}, {"edx", context.Edx},
                             {"esi", context.Esi}, {"edi", context.Edi}, {"ebp", context.Ebp}};
#endif
  std::string values;
  for (const Named& r : registers) {
    char one[40];
    std::snprintf(one, sizeof one, "%s%s=0x%llx", values.empty() ? "" : " ", r.name,
                  static_cast<unsigned long long>(r.value));
    values += one;
  }
  return values;
}

}  // namespace

bool IsProgramFault(const EXCEPTION_RECORD& record) {
  switch (record.ExceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_STACK_OVERFLOW:
      break;
    default:
      return false;
  }
  // The module is found by asking about the memory, not the loader: this runs for every
  // thread's faults as they are raised, also for a fault the system takes inside itself while
  // holding a lock (a heap's), and the loader's lock may be held by a thread that waits for
  // that one (a thread starting or ending allocates under it).
  MEMORY_BASIC_INFORMATION region{};
  if (VirtualQuery(record.ExceptionAddress, &region, sizeof region) == 0 || region.Type != MEM_IMAGE) return true;
  return region.AllocationBase == GetModuleHandleA(nullptr);
}

std::string CodePlace(const void* address) {
  HMODULE module = nullptr;
  char path[MAX_PATH] = "?";
  if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCSTR>(address), &module)) {
    GetModuleFileNameA(module, path, sizeof path);
  }
  const char* name = std::strrchr(path, '\\');
  char place[MAX_PATH + 32];
  std::snprintf(place, sizeof place, "%s+0x%llx", name != nullptr ? name + 1 : path,
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address) -
                                                reinterpret_cast<std::uintptr_t>(module)));
  return place;
}

std::string CodePlacesIn(const std::uintptr_t* words, size_t count) {
  std::string places;
  int found = 0;
  for (size_t i = 0; i < count && found < 24; ++i) {
    if (!IsCode(words[i])) continue;
    places += (found++ == 0 ? "" : " <- ") + CodePlace(reinterpret_cast<const void*>(words[i]));
  }
  return places;
}

size_t StackWords(const CONTEXT& context, const std::uintptr_t*& words) {
#if defined(_M_X64) || defined(__x86_64__)
  const std::uintptr_t sp = context.Rsp;
#else
  const std::uintptr_t sp = context.Esp;
#endif
  MEMORY_BASIC_INFORMATION region{};
  if (VirtualQuery(reinterpret_cast<const void*>(sp), &region, sizeof region) == 0) return 0;
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
  words = reinterpret_cast<const std::uintptr_t*>(sp);
  return (end - sp) / sizeof(std::uintptr_t);
}

std::string StackPlaces(const CONTEXT& context) {
  const std::uintptr_t* words = nullptr;
  const size_t count = StackWords(context, words);
  return CodePlacesIn(words, count);
}

std::string DescribeFault(const EXCEPTION_POINTERS& info) {
  char head[MAX_PATH + 64];
  std::snprintf(head, sizeof head, "exception 0x%08lx at %s",
                static_cast<unsigned long>(info.ExceptionRecord->ExceptionCode),
                CodePlace(info.ExceptionRecord->ExceptionAddress).c_str());
  return std::string(head) + "\n" + FaultState(*info.ContextRecord);
}

std::string FaultState(const CONTEXT& context) {
  return "registers of the fault: " + RegisterValues(context) +
         "\nstack of the fault (code addresses found on it): " + StackPlaces(context);
}

}  // namespace testsupport
