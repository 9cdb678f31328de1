// Speed of the bitmap library and of the PNG pictures against mature peers linked into
// the same program (libpng, FFmpeg's PNG codec, libswscale): per case the median of
// several timed runs after a warm-up, the throughput and our time over each peer's.
//   imaging_bench DIR      inputs from DIR (PNG files made by the imaging_benchmark target)
//   imaging_bench --quick  small synthetic inputs, every case once: checks, no timings kept
// Output checks run before any timing; a failed one stops the program with exit code 1.
#include <windows.h>

#include <cpuid.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <png.h>
#include <zlib.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "classlib/runtime/Streams.h"
#include "imaging/Bitmap32.h"
#include "imaging/Bitmap32_Blend.h"
#include "imaging/Bitmap32_Image.h"
#include "imaging/Bitmap32_Kernels.h"
#include "imaging/Bitmap32_LinearResamplers.h"
#include "imaging/Bitmap32_Resamplers.h"
#include "imaging/Imaging.h"
#include "imaging/Pngcrc.h"
#include "imaging/Pngimage.h"

namespace {

using Bytes = std::vector<uint8_t>;

// ---- timing ----

struct Settings {
  bool quick = false;
  int runs = 9;
  // Quick runs divide the resampling sizes by this.
  int Shrink() const { return quick ? 4 : 1; }
};

double Now() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Milliseconds: the median of `runs` runs after one warm-up run (quick: one run).
double MedianMs(const Settings& settings, const std::function<void()>& work) {
  if (settings.quick) {
    const double start = Now();
    work();
    return (Now() - start) * 1000;
  }
  work();
  std::vector<double> times;
  for (int run = 0; run < settings.runs; ++run) {
    const double start = Now();
    work();
    times.push_back((Now() - start) * 1000);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// ---- header ----

std::string ProcessorName() {
  unsigned regs[12] = {};
  for (unsigned leaf = 0; leaf < 3; ++leaf)
    if (!__get_cpuid(0x80000002 + leaf, &regs[4 * leaf], &regs[4 * leaf + 1], &regs[4 * leaf + 2],
                     &regs[4 * leaf + 3]))
      return "unknown";
  char name[49] = {};
  std::memcpy(name, regs, 48);
  std::string text(name);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

std::string WineVersion() {
  using Getter = const char*(CDECL*)();
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  const auto getter = ntdll ? reinterpret_cast<Getter>(GetProcAddress(ntdll, "wine_get_version")) : nullptr;
  return getter ? getter() : "none (Windows)";
}

void PrintHeader(const Settings& settings) {
  SYSTEM_INFO info;
  GetNativeSystemInfo(&info);
  std::printf("imaging benchmark%s\n", settings.quick ? " (quick: one run per case, times not meaningful)" : "");
  std::printf("processor: %s, %lu logical cores\n", ProcessorName().c_str(), info.dwNumberOfProcessors);
  std::printf("wine: %s\n", WineVersion().c_str());
  std::printf("flags: %s\n", IMAGING_BENCH_FLAGS);
  std::printf("peers: libpng %s, libavcodec %u.%u.%u\n", PNG_LIBPNG_VER_STRING, LIBAVCODEC_VERSION_MAJOR,
              LIBAVCODEC_VERSION_MINOR, LIBAVCODEC_VERSION_MICRO);
  if (!settings.quick)
    std::printf("method: median of %d runs after a warm-up, QueryPerformanceCounter\n", settings.runs);
  std::printf("\n");
}

// ---- files ----

Bytes ReadFile(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) Fail("cannot open " + path);
  Bytes data;
  uint8_t chunk[65536];
  size_t count;
  while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) data.insert(data.end(), chunk, chunk + count);
  std::fclose(file);
  return data;
}

void WriteFile(const std::string& path, const Bytes& data) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || std::fwrite(data.data(), 1, data.size(), file) != data.size()) Fail("cannot write " + path);
  std::fclose(file);
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// ---- libpng ----

// 8-bit samples, `channels` per pixel, rows top-down without padding.
struct Decoded {
  int width = 0;
  int height = 0;
  int channels = 0;
  Bytes pixels;
  std::vector<png_bytep> rows;
};

struct MemoryReader {
  const Bytes* data;
  size_t position;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (count > reader->data->size() - reader->position) png_error(png, "truncated stream");
  std::memcpy(out, reader->data->data() + reader->position, count);
  reader->position += count;
}

// Holds no object with a destructor: libpng's errors return here by longjmp.
bool DecodeWithLibpngInto(png_structp png, png_infop info, MemoryReader& reader, Decoded& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  out.channels = png_get_channels(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  out.pixels.resize(rowBytes * out.height);
  out.rows.resize(out.height);
  for (int y = 0; y < out.height; ++y) out.rows[y] = out.pixels.data() + rowBytes * y;
  png_read_image(png, out.rows.data());
  png_read_end(png, nullptr);
  return true;
}

// Decodes to 8-bit RGB or RGBA: palettes and grey expanded, 16-bit samples cut to their
// high bytes, no gamma.
void DecodeWithLibpng(const Bytes& file, Decoded& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  MemoryReader reader{&file, 0};
  const bool done = info && DecodeWithLibpngInto(png, info, reader, out);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!done) Fail("libpng could not decode an input");
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}

void FlushNothing(png_structp) {}

// What libpng writes: kind, filters (PNG_ALL_FILTERS etc.) and zlib level.
struct PngKind {
  int colorType;
  int bitDepth;
  int interlace;
};

struct WriteSettings {
  int filters = PNG_ALL_FILTERS;
  int level = 6;
};

// `rows` in the file's own sample layout (16-bit samples big-endian).
bool EncodeWithLibpngInto(png_structp png, png_infop info, const PngKind& kind, int width, int height,
                          png_bytepp rows, const png_color* palette, const WriteSettings& settings, Bytes& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, WriteToMemory, FlushNothing);
  png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType, kind.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (palette) png_set_PLTE(png, info, palette, 256);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.filters);
  png_set_compression_level(png, settings.level);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  return true;
}

