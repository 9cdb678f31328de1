// The conversion job under Wine over generated media: end states, output names, the
// failure table, stop, pause and resume from the window thread, and the tear-down.
// What the written files contain is checked with the native ffprobe by the conversion
// output tests (check_conversion.py).
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "classlib/runtime/FileUtils.h"
#include "engine/Codecencoderobjects.h"
#include "engine/Convertjob.h"
#include "engine/Videoprofilekinds.h"
#include "tests/engine/conversion/ConversionTestSupport.h"
#include "tests/support/test_support.h"

using namespace conversiontest;

namespace {

// A conversion of the 3 s reference clip into `folder` with the AVI MPEG-4 profile.
// A job converting `source` (a whole path) to `output` with the reference profile, its
// source probed first unless the run is to meet it unprobed.
std::unique_ptr<TConvertJob> JobOf(const std::string& source, const std::string& output, bool probe = true) {
  auto job = std::make_unique<TConvertJob>(source.c_str());
  if (probe) job->Probed = job->Probe();
  job->SetProfile(LoadShippedProfile("AVI MPEG-4 640x480"));
  job->GivenPath = output.c_str();
  job->State = jsConverting;
  return job;
}

std::unique_ptr<TConvertJob> ReferenceJob(const std::string& folder, const char* source = "bars_mpeg4_mp3.avi") {
  return JobOf(MediaPath(source), folder + "\\clip.avi");
}

// After Convert: nothing of the run is left.
void ExpectTornDown(const TConvertJob& job) {
  EXPECT_FALSE(job.HasDecoder());
  EXPECT_EQ(CurrentConvertJob.load(), nullptr);
}

TEST(ConvertJob, CompletesIntoUniqueNamesInAFolderItMakes) {
  const std::string folder = testsupport::FreshTempFolder("convert-names") + "\\made\\below";
  const char* expected[] = {"\\clip.avi", "\\clip_1.avi", "\\clip_2.avi"};
  for (const char* name : expected) {
    auto job = ReferenceJob(folder);
    job->ClipStart = 0.0;
    job->ClipEnd = 0.4;
    job->Convert();
    EXPECT_EQ(job->State.load(), jsCompleted);
    EXPECT_EQ(std::string(job->OutputFile().c_str()), folder + name);
    EXPECT_TRUE(FileExists(job->OutputFile()));
    ExpectTornDown(*job);
  }
}

// A job run again after its run wrote clip_1.mp4 beside another clip.mp4, and given AVI as
// the windows give it (the extension of its last output changed), writes clip.avi: the name
// is chosen afresh from the job's own name. An unfinished file a killed run left under that
// name does not push the output aside; it is written over.
TEST(ConvertJob, ARunChoosesItsNameAfreshFromTheJobsOwnName) {
  const std::string folder = testsupport::FreshTempFolder("convert-fresh-name");
  std::ofstream(folder + "\\clip.mp4", std::ios::binary) << "another program's file";
  auto job = JobOf(MediaPath("bars_mpeg4_mp3.avi"), folder + "\\clip.mp4");
  job->SetProfile(LoadShippedProfile("MP4 H.264 640x480"));
  job->ClipStart = 0.0;
  job->ClipEnd = 0.4;
  job->Convert();
  ASSERT_EQ(job->State.load(), jsCompleted) << job->Report.c_str();
  EXPECT_EQ(std::string(job->OutputFile().c_str()), folder + "\\clip_1.mp4");

  job->SetProfile(LoadShippedProfile("AVI MPEG-4 640x480"));
  job->GivenPath = ChangeFileExt(job->GivenPath, ".avi");
  std::ofstream(folder + "\\clip.unfinished.avi", std::ios::binary) << "what a killed run left";
  job->State = jsConverting;
  job->Convert();
  ASSERT_EQ(job->State.load(), jsCompleted) << job->Report.c_str();
  EXPECT_EQ(std::string(job->OutputFile().c_str()), folder + "\\clip.avi");
  EXPECT_FALSE(FileExists((folder + "\\clip_1.avi").c_str()));
  EXPECT_FALSE(FileExists((folder + "\\clip.unfinished.avi").c_str())) << "the killed run's file stayed";

  // Run once more: its own name is taken now, by its last output.
  job->State = jsConverting;
  job->Convert();
  ASSERT_EQ(job->State.load(), jsCompleted) << job->Report.c_str();
  EXPECT_EQ(std::string(job->OutputFile().c_str()), folder + "\\clip_1.avi");
}

// What a failing case sets up before Convert, and how its report begins.
struct TFailureCase {
  const char* name;
  std::function<std::unique_ptr<TConvertJob>(const std::string& folder)> make;
  const char* reason;
};

// Accepts every setting and frame into a file it begins, but cannot finish it.
class TUnfinishableEncoder : public TEncoderObject {
 public:
  using TEncoderObject::TEncoderObject;
  bool Open() override {
    std::ofstream(OutputPath.c_str(), std::ios::binary) << "a beginning no reader takes";
    return true;
  }
  bool Close() override { return false; }
  bool EncodeVideoFrame(const void*, double, double) override { return true; }
  bool EncodeAudioSamples(const void*, std::int32_t, double, double) override { return true; }
  std::int64_t GetOutputSize() override { return 0; }
};

std::unique_ptr<TEncoderObject> MakeUnfinishable(const TVideoProfile&, const TEncoderObjectArgs& args) {
  return std::make_unique<TUnfinishableEncoder>(args);
}

// Puts a factory in charge of the AVI profiles for its scope.
class TFactoryScope {
 public:
  TFactoryScope(std::uint8_t code, TEncoderFactory factory) : code_(code), previous_(SetEncoderFactory(code, factory)) {}
  ~TFactoryScope() { SetEncoderFactory(code_, previous_); }
  TEncoderFactory Previous() const { return previous_; }

