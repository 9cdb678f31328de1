#include "app/Playervideo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Cursors.h"
#include "classlib/graphics/JPEGImage.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Quorinvccommon.h"
#include "media/contracts/CodecLibrary.h"

namespace {

struct TFrameSize {
  int Width;
  int Height;
};

constexpr TFrameSize kMpeg4Sizes[] = {{240, 176}, {320, 176}, {320, 240}, {368, 208},
                                      {400, 192}, {416, 176}, {480, 160}};
constexpr TFrameSize kAvcSizes[] = {{240, 176}, {320, 176}, {320, 240}, {368, 208}};
constexpr TFrameSize kHighAvcSizes[] = {{480, 272}, {720, 480}};

template <size_t N>
bool SizeIn(const TFrameSize (&table)[N], const DecoderObjectVideoStream& video) {
  for (const TFrameSize& size : table) {
    if (size.Width == video.width && size.Height == video.height) return true;
  }
  return false;
}

// The rate as the player's tables know it: to three decimals.
double RoundedFrameRate(double rate) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", rate);
  return std::strtod(text, nullptr);
}

bool NameIs(const char (&name)[kCodecNameSize], const char* expected) {
  return strncmp(name, expected, kCodecNameSize) == 0;
}

// A decoder object of the codec library, closed and released at the end of the scope.
class TDecoderObjectScope {
 public:
  explicit TDecoderObjectScope(const AnsiString& path) : object_(CreateDecoderObject(path.c_str())) {}
  ~TDecoderObjectScope() {
    if (object_ == nullptr) return;
    object_->Close();
    ReleaseDecoderObject(object_);
  }
  TDecoderObjectScope(const TDecoderObjectScope&) = delete;
  TDecoderObjectScope& operator=(const TDecoderObjectScope&) = delete;
  DecoderObject* get() const { return object_; }

 private:
  DecoderObject* object_;
};

// The thumbnail being made: the decoder delivering it and the bitmap its first frame goes
// to. One at a time, on the window thread (the codec library calls back on the thread
// that runs it).
struct TThumbnailState {
  DecoderObject* Object = nullptr;
  TBitmap* Frame = nullptr;
  bool Taken = false;
};
TThumbnailState g_thumbnail;

// Copies the frame upright (the library's rows run bottom-up) and stops the delivery.
Bool8 MC_CALL ThumbnailFrameCallback(double, double, const void* pixels, std::int32_t) {
  TBitmap* frame = g_thumbnail.Frame;
  if (frame == nullptr || pixels == nullptr || g_thumbnail.Taken) return 0;
  const int height = frame->Height();
  const size_t rowBytes = static_cast<size_t>(frame->Width()) * 4;
  const auto* rows = static_cast<const unsigned char*>(pixels);
  for (int r = 0; r < height; ++r) {
    std::memcpy(frame->ScanLine(r), rows + static_cast<size_t>(height - 1 - r) * rowBytes, rowBytes);
  }
  g_thumbnail.Taken = true;
  g_thumbnail.Object->Stop();
  return 1;
}

// Clears the module's thumbnail state however the making ends.
class TThumbnailRun {
 public:
  TThumbnailRun(DecoderObject* object, TBitmap* frame) { g_thumbnail = {object, frame, false}; }
  ~TThumbnailRun() { g_thumbnail = {}; }
  TThumbnailRun(const TThumbnailRun&) = delete;
  TThumbnailRun& operator=(const TThumbnailRun&) = delete;
  bool Taken() const { return g_thumbnail.Taken; }
};

}  // namespace

const char* PlayerVideoFormatText(int code) {
  switch (code) {
    case pvfMpeg4: return "MPEG4 Video";
    case pvfAvc: return "AVC(H.264) Video";
    case pvfHighAvc: return "H-AVC(H.264) Video";
    default: return "Invalid";
  }
}

PlayerVideoFormat ClassifyPlayerVideo(const DecoderObjectInfo& info) {
  if (info.valid == 0 || info.hasVideo == 0 || info.hasAudio == 0) return pvfInvalid;
  if (info.videoStreamCount != 1 || info.audioStreamCount != 1) return pvfInvalid;
  if (!NameIs(info.audioStreams[0].codecName, "mpeg4aac")) return pvfInvalid;
  const DecoderObjectVideoStream& video = info.videoStreams[0];
  const double rate = RoundedFrameRate(video.frameRate);
  if (NameIs(video.codecName, "mpeg4")) {
    if (rate != 29.97 && rate != 14.985) return pvfInvalid;
    return SizeIn(kMpeg4Sizes, video) ? pvfMpeg4 : pvfInvalid;
  }
  if (NameIs(video.codecName, "h264")) {
    if (SizeIn(kAvcSizes, video) && info.audioStreams[0].sampleRate == 48000 && rate == 29.97) return pvfAvc;
    return SizeIn(kHighAvcSizes, video) ? pvfHighAvc : pvfInvalid;
  }
  return pvfInvalid;
}

PlayerVideoFormat CheckPlayerVideo(const AnsiString& path) {
  if (!FileExists(path)) return pvfInvalid;
  TDecoderObjectScope object(path);
  if (object.get() == nullptr) return pvfInvalid;
  DecoderObjectOpenBlock block{};
  block.useVideo = 1;
  block.useAudio = 1;
  block.pixelFormat = PixelFormatI420;
  DecoderObjectInfo info{};
  if (object.get()->Open(&block) != kCallOk || object.get()->Prepare() != kCallOk ||
      object.get()->GetMediaInfo(&info) != kCallOk) {
    return pvfInvalid;
  }
  return ClassifyPlayerVideo(info);
}

void MakeThumbnail(const AnsiString& path, TJPEGImage* picture) {
  MyCursor hourglass(crHourGlass);
  if (!FileExists(path)) return;
  TDecoderObjectScope object(path);
  if (object.get() == nullptr) return;
  DecoderObjectOpenBlock block{};
  block.useVideo = 1;
  block.pixelFormat = PixelFormatBgra;
  block.videoProc = &ThumbnailFrameCallback;
  DecoderObjectInfo info{};
  if (object.get()->Open(&block) != kCallOk || object.get()->GetMediaInfo(&info) != kCallOk ||
      object.get()->Prepare() != kCallOk) {
    return;
  }
  const DecoderObjectVideoStream& video = info.videoStreams[0];
  if (info.hasVideo == 0 || info.videoStreamCount < 1 || video.width <= 0 || video.height <= 0) return;
  auto frame = std::make_unique<TBitmap>();
  frame->SetPixelFormat(pf32bit);
  frame->SetSize(video.width, video.height);
  TThumbnailRun run(object.get(), frame.get());
  object.get()->Run();
  if (!run.Taken()) return;
  TBitmap small;
  small.SetPixelFormat(pf32bit);
  small.SetSize(kThumbnailWidth, kThumbnailHeight);
  small.Canvas()->StretchDraw(TRect{0, 0, kThumbnailWidth, kThumbnailHeight}, frame.get());
  picture->Assign(&small);
}
