// Damaged pictures that would take the memory: a compressed text inflating far beyond any
// text, a huge file of another kind, and memory that cannot be had while reading. Each
// fails with the picture's own error or leaves the damaged part out, within a small
// amount of memory.
#include <gtest/gtest.h>
#include <windows.h>
// After the system's types.
#include <psapi.h>
#include <zlib.h>

#include <new>
#include <string>

#include "imaging/Pngancillary.h"
#include "png_test_support.h"
#include "test_support.h"

using namespace pngtest;

namespace {

// Far above what the pictures here need (a few MiB), far below what the damage took before
// it was bounded (gigabytes).
constexpr uint64_t kMemoryBound = uint64_t{64} << 20;

uint64_t PeakWorkingSet() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  EXPECT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)));
  return counters.PeakWorkingSetSize;
}

// How far the process's peak working set rises while `run` runs.
template <class Run>
uint64_t PeakRise(Run run) {
  const uint64_t before = PeakWorkingSet();
  run();
  const uint64_t after = PeakWorkingSet();
  return after > before ? after - before : 0;
}

void PutBigEndian32(Bytes& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// A zlib stream of `mebibytes` MiB of zero bytes without deflating them all: one MiB is
// deflated once, ended by a full flush (which forgets the history, so every MiB deflates
// alike) and repeated. A GiB costs about 1 MB of stream.
Bytes ZeroMebibytes(uint32_t mebibytes) {
  const std::vector<uint8_t> zeros(size_t{1} << 20);
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
  Bytes segment(deflateBound(&z, static_cast<uLong>(zeros.size())) + 64);
  z.next_in = const_cast<Bytef*>(zeros.data());
  z.avail_in = static_cast<uInt>(zeros.size());
  z.next_out = segment.data();
  z.avail_out = static_cast<uInt>(segment.size());
  EXPECT_EQ(deflate(&z, Z_FULL_FLUSH), Z_OK);
  segment.resize(segment.size() - z.avail_out);
  deflateEnd(&z);
  Bytes stream{0x78, 0xDA};
  for (uint32_t i = 0; i < mebibytes; ++i) stream.insert(stream.end(), segment.begin(), segment.end());
  stream.insert(stream.end(), {0x03, 0x00});  // the last block: empty, fixed codes
  // Adler-32 of zero bytes: the first sum stays 1, the second counts the bytes.
  const uint64_t count = uint64_t{mebibytes} << 20;
  PutBigEndian32(stream, static_cast<uint32_t>(count % 65521) << 16 | 1);
  return stream;
}

Bytes ZeroBytes(size_t count) {
  const std::vector<uint8_t> zeros(count);
  Bytes stream(compressBound(static_cast<uLong>(count)));
  uLongf size = static_cast<uLongf>(stream.size());
  EXPECT_EQ(compress2(stream.data(), &size, zeros.data(), static_cast<uLong>(count), 9), Z_OK);
  stream.resize(size);
  return stream;
}

// A small valid picture with a zTXt chunk holding `text` (a zlib stream) after its header.
Bytes WithCompressedText(const Bytes& text) {
  const Bytes plain = FixtureBytes("c2_d8_3x3_plain");
  const Bytes data = Concat({Bytes{'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0}, text});
  return Concat({Bytes(plain.begin(), plain.begin() + 33), Chunk("zTXt", data), Bytes(plain.begin() + 33, plain.end())});
}

void ExpectPlainPixels(TPNGObject& png) {
  const auto plain = LoadFixture("c2_d8_3x3_plain");
  ASSERT_EQ(png.Width(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(png.GetPixels(x, y), plain->GetPixels(x, y)) << x << "," << y;
  }
}

struct TextCase {
  const char* name;
  size_t size;
  bool kept;
};

class PngCompressedText : public testing::TestWithParam<TextCase> {};

// A text up to the bound is read; one beyond it leaves the chunk out, as an independent
// decoder skips an ancillary chunk it will not inflate, and the picture is read.
TEST_P(PngCompressedText, UpToTheBoundIsReadBeyondItTheChunkIsLeftOut) {
  const TextCase& c = GetParam();
  const auto png = LoadBytes(WithCompressedText(ZeroBytes(c.size)));
  const auto* text = png->Chunks().FindChunk<TChunkzTXt>();
  ExpectPlainPixels(*png);
  if (!c.kept) {
    EXPECT_EQ(text, nullptr);
    return;
  }
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Keyword, "Comment");
  EXPECT_EQ(static_cast<size_t>(text->Text.Length()), c.size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngCompressedText,
                         testing::Values(TextCase{"one_mebibyte", size_t{1} << 20, true},
                                         TextCase{"at_the_bound", TChunkzTXt::MaxTextSize, true},
                                         TextCase{"one_byte_past", TChunkzTXt::MaxTextSize + 1, false}),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// About 1 MB of file inflating to 1 GiB took over 2 GB for seconds.
TEST(PngLimits, ACompressedTextOfAGibibyteTakesLittleMemory) {
  const Bytes bomb = WithCompressedText(ZeroMebibytes(1024));
  ASSERT_LT(bomb.size(), size_t{2} << 20);
  std::unique_ptr<TPNGObject> png;
  const uint64_t rise = PeakRise([&] { png = LoadBytes(bomb); });
  EXPECT_LT(rise, kMemoryBound);
  EXPECT_EQ(png->Chunks().FindChunk<TChunkzTXt>(), nullptr);
  ExpectPlainPixels(*png);
}

// A file of another kind is refused on its first bytes: a 3 GiB one was read whole first
// (and its size, cast to int, made the read fail with a stream error).
TEST(PngLimits, AHugeFileOfAnotherKindIsRefusedUnread) {
  const std::string path = testsupport::FreshTempFolder("png-limits") + "\\huge.png";
  {
    TFileStream file(path.c_str(), fmCreate);
    file.WriteBuffer("GIF89a", 6);
    file.SetSize(int64_t{3} << 30);  // sparse: the disk holds next to nothing
  }
  TPNGObject png;
  const uint64_t rise = PeakRise([&] { EXPECT_THROW(png.LoadFromFile(path.c_str()), EPNGInvalidFileHeader); });
  EXPECT_LT(rise, kMemoryBound);
  DeleteFileA(path.c_str());
}

// A PNG file too large to be read whole is read from the file: the picture is the same.
TEST(PngLimits, ALargePngFileIsReadFromTheFile) {
  const std::string path = testsupport::FreshTempFolder("png-limits-large") + "\\large.png";
  const Bytes plain = FixtureBytes("c2_d8_3x3_plain");
  // An unknown ancillary chunk of 65 MiB before the end.
  Bytes filler(size_t{65} << 20, 0x5A);
  const Bytes large = Concat({Bytes(plain.begin(), plain.end() - 12), Chunk("fiLl", filler),
                              Bytes(plain.end() - 12, plain.end())});
  {
    TFileStream file(path.c_str(), fmCreate);
    file.WriteBuffer(large.data(), static_cast<int>(large.size()));
  }
  filler = Bytes();
  TPNGObject png;
  png.LoadFromFile(path.c_str());
  ExpectPlainPixels(png);
  EXPECT_EQ(ChunkNames(png), (std::vector<std::string>{"IHDR", "IDAT", "fiLl", "IEND"}));
  DeleteFileA(path.c_str());
}

// A stream that runs out of memory part-way, as any allocation while reading may.
class TMemoryFailingStream : public TMemoryStream {
 public:
  explicit TMemoryFailingStream(int64_t failAt) : failAt_(failAt) {}
  int Read(void* buffer, int count) override {
    if (Position() >= failAt_) throw std::bad_alloc();
    return TMemoryStream::Read(buffer, count);
  }

 private:
  int64_t failAt_;
};

// Memory that cannot be had fails with the picture's own error, so that those reading
// pictures treat it as a damaged picture; no half-read picture stays.
TEST(PngLimits, MemoryRunningOutRaisesThePicturesOwnError) {
  const Bytes plain = FixtureBytes("c2_d8_3x3_plain");
  TMemoryFailingStream stream(40);  // after the header
  stream.Write(plain.data(), static_cast<int>(plain.size()));
  stream.SetPosition(0);
  TPNGObject png;
  try {
    png.LoadFromStream(&stream);
    ADD_FAILURE() << "read";
  } catch (const EPNGOutMemory& e) {
    EXPECT_EQ(e.Message(), PngText(EPNGOutMemoryText));
  } catch (const std::bad_alloc&) {
    ADD_FAILURE() << "std::bad_alloc escaped";
  }
  EXPECT_TRUE(png.Empty());
}

}  // namespace
