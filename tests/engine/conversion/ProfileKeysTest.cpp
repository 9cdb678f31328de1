// What every key of a video profile means to its encoder, converted for real under Wine:
// a key left out of a shipped profile takes its documented default (or, for the keys that
// choose the encoder, fails the job before anything is written, naming the key); a frame
// rate the encoder does not take is written at the nearest one it takes and the report says
// so; a least rate the encoder cannot fill at a small picture is lowered and the report says
// so; a mean rate outside the least and top rate is refused naming both keys.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/IniFiles.h"
#include "engine/Convertjob.h"
#include "engine/Encoderwrappers.h"
#include "engine/Videoinforeader.h"
#include "engine/Videoprofilekinds.h"
#include "tests/engine/conversion/ConversionTestSupport.h"
#include "tests/support/test_support.h"

using namespace conversiontest;

namespace {

std::string ShippedPath(const std::string& name) {
  return std::string(GetCurrentDir().c_str()) + "\\profiles\\" + name + ".pf";
}

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The key of a "key=value" line; empty for a section header or a blank line.
std::string KeyOf(const std::string& line) {
  const std::size_t equals = line.find('=');
  return line.empty() || line[0] == '[' || equals == std::string::npos ? std::string() : line.substr(0, equals);
}

// The outcome of a job run to its end (or its refusal).
struct TRun {
  int State = -1;
  std::string Report;
  bool Written = false;
  double FrameRate = 0.0;  // of the written file's video
};

// Converts the first `seconds` of the reference clip with `profile` into `output` (the
// profile's extension added).
TRun Convert(std::unique_ptr<TVideoProfile> profile, const std::string& output, double seconds = 0.2) {
  const std::string path = output + profile->Extension().c_str();
  TConvertJob job(MediaPath("bars_mpeg4_mp3.avi").c_str());
  job.Probed = job.Probe();
  job.SetProfile(std::move(profile));
  job.GivenPath = path.c_str();
  job.ClipStart = 0.0;
  job.ClipEnd = seconds;
  job.State = jsConverting;
  job.Convert();
  TRun run;
  run.State = job.State.load();
  run.Report = job.Report.c_str();
  run.Written = FileExists(path.c_str());
  if (run.Written) {
    TVideoInfoReader written(path.c_str());
    if (written.Probe() && written.GetVideoStreamCount() > 0) run.FrameRate = written.GetVideoStream(0).FrameRate;
  }
  return run;
}

// One shipped profile of each kind (and MPEG version, and 3GP video codec), and the keys
// its kind must be given: the keys that choose the encoder, its version or its container.
struct TKindCase {
  const char* profile;
  const char* section;
  std::set<std::string> required;
};

const TKindCase kKinds[] = {
    {"3GP H.263 176x144 AMR", "3GPProfile", {"3GPFormat", "VideoCodec", "AudioCodec"}},
    {"3GP MPEG-4 320x240 AAC", "3GPProfile", {"3GPFormat", "VideoCodec", "AudioCodec"}},
    {"AVI MPEG-4 640x480", "AVIProfile", {"AVIVideoCodec", "AVIAudioCodec"}},
    {"MPEG-1 VCD NTSC 352x240", "MPEGProfile", {"MPEGVersion", "MPEGAudioType"}},
    {"MPEG-2 DVD NTSC 720x480", "MPEGProfile", {"MPEGVersion", "MPEGAudioType"}},
    {"MP4 H.264 640x480", "MP4Profile", {"MP4VideoCodec"}},
    {"MOV MPEG-4 320x240", "MOVProfile", {"MOVVideoCodec"}},
    {"FLV 320x240", "FLVProfile", {}},
    {"WMV 320x240 768 kbps", "WMVProfile", {"WMV_Version"}},
    {"RealMedia 176x144 120 kbps", "RealProfile", {"RealVersion"}},
};

// The default the profile folder's README documents for `key` of the kind whose section
// is `section`, as the program writes it; `lines` are the profile's, for the key whose
// default is another key's value.
std::string DocumentedDefault(const std::string& section, const std::string& key,
                              const std::vector<std::string>& lines) {
  const bool small = section == "3GPProfile" || section == "RealProfile";
  const bool gpp = section == "3GPProfile";
  const bool mpeg = section == "MPEGProfile";
  if (key == "VideoVBRMaxBitrate") {
    for (const std::string& line : lines)
      if (KeyOf(line) == "VideoBitrate") return line.substr(line.find('=') + 1, line.find_last_not_of('\r') - line.find('='));
  }
  const std::map<std::string, std::string> common{
      {"Width", small ? "176" : "320"},
      {"Height", small ? "144" : "240"},
      {"FrameRate", small ? "15" : section == "FLVProfile" ? "24" : "23.97"},
      {"VideoBitrate", small ? "120000" : mpeg ? "1150000" : "768000"},
      {"VideoVBRMaxBitrate", small ? "120000" : mpeg ? "1150000" : "768000"},
      {"VideoVBRMinBitrate", "0"},
      {"VideoBitrateTolerance", "60000"},
      {"UseVBR", "0"},
      {"UseSystemProfile", "0"},
      {"VideoNoiseReduction", "0"},
      {"VBRVideoQuality", "90"},
      {"AudioFrequency", gpp ? "16000" : section == "AVIProfile" || section == "FLVProfile" ? "44100" : "48000"},
      {"AudioChannels", gpp ? "1" : "2"},
      {"AudioBitrate", gpp ? "48000" : mpeg ? "224000" : "96000"},
      {"SystemProfileName", ""},
      {"AudioFormatName", section == "WMVProfile" ? "64 kbps, 44 kHz, stereo CBR" : "44 Kbps Music - RealAudio"},
  };
  const auto found = common.find(key);
  return found != common.end() ? found->second : "?";
}

class MissingProfileKey : public testing::TestWithParam<TKindCase> {};

// Every line of the kind's section deleted in turn: the job converts with the documented
// default in the key's place, or, for a key that chooses the encoder, fails before anything
// is written naming the key.
TEST_P(MissingProfileKey, TakesTheDocumentedDefaultOrFailsBeforeWritingNamingTheKey) {
  const TKindCase& kind = GetParam();
  const TEncoderPlugins plugins;  // the WMV and RealMedia outputs write through them
  const std::vector<std::string> lines = Lines(ShippedPath(kind.profile));
  const std::string folder = testsupport::FreshTempFolder("missing-keys");
  bool inSection = false;
  int tried = 0;
  for (std::size_t deleted = 0; deleted < lines.size(); ++deleted) {
    if (!lines[deleted].empty() && lines[deleted][0] == '[')
      inSection = lines[deleted].rfind("[" + std::string(kind.section) + "]", 0) == 0;
    const std::string key = KeyOf(lines[deleted]);
    if (!inSection || key.empty()) continue;
    SCOPED_TRACE(std::string(kind.profile) + " without " + key);
    ++tried;
    const std::string variant = folder + "\\" + key + ".pf";
    {
      std::ofstream out(variant, std::ios::binary);
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (i != deleted) out << lines[i] << "\n";
    }
    AnsiString problem;
    std::unique_ptr<TVideoProfile> profile = ReadProfileFile(variant.c_str(), problem);
    ASSERT_TRUE(profile) << problem.c_str();
    const TRun run = Convert(std::move(profile), folder + "\\" + key);
    if (kind.required.count(key) != 0) {
      EXPECT_EQ(run.State, jsFailed);
      EXPECT_NE(run.Report.find("gives no " + key + " in [" + kind.section + "]"), std::string::npos) << run.Report;
      EXPECT_FALSE(run.Written);
      continue;
    }
    EXPECT_EQ(run.State, jsCompleted) << run.Report;
    EXPECT_TRUE(run.Written);
    // What the profile holds in the key's place, as the program writes it.
    std::unique_ptr<TVideoProfile> reread = ReadProfileFile(variant.c_str(), problem);
    ASSERT_TRUE(reread);
    const std::string saved = folder + "\\" + key + ".saved.pf";
    ASSERT_TRUE(reread->SaveToFile(saved.c_str()));
    TMemIniFile ini(saved.c_str());
    EXPECT_EQ(std::string(ini.ReadString(kind.section, key.c_str(), "(none)").c_str()),
              DocumentedDefault(kind.section, key, lines));
  }
  EXPECT_GT(tried, 0) << "no key of [" << kind.section << "] in " << kind.profile;
}

INSTANTIATE_TEST_SUITE_P(EveryVideoKind, MissingProfileKey, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<TKindCase>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.profile))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