Bytes EncodeWithLibpng(const PngKind& kind, int width, int height, const Bytes& samples, const png_color* palette,
                       const WriteSettings& settings) {
  const size_t rowBytes = samples.size() / height;
  std::vector<png_bytep> rows(height);
  for (int y = 0; y < height; ++y) rows[y] = const_cast<png_bytep>(samples.data()) + rowBytes * y;
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool done =
      info && EncodeWithLibpngInto(png, info, kind, width, height, rows.data(), palette, settings, out);
  png_destroy_write_struct(&png, &info);
  if (!done) Fail("libpng could not encode");
  return out;
}

// ---- FFmpeg's PNG codec ----

class FfmpegPngDecoder {
 public:
  FfmpegPngDecoder() {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_PNG);
    context_ = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (context_ == nullptr) Fail("FFmpeg has no PNG decoder");
    context_->thread_count = 1;
    if (avcodec_open2(context_, codec, nullptr) < 0) Fail("FFmpeg's PNG decoder does not open");
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
  }
  ~FfmpegPngDecoder() {
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&context_);
  }
  FfmpegPngDecoder(const FfmpegPngDecoder&) = delete;
  FfmpegPngDecoder& operator=(const FfmpegPngDecoder&) = delete;

  // The file's data, padded as the decoder's readers need.
  void SetInput(const Bytes& file) {
    input_.assign(file.begin(), file.end());
    input_.resize(file.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    inputSize_ = static_cast<int>(file.size());
  }
  void Decode() {
    packet_->data = input_.data();
    packet_->size = inputSize_;
    packet_->flags = AV_PKT_FLAG_KEY;
    if (avcodec_send_packet(context_, packet_) < 0 || avcodec_receive_frame(context_, frame_) < 0)
      Fail("FFmpeg could not decode an input");
  }
  const AVFrame& Frame() const { return *frame_; }

 private:
  AVCodecContext* context_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  Bytes input_;
  int inputSize_ = 0;
};

// ---- our PNG pictures ----

void LoadOurs(TMemoryStream& stream, TPNGObject& picture) {
  stream.SetPosition(0);
  picture.LoadFromStream(&stream);
}

// Our samples must equal libpng's: colour through GetPixels, alpha where we keep a plane.
void CheckSameSamples(const std::string& name, TPNGObject& ours, const Decoded& reference) {
  if (ours.Width() != reference.width || ours.Height() != reference.height) Fail(name + ": sizes differ from libpng's");
  for (int y = 0; y < reference.height; ++y) {
    const uint8_t* row = reference.rows[y];
    const uint8_t* alpha = ours.GetAlphaScanline(y);
    for (int x = 0; x < reference.width; ++x) {
      const uint8_t* sample = row + x * reference.channels;
      const TColor color = ours.GetPixels(x, y);
      const bool colorDiffers =
          GetRValue(color) != sample[0] || GetGValue(color) != sample[1] || GetBValue(color) != sample[2];
      const bool alphaDiffers = alpha && reference.channels == 4 && alpha[x] != sample[3];
      if (colorDiffers || alphaDiffers)
        Fail(name + ": sample at " + std::to_string(x) + "," + std::to_string(y) + " differs from libpng's");
    }
  }
}

// ---- inputs ----

struct PngInput {
  std::string name;
  Bytes file;
};

// A smooth but busy RGBA frame for the quick mode: gradients, rings and an alpha ramp.
Bytes SyntheticRgba(int width, int height) {
  Bytes pixels(size_t(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / std::max(1, width - 1));
      p[1] = static_cast<uint8_t>(y * 255 / std::max(1, height - 1));
      p[2] = static_cast<uint8_t>((x * x + y * y) / 7);
      p[3] = static_cast<uint8_t>((x + 3 * y) * 255 / std::max(1, width + 3 * height - 4));
    }
  return pixels;
}

// The RGBA frame in the layouts of the five input kinds, written by libpng.
std::vector<PngInput> SyntheticInputs(int width, int height) {
  const Bytes rgba = SyntheticRgba(width, height);
  const size_t count = size_t(width) * height;
  Bytes rgb(count * 3), rgb16(count * 6), indexed(count);
  png_color palette[256];
  for (int i = 0; i < 256; ++i)
    palette[i] = png_color{static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(i * 7)};
  for (size_t i = 0; i < count; ++i) {
    for (int c = 0; c < 3; ++c) {
      rgb[i * 3 + c] = rgba[i * 4 + c];
      rgb16[i * 6 + c * 2] = rgba[i * 4 + c];
      rgb16[i * 6 + c * 2 + 1] = static_cast<uint8_t>(rgba[i * 4 + c] ^ 0x5A);
    }
    indexed[i] = static_cast<uint8_t>(rgba[i * 4] + rgba[i * 4 + 1]);
  }
  const WriteSettings defaults;
  return {
      {"RGB", EncodeWithLibpng({PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE}, width, height, rgb, nullptr, defaults)},
      {"RGBA", EncodeWithLibpng({PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE}, width, height, rgba, nullptr, defaults)},
      {"palette",
       EncodeWithLibpng({PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE}, width, height, indexed, palette, defaults)},
      {"16-bit RGB",
       EncodeWithLibpng({PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_NONE}, width, height, rgb16, nullptr, defaults)},
      {"Adam7 RGBA",
       EncodeWithLibpng({PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7}, width, height, rgba, nullptr, defaults)},
  };
}