 private:
  std::uint8_t code_;
  TEncoderFactory previous_;
};

const TFailureCase kFailures[] = {
    {"missing source", [](const std::string& folder) {
       return JobOf(MediaPath("no_such_file.avi"), folder + "\\missing.avi", false);
     },
     "The source file "},
    {"source cut after its header", [](const std::string& folder) {
       const std::string cut = folder + "\\cut.avi";
       CopyFirstBytes(MediaPath("bars_mpeg4_mp3.avi"), cut, 12000);
       return JobOf(cut, folder + "\\cut_out.avi");
     },
     "The decoder delivered no frame of video stream 1 (mpeg4) of the source "},
    {"source no decoder reads", [](const std::string& folder) {
       return JobOf(MediaPath("bars_mpeg4_mp3.avi.probe"), folder + "\\text.avi");
     },
     "No decoder can read the source file "},
    {"additional parameter the encoder refuses", [](const std::string& folder) {
       auto job = ReferenceJob(folder);
       job->GetProfile()->SetAdditionalParam("no_such_option", "1");
       return job;
     },
     "The encoder cannot begin the output file "},
    {"folder in the output's place", [](const std::string& folder) {
       auto job = ReferenceJob(folder);
       CreateDirectoryA(job->GivenPath.c_str(), nullptr);
       return job;
     },
     "The output path "},
    {"file in the output folder's place", [](const std::string& folder) {
       std::ofstream(folder + "\\taken", std::ios::binary) << "a file";
       return ReferenceJob(folder + "\\taken");
     },
     "The output folder "},
    {"source that is a folder", [](const std::string& folder) {
       const std::string source = folder + "\\clip_folder.avi";
       CreateDirectoryA(source.c_str(), nullptr);
       return JobOf(source, folder + "\\folder_out.avi", false);
     },
     "The source "},
    {"clip that starts after its end", [](const std::string& folder) {
       auto job = ReferenceJob(folder);
       job->ClipStart = 2.0;
       job->ClipEnd = 1.0;
       return job;
     },
     "The clip from 2.00 s to 1.00 s of the source "},
    {"clip after the source's end", [](const std::string& folder) {
       auto job = ReferenceJob(folder);
       job->ClipStart = 10.0;
       return job;
     },
     "The clip from 10.00 s of the source "},
    {"profile that holds a codec the encoder does not know", [](const std::string& folder) {
       auto job = ReferenceJob(folder);
       const std::string path = folder + "\\unknown_codec.pf";
       std::ofstream(path, std::ios::binary) << "[ProfileCommon]\r\nProfileName=Unknown codec\r\nVideoFormat=AVI\r\n"
                                                "[AVIProfile]\r\nAVIVideoCodec=10\r\n";
       AnsiString problem;
       job->SetProfile(ReadProfileFile(path.c_str(), problem));
       return job;
     },
     "The profile Unknown codec ("},
    {"profile edited to a size out of its range", [](const std::string& folder) {
       auto job = ReferenceJob(folder);
       auto profile = LoadShippedProfile("AVI MPEG-4 640x480");
       profile->Width = -640;
       job->SetProfile(std::move(profile));
       return job;
     },
     "The profile AVI MPEG-4 640x480 ("},
    {"no profile", [](const std::string& folder) {
       auto job = ReferenceJob(folder);
       job->SetProfile(nullptr);
       return job;
     },
     "The job has no output profile or audio preset"},
};

TEST(ConvertJob, FailuresEndAsFailedAtOnceWithNothingLeft) {
  const std::string folder = testsupport::FreshTempFolder("convert-failures");
  for (const TFailureCase& failure : kFailures) {
    SCOPED_TRACE(failure.name);
    auto job = failure.make(folder);
    job->Convert();
    EXPECT_EQ(job->State.load(), jsFailed);
    const std::string report = job->Report.c_str();
    EXPECT_EQ(report.rfind(failure.reason, 0), 0u) << report;
    // At once: the failure ends the run before the decoder hands over a frame.
    EXPECT_EQ(job->GetFrameCount(), 0u);
    EXPECT_FALSE(FileExists(job->OutputFile())) << "a failed job left its output";
    ExpectTornDown(*job);
    testsupport::PumpMessages(200);
    EXPECT_EQ(job->State.load(), jsFailed) << "turned into another state later";
  }
}

// The ANSI name of a copy of the reference clip named in Cyrillic: the system hands an
// ANSI program question marks for the characters outside its code page.
std::string CyrillicCopyOfTheClip(const std::string& folder) {
  const std::wstring wideFolder(folder.begin(), folder.end());
  const std::wstring copy = wideFolder + L"\\\x043A\x043B\x0438\x043F.avi";
  const std::string clip = MediaPath("bars_mpeg4_mp3.avi");
  EXPECT_TRUE(CopyFileW(std::wstring(clip.begin(), clip.end()).c_str(), copy.c_str(), FALSE));
  char ansi[MAX_PATH] = {};
  WideCharToMultiByte(CP_ACP, 0, copy.c_str(), -1, ansi, MAX_PATH, nullptr, nullptr);
  return ansi;
}

// The ANSI name of a folder named in Cyrillic, made in `folder`.
std::string CyrillicFolder(const std::string& folder) {
  const std::wstring made = std::wstring(folder.begin(), folder.end()) + L"\\\x043F\x0430\x043F\x043A\x0430";
  EXPECT_TRUE(CreateDirectoryW(made.c_str(), nullptr));
  char ansi[MAX_PATH] = {};
  WideCharToMultiByte(CP_ACP, 0, made.c_str(), -1, ansi, MAX_PATH, nullptr, nullptr);
  return ansi;
}

// What a path the program cannot open makes of a job: the case's source and output.
struct TPathCase {
  const char* name;
  std::function<std::string(const std::string& folder)> source;
  std::function<std::string(const std::string& folder)> output;
  const char* reason;  // how the report begins; {source} stands for the source's path
};

const TPathCase kPathCases[] = {
    {"source named outside the code page", &CyrillicCopyOfTheClip,
     [](const std::string& folder) { return folder + "\\out\\clip.avi"; },
     "The source path {source} has characters outside the system's code page"},
    {"source with a typed question mark", [](const std::string& folder) { return folder + "\\what?.avi"; },
     [](const std::string& folder) { return folder + "\\out\\clip.avi"; },
     "The source path {source} holds \"?\", which no file name may hold"},
    {"output into a folder named outside the code page", [](const std::string&) { return MediaPath("bars_mpeg4_mp3.avi"); },
     [](const std::string& folder) { return CyrillicFolder(folder) + "\\out\\clip.avi"; },
     "The output path has characters outside the system's code page"},
    {"output longer than the system allows", [](const std::string&) { return MediaPath("bars_mpeg4_mp3.avi"); },
     [](const std::string& folder) { return folder + "\\out\\" + std::string(MAX_PATH, 'a') + ".avi"; },
     "The output path is longer than the system allows"},
    {"source longer than the system allows",
     [](const std::string& folder) { return folder + "\\" + std::string(MAX_PATH, 'b') + ".avi"; },
     [](const std::string& folder) { return folder + "\\out\\clip.avi"; },
     "The source path {source} is longer than the system allows"},
    {"output with a second drive in its middle", [](const std::string&) { return MediaPath("bars_mpeg4_mp3.avi"); },
     [](const std::string& folder) { return folder + "\\base.avi" + folder + "\\out\\clip.avi"; },
     "The output path holds \":\" at character "},
};

TEST(ConvertJob, APathTheProgramCannotOpenFailsAtOnceNamingTheReason) {
  for (const TPathCase& path : kPathCases) {
    SCOPED_TRACE(path.name);
    const std::string folder = testsupport::FreshTempFolder("convert-paths");
    const std::string source = path.source(folder);
    auto job = JobOf(source, path.output(folder));
    job->Convert();
    EXPECT_EQ(job->State.load(), jsFailed);
    std::string reason = path.reason;
    if (const size_t at = reason.find("{source}"); at != std::string::npos) reason.replace(at, 8, source);
    EXPECT_EQ(std::string(job->Report.c_str()).rfind(reason, 0), 0u) << job->Report.c_str();
    EXPECT_FALSE(FileExists(job->OutputFile())) << "the job wrote its output";
    EXPECT_FALSE(DirectoryExists((folder + "\\out").c_str())) << "the output's folder was made";
    ExpectTornDown(*job);
  }
}

// Sources named as devices, each a real file holding the reference clip (made through the
// system's long-path prefix, which takes a name as it is): the system would open the
// device for the name (a serial port that may never answer, the console, the bit bucket).
// The probe reads nothing and the job fails at once naming the device.
TEST(ConvertJob, ASourceNamedAsADeviceIsRefusedWithoutOpeningIt) {
  struct TDeviceSource {
    const char* name;
    const char* device;
  };
  const TDeviceSource kSources[] = {
      {"COM1.mp3", "COM1"}, {"aux .mp4", "AUX"},     {"nul.mp4", "NUL"},           {"NUL", "NUL"},
      {"LPT9.wav", "LPT9"}, {"CONIN$", "CONIN$"},    {"CONOUT$", "CONOUT$"},       {"con.avi", "CON"},
      {"COM\xB9.avi", "COM\xB9"}, {"lpt\xB3", "LPT\xB3"},
  };
  ASSERT_EQ(1252u, GetACP()) << "the superscripts are read in code page 1252";
  const std::string folder = testsupport::FreshTempFolder("convert-devices");
  for (const TDeviceSource& source : kSources) {
    SCOPED_TRACE(source.name);
    const std::string path = folder + "\\" + source.name;
    ASSERT_TRUE(CopyFileA(MediaPath("bars_mpeg4_mp3.avi").c_str(), ("\\\\?\\" + path).c_str(), FALSE));
    auto job = JobOf(path, folder + "\\out\\clip.avi");
    EXPECT_FALSE(job->Probed);
    job->Convert();
    EXPECT_EQ(job->State.load(), jsFailed);
    EXPECT_EQ("The source path " + path + " has the file name \"" + source.name +
                  "\", which the system keeps for the device " + source.device + " in every folder",
              job->Report.c_str());
    EXPECT_FALSE(DirectoryExists((folder + "\\out").c_str())) << "the output's folder was made";
    ExpectTornDown(*job);
  }
}

TEST(ConvertJob, AnOutputThatCannotBeFinishedFailsTheJob) {
  const TFactoryScope unfinishable(ShippedProfileCode("AVI MPEG-4 640x480"), &MakeUnfinishable);
  auto job = ReferenceJob(testsupport::FreshTempFolder("convert-close"));
  job->ClipStart = 0.0;
  job->ClipEnd = 0.5;
  job->Convert();
  EXPECT_EQ(job->State.load(), jsFailed);
  EXPECT_GT(job->GetFrameCount(), 0u);
  EXPECT_EQ(std::string(job->Report.c_str()), "The output file " + std::string(job->OutputFile().c_str()) +
                                                   " could not be finished");
  EXPECT_FALSE(FileExists(job->OutputFile())) << "the unfinished file was left";
  ExpectTornDown(*job);
}

// The real encoder of the reference profile, watched: once it has finished and closed its
// file, AfterClose is called with the name it wrote (on the decoding thread, before the job
// gives the output its name).
class TWatchedEncoder : public TEncoderObject {
 public:
  TWatchedEncoder(const TVideoProfile& profile, const TEncoderObjectArgs& args)
      : TEncoderObject(args), real_(Real(profile, args)) {}
  static std::unique_ptr<TEncoderObject> Make(const TVideoProfile& profile, const TEncoderObjectArgs& args) {
    return std::make_unique<TWatchedEncoder>(profile, args);
  }
  bool Open() override { return real_->Open(); }
  bool Close() override {
    const bool finished = real_->Close();
    if (finished && AfterClose) AfterClose(OutputPath);
    return finished;
  }
  bool EncodeVideoFrame(const void* pixels, double start, double end) override {
    return real_->EncodeVideoFrame(pixels, start, end);
  }
  bool EncodeAudioSamples(const void* samples, std::int32_t bytes, double start, double end) override {
    return real_->EncodeAudioSamples(samples, bytes, start, end);
  }
  std::int64_t GetOutputSize() override { return real_->GetOutputSize(); }

