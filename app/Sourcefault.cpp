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
// The most boxes of one level of an MP4 file walked to find where it is cut or broken.
constexpr int kMostBoxes = 100000;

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

AnsiString Bytes(std::int64_t count) { return IntToStr(count) + (count == 1 ? " byte" : " bytes"); }

TSourceVerdict CutShortVerdict(std::int64_t end, std::int64_t size) {
  return {TSourceFault::CutShort, "Cut short (its container tells of " + Bytes(end) + ", the file holds " + Bytes(size) + ")"};
}

bool StartsWith(const std::vector<std::uint8_t>& bytes, std::string_view signature, size_t at = 0) {
  return bytes.size() >= at + signature.size() && std::memcmp(bytes.data() + at, signature.data(), signature.size()) == 0;
}

// What a walk of the boxes of an MP4 or QuickTime file found.
struct TBoxWalk {
  enum TKind { Whole, CutShort, Broken } Kind = Whole;
  // Cut short: where the boxes say the data ends. Broken: where the box that is no box
  // begins.
  std::int64_t At = 0;
  // Whole: where the index box ("moov") lies and how long it is; 0 when there is none.
  std::int64_t IndexAt = 0;
  std::int64_t IndexLength = 0;
};

// A box's type is four letters, digits or blanks (a few types use the copyright sign):
// zeros or other bytes are no box.
bool IsBoxType(const std::uint8_t* type) {
  return std::all_of(type, type + 4, [](std::uint8_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == 0xA9;
  });
}

// Walks the boxes from `from` to `to` (a size of 0 reaches `to`; a size of 1 is given in
// 64 bits after the type). Fewer than a box header's 8 bytes after the last box are stray
// bytes, not a box cut short.
TBoxWalk WalkBoxes(const TReadFile& file, std::int64_t from, std::int64_t to) {
  TBoxWalk walk;
  std::int64_t at = from;
  for (int box = 0; box < kMostBoxes && to - at >= 8; ++box) {
    const std::vector<std::uint8_t> header = file.Read(at, 16);
    if (header.size() < 8) break;  // a read that fails tells nothing
    if (!IsBoxType(header.data() + 4)) return {TBoxWalk::Broken, at};
    std::int64_t length = BigEndian32(header.data());
    size_t headerLength = 8;
    if (length == 0) length = to - at;
    if (length == 1) {
      if (header.size() < 16) return {TBoxWalk::CutShort, at + 16};
      length = (static_cast<std::int64_t>(BigEndian32(header.data() + 8)) << 32) | BigEndian32(header.data() + 12);
      headerLength = 16;
    }
    if (length < static_cast<std::int64_t>(headerLength)) return {TBoxWalk::Broken, at};
    if (at + length > to) return {TBoxWalk::CutShort, at + length};
    if (StartsWith(header, "moov", 4)) {
      walk.IndexAt = at + static_cast<std::int64_t>(headerLength);
      walk.IndexLength = length - static_cast<std::int64_t>(headerLength);
    }
    at += length;
  }
  return walk;
}

// What is wrong with an MP4 or QuickTime file that no decoder read: cut short, boxes that
// are no boxes, or an index that is missing or broken; nothing when its boxes are whole
// (then its streams are of a format no decoder here reads).
std::optional<TSourceVerdict> Mp4Fault(const TReadFile& file, std::int64_t size) {
  const TBoxWalk top = WalkBoxes(file, 0, size);
  if (top.Kind == TBoxWalk::CutShort) return CutShortVerdict(top.At, size);
  if (top.Kind == TBoxWalk::Broken)
    return TSourceVerdict{TSourceFault::Damaged, "Damaged (its MP4 boxes break off at byte " + IntToStr(top.At) + ")"};
  if (top.IndexLength == 0) return TSourceVerdict{TSourceFault::Damaged, "Damaged (its MP4 index is missing)"};
  if (top.IndexLength < 8 || WalkBoxes(file, top.IndexAt, top.IndexAt + top.IndexLength).Kind != TBoxWalk::Whole)
    return TSourceVerdict{TSourceFault::Damaged, "Damaged (its MP4 index is broken)"};
  return std::nullopt;
}

// Where the container of the file says its data ends, when that is past the file's end
// (the file was cut short); nothing when it is whole or not a container read here.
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

// RIFF (AVI, WAV): the size after its first four bytes. A writer that could not go back
// to fill it in leaves 0 or all ones there: the size is not known.
std::optional<std::int64_t> RiffEndPastFile(const std::vector<std::uint8_t>& bytes, std::int64_t size) {
  const std::uint32_t told = LittleEndian32(bytes.data() + 4);
  if (told == 0 || told == 0xFFFFFFFFu) return std::nullopt;
  const std::int64_t end = 8 + static_cast<std::int64_t>(told);
  return end > size ? std::optional<std::int64_t>(end) : std::nullopt;
}

bool IsMp4(const std::vector<std::uint8_t>& bytes) {
  static constexpr std::string_view kMp4Boxes[] = {"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot"};
  return bytes.size() >= 8 && std::any_of(std::begin(kMp4Boxes), std::end(kMp4Boxes),
                                          [&](std::string_view box) { return StartsWith(bytes, box, 4); });
}

