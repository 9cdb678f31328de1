#include "app/Sourcefault.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "engine/Pathnames.h"

namespace {

// The first bytes read to tell what a file is.
constexpr DWORD kSniffBytes = 64 * 1024;
// The most boxes of an MP4 file's top level walked to find where it is cut.
constexpr int kMostTopLevelBoxes = 100000;

class TReadFile {
 public:
  explicit TReadFile(const AnsiString& path)
      : handle_(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~TReadFile() {
    if (Opened()) CloseHandle(handle_);
  }
  TReadFile(const TReadFile&) = delete;
  TReadFile& operator=(const TReadFile&) = delete;

  bool Opened() const { return handle_ != INVALID_HANDLE_VALUE; }
  std::int64_t Size() const {
    LARGE_INTEGER size{};
    return GetFileSizeEx(handle_, &size) ? size.QuadPart : 0;
  }
  // Up to `count` bytes from `offset`: fewer where the file ends.
  std::vector<std::uint8_t> Read(std::int64_t offset, DWORD count) const {
    std::vector<std::uint8_t> bytes(count);
    LARGE_INTEGER at{};
    at.QuadPart = offset;
    DWORD read = 0;
    if (!SetFilePointerEx(handle_, at, nullptr, FILE_BEGIN) || !ReadFile(handle_, bytes.data(), count, &read, nullptr))
      read = 0;
    bytes.resize(read);
    return bytes;
  }

 private:
  HANDLE handle_;
};

std::uint32_t BigEndian32(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

std::uint32_t LittleEndian32(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[3]} << 24) | (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[1]} << 8) | bytes[0];
}

bool StartsWith(const std::vector<std::uint8_t>& bytes, std::string_view signature, size_t at = 0) {
  return bytes.size() >= at + signature.size() && std::memcmp(bytes.data() + at, signature.data(), signature.size()) == 0;
}

// Where the container of the file says its data ends, when that is past the file's end
// (the file was cut short); nothing when it is whole or not a container read here.
// The MP4 and QuickTime family: boxes of a size and a type, one after another.
std::optional<std::int64_t> Mp4EndPastFile(const TReadFile& file, std::int64_t size) {
  std::int64_t at = 0;
  for (int box = 0; box < kMostTopLevelBoxes && at < size; ++box) {
    const std::vector<std::uint8_t> header = file.Read(at, 16);
    if (header.size() < 8) return at + 8;
    std::int64_t length = BigEndian32(header.data());
    if (length == 0) return std::nullopt;  // the last box, to the file's end
    if (length == 1) {
      if (header.size() < 16) return at + 16;
      length = (static_cast<std::int64_t>(BigEndian32(header.data() + 8)) << 32) | BigEndian32(header.data() + 12);
    }
    if (length < 8) return std::nullopt;  // not boxes: for the decoders to judge
    if (at + length > size) return at + length;
    at += length;
  }
  return std::nullopt;
}

// Matroska: the EBML header, then the segment with its size (all ones: not known).
std::optional<std::int64_t> MatroskaEndPastFile(const std::vector<std::uint8_t>& bytes, std::int64_t size) {
  // A variable-length number at `at`: its value and its length; nothing when cut off.
  const auto number = [&bytes](size_t at, bool* unknown) -> std::optional<std::pair<std::uint64_t, size_t>> {
    if (at >= bytes.size() || bytes[at] == 0) return std::nullopt;
    size_t length = 1;
    while ((bytes[at] & (0x80 >> (length - 1))) == 0) ++length;
    if (at + length > bytes.size()) return std::nullopt;
    std::uint64_t value = bytes[at] & (0xFF >> length);
    bool allOnes = value == (0xFFu >> length);
    for (size_t i = 1; i < length; ++i) {
      value = (value << 8) | bytes[at + i];
      allOnes = allOnes && bytes[at + i] == 0xFF;
    }
    if (unknown != nullptr) *unknown = allOnes;
    return std::make_pair(value, length);
  };
  const auto header = number(4, nullptr);
  if (!header) return std::nullopt;
  const size_t segment = 4 + header->second + static_cast<size_t>(std::min<std::uint64_t>(header->first, bytes.size()));
  if (!StartsWith(bytes, "\x18\x53\x80\x67", segment)) return std::nullopt;
  bool unknown = false;
  const auto length = number(segment + 4, &unknown);
  if (!length || unknown) return std::nullopt;
  const std::int64_t end = static_cast<std::int64_t>(segment + 4 + length->second + length->first);
  return end > size ? std::optional<std::int64_t>(end) : std::nullopt;
}