struct TRateCase {
  const char* profile;
  double asked;
  // The rate the written file is read back at; 0 where a second holds too few frames for
  // the reader to tell it from the rate asked (3.526 from 3.5).
  double written;
  std::string note;  // the completed job's report
};

// MPEG-1 takes 23.976, 24, 25, 29.97, 30, 50, 59.94 and 60 fps; MPEG-2 those times 1 to 4
// over 1 to 32 (3.526 is 59.94 x 1 / 17); MPEG-4 any.
const TRateCase kRateCases[] = {
    {"MPEG-1 VCD PAL 352x288", 12, 24000.0 / 1001,
     "MPEG-1 video: asked the encoder for 23.976 fps in place of 12 fps, the nearest rate it takes"},
    {"MPEG-1 VCD PAL 352x288", 15, 24000.0 / 1001,
     "MPEG-1 video: asked the encoder for 23.976 fps in place of 15 fps, the nearest rate it takes"},
    {"MPEG-1 VCD PAL 352x288", 1000, 60,
     "MPEG-1 video: asked the encoder for 60 fps in place of 1000 fps, the nearest rate it takes"},
    {"MPEG-1 VCD PAL 352x288", 25, 25, ""},
    {"MPEG-1 VCD NTSC 352x240", 29.97, 30000.0 / 1001, ""},
    {"MPEG-2 DVD PAL 720x576", 1000, 240,
     "MPEG-2 video: asked the encoder for 240 fps in place of 1000 fps, the nearest rate it takes"},
    {"MPEG-2 DVD PAL 720x576", 3.5, 0,
     "MPEG-2 video: asked the encoder for 3.526 fps in place of 3.5 fps, the nearest rate it takes"},
    {"MPEG-2 DVD PAL 720x576", 12.5, 12.5, ""},
    {"AVI MPEG-4 640x480", 12, 12, ""},
    // Below 1 fps a frame at the mean rate outgrows a second of the top rate, and more than
    // the encoder can pad a picture to.
    {"AVI MPEG-4 640x480", 0.5, 0,
     "MPEG-4: asked the encoder to keep at least 347000 bit/s in place of the 1500000 of VideoBitrate, the most it "
     "fills at 640x480 and 0.5 fps"},
    {"MP4 MPEG-4 320x240", 0.01, 0,
     "MPEG-4: asked the encoder to keep at least 2332 bit/s in place of the 768000 of VideoBitrate, the most it "
     "fills at 320x240 and 0.01 fps"},
};

