#pragma once
#include <cstdint>
#include <functional>

#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/WinApi.h"

// What the device transfer asks of the drives: whether a folder is there and how much
// room a drive has, without the system's "no disk" boxes for empty or removed drives.

// Keeps the system's critical-error boxes away for its scope.
class TCriticalErrorBoxesOff {
 public:
  TCriticalErrorBoxesOff();
  ~TCriticalErrorBoxesOff();
  TCriticalErrorBoxesOff(const TCriticalErrorBoxesOff&) = delete;
  TCriticalErrorBoxesOff& operator=(const TCriticalErrorBoxesOff&) = delete;

 private:
  UINT previous_;
};

// A drive's geometry and clusters as GetDiskFreeSpaceA answers them.
struct TDiskSpace {
  DWORD SectorsPerCluster = 0;
  DWORD BytesPerSector = 0;
  DWORD FreeClusters = 0;
  DWORD TotalClusters = 0;

  // Whole megabytes (64-bit arithmetic, remainders dropped).
  int64_t FreeMegabytes() const;
  int64_t TotalMegabytes() const;
};

// Asks for the space of the drive of `root` ("X:\"); false when the drive does not answer.
using TDiskSpaceQuery = std::function<bool(const AnsiString& root, TDiskSpace& space)>;

// The query every transfer uses; tests put their own in (empty: the system's). Answers
// the one it replaces.
TDiskSpaceQuery SetDiskSpaceQuery(TDiskSpaceQuery query);
bool QueryDiskSpace(const AnsiString& root, TDiskSpace& space);

// Whether `folder` exists, asked without critical-error boxes.
bool FolderAnswers(const AnsiString& folder);