  static inline TEncoderFactory Real = nullptr;
  static inline std::function<void(const AnsiString& written)> AfterClose;

 private:
  std::unique_ptr<TEncoderObject> real_;
};

// Puts the watched encoder in charge of the reference profile for its scope.
class TWatchedEncoderScope {
 public:
  explicit TWatchedEncoderScope(std::function<void(const AnsiString& written)> afterClose)
      : factory_(ShippedProfileCode("AVI MPEG-4 640x480"), &TWatchedEncoder::Make) {
    TWatchedEncoder::Real = factory_.Previous();
    TWatchedEncoder::AfterClose = std::move(afterClose);
  }
  ~TWatchedEncoderScope() { TWatchedEncoder::AfterClose = nullptr; }

 private:
  TFactoryScope factory_;
};

// A file's bytes.
std::string ContentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The length a probe reads from a written file; -1 when it cannot read it.
double ProbedLength(const AnsiString& path) {
  TVideoInfoReader written(path);
  return written.Probe() ? written.GetDuration() : -1.0;
}

// A profile's audio rate that its encoder does not take is replaced by the nearest one it
// does, and the completed job's report says so, for every kind with an audio rate; a rate
// it takes, and 0 (the source's), are written as they are, without a word.
TEST(ConvertJob, AnAudioRateTheEncoderDoesNotTakeIsToldInTheReport) {
  const struct {
    const char* profile;
    const char* extension;
    std::function<void(TVideoProfile&, std::int32_t)> setRate;
    std::int32_t asked;
    const char* report;
  } cases[] = {
      {"MP4 MPEG-4 320x240", ".mp4", [](TVideoProfile& p, std::int32_t r) { dynamic_cast<TMP4Profile&>(p).AudioFrequency = r; },
       1, "AAC: asked the encoder for 7350 Hz in place of 1 Hz, the nearest rate it takes"},
      {"MOV MPEG-4 320x240", ".mov", [](TVideoProfile& p, std::int32_t r) { dynamic_cast<TMOVProfile&>(p).AudioFrequency = r; },
       1, "AAC: asked the encoder for 7350 Hz in place of 1 Hz, the nearest rate it takes"},
      {"AVI MPEG-4 640x480", ".avi", [](TVideoProfile& p, std::int32_t r) { dynamic_cast<TAVIProfile&>(p).AudioFrequency = r; },
       1, "MP3: asked the encoder for 8000 Hz in place of 1 Hz, the nearest rate it takes"},
      {"MPEG-1 VCD PAL 352x288", ".mpg",
       [](TVideoProfile& p, std::int32_t r) { dynamic_cast<TMPEGProfile&>(p).AudioFrequency = r; }, 1,
       "MP2: asked the encoder for 16000 Hz in place of 1 Hz, the nearest rate it takes"},
      {"FLV 320x240", ".flv", [](TVideoProfile& p, std::int32_t r) { dynamic_cast<TFLVProfile&>(p).AudioFrequency = r; },
       30000, "MP3: asked the encoder for 22050 Hz in place of 30000 Hz, the nearest rate it takes"},
      {"3GP H.263 176x144 AMR", ".3gp",
       [](TVideoProfile& p, std::int32_t r) { dynamic_cast<T3GPProfile&>(p).AudioFrequency = r; }, 16000,
       "AMR-NB: asked the encoder for 8000 Hz in place of 16000 Hz, the nearest rate it takes"},
      {"MP4 MPEG-4 320x240", ".mp4", [](TVideoProfile& p, std::int32_t r) { dynamic_cast<TMP4Profile&>(p).AudioFrequency = r; },
       22050, ""},
      {"AVI MPEG-4 640x480", ".avi", [](TVideoProfile& p, std::int32_t r) { dynamic_cast<TAVIProfile&>(p).AudioFrequency = r; },
       0, ""},
  };
  const std::string folder = testsupport::FreshTempFolder("convert-audio-rate");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.profile) + " at " + std::to_string(c.asked) + " Hz");
    // A name of its own: a name taken by an earlier case's output would be noted too.
    auto job = JobOf(MediaPath("bars_mpeg4_mp3.avi"),
                     folder + "\\clip" + std::to_string(&c - cases) + c.extension);
    std::unique_ptr<TVideoProfile> profile = LoadShippedProfile(c.profile);
    ASSERT_TRUE(profile);
    c.setRate(*profile, c.asked);
    job->SetProfile(std::move(profile));
    job->ClipStart = 0.0;
    job->ClipEnd = 0.4;
    job->Convert();
    EXPECT_EQ(job->State.load(), jsCompleted) << job->Report.c_str();
    EXPECT_EQ(std::string(job->Report.c_str()), c.report);
  }
}

