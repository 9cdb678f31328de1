// The frame sizes of the video kinds, converted for real under Wine: a size a kind's encoder
// cannot take fails the job before anything is written, its report naming the profile, the
// key and the value and what the encoder takes; a size the kind cuts is written cut, and the
// completed job's note says so.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "classlib/runtime/FileUtils.h"
#include "engine/Convertjob.h"
#include "engine/Encoderwrappers.h"
#include "engine/Videoinforeader.h"
#include "engine/Videoprofilekinds.h"
#include "tests/engine/conversion/ConversionTestSupport.h"
#include "tests/support/test_support.h"

using namespace conversiontest;

namespace {

// Picks a codec of a shipped profile's kind.
using TCodecChoice = std::function<void(TVideoProfile&)>;

TCodecChoice AviCodec(std::uint8_t index) {
  return [index](TVideoProfile& p) { dynamic_cast<TAVIProfile&>(p).AVIVideoCodec = index; };
}
TCodecChoice MovCodec(std::uint8_t index) {
  return [index](TVideoProfile& p) { dynamic_cast<TMOVProfile&>(p).VideoCodec = index; };
}

struct TSizeCase {
  const char* profile;  // a shipped profile
  TCodecChoice codec;   // null: the profile's own
  std::int32_t width;
  std::int32_t height;
  TFrameSize written;  // 0x0: the job fails
  // The report: the failure after "The profile P (FILE) ", or the completed job's note.
  std::string report;
  const char* source = "bars_mpeg4_mp3.avi";  // 320x240
  std::int32_t cropLeft = 0;
};

constexpr TFrameSize kRefused{0, 0};
const std::string kMPEG2Heights =
    ", a height MPEG-2 video cannot take: it takes heights of 2 to 16383, cut down to a multiple of 2 that is no "
    "multiple of 4096";
const std::string kH263Sizes = ", a size H.263 cannot take: it takes 128x96, 176x144, 352x288, 704x576 or 1408x1152";

// Each kind's least and largest sides either side of what its encoder takes, and sides it cuts.
// The largest sides go with a small other side, one the scaler reaches from the 320x240
// clip (it cannot scale it to 16384x2 or 8191x3).
const TSizeCase kSizeCases[] = {
    {"MPEG-2 DVD PAL 720x576", nullptr, 720, 1, kRefused, "holds Height=1 (cut to 0)" + kMPEG2Heights},
    {"MPEG-2 DVD PAL 720x576", nullptr, 720, 2, {720, 2}, ""},
    {"MPEG-2 DVD PAL 720x576", nullptr, 720, 4096, kRefused, "holds Height=4096" + kMPEG2Heights},
    {"MPEG-2 DVD PAL 720x576", nullptr, 720, 4097, kRefused, "holds Height=4097 (cut to 4096)" + kMPEG2Heights},
    {"MPEG-2 DVD PAL 720x576", nullptr, 720, 4098, {720, 4098}, ""},
    {"MPEG-2 DVD PAL 720x576", nullptr, 16, 16383, {16, 16382},
     "MPEG-2 video: asked the encoder for 16x16382 in place of 16x16383, cut down to a multiple of 2"},
    {"MPEG-2 DVD PAL 720x576", nullptr, 16384, 16, kRefused,
     "holds Width=16384, a width MPEG-2 video cannot take: it takes widths of 2 to 16383, cut down to a multiple "
     "of 2 that is no multiple of 4096"},
    {"MPEG-1 VCD PAL 352x288", nullptr, 1, 288, kRefused,
     "holds Width=1 (cut to 0), a width MPEG-1 video cannot take: it takes widths of 2 to 4095, cut down to a "
     "multiple of 2"},
    {"MPEG-1 VCD PAL 352x288", nullptr, 2, 2, {2, 2}, ""},
    {"MPEG-1 VCD PAL 352x288", nullptr, 4095, 16, {4094, 16},
     "MPEG-1 video: asked the encoder for 4094x16 in place of 4095x16, cut down to a multiple of 2"},
    {"MPEG-1 VCD PAL 352x288", nullptr, 4096, 16, kRefused,
     "holds Width=4096, a width MPEG-1 video cannot take: it takes widths of 2 to 4095, cut down to a multiple of 2"},
    {"AVI MPEG-4 640x480", nullptr, 640, 1, kRefused,
     "holds Height=1 (cut to 0), a height MPEG-4 cannot take: it takes heights of 2 to 8191, cut down to a multiple "
     "of 2"},
    {"AVI MPEG-4 640x480", nullptr, 2, 2, {2, 2}, ""},
    {"AVI MPEG-4 640x480", nullptr, 16, 8191, {16, 8190},
     "MPEG-4: asked the encoder for 16x8190 in place of 16x8191, cut down to a multiple of 2"},
    {"AVI MPEG-4 640x480", nullptr, 16, 8192, kRefused,
     "holds Height=8192, a height MPEG-4 cannot take: it takes heights of 2 to 8191, cut down to a multiple of 2"},
    {"AVI Xvid 640x480", nullptr, 8192, 16, kRefused,
     "holds Width=8192, a width Xvid cannot take: it takes widths of 2 to 8191, cut down to a multiple of 2"},
    {"AVI H.264 640x480", nullptr, 15, 480, kRefused,
     "holds Width=15 (cut to 0), a width H.264 cannot take: it takes widths of 16 to 16384, cut down to a multiple "
     "of 16"},
    {"AVI H.264 640x480", nullptr, 16, 16, {16, 16}, ""},
    {"MP4 H.264 640x480", nullptr, 16384, 16, {16384, 16}, ""},
    {"AVI MPEG-4 640x480", AviCodec(6), 1, 2, kRefused,
     "holds Width=1 (cut to 0), a width Motion JPEG cannot take: it takes widths of 2 to 16384, cut down to a "
     "multiple of 2"},
    {"AVI MPEG-4 640x480", AviCodec(6), 2, 2, {2, 2}, ""},
    {"AVI MPEG-4 640x480", AviCodec(4), 2, 2, {2, 2}, ""},
    {"AVI MPEG-4 640x480", AviCodec(5), 16384, 16, {16384, 16}, ""},
    {"AVI MPEG-4 640x480", AviCodec(8), 2, 3, {2, 2},
     "ZLIB: asked the encoder for 2x2 in place of 2x3, cut down to a multiple of 2"},
    {"AVI MPEG-4 640x480", AviCodec(9), 16384, 16, {16384, 16}, ""},
    {"MOV MPEG-4 320x240", MovCodec(5), 4095, 16, {4094, 16},
     "Sorenson Video 1: asked the encoder for 4094x16 in place of 4095x16, cut down to a multiple of 2"},
    {"MOV MPEG-4 320x240", MovCodec(5), 4096, 16, kRefused,
     "holds Width=4096, a width Sorenson Video 1 cannot take: it takes widths of 2 to 4095, cut down to a multiple "
     "of 2"},
    {"FLV 320x240", nullptr, 320, 1, kRefused,
     "holds Height=1 (cut to 0), a height Sorenson Spark cannot take: it takes heights of 2 to 16384, cut down to a "
     "multiple of 2"},
    {"FLV 320x240", nullptr, 16384, 16, {16384, 16}, ""},
    {"FLV 320x240", nullptr, 16384, 16128, {16384, 16128}, ""},
    {"FLV 320x240", nullptr, 16384, 16130, kRefused,
     "holds Width=16384 and Height=16130, a size Sorenson Spark cannot take: it takes no picture whose width and "
     "height, each with 128 added, multiply to 268435456 or more"},
    {"3GP MPEG-4 320x240 AAC", nullptr, 1, 1, {1, 1}, ""},
    {"3GP MPEG-4 320x240 AAC", nullptr, 8191, 17, {8191, 17}, ""},
    {"3GP MPEG-4 320x240 AAC", nullptr, 8192, 16, kRefused,
     "holds Width=8192, a width MPEG-4 cannot take: it takes widths of 1 to 8191"},
    {"3GP H.263 176x144 AMR", nullptr, 176, 144, {176, 144}, ""},
    {"3GP H.263 176x144 AMR", nullptr, 1408, 1152, {1408, 1152}, ""},
    {"3GP H.263 176x144 AMR", nullptr, 176, 120, kRefused, "holds Width=176 and Height=120" + kH263Sizes},
    {"3GP H.263 176x144 AMR", nullptr, 0, 0, kRefused,
     "holds Width=0 (the source's width less the crop: 320) and Height=0 (the source's height less the crop: 240)" +
         kH263Sizes},
    {"WMV 320x240 768 kbps", nullptr, 1, 240, kRefused,
     "holds Width=1 (cut to 0), a width Windows Media Video cannot take: it takes widths of 2 to 16384, cut down to "
     "a multiple of 2"},
    {"WMV 320x240 768 kbps", nullptr, 2, 3, {2, 2},
     "Windows Media Video: asked the encoder for 2x2 in place of 2x3, cut down to a multiple of 2"},
    {"RealMedia 176x144 120 kbps", nullptr, 176, 3, kRefused,
     "holds Height=3 (cut to 0), a height RealVideo 2 cannot take: it takes heights of 4 to 16384, cut down to a "
     "multiple of 4"},
    {"RealMedia 176x144 120 kbps", nullptr, 350, 4, {348, 4},
     "RealVideo 2: asked the encoder for 348x4 in place of 350x4, cut down to a multiple of 4"},
    {"AVI MPEG-4 Source Size", nullptr, 0, 0, {640, 480},
     "MPEG-4: asked the encoder for 640x480 in place of 641x481, cut down to a multiple of 2", "odd_641x481.avi"},
    {"AVI MPEG-4 Source Size", nullptr, 0, 0, kRefused,
     "holds Width=0 (the source's width less the crop: 1, cut to 0), a width MPEG-4 cannot take: it takes widths "
     "of 2 to 8191, cut down to a multiple of 2",
     "odd_641x481.avi", 640},
};

// The whole report a case expects: a failure names the profile and its file first.
std::string ExpectedReport(const TSizeCase& c, const TVideoProfile& profile) {
  if (c.written != kRefused) return c.report;
  return "The profile " + std::string(profile.ProfileName.c_str()) + " (" + profile.FilePath().c_str() + ") " +
         c.report;
}

// A 32-bit process cannot hold the frame buffers of the largest pictures (16384x16128 needs
// more than a gigabyte of them): such a job fails at its first frame and keeps nothing.
bool BeyondA32BitProcess(const TSizeCase& c) {
  return sizeof(void*) == 4 && std::int64_t{c.written.Width} * c.written.Height >= (std::int64_t{1} << 27);
}

// Converts the first 0.2 s of the case's source with its profile at its size into
// `output`: a refused size fails at once with nothing written; any other is written at the
// size the case gives, read back from the file.
void ExpectConverted(const TSizeCase& c, const std::string& output) {
  SCOPED_TRACE(std::string(c.profile) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
  std::unique_ptr<TVideoProfile> profile = LoadShippedProfile(c.profile);
  ASSERT_TRUE(profile);
  if (c.codec) c.codec(*profile);
  profile->Width = c.width;
  profile->Height = c.height;
  const std::string expected = ExpectedReport(c, *profile);
  const std::string path = output + profile->Extension().c_str();
  TConvertJob job(MediaPath(c.source).c_str());
  job.Probed = job.Probe();
  job.SetProfile(std::move(profile));
  job.GivenPath = path.c_str();
  job.CropLeft = c.cropLeft;
  job.ClipStart = 0.0;
  job.ClipEnd = 0.2;
  job.State = jsConverting;
  job.Convert();
  if (BeyondA32BitProcess(c)) {
    EXPECT_EQ(std::string(job.Report.c_str()), "The encoder failed on the frame at 0.00 s of the output " + path);
    EXPECT_EQ(job.State.load(), jsFailed);
    EXPECT_FALSE(FileExists(path.c_str()));
    EXPECT_FALSE(FileExists(PartialOutputName(path.c_str()))) << "a failed output with no frame was kept";
    return;
  }
  EXPECT_EQ(std::string(job.Report.c_str()), expected);
  if (c.written == kRefused) {
    EXPECT_EQ(job.State.load(), jsFailed);
    EXPECT_EQ(job.GetFrameCount(), 0u);
    EXPECT_FALSE(FileExists(path.c_str())) << "the refused job wrote its output";
    return;
  }
  ASSERT_EQ(job.State.load(), jsCompleted);
  TVideoInfoReader written(path.c_str());
  ASSERT_TRUE(written.Probe());
  EXPECT_EQ(written.GetVideoStream(0).Width, c.written.Width);
  EXPECT_EQ(written.GetVideoStream(0).Height, c.written.Height);
}

TEST(FrameSize, EachKindTakesTheSizesItsEncoderTakesAndRefusesTheOthersNamingKeyAndValue) {
  const TEncoderPlugins plugins;  // the WMV and RealMedia outputs write through them
  const std::string folder = testsupport::FreshTempFolder("frame-sizes");
  int n = 0;
  for (const TSizeCase& c : kSizeCases) ExpectConverted(c, folder + "\\clip" + std::to_string(++n));
}

// H.264 is cut to multiples of 16: 960x540 is written 960x528 and the note says so, as it
// does for a source size the kind cuts; a size written as asked has no note.
TEST(FrameSize, ASizeTheKindCutsIsToldInTheCompletedJobsNote) {
  const std::string h264Note = "H.264: asked the encoder for 960x528 in place of 960x540, cut down to a multiple of 16";
  const TSizeCase cases[] = {
      {"MP4 H.264 640x480", nullptr, 960, 540, {960, 528}, h264Note},
      {"AVI H.264 640x480", nullptr, 960, 540, {960, 528}, h264Note},
      {"MOV H.264 640x480", nullptr, 960, 540, {960, 528}, h264Note},
      {"MP4 H.264 640x480", nullptr, 960, 528, {960, 528}, ""},
      {"MP4 H.264 640x480", nullptr, 0, 0, {320, 240}, ""},
      {"MP4 H.264 640x480", nullptr, 0, 0, {640, 480},
       "H.264: asked the encoder for 640x480 in place of 641x481, cut down to a multiple of 16", "odd_641x481.avi"},
      {"MP4 MPEG-4 320x240", nullptr, 960, 540, {960, 540}, ""},
  };
  const std::string folder = testsupport::FreshTempFolder("frame-size-notes");
  int n = 0;
  for (const TSizeCase& c : cases) ExpectConverted(c, folder + "\\clip" + std::to_string(++n));
}

}  // namespace
