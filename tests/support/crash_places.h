#pragma once
// Where a fault happened, told as "module+0xOFFSET" places that addr2line resolves on the
// module's image: shared by the crash printer of the test programs and the one that the
// program driver puts into a driven program.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

// A fault of the program's own code: an access violation, an illegal instruction, a
// division by zero or a stack overflow in the program's module, or at an address of no
// module (a call through a freed object). Where the system calls a window procedure it
// swallows such a fault and the program runs on with whatever it left half done, so it is
// caught as it is raised. Faults in system libraries are left to them: some probe memory
// and catch their own faults on purpose. Takes no lock (neither the loader's nor a heap's).
bool IsProgramFault(const EXCEPTION_RECORD& record);
// Whether the value is an address in a module's code. Asks the system about the memory
// only: no allocation, no lock of the process heap or of the loader.
bool IsCode(std::uintptr_t value);
// "module+0xOFFSET" of a code address.
std::string CodePlace(const void* address);
// The code addresses found on the faulting thread's stack, nearest first: the likely
// return addresses of the calls that led to the fault (frames need no frame pointers).
std::string StackPlaces(const CONTEXT& context);
// The stack of a thread stopped in that context: its first word and the words up to the
// end of its region (read them only while the thread stays stopped).
size_t StackWords(const CONTEXT& context, const std::uintptr_t*& words);
// The code places among `count` words, nearest first, as StackPlaces finds them.
std::string CodePlacesIn(const std::uintptr_t* words, size_t count);
// The registers of the faulting thread ("registers of the fault: rax=0x... rbx=0x...", the
// addresses the fault worked on) and the code places on its stack, on two lines.
std::string FaultState(const CONTEXT& context);
// "exception 0x... at module+0x..." and the fault's state, on three lines.
std::string DescribeFault(const EXCEPTION_POINTERS& info);

}  // namespace testsupport