// Another program takes the output's name while the job runs: the finished output is
// neither lost nor called partial; it takes the next free name, and the report says where.
TEST(ConvertJob, AFinishedOutputWhoseNameWasTakenMeanwhileTakesTheNextFreeName) {
  const std::string folder = testsupport::FreshTempFolder("convert-taken");
  const std::string taken = folder + "\\clip.avi";
  const TWatchedEncoderScope watched(
      [&](const AnsiString&) { std::ofstream(taken, std::ios::binary) << "another program's file"; });
  auto job = ReferenceJob(folder);
  job->ClipStart = 0.0;
  job->ClipEnd = 1.0;
  job->Convert();
  ASSERT_EQ(job->State.load(), jsCompleted) << job->Report.c_str();
  const std::string output = folder + "\\clip_1.avi";
  EXPECT_EQ(std::string(job->OutputFile().c_str()), output);
  EXPECT_NEAR(ProbedLength(output.c_str()), 1.0, 0.1) << "the output is not whole";
  EXPECT_EQ(ContentsOf(taken), "another program's file");
  EXPECT_EQ(std::string(job->Report.c_str()),
            "The name " + taken + " was taken when the output was finished: it is named " + output);
  for (const char* left : {"\\clip.unfinished.avi", "\\clip_1.unfinished.avi", "\\clip.partial.avi"})
    EXPECT_FALSE(FileExists((folder + left).c_str())) << left;
  ExpectTornDown(*job);
}

