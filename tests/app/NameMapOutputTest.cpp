// Every name of the shipped "PropertyNameMap.dat", set as an additional parameter with a
// sample value on a shipped profile whose encoder or muxer takes it, converts a short
// clip. The outputs (BIN_DIR/namemap-output) are read back by check_namemap_output.py.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "AppFixture.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/IniFiles.h"
#include "engine/Convertjob.h"
#include "engine/Quorinvccommon.h"
#include "engine/Videoprofile.h"
#include "tests/engine/conversion/ConversionTestSupport.h"

namespace {

struct TSample {
  const char* Profile;
  const char* Value;
};

// A sample value per parameter and a shipped profile whose codecs or container take it.
const std::map<std::string, TSample> kSamples = {
    {"video_rc_max_rate", {"AVI MPEG-4 640x480", "3000000"}},
    {"video_rc_min_rate", {"AVI MPEG-4 640x480", "100000"}},
    {"video_rc_buffer_size", {"AVI MPEG-4 640x480", "2000000"}},
    {"video_bit_rate_tolerance", {"AVI MPEG-4 640x480", "400000"}},
    {"frame_aspect_ratio", {"MP4 MPEG-4 320x240", "16:9"}},
    {"fix_aspect_ratio", {"AVI MPEG-4 640x480", "1"}},
    {"vcodecTag", {"AVI MPEG-4 640x480", "DX50"}},
    {"bitexact", {"MP4 MPEG-4 320x240", "1"}},
    {"g", {"AVI MPEG-4 640x480", "25"}},
    {"keyint_min", {"MP4 H.264 640x480", "5"}},
    {"bf", {"AVI MPEG-4 640x480", "2"}},
    {"refs", {"MP4 H.264 640x480", "2"}},
    {"qmin", {"AVI MPEG-4 640x480", "3"}},
    {"qmax", {"AVI MPEG-4 640x480", "20"}},
    {"qdiff", {"AVI MPEG-4 640x480", "4"}},
    {"me_range", {"AVI MPEG-4 640x480", "16"}},
    {"sc_threshold", {"MP4 H.264 640x480", "30"}},
    {"trellis", {"AVI MPEG-4 640x480", "1"}},
    {"threads", {"MP4 H.264 640x480", "2"}},
    {"cutoff", {"MP4 MPEG-4 320x240", "15000"}},
    {"preset", {"MP4 H.264 640x480", "veryfast"}},
    {"tune", {"MP4 H.264 640x480", "film"}},
    {"crf", {"MP4 H.264 640x480", "28"}},
    {"movflags", {"MP4 H.264 640x480", "+faststart"}},
};

class NameMapOutput : public AppFixture {};

TEST_F(NameMapOutput, EveryMappedParameterConvertsAClip) {
  TMemIniFile map(ExecutableFolder() + "PropertyNameMap.dat");
  TStringList names;
  map.ReadSection("NameMap", &names);
  ASSERT_GT(names.Count(), 0);
  std::set<std::string> mapped;
  for (int i = 0; i < names.Count(); ++i) {
    mapped.insert(names.Strings(i).c_str());
    EXPECT_FALSE(map.ReadString("NameMap", names.Strings(i), "").IsEmpty()) << names.Strings(i).c_str();
  }
  std::set<std::string> sampled;
  for (const auto& [name, sample] : kSamples) sampled.insert(name);
  EXPECT_EQ(mapped, sampled) << "each mapped name needs a sample here";

  const AnsiString folder = ExecutableFolder() + "namemap-output\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  for (const std::string& name : mapped) {
    SCOPED_TRACE(name);
    const auto sample = kSamples.find(name);
    if (sample == kSamples.end()) continue;
    std::unique_ptr<TVideoProfile> profile = conversiontest::LoadShippedProfile(sample->second.Profile);
    ASSERT_NE(nullptr, profile);
    profile->SetAdditionalParam(name.c_str(), sample->second.Value);
    const AnsiString path = folder + name.c_str() + profile->Extension();
    DeleteFileA(path.c_str());
    TConvertJob job(conversiontest::MediaPath("bars_mpeg4_mp3.avi").c_str());
    job.Probed = job.Probe();
    ASSERT_TRUE(job.Probed);
    job.SetProfile(std::move(profile));
    job.GivenPath = path;
    job.ClipStart = 0.0;
    job.ClipEnd = 1.0;
    job.State = jsConverting;
    job.Convert();
    EXPECT_EQ(jsCompleted, job.State.load());
    EXPECT_TRUE(FileExists(path));
  }
}

}  // namespace