std::optional<std::int64_t> ContainerEndPastFile(const TReadFile& file, const std::vector<std::uint8_t>& bytes,
                                                 std::int64_t size) {
  static constexpr std::string_view kMp4Boxes[] = {"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot"};
  if (bytes.size() >= 8 && std::any_of(std::begin(kMp4Boxes), std::end(kMp4Boxes),
                                       [&](std::string_view box) { return StartsWith(bytes, box, 4); }))
    return Mp4EndPastFile(file, size);
  if (StartsWith(bytes, "RIFF") && bytes.size() >= 8) {
    const std::int64_t end = 8 + static_cast<std::int64_t>(LittleEndian32(bytes.data() + 4));
    return end > size ? std::optional<std::int64_t>(end) : std::nullopt;
  }
  if (StartsWith(bytes, "\x1A\x45\xDF\xA3")) return MatroskaEndPastFile(bytes, size);
  return std::nullopt;
}

// The kinds of files that hold no media, by their first bytes.
const char* NonMediaKind(const std::vector<std::uint8_t>& bytes) {
  static const struct {
    std::string_view signature;
    const char* kind;
  } kKinds[] = {{"PK\x03\x04", "a ZIP archive"}, {"%PDF", "a PDF document"},      {"MZ", "a program"},
                {"\x89PNG", "a PNG picture"},    {"\xFF\xD8\xFF", "a JPEG picture"}, {"GIF8", "a GIF picture"},
                {"Rar!", "a RAR archive"},       {"7z\xBC\xAF", "a 7-Zip archive"}};
  for (const auto& kind : kKinds)
    if (StartsWith(bytes, kind.signature)) return kind.kind;
  return nullptr;
}

// Text: no zero byte, and every byte a printable character, a blank or a line's end (the
// bytes from 0x80 up are the code page's or UTF-8's characters).
bool IsText(const std::vector<std::uint8_t>& bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](std::uint8_t c) { return c >= 0x20 || c == '\t' || c == '\r' || c == '\n' || c == '\f'; });
}

AnsiString OpenErrorText(DWORD error) {
  switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "another program holds it";
    case ERROR_ACCESS_DENIED: return "no right to read it";
    default: return "the system's error " + IntToStr(static_cast<std::int64_t>(error));
  }
}

AnsiString Bytes(std::int64_t count) { return IntToStr(count) + (count == 1 ? " byte" : " bytes"); }

}  // namespace

TSourceVerdict SourceOpenFault(const AnsiString& path) {
  if (const AnsiString device = DeviceOfFileName(path); !device.IsEmpty())
    return {TSourceFault::Device, "Named as the device " + device + ", not a file"};
  if (!FileExists(path) && !DirectoryExists(path)) return {TSourceFault::Missing, "Does not exist"};
  return {};
}

TSourceVerdict SourceContentFault(const AnsiString& path) {
  if (DirectoryExists(path)) return {TSourceFault::NotMedia, "A folder, not a media file"};
  const TReadFile file(path);
  if (!file.Opened()) return {TSourceFault::Refused, "Cannot be read (" + OpenErrorText(GetLastError()) + ")"};
  const std::int64_t size = file.Size();
  if (size == 0) return {TSourceFault::Empty, "Empty (0 bytes)"};
  const std::vector<std::uint8_t> bytes = file.Read(0, kSniffBytes);
  if (const std::optional<std::int64_t> end = ContainerEndPastFile(file, bytes, size))
    return {TSourceFault::CutShort, "Cut short (its container tells of " + Bytes(*end) + ", the file holds " +
                                        Bytes(size) + ")"};
  if (const char* kind = NonMediaKind(bytes)) return {TSourceFault::NotMedia, AnsiString("Not a media file (") + kind + ")"};
  if (IsText(bytes)) return {TSourceFault::NotMedia, "Not a media file (text)"};
  return {TSourceFault::NoDecoder, "A format no decoder here reads"};
}
