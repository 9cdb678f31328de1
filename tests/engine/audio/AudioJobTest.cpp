// Audio-only jobs over generated media with the test plug-ins: what the plug-in is given
// and receives, and the failures that end a job in state 4. What the real plug-ins write is
// checked with the native ffprobe and ffmpeg by check_audio_conversion.py.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/runtime/FileUtils.h"
#include "engine/Convertjob.h"
#include "tests/engine/conversion/ConversionTestSupport.h"
#include "tests/support/test_support.h"
#include "tests/support/thread_windows.h"

using namespace conversiontest;

namespace {

std::string BinFile(const char* name) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(ExtractFilePath(path).c_str()) + name;
}

TAudioEncoderScheme Scheme(const char* plugin, const std::vector<EncoderParamPair>& pairs) {
  TAudioEncoderScheme scheme;
  scheme.PluginPath = BinFile(plugin).c_str();
  scheme.PresetName = "test";
  scheme.Extension = "raw";
  for (const EncoderParamPair& pair : pairs) scheme.Params.pairs[scheme.Params.count++] = pair;
  return scheme;
}

std::unique_ptr<TConvertJob> AudioJob(const char* source, const TAudioEncoderScheme& scheme, const std::string& output) {
  auto job = std::make_unique<TConvertJob>(MediaPath(source).c_str());
  job->Probed = job->Probe();
  job->SetAudioScheme(&scheme);
  job->GivenPath = output.c_str();
  job->Year = "2026";
  job->State = jsConverting;
  return job;
}

// "key value" lines of the recorder's log, which it writes beside the file it was given:
// the output's unfinished name.
std::map<std::string, std::string> ReadLog(const std::string& output) {
  std::ifstream in(std::string(UnfinishedOutputName(output.c_str()).c_str()) + ".log");
  std::map<std::string, std::string> values;
  std::string line;
  while (std::getline(in, line)) {
    const auto space = line.find(' ');
    if (space != std::string::npos) values[line.substr(0, space)] = line.substr(space + 1);
  }
  return values;
}

std::int64_t FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  return in ? static_cast<std::int64_t>(in.tellg()) : -1;
}

struct TRecordingCase {
  const char* name;
  const char* source;
  std::vector<EncoderParamPair> pairs;
  const char* input;  // bits, layout, rate, channels as the plug-in was given them
  double seconds;
  int rate, channels;
};

class AudioJobRecording : public testing::TestWithParam<TRecordingCase> {};

// Every sample of the source reaches the plug-in once, at the rate and in the layout it
// asked for; every tag text reaches it; finish comes once with 1.
TEST_P(AudioJobRecording, ThePluginGetsTheWholeSourceInItsFormat) {
  const TRecordingCase& c = GetParam();
  const std::string output = testsupport::FreshTempFolder(std::string("audio-job-") + c.name) + "\\out.raw";
  auto job = AudioJob(c.source, Scheme("test_audio_plugin.dll", c.pairs), output);
  job->Title = "Tone";
  job->Author = "Someone";
  job->Copyright = "(c) 2026 Someone";
  job->Comment = "A comment";
  job->Convert();
  EXPECT_EQ(job->State.load(), jsCompleted);
  EXPECT_EQ(CurrentConvertJob.load(), nullptr);
  const auto log = ReadLog(output);
  EXPECT_EQ(log.count("input") ? log.at("input") : "", c.input);
  EXPECT_EQ(log.count("title") ? log.at("title") : "", "Tone");
  EXPECT_EQ(log.count("artist") ? log.at("artist") : "", "Someone");
  EXPECT_EQ(log.count("copyright") ? log.at("copyright") : "", "(c) 2026 Someone");
  EXPECT_EQ(log.count("comment") ? log.at("comment") : "", "A comment");
  EXPECT_EQ(log.count("year") ? log.at("year") : "", "2026");
  EXPECT_EQ(log.count("finish") ? log.at("finish") : "", "1");
  const double produced = std::stod(log.count("produced") ? log.at("produced") : "0");
  // Within 2 %: a compressed source may carry its encoder's padding.
  EXPECT_NEAR(produced, c.seconds * c.rate, c.seconds * c.rate * 0.02);
  EXPECT_EQ(FileBytes(output), static_cast<std::int64_t>(produced) * 2 * c.channels);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, AudioJobRecording,
    testing::Values(TRecordingCase{"resampled", "bars_h264_aac.mp4", {{1, 22050}}, "16 1 48000 2", 3.0, 22050, 2},
                    TRecordingCase{"planar_mono", "bars_mpeg4_mp3.avi", {{0, 0}, {2, 1}}, "16 1 44100 2", 3.0, 44100, 1},
                    TRecordingCase{"six_channels", "surround_6ch.m4a", {}, "16 1 48000 2", 2.0, 48000, 2},
                    TRecordingCase{"mono_source", "mono_22050.mp3", {{2, 2}}, "16 1 22050 1", 2.0, 22050, 2}),
    [](const testing::TestParamInfo<TRecordingCase>& info) { return std::string(info.param.name); });

