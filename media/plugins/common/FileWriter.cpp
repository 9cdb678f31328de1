#include "media/plugins/common/FileWriter.h"

#include <stdexcept>

namespace audioplugin {
namespace {

// The encoders hand over a few kilobytes at a time; under Wine every write to the file is a
// system call or two, so they gather in a buffer larger than the runtime's own. It stays
// small beside an output, though: a write the disk has no room for fails no later than this
// many bytes after it, while the encoder is still at work, not when the file is closed.
constexpr std::size_t kBufferBytes = 64 << 10;

}  // namespace

FileWriter::FileWriter(const std::string& path) : file_(std::fopen(path.c_str(), "w+b")) {
  if (file_ == nullptr) throw std::runtime_error("cannot create " + path);
  std::setvbuf(file_, nullptr, _IOFBF, kBufferBytes);
}

FileWriter::~FileWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

void FileWriter::Write(const void* data, std::size_t size) {
  if (size == 0) return;
  if (file_ == nullptr || std::fwrite(data, 1, size, file_) != size) throw std::runtime_error("write failed");
}

void FileWriter::WriteAt(long offset, const void* data, std::size_t size) {
  if (file_ == nullptr || std::fseek(file_, offset, SEEK_SET) != 0) throw std::runtime_error("seek failed");
  Write(data, size);
  if (std::fseek(file_, 0, SEEK_END) != 0) throw std::runtime_error("seek failed");
}

long FileWriter::Size() {
  if (file_ == nullptr || std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_END) != 0)
    throw std::runtime_error("seek failed");
  return std::ftell(file_);
}

void FileWriter::Close() {
  std::FILE* file = Release();
  if (file == nullptr) throw std::runtime_error("close failed");
  // The runtime's close may answer success when the last of the buffer found no room on
  // the disk: the flush before it answers for that.
  const bool flushed = std::fflush(file) == 0;
  if (std::fclose(file) != 0 || !flushed) throw std::runtime_error("close failed");
}

std::FILE* FileWriter::Release() {
  std::FILE* file = file_;
  file_ = nullptr;
  return file;
}

}  // namespace audioplugin
