#include "app/Playerdrive.h"

#include <utility>

#include "classlib/runtime/FileUtils.h"

namespace {

int64_t Megabytes(const TDiskSpace& space, DWORD clusters) {
  return static_cast<int64_t>(space.BytesPerSector) * space.SectorsPerCluster * clusters / 1024 / 1024;
}

TDiskSpaceQuery& CurrentQuery() {
  static TDiskSpaceQuery query;
  return query;
}

}  // namespace

TCriticalErrorBoxesOff::TCriticalErrorBoxesOff() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {
  SetErrorMode(previous_ | SEM_FAILCRITICALERRORS);
}

TCriticalErrorBoxesOff::~TCriticalErrorBoxesOff() { SetErrorMode(previous_); }

int64_t TDiskSpace::FreeMegabytes() const { return Megabytes(*this, FreeClusters); }
int64_t TDiskSpace::TotalMegabytes() const { return Megabytes(*this, TotalClusters); }

TDiskSpaceQuery SetDiskSpaceQuery(TDiskSpaceQuery query) { return std::exchange(CurrentQuery(), std::move(query)); }

bool QueryDiskSpace(const AnsiString& root, TDiskSpace& space) {
  TCriticalErrorBoxesOff quiet;
  if (CurrentQuery()) return CurrentQuery()(root, space);
  return GetDiskFreeSpaceA(root.c_str(), &space.SectorsPerCluster, &space.BytesPerSector, &space.FreeClusters,
                           &space.TotalClusters) != FALSE;
}

bool FolderAnswers(const AnsiString& folder) {
  TCriticalErrorBoxesOff quiet;
  return DirectoryExists(folder);
}