// What is wrong with the container of a file no decoder read, when it is one read here
// (MP4 and QuickTime, AVI and WAV, Matroska) and something is.
std::optional<TSourceVerdict> ContainerFault(const TReadFile& file, const std::vector<std::uint8_t>& bytes,
                                             std::int64_t size) {
  if (IsMp4(bytes)) return Mp4Fault(file, size);
  std::optional<std::int64_t> end;
  if (StartsWith(bytes, "RIFF") && bytes.size() >= 8) end = RiffEndPastFile(bytes, size);
  if (StartsWith(bytes, "\x1A\x45\xDF\xA3")) end = MatroskaEndPastFile(bytes, size);
  if (!end) return std::nullopt;
  return CutShortVerdict(*end, size);
}

// The kinds of files that hold no media, by their first bytes.
const char* NonMediaKind(const std::vector<std::uint8_t>& bytes) {
  static const struct {
    std::string_view signature;
    const char* kind;
  } kKinds[] = {{"PK\x03\x04", "a ZIP archive"},   {"%PDF", "a PDF document"},        {"MZ", "a program"},
                {"\x89PNG", "a PNG picture"},       {"\xFF\xD8\xFF", "a JPEG picture"}, {"GIF8", "a GIF picture"},
                {"II*\0", "a TIFF picture"},        {"MM\0*", "a TIFF picture"},       {"Rar!", "a RAR archive"},
                {"7z\xBC\xAF", "a 7-Zip archive"}};
  for (const auto& kind : kKinds)
    if (StartsWith(bytes, kind.signature)) return kind.kind;
  if (StartsWith(bytes, "RIFF") && StartsWith(bytes, "WEBP", 8)) return "a WebP picture";
  // A bitmap: "BM", its size, then four bytes kept zero.
  if (StartsWith(bytes, "BM") && bytes.size() >= 10 && LittleEndian32(bytes.data() + 6) == 0) return "a BMP picture";
  return nullptr;
}

// The characters of text in 16 bits a character (with its byte order mark, or an ASCII
// text's zero high bytes), narrowed to ASCII ('?' for the others); nothing when the bytes
// are no such text.
std::optional<std::string> NarrowedWideText(const std::vector<std::uint8_t>& bytes) {
  size_t from = 0;
  size_t low = 0;  // of each pair, the byte that holds an ASCII character
  if (StartsWith(bytes, "\xFF\xFE")) {
    from = 2;
  } else if (StartsWith(bytes, "\xFE\xFF")) {
    from = 2;
    low = 1;
  } else if (bytes.size() >= 4 && bytes[0] != 0 && bytes[1] == 0 && bytes[2] != 0 && bytes[3] == 0) {
    low = 0;
  } else if (bytes.size() >= 4 && bytes[0] == 0 && bytes[1] != 0 && bytes[2] == 0 && bytes[3] != 0) {
    low = 1;
  } else {
    return std::nullopt;
  }
  std::string narrowed;
  for (size_t at = from; at + 1 < bytes.size(); at += 2) {
    const std::uint8_t ascii = bytes[at + low];
    const std::uint8_t high = bytes[at + 1 - low];
    if (high == 0 && ascii == 0) return std::nullopt;
    narrowed += high == 0 ? static_cast<char>(ascii) : '?';
  }
  return narrowed;
}

// Text: no zero byte, and every byte a printable character, a blank or a line's end (the
// bytes from 0x80 up are the code page's or UTF-8's characters).
bool IsText(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) {
    const auto byte = static_cast<std::uint8_t>(c);
    return byte >= 0x20 || c == '\t' || c == '\r' || c == '\n' || c == '\f';
  });
}

// Subtitles, by the marks of their common forms: SubRip's and WebVTT's "-->" between
// times, SubStation's script section, MicroDVD's frames in braces.
bool IsSubtitles(std::string_view text) {
  static constexpr std::string_view kMarks[] = {"-->", "[Script Info]", "WEBVTT", "{1}{"};
  return std::any_of(std::begin(kMarks), std::end(kMarks),
                     [text](std::string_view mark) { return text.find(mark) != std::string_view::npos; });
}

// Whether every byte of the file is zero: its first bytes are, and so is all that follows.
bool AllZero(const TReadFile& file, const std::vector<std::uint8_t>& first, std::int64_t size) {
  constexpr DWORD kChunk = 1024 * 1024;
  const auto zero = [](const std::vector<std::uint8_t>& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte == 0; });
  };
  if (!zero(first)) return false;
  for (std::int64_t at = static_cast<std::int64_t>(first.size()); at < size; at += kChunk) {
    const std::vector<std::uint8_t> chunk = file.Read(at, kChunk);
    if (chunk.empty() || !zero(chunk)) return false;
  }
  return true;
}

AnsiString OpenErrorText(DWORD error) {
  switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "another program holds it";
    case ERROR_ACCESS_DENIED: return "no right to read it";
    default: return "the system's error " + IntToStr(static_cast<std::int64_t>(error));
  }
}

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
  if (const char* kind = NonMediaKind(bytes)) return {TSourceFault::NotMedia, AnsiString("Not a media file (") + kind + ")"};
  if (AllZero(file, bytes, size)) return {TSourceFault::NotMedia, "Not a media file (nothing but zero bytes)"};
  if (std::optional<TSourceVerdict> fault = ContainerFault(file, bytes, size)) return *fault;
  const std::optional<std::string> wide = NarrowedWideText(bytes);
  const std::string_view text =
      wide ? std::string_view(*wide) : std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (IsText(text)) return {TSourceFault::NotMedia, IsSubtitles(text) ? "Not a media file (subtitles)" : "Not a media file (text)"};
  return {TSourceFault::NoDecoder, "A format no decoder here reads"};
}
