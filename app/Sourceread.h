#pragma once
#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/WinApi.h"

// How far the program has read a file it holds open (a source being decoded): the
// furthest position of its handles on that file as a share of the file's size, 0..1.
// It tells a conversion's progress where the source's container gives no length (a
// Matroska file written to a pipe, a raw H.264 stream). The handle found is kept and
// looked for again (at most once a second) only when it no longer stands for the file.
class TSourceReadShare {
 public:
  // -1 when the file cannot be read, is empty, or no handle of the program has it open.
  double Share(const AnsiString& path);

 private:
  // The position of `handle` when it is open on the file of that identity, else -1.
  static long long PositionOnFile(HANDLE handle, const BY_HANDLE_FILE_INFORMATION& file);

  HANDLE found_ = nullptr;
  // When the handles were last looked over without a kept one.
  bool scanned_ = false;
  DWORD lastScan_ = 0;
};