// A handle without delete sharing (a scanner's) on the finished output: it cannot be
// renamed. It stays whole under its unfinished name, which the failed job's report names.
TEST(ConvertJob, AFinishedOutputThatCannotBeRenamedStaysUnderItsUnfinishedNameAndTheReportSaysSo) {
  const std::string folder = testsupport::FreshTempFolder("convert-held");
  HANDLE held = INVALID_HANDLE_VALUE;
  const TWatchedEncoderScope watched([&](const AnsiString& written) {
    held = CreateFileA(written.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  });
  auto job = ReferenceJob(folder);
  job->ClipStart = 0.0;
  job->ClipEnd = 1.0;
  job->Convert();
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  CloseHandle(held);
  const std::string unfinished = folder + "\\clip.unfinished.avi";
  EXPECT_EQ(job->State.load(), jsFailed);
  EXPECT_EQ(std::string(job->OutputFile().c_str()), unfinished);
  const std::string report = job->Report.c_str();
  EXPECT_EQ(report.rfind("The finished output stays under its unfinished name " + unfinished +
                             ": it cannot be named " + folder + "\\clip.avi (",
                         0),
            0u)
      << report;
  EXPECT_NEAR(ProbedLength(unfinished.c_str()), 1.0, 0.1) << "the output is not whole";
  EXPECT_FALSE(FileExists((folder + "\\clip.avi").c_str()));
  EXPECT_FALSE(FileExists((folder + "\\clip.partial.avi").c_str()));
}

// Makes a file writable again when it goes.
struct TWritableAtEnd {
  std::string path;
  ~TWritableAtEnd() { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL); }
};