// The files that the benchmark target made in `dir`; the Adam7 picture is written here
// from the RGBA one, by libpng, once.
std::vector<PngInput> FileInputs(const std::string& dir) {
  std::vector<PngInput> inputs = {
      {"RGB", ReadFile(dir + "/rgb.png")},
      {"RGBA", ReadFile(dir + "/rgba.png")},
      {"palette", ReadFile(dir + "/palette.png")},
      {"16-bit RGB", ReadFile(dir + "/rgb16.png")},
  };
  const std::string adam7 = dir + "/adam7_rgba.png";
  if (!FileExists(adam7)) {
    Decoded rgba;
    DecodeWithLibpng(inputs[1].file, rgba);
    if (rgba.channels != 4) Fail("rgba.png has no alpha");
    WriteFile(adam7, EncodeWithLibpng({PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7}, rgba.width, rgba.height,
                                      rgba.pixels, nullptr, WriteSettings{}));
  }
  inputs.push_back({"Adam7 RGBA", ReadFile(adam7)});
  return inputs;
}

// ---- B4: decoding ----

constexpr double kDecodeTarget = 1.2;

void PrintTarget(const std::string& what, double ratio, double limit) {
  std::printf("TARGET %-44s ours/peer %6.2f (limit %.2f) %s\n", what.c_str(), ratio, limit,
              ratio <= limit ? "PASS" : "MISS");
}


// The compressed image data: the IDAT chunks' contents joined.
Bytes ImageData(const Bytes& file) {
  Bytes data;
  for (size_t at = 8; at + 12 <= file.size();) {
    const uint32_t length = ReadBigEndian32(&file[at]);
    if (length > file.size() - at - 12) Fail("a chunk runs past the end of an input");
    if (std::memcmp(&file[at + 4], "IDAT", 4) == 0)
      data.insert(data.end(), file.begin() + at + 8, file.begin() + at + 8 + length);
    at += 12 + size_t(length);
  }
  return data;
}

