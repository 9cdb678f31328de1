#include "app/Sourceread.h"

#include <algorithm>
#include <cstdint>

namespace {

// Handle values are multiples of four, given lowest first: a program's open files stand
// well below this.
constexpr std::uintptr_t kHandleStep = 4;
constexpr std::uintptr_t kHighestHandle = 0x4000;
// A look over the handles that found none is not made again sooner (the list's rows and
// the progress tick ask several times a second).
constexpr DWORD kScanIntervalMs = 1000;

// Closes the handle it was given.
class TFileHandle {
 public:
  explicit TFileHandle(HANDLE handle) : handle_(handle) {}
  ~TFileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

long long FileSize(const BY_HANDLE_FILE_INFORMATION& file) {
  return (static_cast<long long>(file.nFileSizeHigh) << 32) | file.nFileSizeLow;
}

}  // namespace

long long TSourceReadShare::PositionOnFile(HANDLE handle, const BY_HANDLE_FILE_INFORMATION& file) {
  // Only a disk file is asked more: a question to a pipe may wait on its reader.
  if (GetFileType(handle) != FILE_TYPE_DISK) return -1;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info) || !SameFile(info, file)) return -1;
  LARGE_INTEGER position{};
  if (!SetFilePointerEx(handle, LARGE_INTEGER{}, &position, FILE_CURRENT)) return -1;
  return position.QuadPart;
}

double TSourceReadShare::Share(const AnsiString& path) {
  // The program's own look at the file, which reads nothing: its identity and size.
  const TFileHandle own(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    0, nullptr));
  BY_HANDLE_FILE_INFORMATION file{};
  if (own.Get() == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(own.Get(), &file)) return -1.0;
  const long long size = FileSize(file);
  if (size <= 0) return -1.0;
  long long furthest = found_ != nullptr && found_ != own.Get() ? PositionOnFile(found_, file) : -1;
  const DWORD now = GetTickCount();
  if (furthest < 0 && (!scanned_ || now - lastScan_ >= kScanIntervalMs)) {
    scanned_ = true;
    lastScan_ = now;
    found_ = nullptr;
    for (std::uintptr_t value = kHandleStep; value < kHighestHandle; value += kHandleStep) {
      const auto handle = reinterpret_cast<HANDLE>(value);
      if (handle == own.Get()) continue;
      const long long position = PositionOnFile(handle, file);
      if (position > furthest) {
        furthest = position;
        found_ = handle;
      }
    }
  }
  if (furthest < 0) return -1.0;
  return std::clamp(static_cast<double>(furthest) / static_cast<double>(size), 0.0, 1.0);
}