// A finished output kept under its unfinished name (a program held it while it was to be
// renamed) is no leftover of an ended run: neither the next run of its job nor another job
// of the same output name removes it or writes into it; they step to the next free name.
TEST(ConvertJob, AKeptUnrenamedOutputSurvivesTheLaterRunsOfItsName) {
  const std::string folder = testsupport::FreshTempFolder("convert-kept");
  const std::string unfinished = folder + "\\clip.unfinished.avi";
  // The kept file is read-only; the next run of this case must be able to empty the folder.
  const TWritableAtEnd writable{unfinished};
  auto job = ReferenceJob(folder);
  job->ClipStart = 0.0;
  job->ClipEnd = 1.0;
  {
    HANDLE held = INVALID_HANDLE_VALUE;
    const TWatchedEncoderScope watched([&](const AnsiString& written) {
      held = CreateFileA(written.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    });
    job->Convert();
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    CloseHandle(held);
  }
  ASSERT_EQ(job->State.load(), jsFailed);
  ASSERT_EQ(std::string(job->OutputFile().c_str()), unfinished);
  const std::string kept = ContentsOf(unfinished);
  ASSERT_FALSE(kept.empty());

  // The same job again, nothing holding its output now.
  job->State = jsConverting;
  job->Convert();
  ASSERT_EQ(job->State.load(), jsCompleted) << job->Report.c_str();
  EXPECT_EQ(std::string(job->OutputFile().c_str()), folder + "\\clip_1.avi");
  // Another job of the same output name.
  auto other = ReferenceJob(folder);
  other->ClipStart = 0.0;
  other->ClipEnd = 0.5;
  other->Convert();
  ASSERT_EQ(other->State.load(), jsCompleted) << other->Report.c_str();
  EXPECT_EQ(std::string(other->OutputFile().c_str()), folder + "\\clip_2.avi");
  EXPECT_TRUE(ContentsOf(unfinished) == kept) << "the kept output was removed or written over";
  EXPECT_NEAR(ProbedLength(unfinished.c_str()), 1.0, 0.1);
  EXPECT_FALSE(FileExists((folder + "\\clip.avi").c_str()));
}

// Runs `tick` from a thread timer of the window thread every `ms` while it is armed.
class TTickScope {
 public:
  TTickScope(unsigned ms, std::function<void()> tick) {
    current_ = std::move(tick);
    timer_ = SetTimer(nullptr, 0, ms, &Proc);
  }
  ~TTickScope() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }

 private:
  static void CALLBACK Proc(HWND, UINT, UINT_PTR, DWORD) {
    if (current_) current_();
  }
  static inline std::function<void()> current_;
  UINT_PTR timer_;
};