// Where our decoding time goes, against the whole of libpng's: our CRC over the file
// (zlib's crc32 beside it) and zlib inflating the image data; the rest is chunk handling,
// row filters and the copy into the storage. Making a new storage is shown apart: a
// picture that reads again keeps its storage while the layout stays, as in the runs timed.
void PrintDecodeBreakdown(const Settings& settings, const PngInput& input, TPNGObject& ours, double oursMs) {
  const TChunkIHDR& header = *ours.GetHeader();
  const double storageMs = MedianMs(settings, [&] {
    TPNGObject blank(header.ColorType(), header.BitDepth(), ours.Width(), ours.Height());
  });
  volatile uint32_t sink = 0;  // keeps the checksums from being optimised away
  const double crcMs = MedianMs(settings, [&] { sink = sink + update_crc(0xFFFFFFFFu, input.file.data(), input.file.size()); });
  const double zlibCrcMs = MedianMs(settings, [&] {
    sink = sink + static_cast<uint32_t>(crc32(0, input.file.data(), static_cast<uInt>(input.file.size())));
  });
  const Bytes compressed = ImageData(input.file);
  Bytes inflated(size_t(ours.Width()) * ours.Height() * 8 + size_t(ours.Height()) * 16 + 1024);
  const double inflateMs = MedianMs(settings, [&] {
    uLongf size = static_cast<uLongf>(inflated.size());
    if (uncompress(inflated.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK)
      Fail(input.name + ": zlib cannot inflate the image data");
  });
  std::printf("  %-12s crc %7.3f (zlib's %6.3f)  inflate %7.3f  rest %7.3f ms; a new storage %7.3f ms\n",
              input.name.c_str(), crcMs, zlibCrcMs, inflateMs, oursMs - crcMs - inflateMs, storageMs);
}

void BenchDecoding(const Settings& settings, const std::vector<PngInput>& inputs) {
  std::printf("B4 PNG decoding (MB/s of decoded 8-bit output)\n");
  std::printf("%-12s %9s %10s %9s %9s %9s %12s %12s\n", "input", "size", "ours ms", "ours MB/s", "libpng ms",
              "ffmpeg ms", "ours/libpng", "ours/ffmpeg");
  FfmpegPngDecoder ffmpeg;
  std::vector<double> libpngRatios, oursTimes;
  for (const PngInput& input : inputs) {
    TMemoryStream stream;
    stream.Write(input.file.data(), static_cast<int>(input.file.size()));
    TPNGObject ours;
    Decoded reference;
    LoadOurs(stream, ours);
    DecodeWithLibpng(input.file, reference);
    CheckSameSamples(input.name, ours, reference);
    ffmpeg.SetInput(input.file);
    ffmpeg.Decode();
    if (ffmpeg.Frame().width != reference.width || ffmpeg.Frame().height != reference.height)
      Fail(input.name + ": FFmpeg's picture size differs");

    const double oursMs = MedianMs(settings, [&] { LoadOurs(stream, ours); });
    const double libpngMs = MedianMs(settings, [&] { DecodeWithLibpng(input.file, reference); });
    const double ffmpegMs = MedianMs(settings, [&] { ffmpeg.Decode(); });
    const double megabytes = static_cast<double>(reference.pixels.size()) / 1e6;
    std::printf("%-12s %4dx%-4d %10.3f %9.1f %9.3f %9.3f %12.2f %12.2f\n", input.name.c_str(), reference.width,
                reference.height, oursMs, megabytes / (oursMs / 1000), libpngMs, ffmpegMs, oursMs / libpngMs,
                oursMs / ffmpegMs);
    libpngRatios.push_back(oursMs / libpngMs);
    oursTimes.push_back(oursMs);
  }
  std::printf("where our decoding time goes (ms):\n");
  for (size_t i = 0; i < inputs.size(); ++i) {
    TMemoryStream stream;
    stream.Write(inputs[i].file.data(), static_cast<int>(inputs[i].file.size()));
    TPNGObject ours;
    LoadOurs(stream, ours);
    PrintDecodeBreakdown(settings, inputs[i], ours, oursTimes[i]);
  }
  // The targets after the table, so that the table stays one block.
  for (size_t i = 0; i < inputs.size(); ++i)
    PrintTarget("B4 decode " + inputs[i].name + " vs libpng", libpngRatios[i], kDecodeTarget);
  std::printf("\n");
}


// ---- B2: resamplers ----

constexpr double kLinearTarget = 1.5;

enum class ResamplerKind { Nearest, Linear, Draft, Lanczos };

struct ResampleCase {
  const char* name;
  ResamplerKind kind;
  int srcWidth, srcHeight, dstWidth, dstHeight;
  int swsFlags;
};

const ResampleCase kResampleCases[] = {
    {"nearest x0.5", ResamplerKind::Nearest, 1280, 720, 640, 360, SWS_POINT},
    {"nearest x2", ResamplerKind::Nearest, 640, 360, 1280, 720, SWS_POINT},
    {"linear 1920x1080->201x113", ResamplerKind::Linear, 1920, 1080, 201, 113, SWS_BILINEAR},
    {"linear 1280x720->480x272", ResamplerKind::Linear, 1280, 720, 480, 272, SWS_BILINEAR},
    {"linear 320x240->960x720", ResamplerKind::Linear, 320, 240, 960, 720, SWS_BILINEAR},
    {"draft x1/2", ResamplerKind::Draft, 1920, 1080, 960, 540, SWS_AREA},
    {"draft x1/3", ResamplerKind::Draft, 1920, 1080, 640, 360, SWS_AREA},
    {"kernel Lanczos x0.5", ResamplerKind::Lanczos, 1280, 720, 640, 360, SWS_LANCZOS},
};

// Binds the case's resampler to `src` (the bitmap owns it).
void BindResampler(imaging::TBitmap32& src, ResamplerKind kind) {
  using namespace imaging;
  switch (kind) {
    case ResamplerKind::Nearest: new TNearestResampler(&src); break;
    case ResamplerKind::Linear: new TLinearResampler(&src); break;
    case ResamplerKind::Draft: new TDraftResampler(&src); break;
    case ResamplerKind::Lanczos: (new TKernelResampler(&src))->SetKernel(new TLanczosKernel()); break;
  }
}

// An opaque frame: the synthetic picture with its alpha set to 255.
void FillFrame(imaging::TBitmap32& bitmap, int width, int height) {
  bitmap.SetSize(width, height);
  const Bytes rgba = SyntheticRgba(width, height);
  for (size_t i = 0; i < size_t(width) * height; ++i)
    bitmap.Bits()[i] = 0xFF000000u | uint32_t(rgba[i * 4]) << 16 | uint32_t(rgba[i * 4 + 1]) << 8 | rgba[i * 4 + 2];
}

class SwsScaler {
 public:
  SwsScaler(const ResampleCase& c)
      : context_(sws_getContext(c.srcWidth, c.srcHeight, AV_PIX_FMT_BGRA, c.dstWidth, c.dstHeight, AV_PIX_FMT_BGRA,
                                c.swsFlags, nullptr, nullptr, nullptr)),
        srcHeight_(c.srcHeight) {
    if (context_ == nullptr) Fail(std::string("libswscale has no context for ") + c.name);
  }
  ~SwsScaler() { sws_freeContext(context_); }
  SwsScaler(const SwsScaler&) = delete;
  SwsScaler& operator=(const SwsScaler&) = delete;
  void Scale(const imaging::TBitmap32& src, imaging::TBitmap32& dst) {
    const uint8_t* srcPlanes[1] = {reinterpret_cast<const uint8_t*>(src.Bits())};
    uint8_t* dstPlanes[1] = {reinterpret_cast<uint8_t*>(dst.Bits())};
    const int srcStride[1] = {src.Width() * 4};
    const int dstStride[1] = {dst.Width() * 4};
    sws_scale(context_, srcPlanes, srcStride, 0, srcHeight_, dstPlanes, dstStride);
  }

 private:
  SwsContext* context_;
  int srcHeight_;
};

// Every destination pixel must have been written (the frame is opaque, the destination
// starts transparent).
void CheckCovered(const char* name, const imaging::TBitmap32& dst) {
  for (int i = 0; i < dst.Width() * dst.Height(); ++i)
    if ((dst.Bits()[i] >> 24) == 0) Fail(std::string(name) + ": the resampler left pixel " + std::to_string(i) + " unwritten");
}

int LargestChannelDifference(const imaging::TBitmap32& a, const imaging::TBitmap32& b) {
  int largest = 0;
  for (int i = 0; i < a.Width() * a.Height(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      largest = std::max(largest, std::abs(int((a.Bits()[i] >> shift) & 0xFF) - int((b.Bits()[i] >> shift) & 0xFF)));
  return largest;
}

void BenchResamplers(const Settings& settings) {
  std::printf("B2 resamplers (BGRA to BGRA; Mpixel/s of destination)\n");
  std::printf("%-28s %10s %11s %9s %12s %9s\n", "case", "ours ms", "ours Mpx/s", "sws ms", "ours/sws", "max diff");
  std::vector<std::pair<std::string, double>> targets;
  for (const ResampleCase& base : kResampleCases) {
    ResampleCase c = base;
    c.srcWidth /= settings.Shrink(), c.srcHeight /= settings.Shrink();
    c.dstWidth /= settings.Shrink(), c.dstHeight /= settings.Shrink();
    imaging::TBitmap32 src, ours, theirs;
    FillFrame(src, c.srcWidth, c.srcHeight);
    BindResampler(src, c.kind);
    ours.SetSize(c.dstWidth, c.dstHeight);
    theirs.SetSize(c.dstWidth, c.dstHeight);
    ours.Clear(0);
    const imaging::TRect dstRect = imaging::MakeRect(0, 0, c.dstWidth, c.dstHeight);
    const imaging::TRect srcRect = imaging::MakeRect(0, 0, c.srcWidth, c.srcHeight);
    ours.Draw(dstRect, srcRect, &src);
    if (ours.Width() != c.dstWidth || ours.Height() != c.dstHeight) Fail(std::string(c.name) + ": wrong output size");
    CheckCovered(c.name, ours);
    SwsScaler sws(c);
    sws.Scale(src, theirs);

    const double oursMs = MedianMs(settings, [&] { ours.Draw(dstRect, srcRect, &src); });
    const double swsMs = MedianMs(settings, [&] { sws.Scale(src, theirs); });
    const double megapixels = double(c.dstWidth) * c.dstHeight / 1e6;
    std::printf("%-28s %10.3f %11.1f %9.3f %12.2f %9d\n", c.name, oursMs, megapixels / (oursMs / 1000), swsMs,
                oursMs / swsMs, LargestChannelDifference(ours, theirs));
    if (c.kind == ResamplerKind::Linear) targets.emplace_back(std::string("B2 ") + c.name + " vs swscale", oursMs / swsMs);
  }
  for (const auto& [what, ratio] : targets) PrintTarget(what, ratio, kLinearTarget);
  std::printf("\n");
}

// ---- B3: blends and moves ----

constexpr imaging::TCPUInstructionSets kEveryInstructionSet = 0x3F;

struct BlendCase {
  const char* name;
  std::function<void(imaging::TBitmap32& src, imaging::TBitmap32& dst)> run;
};

// Applies `line` to every row of the frame, then leaves the MMX state.
template <typename Line>
void EveryRow(imaging::TBitmap32& src, imaging::TBitmap32& dst, Line line) {
  for (int y = 0; y < src.Height(); ++y) line(src.GetScanLine(y), dst.GetScanLine(y), src.Width());
  imaging::EMMS();
}

std::vector<BlendCase> BlendCases() {
  using namespace imaging;
  return {
      {"BlendLine", [](TBitmap32& s, TBitmap32& d) { EveryRow(s, d, [](auto a, auto b, int n) { BlendLine(a, b, n); }); }},
      {"BlendLineEx M 128",
       [](TBitmap32& s, TBitmap32& d) { EveryRow(s, d, [](auto a, auto b, int n) { BlendLineEx(a, b, n, 128); }); }},
      {"MergeLine", [](TBitmap32& s, TBitmap32& d) { EveryRow(s, d, [](auto a, auto b, int n) { MergeLine(a, b, n); }); }},
      {"CombineLine W 128",
       [](TBitmap32& s, TBitmap32& d) { EveryRow(s, d, [](auto a, auto b, int n) { CombineLine(a, b, n, 128); }); }},
      {"BlockTransfer dmBlend",
       [](TBitmap32& s, TBitmap32& d) { BlockTransfer(&d, 0, 0, d.BoundsRect(), &s, s.BoundsRect(), dmBlend); }},
  };
}

// A frame whose alpha varies, so that the blends do real work.
void FillTranslucentFrame(imaging::TBitmap32& bitmap, int width, int height) {
  bitmap.SetSize(width, height);
  const Bytes rgba = SyntheticRgba(width, height);
  for (size_t i = 0; i < size_t(width) * height; ++i)
    bitmap.Bits()[i] = uint32_t(rgba[i * 4 + 3]) << 24 | uint32_t(rgba[i * 4]) << 16 | uint32_t(rgba[i * 4 + 1]) << 8 |
                       rgba[i * 4 + 2];
}

bool SamePixels(const imaging::TBitmap32& a, const imaging::TBitmap32& b) {
  return std::memcmp(a.Bits(), b.Bits(), size_t(a.Width()) * a.Height() * 4) == 0;
}

void BenchBlends(const Settings& settings) {
  const int width = 1920 / settings.Shrink(), height = 1080 / settings.Shrink();
  std::printf("B3 blends at %dx%d (Mpixel/s); processor forms against the plain ones\n", width, height);
  std::printf("%-24s %10s %11s %10s %12s %s\n", "case", "bound ms", "bound Mpx/s", "plain ms", "bound/plain",
              "max diff");
  imaging::TBitmap32 src, dst, boundResult, plainResult;
  FillTranslucentFrame(src, width, height);
  const double megapixels = double(width) * height / 1e6;
  for (const BlendCase& c : BlendCases()) {
    // One application from the same start in each form; their largest difference is shown.
    FillFrame(boundResult, width, height);
    FillFrame(plainResult, width, height);
    c.run(src, boundResult);
    imaging::RebindWithMaskedInstructionSets(kEveryInstructionSet);
    c.run(src, plainResult);
    FillFrame(dst, width, height);
    const double plainMs = MedianMs(settings, [&] { c.run(src, dst); });
    imaging::RebindWithMaskedInstructionSets(0);
    const double boundMs = MedianMs(settings, [&] { c.run(src, dst); });
    std::printf("%-24s %10.3f %11.1f %10.3f %12.2f %9d\n", c.name, boundMs, megapixels / (boundMs / 1000), plainMs,
                boundMs / plainMs, LargestChannelDifference(boundResult, plainResult));
  }

  const int32_t count = width * height;
  const double megabytes = count * 4.0 / 1e6;
  std::printf("%-24s %10s %11s %10s %12s\n", "move / fill", "ours ms", "ours MB/s", "libc ms", "ours/libc");
  imaging::MoveLongword(src.Bits(), dst.Bits(), count);
  if (!SamePixels(src, dst)) Fail("MoveLongword did not copy the frame");
  const double moveMs = MedianMs(settings, [&] { imaging::MoveLongword(src.Bits(), dst.Bits(), count); });
  const double memcpyMs = MedianMs(settings, [&] { std::memcpy(dst.Bits(), src.Bits(), size_t(count) * 4); });
  std::printf("%-24s %10.3f %11.1f %10.3f %12.2f\n", "MoveLongword / memcpy", moveMs, megabytes / (moveMs / 1000),
              memcpyMs, moveMs / memcpyMs);
  imaging::FillLongword(dst.Bits(), count, 0x5A5A5A5Au);
  if (dst.Bits()[count - 1] != 0x5A5A5A5Au || dst.Bits()[0] != 0x5A5A5A5Au) Fail("FillLongword did not fill the frame");
  const double fillMs = MedianMs(settings, [&] { imaging::FillLongword(dst.Bits(), count, 0x5A5A5A5Au); });
  const double memsetMs = MedianMs(settings, [&] { std::memset(dst.Bits(), 0x5A, size_t(count) * 4); });
  std::printf("%-24s %10.3f %11.1f %10.3f %12.2f\n\n", "FillLongword / memset", fillMs, megabytes / (fillMs / 1000),
              memsetMs, fillMs / memsetMs);
}

// ---- B5: encoding ----

class FfmpegPngEncoder {
 public:
  FfmpegPngEncoder(const Decoded& picture, int level, const char* prediction) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PNG);
    context_ = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (context_ == nullptr) Fail("FFmpeg has no PNG encoder");
    context_->width = picture.width;
    context_->height = picture.height;
    context_->pix_fmt = AV_PIX_FMT_RGBA;
    context_->time_base = AVRational{1, 25};
    context_->compression_level = level;
    context_->thread_count = 1;
    if (av_opt_set(context_->priv_data, "pred", prediction, 0) < 0 || avcodec_open2(context_, codec, nullptr) < 0)
      Fail("FFmpeg's PNG encoder does not open");
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    frame_->width = picture.width;
    frame_->height = picture.height;
    frame_->format = AV_PIX_FMT_RGBA;
    if (av_frame_get_buffer(frame_, 0) < 0) Fail("no frame for FFmpeg's PNG encoder");
    for (int y = 0; y < picture.height; ++y)
      std::memcpy(frame_->data[0] + size_t(frame_->linesize[0]) * y, picture.rows[y], size_t(picture.width) * 4);
  }
  ~FfmpegPngEncoder() {
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&context_);
  }
  FfmpegPngEncoder(const FfmpegPngEncoder&) = delete;
  FfmpegPngEncoder& operator=(const FfmpegPngEncoder&) = delete;

  // The size of the file written.
  int Encode() {
    if (avcodec_send_frame(context_, frame_) < 0 || avcodec_receive_packet(context_, packet_) < 0)
      Fail("FFmpeg could not encode");
    const int size = packet_->size;
    av_packet_unref(packet_);
    return size;
  }

 private:
  AVCodecContext* context_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
};