TEST(ProfileFrameRate, ARateTheEncoderDoesNotTakeIsWrittenAtTheNearestItTakesAndTold) {
  const std::string folder = testsupport::FreshTempFolder("frame-rates");
  int n = 0;
  for (const TRateCase& c : kRateCases) {
    SCOPED_TRACE(std::string(c.profile) + " at " + std::to_string(c.asked) + " fps");
    std::unique_ptr<TVideoProfile> profile = LoadShippedProfile(c.profile);
    ASSERT_TRUE(profile);
    if (auto* mpeg = dynamic_cast<TMPEGProfile*>(profile.get())) mpeg->FrameRate = c.asked;
    if (auto* avi = dynamic_cast<TAVIProfile*>(profile.get())) avi->FrameRate = c.asked;
    if (auto* iso = dynamic_cast<TIsoMediaProfile*>(profile.get())) iso->FrameRate = c.asked;
    const TRun run = Convert(std::move(profile), folder + "\\clip" + std::to_string(++n), 1.0);
    ASSERT_EQ(run.State, jsCompleted) << run.Report;
    EXPECT_EQ(run.Report, c.note);
    if (c.written != 0) EXPECT_NEAR(run.FrameRate, c.written, 1e-3);
  }
}

struct TLeastRateCase {
  const char* profile;
  std::int32_t side;      // the picture's width and height
  std::int32_t bitrate;   // 0: the profile's
  std::string note;       // the completed job's report
  double frameRate = 0;   // 0: the profile's
  int aviCodec = -1;      // -1: the profile's
};