// Counts frames handed to the preview hook.
bool CountFrame(void* counter, const void*, std::int32_t, std::int32_t, std::int32_t) {
  ++*static_cast<std::atomic<int>*>(counter);
  return true;
}

TEST(ConvertJob, StartAndStopCyclesLeaveNoCallbackBehind) {
  const std::string folder = testsupport::FreshTempFolder("convert-cycles");
  std::atomic<int> frames{0};
  for (int cycle = 0; cycle < 20; ++cycle) {
    SCOPED_TRACE(cycle);
    auto job = ReferenceJob(folder);
    job->SetPreviewCallback(&CountFrame, &frames);
    // Odd cycles answer "YES" to the stop prompt: paused first, then stopped.
    const bool prompted = cycle % 2 == 1;
    const DWORD stopAt = GetTickCount() + 15 * (cycle % 7);
    TTickScope stopper(5, [&] {
      if (GetTickCount() < stopAt) return;
      if (prompted) job->Pause();
      job->Stop();
    });
    job->Convert();
    ExpectTornDown(*job);
    const int seen = frames.load();
    testsupport::PumpMessages(50);
    EXPECT_EQ(frames.load(), seen) << "a frame arrived after the tear-down";
    EXPECT_NE(job->State.load(), jsFailed);
  }
}

// The stop prompt answered "NO" over and over, the last time at the very end of the
// stream: the job completes and its output is whole.
TEST(ConvertJob, PauseAndResumeUntilTheEndCompleteTheJob) {
  auto job = ReferenceJob(testsupport::FreshTempFolder("convert-pause"));
  double lowest = 1.0, highest = 0.0;
  int pauses = 0;
  TTickScope prompt(10, [&] {
    const std::uint8_t before = job->State;
    job->Pause();
    if (job->State == jsPaused) ++pauses;
    const double progress = job->GetProgress();
    lowest = std::min(lowest, progress);
    highest = std::max(highest, progress);
    job->Resume();
    if (before == jsConverting) EXPECT_NE(job->State.load(), jsPaused);
  });
  job->Convert();
  EXPECT_EQ(job->State.load(), jsCompleted);
  EXPECT_GT(pauses, 0);
  EXPECT_GE(lowest, 0.0);
  EXPECT_LE(highest, 1.0);
  ExpectTornDown(*job);
  job->Pause();
  job->Resume();
  EXPECT_EQ(job->State.load(), jsCompleted) << "pause or resume after the end changed the state";
  TVideoInfoReader written(job->OutputFile());
  ASSERT_TRUE(written.Probe());
  EXPECT_NEAR(written.GetDuration(), 3.0, 0.1);
}