struct EncodeCase {
  const char* name;
  TFilters ourFilters;
  int libpngFilters;
  const char* ffmpegPrediction;
};

void SaveOurs(TPNGObject& picture, TMemoryStream& out) {
  out.Clear();
  picture.SaveToStream(&out);
}

void BenchEncoding(const Settings& settings, const PngInput& rgba) {
  const EncodeCase cases[] = {
      {"defaults (Sub)", TFilters{pfSub}, PNG_FILTER_SUB, "sub"},
      {"all five filters", TFilters{pfNone, pfSub, pfUp, pfAverage, pfPaeth}, PNG_ALL_FILTERS, "mixed"},
  };
  TMemoryStream source;
  source.Write(rgba.file.data(), static_cast<int>(rgba.file.size()));
  TPNGObject ours;
  LoadOurs(source, ours);
  Decoded picture;
  DecodeWithLibpng(rgba.file, picture);
  const double megabytes = static_cast<double>(picture.pixels.size()) / 1e6;
  std::printf("B5 PNG encoding of the %dx%d RGBA picture at level %d (MB/s of input)\n", picture.width,
              picture.height, ours.CompressionLevel);
  std::printf("%-18s %9s %9s %9s %10s %9s %10s %9s %12s %12s\n", "case", "ours ms", "ours MB/s", "ours KB",
              "libpng ms", "libpng KB", "ffmpeg ms", "ffmpeg KB", "ours/libpng", "ours/ffmpeg");
  for (const EncodeCase& c : cases) {
    ours.Filters = c.ourFilters;
    TMemoryStream encoded;
    SaveOurs(ours, encoded);
    // What we wrote must read back, by libpng, as the picture itself.
    const auto* data = static_cast<const uint8_t*>(encoded.Memory());
    const Bytes written(data, data + encoded.Size());
    Decoded readBack;
    DecodeWithLibpng(written, readBack);
    if (readBack.channels != 4 || readBack.pixels != picture.pixels)
      Fail(std::string("B5 ") + c.name + ": libpng reads back other samples than were written");

    const WriteSettings libpngSettings{c.libpngFilters, ours.CompressionLevel};
    const Bytes libpngFile = EncodeWithLibpng({PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE}, picture.width,
                                              picture.height, picture.pixels, nullptr, libpngSettings);
    FfmpegPngEncoder ffmpeg(picture, ours.CompressionLevel, c.ffmpegPrediction);
    const int ffmpegSize = ffmpeg.Encode();

    const double oursMs = MedianMs(settings, [&] { SaveOurs(ours, encoded); });
    const double libpngMs = MedianMs(settings, [&] {
      EncodeWithLibpng({PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE}, picture.width, picture.height, picture.pixels,
                       nullptr, libpngSettings);
    });
    const double ffmpegMs = MedianMs(settings, [&] { ffmpeg.Encode(); });
    std::printf("%-18s %9.3f %9.1f %9.1f %10.3f %9.1f %10.3f %9.1f %12.2f %12.2f\n", c.name, oursMs,
                megabytes / (oursMs / 1000), written.size() / 1024.0, libpngMs, libpngFile.size() / 1024.0, ffmpegMs,
                ffmpegSize / 1024.0, oursMs / libpngMs, oursMs / ffmpegMs);
  }
  std::printf("\n");
}

