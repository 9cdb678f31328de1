#pragma once
// A file beside the test program put back as it was when the object goes: its bytes
// written again, or the file removed when it did not exist.
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "classlib/runtime/WinApi.h"

inline std::optional<std::string> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class TFileBackup {
 public:
  explicit TFileBackup(std::string path) : path_(std::move(path)), saved_(FileBytes(path_)) {}
  ~TFileBackup() {
    if (saved_) {
      WriteFileBytes(path_, *saved_);
    } else {
      ::DeleteFileA(path_.c_str());
    }
  }
  TFileBackup(const TFileBackup&) = delete;
  TFileBackup& operator=(const TFileBackup&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::optional<std::string> saved_;
};