// The main window's hook: takes one frame and disarms itself.
struct TPreviewCatch {
  TConvertJob* job = nullptr;
  int frames = 0;
  std::int32_t width = 0, height = 0, format = 0;
};

bool CatchOneFrame(void* data, const void* pixels, std::int32_t width, std::int32_t height, std::int32_t format) {
  auto* seen = static_cast<TPreviewCatch*>(data);
  ++seen->frames;
  seen->width = pixels != nullptr ? width : 0;
  seen->height = height;
  seen->format = format;
  seen->job->SetPreviewCallback(nullptr, nullptr);
  return true;
}

TEST(ConvertJob, APreviewHookArmedOnceGetsOneFrameOfTheSource) {
  auto job = ReferenceJob(testsupport::FreshTempFolder("convert-preview"));
  TPreviewCatch seen;
  seen.job = job.get();
  job->SetPreviewCallback(&CatchOneFrame, &seen);
  job->Convert();
  EXPECT_EQ(job->State.load(), jsCompleted);
  EXPECT_EQ(seen.frames, 1);
  EXPECT_EQ(seen.width, 320);
  EXPECT_EQ(seen.height, 240);
  EXPECT_EQ(seen.format, PixelFormatI420);
  EXPECT_EQ(job->GetFrameCount(), 75u);
}

TEST(ConvertJob, TheAspectComesFromTheTextOrTheSourceScaledByTheCrop) {
  struct TAspectCase {
    int cropLeft, cropRight, cropTop, cropBottom;
    const char* typed;
    const char* expected;
  };
  const TAspectCase cases[] = {
      {0, 0, 0, 0, "", "16:9"},          {90, 90, 0, 0, "", "4:3"},
      {0, 0, 60, 60, "", "64:27"},       {0, 0, 0, 0, "4:3", "4:3"},
      {90, 90, 0, 0, "1.7777", "1.7777"},
  };
  TConvertJob anamorphic(MediaPath("anamorphic_720x480.mp4").c_str());
  ASSERT_TRUE(anamorphic.Probe());
  for (const TAspectCase& c : cases) {
    anamorphic.CropLeft = c.cropLeft;
    anamorphic.CropRight = c.cropRight;
    anamorphic.CropTop = c.cropTop;
    anamorphic.CropBottom = c.cropBottom;
    anamorphic.AspectText = c.typed;
    EXPECT_STREQ(anamorphic.OutputAspectText().c_str(), c.expected);
  }
  TConvertJob square(MediaPath("bars_mpeg4_mp3.avi").c_str());
  ASSERT_TRUE(square.Probe());
  EXPECT_STREQ(square.OutputAspectText().c_str(), "");
}

// The display aspect a probe reads from a written file; 0 when it reports none.
double ProbedAspect(const AnsiString& path) {
  TVideoInfoReader written(path);
  EXPECT_TRUE(written.Probe()) << path.c_str();
  const VideoStreamInfo& video = written.GetVideoStream(0);
  return video.AspectDenominator > 0 ? static_cast<double>(video.AspectNumerator) / video.AspectDenominator : 0.0;
}

TEST(ConvertJob, ATypedAspectLastsOneRunAndLeavesTheProfileAsItWas) {
  const std::string folder = testsupport::FreshTempFolder("convert-aspect");
  auto job = ReferenceJob(folder);
  job->ClipEnd = 0.4;
  job->AspectText = "16:9";
  const int paramsBefore = job->GetProfile()->AdditionalParamNames()->Count();
  job->Convert();
  ASSERT_EQ(job->State.load(), jsCompleted);
  EXPECT_NEAR(ProbedAspect(job->OutputFile()), 16.0 / 9.0, 0.01);
  EXPECT_EQ(paramsBefore, job->GetProfile()->AdditionalParamNames()->Count());
  EXPECT_LT(job->GetProfile()->AdditionalParamNames()->IndexOf("frame_aspect_ratio"), 0);

  // Cleared, the square source's aspect is written again: none, or its own 4:3.
  job->AspectText = "";
  job->State = jsConverting;
  job->Convert();
  ASSERT_EQ(job->State.load(), jsCompleted);
  const double second = ProbedAspect(job->OutputFile());
  EXPECT_TRUE(second == 0.0 || std::abs(second - 4.0 / 3.0) < 0.01) << second;
}

}  // namespace