// ---- B1: the main window's preview pipeline ----

enum class PreviewMode { Plain, Crop, Letterbox };

struct PreviewCase {
  int width, height;
  PreviewMode mode;
};

const char* ModeName(PreviewMode mode) {
  switch (mode) {
    case PreviewMode::Plain: return "no crop";
    case PreviewMode::Crop: return "crop";
    case PreviewMode::Letterbox: return "letterbox";
  }
  return "";
}

// Holds the pipeline's bitmaps and the view, as the main window does: a decoded frame
// (top-down rows) goes upside down into the frame bitmap, its crop rectangle into a new
// bitmap through canvases, then stretched (or copied) into the display bitmap with the
// letterbox bars, which the view's bitmap takes over; the view paints into 201 x 169.
class PreviewPipeline {
 public:
  explicit PreviewPipeline(const PreviewCase& c) : case_(c), view_(nullptr) {
    decoded_ = SyntheticRgba(c.width, c.height);
    frame_.SetSize(c.width, c.height);
    new imaging::TLinearResampler(&display_);
    // Crop: 1/16 of the width off each side and 1/12 of the height off top and bottom;
    // letterbox: 1/8 of the height off top and bottom, with the aspect ratio kept.
    if (c.mode == PreviewMode::Crop) crop_ = {c.width / 16, c.height / 12, c.width / 16, c.height / 12};
    if (c.mode == PreviewMode::Letterbox) crop_ = {0, c.height / 8, 0, c.height / 8};
    view_.SetBounds(0, 0, 201, 169);
    view_.SetScaleMode(imaging::smResize);
    view_.SetBitmapAlign(imaging::baCenter);
    viewTarget_.SetSize(201, 169);
    memoryDC_ = CreateCompatibleDC(nullptr);
    screenCopy_ = CreateBitmap(201, 169, 1, 32, nullptr);
    oldBitmap_ = SelectObject(memoryDC_, screenCopy_);
  }
  ~PreviewPipeline() {
    SelectObject(memoryDC_, oldBitmap_);
    DeleteObject(screenCopy_);
    DeleteDC(memoryDC_);
  }
  PreviewPipeline(const PreviewPipeline&) = delete;
  PreviewPipeline& operator=(const PreviewPipeline&) = delete;