// The MPEG video encoders hold 10064 bytes for a picture of one macroblock: at 25 fps
// they fill at most (10064 - 50) x 8 x 25 bit/s; for a picture of 16 macroblocks 11024 bytes.
const TLeastRateCase kLeastRateCases[] = {
    {"AVI MPEG-4 640x480", 16, 0, ""},
    {"AVI MPEG-4 1280x720", 16, 0,
     "MPEG-4: asked the encoder to keep at least 2002800 bit/s in place of the 4000000 of VideoBitrate, the most it "
     "fills at 16x16 and 25 fps"},
    {"AVI MPEG-4 640x480", 2, 4000000,
     "MPEG-4: asked the encoder to keep at least 2002800 bit/s in place of the 4000000 of VideoBitrate, the most it "
     "fills at 2x2 and 25 fps"},
    {"AVI MPEG-4 640x480", 16, 4000000,
     "MPEG-4: asked the encoder to keep at least 2002800 bit/s in place of the 4000000 of VideoBitrate, the most it "
     "fills at 16x16 and 25 fps"},
    {"MP4 MPEG-4 320x240", 16, 4000000,
     "MPEG-4: asked the encoder to keep at least 2002800 bit/s in place of the 4000000 of VideoBitrate, the most it "
     "fills at 16x16 and 25 fps"},
    {"AVI Xvid 640x480", 64, 4000000,
     "Xvid: asked the encoder to keep at least 2194800 bit/s in place of the 4000000 of VideoBitrate, the most it "
     "fills at 64x64 and 25 fps"},
    {"MPEG-1 VCD PAL 352x288", 16, 4000000,
     "MPEG-1 video: asked the encoder to keep at least 2002800 bit/s in place of the 4000000 of VideoBitrate, the "
     "most it fills at 16x16 and 25 fps"},
    {"AVI MPEG-4 640x480", 320, 0, ""},
    // Motion JPEG at 2 fps: each picture is to fill 93750 bytes of a packet of 35600.
    {"AVI MPEG-4 640x480", 320, 0,
     "Motion JPEG: asked the encoder to keep at least 568800 bit/s in place of the 1500000 of VideoBitrate, the most "
     "it fills at 320x320 and 2 fps",
     2, 6},
    {"AVI MPEG-4 640x480", 16, 4000000,
     "MS-MPEG4 V2: asked the encoder to keep at least 2002800 bit/s in place of the 4000000 of VideoBitrate, the most "
     "it fills at 16x16 and 25 fps",
     0, 4},
};

