#pragma once
// The report of a test program that a hang ends: every thread of the process by number and
// name, with the code places on its stack ("module+0xOFFSET", which addr2line resolves on
// that module of the build), written to the standard output before the process is ended.
//
// A hang may hold any lock of the process (the process heap's, the loader's, the C runtime's
// streams'), so writing the report takes none: everything it needs is made by Prepare before
// the first case (the text buffer, the output handle, the system calls' addresses, the list
// of loaded modules, which the loader's notifications keep up to date). The report allocates
// nothing, uses no C runtime stream, reads thread names and the thread list by system calls
// into fixed buffers and asks the loader nothing.
#include <windows.h>

#include <cstddef>

namespace testsupport {

class ThreadReport {
 public:
  // Duplicates the standard output handle, looks up the system calls and takes the module
  // list. Call once, before the first case.
  static void Prepare();

  // Text added to the report; what does not fit in its fixed buffer is cut.
  static void Add(const char* text);
  static void AddNumber(unsigned long long value);
  // A line for each thread of the process but the calling one, `first` first and marked as
  // `firstRole`: "thread 02ac "decoding playback": ntdll.dll+0x1f00 <- mccodec.dll+0x51c0 ...".
  static void AddThreads(DWORD first, const char* firstRole);
  // Writes what was added to the standard output (as it was at Prepare) and empties the
  // report.
  static void Write();
};

}  // namespace testsupport