  void CopyUpsideDown() {
    const size_t rowBytes = size_t(case_.width) * 4;
    for (int k = 0; k < case_.height; ++k)
      std::memcpy(frame_.GetScanLine(case_.height - 1 - k), decoded_.data() + rowBytes * k, rowBytes);
  }
  void CopyCrop() {
    const ::TRect source{crop_.left, crop_.top, case_.width - crop_.right, case_.height - crop_.bottom};
    cropped_ = std::make_unique<imaging::TBitmap32>();
    cropped_->SetSize(source.Width(), source.Height());
    cropped_->GetCanvas()->CopyRect(::TRect{0, 0, source.Width(), source.Height()}, frame_.GetCanvas(), source);
  }
  void Stretch() {
    if (display_.Width() != case_.width || display_.Height() != case_.height)
      display_.SetSize(case_.width, case_.height);
    display_.Draw(TargetRect(), cropped_->BoundsRect(), cropped_.get());
  }
  void FillBars() {
    const imaging::TRect target = TargetRect();
    const int w = case_.width, h = case_.height;
    if (case_.mode != PreviewMode::Letterbox) return;
    display_.FillRectS(0, 0, target.Left, h, imaging::clBlack32);
    display_.FillRectS(0, 0, w, target.Top, imaging::clBlack32);
    display_.FillRectS(target.Right, 0, w, h, imaging::clBlack32);
    display_.FillRectS(0, target.Bottom, w, h, imaging::clBlack32);
  }
  void AssignToView() { view_.Bitmap()->Assign(&display_); }
  void PaintView() {
    view_.PaintTo(&viewTarget_, viewTarget_.BoundsRect());
    BitBlt(memoryDC_, 0, 0, 201, 169, viewTarget_.Handle(), 0, 0, SRCCOPY);
  }

