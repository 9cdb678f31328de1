#pragma once
#include <functional>
#include <memory>

#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/WinApi.h"

// A file the device transfer copies from or to, block by block. Every answer is a system
// error code, 0 for success, so that a copy can say why it failed.
class TTransferFile {
 public:
  virtual ~TTransferFile() = default;
  // Reads up to `count` bytes; `done` is 0 at the end of the file.
  virtual DWORD Read(void* buffer, int count, int& done) = 0;
  // Writes all `count` bytes.
  virtual DWORD Write(const void* buffer, int count) = 0;
  // Closes the file; what was written is on the disk when it answers 0.
  virtual DWORD Close() = 0;
};

enum class TTransferOpen {
  Read,    // an existing file, others may read it too
  Create,  // a new or emptied file
};

// Opens a file for a transfer: the file, or null with `error` set.
using TTransferFileOpener =
    std::function<std::unique_ptr<TTransferFile>(const AnsiString& path, TTransferOpen mode, DWORD& error)>;

// The opener every transfer uses; tests put their own in (empty: the system's). Answers
// the one it replaces.
TTransferFileOpener SetTransferFileOpener(TTransferFileOpener opener);
std::unique_ptr<TTransferFile> OpenTransferFile(const AnsiString& path, TTransferOpen mode, DWORD& error);
// The system's own files, for openers that wrap them.
std::unique_ptr<TTransferFile> OpenSystemTransferFile(const AnsiString& path, TTransferOpen mode, DWORD& error);