struct TFailingCase {
  const char* name;
  const char* source;
  const char* plugin;
  std::vector<EncoderParamPair> pairs;
  // How the job's report begins.
  const char* reason;
};

TEST(AudioJob, FailuresEndInStateFour) {
  const TFailingCase cases[] = {
      {"no_module", "bars_h264_aac.mp4", "test_audio_plugin_no_module.dll", {}, "The encoder plug-in "},
      {"null_entries", "bars_h264_aac.mp4", "test_audio_plugin_null_entries.dll", {}, "The encoder plug-in "},
      {"missing_plugin", "bars_h264_aac.mp4", "no_such_plugin.dll", {}, "The encoder plug-in "},
      {"no_audio", "video_only.avi", "test_audio_plugin.dll", {}, "The source file "},
      // An output its plug-in could not finish is not left behind.
      {"finish_fails", "bars_h264_aac.mp4", "test_audio_plugin.dll", {{3, -1}}, "The output file "},
  };
  for (const TFailingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string output = testsupport::FreshTempFolder(std::string("audio-fail-") + c.name) + "\\out.raw";
    auto job = AudioJob(c.source, Scheme(c.plugin, c.pairs), output);
    job->Convert();
    EXPECT_EQ(job->State.load(), jsFailed);
    EXPECT_FALSE(job->HasDecoder());
    EXPECT_FALSE(FileExists(output.c_str()));
    EXPECT_EQ(std::string(job->Report.c_str()).rfind(c.reason, 0), 0u) << job->Report.c_str();
    testsupport::PumpMessages(100);
    EXPECT_EQ(job->State.load(), jsFailed) << "turned into another state later";
  }
}

// What a progress report saw: the deliveries' ends, the thread, and a stop at a time.
struct TProgressWatch {
  TConvertJob* job = nullptr;
  double stopAt = 1e9;
  std::vector<double> ends;
  DWORD thread = 0;
  bool stopReported = false;

  static void Report(void* self, double delivered) {
    auto* watch = static_cast<TProgressWatch*>(self);
    if (watch->stopReported) watch->ends.push_back(-1.0);  // a report after the stop
    watch->ends.push_back(delivered);
    watch->thread = GetCurrentThreadId();
    if (delivered >= watch->stopAt) {
      watch->job->Stop();
      watch->stopReported = true;
    }
  }
};