  // The frame's first decoded row must end up as the view's bitmap's last row.
  void Check() const {
    const imaging::TBitmap32& shown = *view_.Bitmap();
    if (shown.Width() != case_.width || shown.Height() != case_.height) Fail("B1: the view's bitmap has another size");
    if (std::memcmp(frame_.GetScanLine(case_.height - 1), decoded_.data(), size_t(case_.width) * 4) != 0)
      Fail("B1: the upside-down copy lost the first row");
    const int middle = case_.width / 2;
    const bool barOnTop = shown.GetScanLine(0)[middle] == imaging::clBlack32;
    if (barOnTop != (case_.mode == PreviewMode::Letterbox) ||
        shown.GetScanLine(case_.height / 2)[middle] == imaging::clBlack32)
      Fail(std::string("B1: the bars of ") + ModeName(case_.mode) + " are wrong");
  }

 private:
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  // Where the cropped picture goes: the whole display, or inside the bars that keep the
  // stream's aspect ratio.
  imaging::TRect TargetRect() const {
    const int w = case_.width, h = case_.height;
    if (case_.mode != PreviewMode::Letterbox) return imaging::MakeRect(0, 0, w, h);
    const double a = double(w) / h;
    const double c = double(w - crop_.left - crop_.right) / (h - crop_.top - crop_.bottom);
    int left = 0, right = 0, top = 0, bottom = 0;
    if (a >= c) {
      const int l = static_cast<int>(w - h * c);
      left = (l / 2) & ~1;
      right = l - left;
    } else {
      const int l = static_cast<int>(h - w / c);
      top = (l / 2) & ~1;
      bottom = l - top;
    }
    return imaging::MakeRect(left, top, w - right, h - bottom);
  }

  PreviewCase case_;
  Bytes decoded_;
  Margins crop_;
  imaging::TBitmap32 frame_, display_, viewTarget_;
  std::unique_ptr<imaging::TBitmap32> cropped_;
  imaging::TImage32 view_;
  HDC memoryDC_;
  HBITMAP screenCopy_;
  HGDIOBJ oldBitmap_;
};

void BenchPreview(const Settings& settings) {
  std::printf("B1 preview pipeline per frame (ms per stage; the view paints into 201x169)\n");
  std::printf("%-20s %9s %9s %9s %9s %9s %9s %9s %8s\n", "frame", "flip", "crop", "stretch", "bars", "assign",
              "paint", "total", "frames/s");
  for (const int size : {0, 1, 2}) {
    const int widths[] = {640, 1280, 1920}, heights[] = {480, 720, 1080};
    for (const PreviewMode mode : {PreviewMode::Plain, PreviewMode::Crop, PreviewMode::Letterbox}) {
      PreviewPipeline pipeline({widths[size] / settings.Shrink(), heights[size] / settings.Shrink(), mode});
      const std::function<void()> stages[] = {
          [&] { pipeline.CopyUpsideDown(); }, [&] { pipeline.CopyCrop(); }, [&] { pipeline.Stretch(); },
          [&] { pipeline.FillBars(); },       [&] { pipeline.AssignToView(); }, [&] { pipeline.PaintView(); }};
      for (const auto& stage : stages) stage();
      pipeline.Check();
      double total = 0;
      std::printf("%4dx%-4d %-10s", widths[size] / settings.Shrink(), heights[size] / settings.Shrink(), ModeName(mode));
      for (const auto& stage : stages) {
        const double ms = MedianMs(settings, stage);
        total += ms;
        std::printf(" %9.3f", ms);
      }
      std::printf(" %9.3f %8.1f\n", total, 1000 / total);
    }
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--quick") settings.quick = true;
    else dir = arg;
  }
  if (!settings.quick && dir.empty()) {
    std::fprintf(stderr, "usage: imaging_bench --quick | imaging_bench INPUT_DIR\n");
    return 2;
  }
  imaging::InitializeImaging();
  int result = 0;
  try {
    PrintHeader(settings);
    const std::vector<PngInput> inputs = settings.quick ? SyntheticInputs(61, 37) : FileInputs(dir);
    BenchPreview(settings);
    BenchResamplers(settings);
    BenchBlends(settings);
    BenchDecoding(settings, inputs);
    BenchEncoding(settings, inputs[1]);
    std::printf("imaging benchmark: all output checks passed\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "imaging_bench: %s\n", error.what());
    result = 1;
  }
  imaging::FinalizeImaging();
  return result;
}
