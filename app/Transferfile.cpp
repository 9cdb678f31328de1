#include "app/Transferfile.h"

#include <utility>

namespace {

// A file over a system handle, closed at the latest by its end.
class TSystemTransferFile : public TTransferFile {
 public:
  explicit TSystemTransferFile(HANDLE handle) : handle_(handle) {}
  ~TSystemTransferFile() override { Close(); }
  TSystemTransferFile(const TSystemTransferFile&) = delete;
  TSystemTransferFile& operator=(const TSystemTransferFile&) = delete;

  DWORD Read(void* buffer, int count, int& done) override {
    DWORD read = 0;
    done = 0;
    if (!ReadFile(handle_, buffer, static_cast<DWORD>(count), &read, nullptr)) return GetLastError();
    done = static_cast<int>(read);
    return ERROR_SUCCESS;
  }

  DWORD Write(const void* buffer, int count) override {
    DWORD written = 0;
    if (!WriteFile(handle_, buffer, static_cast<DWORD>(count), &written, nullptr)) return GetLastError();
    return written == static_cast<DWORD>(count) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
  }

  DWORD Close() override {
    if (handle_ == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    return CloseHandle(handle) ? ERROR_SUCCESS : GetLastError();
  }

 private:
  HANDLE handle_;
};

TTransferFileOpener& CurrentOpener() {
  static TTransferFileOpener opener;
  return opener;
}

}  // namespace

std::unique_ptr<TTransferFile> OpenSystemTransferFile(const AnsiString& path, TTransferOpen mode, DWORD& error) {
  const bool create = mode == TTransferOpen::Create;
  const HANDLE handle = CreateFileA(path.c_str(), create ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = GetLastError();
    return nullptr;
  }
  error = ERROR_SUCCESS;
  return std::make_unique<TSystemTransferFile>(handle);
}

TTransferFileOpener SetTransferFileOpener(TTransferFileOpener opener) {
  return std::exchange(CurrentOpener(), std::move(opener));
}

std::unique_ptr<TTransferFile> OpenTransferFile(const AnsiString& path, TTransferOpen mode, DWORD& error) {
  if (CurrentOpener()) return CurrentOpener()(path, mode, error);
  return OpenSystemTransferFile(path, mode, error);
}