// The job reports each delivery on the decoding thread, in order, up to the source's end;
// a stop sent from a report ends the job there (however short the source): the plug-in has
// what came until then and is finished, and the state is left as it was.
TEST(AudioJob, ProgressReportsEachDeliveryAndAStopFromOneEndsTheJobThere) {
  struct TStopCase {
    const char* name;
    double stopAt;
    std::uint8_t state;
    double first, last;  // seconds the plug-in gets at least and at most
  };
  const TStopCase cases[] = {{"whole", 1e9, jsCompleted, 2.95, 3.05}, {"stopped", 0.5, jsConverting, 0.5, 0.55}};
  for (const TStopCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string output = testsupport::FreshTempFolder(std::string("audio-progress-") + c.name) + "\\out.raw";
    auto job = AudioJob("bars_h264_aac.mp4", Scheme("test_audio_plugin.dll", {}), output);
    TProgressWatch watch{job.get(), c.stopAt};
    job->SetProgressCallback(&TProgressWatch::Report, &watch);
    job->Convert();
    EXPECT_EQ(job->State.load(), c.state);
    ASSERT_FALSE(watch.ends.empty());
    EXPECT_TRUE(std::is_sorted(watch.ends.begin(), watch.ends.end())) << "out of order, or a report after the stop";
    EXPECT_NE(watch.thread, GetCurrentThreadId());
    const auto log = ReadLog(output);
    EXPECT_EQ(log.count("finish") ? log.at("finish") : "", "1");
    const double seconds = std::stod(log.count("produced") ? log.at("produced") : "0") / 48000.0;
    EXPECT_GE(seconds, c.first);
    EXPECT_LE(seconds, c.last);
    EXPECT_NEAR(watch.ends.back(), std::min(c.stopAt, 3.0), 0.03);
  }
}

TEST(AudioJob, TheJobKeepsADeepCopyOfItsSchemeAndOneKindOfSettings) {
  TAudioEncoderScheme scheme = Scheme("test_audio_plugin.dll", {{1, 22050}});
  TConvertJob job(MediaPath("bars_h264_aac.mp4").c_str());
  job.SetAudioScheme(&scheme);
  scheme.PluginPath = "changed";
  scheme.Params.pairs[0].value = 8000;
  scheme.Params.count = 0;
  ASSERT_NE(job.GetAudioScheme(), nullptr);
  EXPECT_EQ(std::string(job.GetAudioScheme()->PluginPath.c_str()), BinFile("test_audio_plugin.dll"));
  EXPECT_EQ(job.GetAudioScheme()->Params.count, 1);
  EXPECT_EQ(job.GetAudioScheme()->Params.pairs[0].value, 22050);
  job.SetProfile(LoadShippedProfile("AVI MPEG-4 640x480"));
  EXPECT_EQ(job.GetAudioScheme(), nullptr);
  job.SetAudioScheme(&scheme);
  EXPECT_EQ(job.GetProfile(), nullptr);
  job.SetAudioScheme(nullptr);
  EXPECT_EQ(job.GetAudioScheme(), nullptr);
}

// Runs in a process of its own, whose window thread has made no window: converts, then
// ends the process telling whether the job completed, how many windows the thread has
// and whether the common controls library (its start-up connects to the display) came.
[[noreturn]] void ConvertThenExitWithWhatItMade(const std::string& output) {
  auto job = AudioJob("bars_h264_aac.mp4", Scheme("test_audio_plugin.dll", {}), output);
  job->Convert();
  const bool completed = job->State.load() == jsCompleted;
  job.reset();
  const int windows = testsupport::WindowsOfThisThread();
  const bool commonControls = GetModuleHandleA("comctl32.dll") != nullptr;
  std::fprintf(stderr, "completed=%d windows=%d comctl32=%d\n", completed, windows, commonControls);
  std::fflush(stderr);
  std::exit(completed && windows == 0 && !commonControls ? 0 : 1);
}

// A console program converting on its window thread (as the console driver does) makes
// no window, not even a hidden one for the decoding thread's wake-ups, and never loads
// what would connect it to the display.
TEST(AudioJob, AJobInAProgramWithoutWindowsMakesNoWindow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string output = testsupport::FreshTempFolder("audio-no-windows") + "\\out.raw";
  EXPECT_EXIT(ConvertThenExitWithWhatItMade(output), testing::ExitedWithCode(0), "completed=1 windows=0 comctl32=0");
}

}  // namespace