// A second and a half: well past where the encoder's buffer first fills (0.28 s at 16x16).
TEST(ProfileBitRate, ALeastRateTheEncoderCannotFillAtASmallPictureIsLoweredAndTold) {
  const std::string folder = testsupport::FreshTempFolder("least-rates");
  int n = 0;
  for (const TLeastRateCase& c : kLeastRateCases) {
    SCOPED_TRACE(std::string(c.profile) + " at " + std::to_string(c.side));
    std::unique_ptr<TVideoProfile> profile = LoadShippedProfile(c.profile);
    ASSERT_TRUE(profile);
    profile->Width = c.side;
    profile->Height = c.side;
    if (auto* p = dynamic_cast<TAVIProfile*>(profile.get())) {
      if (c.aviCodec >= 0) p->AVIVideoCodec = static_cast<std::uint8_t>(c.aviCodec);
      if (c.frameRate > 0) p->FrameRate = c.frameRate;
    }
    if (c.bitrate != 0) {
      if (auto* p = dynamic_cast<TAVIProfile*>(profile.get())) p->VideoBitrate = p->VideoVBRMaxBitrate = c.bitrate;
      if (auto* p = dynamic_cast<TMPEGProfile*>(profile.get())) p->VideoBitrate = p->VideoVBRMaxBitrate = c.bitrate;
      if (auto* p = dynamic_cast<TIsoMediaProfile*>(profile.get())) p->VideoBitrate = p->VideoVBRMaxBitrate = c.bitrate;
    }
    const TRun run = Convert(std::move(profile), folder + "\\clip" + std::to_string(++n), 1.5);
    EXPECT_EQ(run.State, jsCompleted) << run.Report;
    EXPECT_EQ(run.Report, c.note);
  }
}

// With UseVBR the MPEG encoders take no top rate below the mean rate and no least rate above
// it, and they hold no frame of more than 2^31 - 1 bits at the mean rate: such a profile
// fails before anything is written, naming the keys.
TEST(ProfileBitRate, RatesTheEncoderCannotKeepAreRefusedNamingTheKeys) {
  const std::string folder = testsupport::FreshTempFolder("rate-bounds");
  const auto dvd = [](std::int32_t top, std::int32_t least) {
    return [top, least](TVideoProfile& p) {
      auto& mpeg = dynamic_cast<TMPEGProfile&>(p);
      mpeg.VideoVBRMaxBitrate = top;
      mpeg.VideoVBRMinBitrate = least;
    };
  };
  const auto aviRate = [](double rate) {
    return [rate](TVideoProfile& p) { dynamic_cast<TAVIProfile&>(p).FrameRate = rate; };
  };
  struct TBoundCase {
    const char* profile;
    std::function<void(TVideoProfile&)> change;
    std::string report;  // after "The profile P (FILE) "; empty: converts
  } cases[] = {
      {"MPEG-2 DVD NTSC 720x480", dvd(1150000, 0),
       "holds UseVBR=1 with VideoVBRMaxBitrate=1150000, below VideoBitrate=6000000: MPEG-2 video takes no top rate "
       "below the mean rate"},
      {"MPEG-2 DVD NTSC 720x480", dvd(8000000, 7000000),
       "holds UseVBR=1 with VideoVBRMinBitrate=7000000, above VideoBitrate=6000000: MPEG-2 video takes no least rate "
       "above the mean rate"},
      {"MPEG-2 DVD NTSC 720x480", dvd(6000000, 6000000), ""},
      {"MPEG-2 DVD NTSC 720x480", dvd(0, 0), ""},
      {"AVI MPEG-4 640x480", aviRate(0.0005),
       "holds FrameRate=0.0005 with VideoBitrate=1500000: MPEG-4 holds no frame of more than 2147483647 bits"},
      {"AVI MPEG-4 640x480", aviRate(0.001), ""},
  };
  int n = 0;
  for (const TBoundCase& c : cases) {
    SCOPED_TRACE(std::string(c.profile) + ": " + c.report);
    std::unique_ptr<TVideoProfile> profile = LoadShippedProfile(c.profile);
    ASSERT_TRUE(profile);
    c.change(*profile);
    const std::string named =
        "The profile " + std::string(profile->ProfileName.c_str()) + " (" + profile->FilePath().c_str() + ") ";
    const TRun run = Convert(std::move(profile), folder + "\\clip" + std::to_string(++n));
    if (c.report.empty()) {
      EXPECT_EQ(run.State, jsCompleted) << run.Report;
      continue;
    }
    EXPECT_EQ(run.State, jsFailed);
    EXPECT_EQ(run.Report, named + c.report);
    EXPECT_FALSE(run.Written);
  }
}

}  // namespace
