#include "engine/Convertjob.h"

#include <algorithm>
#include <numeric>
#include <thread>
#include <utility>

#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/IniFiles.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/ThreadName.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/Forms.h"
#include "engine/Quorinvccommon.h"
#include "engine/Myid3tagimp.h"
#include "engine/Pathnames.h"
#include "engine/Videoframesize.h"
#include "engine/Videoratecontrol.h"
#include "engine/Quorinvcenvloader.h"

std::atomic<TConvertJob*> CurrentConvertJob{nullptr};

namespace {

TStreamChooser Chooser = nullptr;

// The run loop sleeps until input or a job event arrives. Every change that ends the loop
// signals the event, so the bound only caps how long a missed wake-up could go unnoticed:
// a short poll would cost the window thread (and Wine's server) a wake-up every few
// milliseconds that the decoding and encoding threads need.
constexpr DWORD kRunLoopWaitMs = 250;
constexpr int kHourglassCursor = -11;
// A source whose streams end this much (and two frames) before the probed end or the clip
// end is damaged or cut short: its conversion is incomplete.
constexpr double kEarlyEndTolerance = 0.5;
// A disk with less room than this when a write failed is full: the encoders and the I/O
// layers write in blocks of up to some hundred kilobytes.
constexpr unsigned long long kFullDiskBytes = 1ULL << 20;

// The source name without folder and extension.
AnsiString TitleOf(const AnsiString& sourcePath) {
  const AnsiString name = ExtractFileName(sourcePath);
  const AnsiString extension = ExtractFileExt(name);
  return name.SubString(1, name.Length() - extension.Length());
}

// "name" and ".ext" of "name.ext".
std::pair<AnsiString, AnsiString> StemAndExtension(const AnsiString& path) {
  const AnsiString extension = ExtractFileExt(path);
  return {path.SubString(1, path.Length() - extension.Length()), extension};
}

int StreamOrFirst(int index, int count) { return index >= 0 && index < count ? index : 0; }

AnsiString Seconds(double seconds) { return FloatToStrF(seconds, ffFixed, 15, 2) + " s"; }

// "audio stream 2 (vorbis)", without the codec when the probe did not name it.
AnsiString StreamName(const char* kind, int index, const char* codec) {
  const AnsiString name = AnsiString(kind) + " stream " + IntToStr(index + 1);
  return *codec != '\0' ? name + " (" + codec + ")" : name;
}

// A file handle closed with the object.
class TFileHandle {
 public:
  explicit TFileHandle(HANDLE handle) : handle_(handle) {}
  ~TFileHandle() {
    if (IsOpen()) CloseHandle(handle_);
  }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// Answers the window thread's messages until `done` holds, waking for input, for `event`
// and at least every kRunLoopWaitMs. Each round ends as the application's own loop does
// when its queue is empty (the control under the pointer shows its hint).
template <typename Done>
void AnswerMessagesUntil(HANDLE event, Done done) {
  while (!done()) {
    MsgWaitForMultipleObjectsEx(1, &event, kRunLoopWaitMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    Application->ProcessMessages();
    Application->DoIdle();
  }
}

// The decoders deliver 16-bit samples of at most two channels.
constexpr std::int32_t kDeliveredBits = 16;
constexpr int kMostDeliveredChannels = 2;
constexpr Bool8 kFinishFlag = 1;

}  // namespace

TConvertJob::TConvertJob(const AnsiString& sourcePath) : Reader(sourcePath), Title(TitleOf(sourcePath)) {
  InitAudioSampleBuffer(SampleBuffer);
}

TConvertJob::~TConvertJob() {
  ClearEncoderSettings();
  if (Decoder != nullptr) Decoder->Stop();
  Decoder.reset();
  FreeEncoder();
}

// --- probing and stream choice ------------------------------------------------------------

bool TConvertJob::Probe() {
  const bool readable = Reader.Probe();
  ChooseStreams();
  return readable;
}

bool TConvertJob::ProbeWithDecoder(int kind) {
  const bool readable = Reader.ProbeWithDecoder(kind);
  ChooseStreams();
  return readable;
}

void TConvertJob::TakeProbe(const TVideoInfoReader& probe) {
  Reader = probe;
  ChooseStreams();
}

void TConvertJob::ChooseStreams() {
  if (!Reader.IsValid() || (Reader.GetVideoStreamCount() <= 1 && Reader.GetAudioStreamCount() <= 1)) return;
  TIniFile settings(ExecutableFolder() + EnvLoader.ConfigFile);
  const bool ask = settings.ReadInteger("LastSettings", "MultiStreamsMethod", 0) != 0;
  int video = 0;
  int audio = 0;
  if (!ask || Chooser == nullptr || !Chooser(Reader, video, audio)) video = audio = 0;
  VideoStream = video;
  AudioStream = audio;
}

void SetStreamChooser(TStreamChooser chooser) { Chooser = chooser; }
TStreamChooser StreamChooser() { return Chooser; }

int TConvertJob::ChosenVideoStream() const { return StreamOrFirst(VideoStream, Reader.GetVideoStreamCount()); }
int TConvertJob::ChosenAudioStream() const { return StreamOrFirst(AudioStream, Reader.GetAudioStreamCount()); }

AnsiString TConvertJob::OutputAspectText() const {
  if (!AspectText.IsEmpty()) return AspectText;
  if (!Reader.HasVideo()) return AnsiString();
  const VideoStreamInfo& stream = Reader.GetVideoStream(ChosenVideoStream());
  const std::int64_t croppedWidth = stream.Width - CropLeft - CropRight;
  const std::int64_t croppedHeight = stream.Height - CropTop - CropBottom;
  if (stream.AspectNumerator <= 0 || stream.AspectDenominator <= 0 || croppedWidth <= 0 || croppedHeight <= 0)
    return AnsiString();
  // The display aspect of the kept part: DAR x (cw / W) / (ch / H).
  std::int64_t numerator = std::int64_t{stream.AspectNumerator} * croppedWidth * stream.Height;
  std::int64_t denominator = std::int64_t{stream.AspectDenominator} * croppedHeight * stream.Width;
  const std::int64_t divisor = std::gcd(numerator, denominator);
  numerator /= divisor;
  denominator /= divisor;
  return IntToStr(numerator) + ":" + IntToStr(denominator);
}

// --- settings -------------------------------------------------------------------------------

void TConvertJob::SetProfile(std::unique_ptr<TVideoProfile> profile) {
  ClearEncoderSettings();
  Profile = std::move(profile);
}

void TConvertJob::SetAudioScheme(const TAudioEncoderScheme* scheme) {
  ClearEncoderSettings();
  if (scheme != nullptr) Scheme = std::make_unique<TAudioEncoderScheme>(*scheme);
}

void TConvertJob::SetUnreadableProfile(const AnsiString& why) {
  ClearEncoderSettings();
  UnreadableProfile = why;
}

void TConvertJob::ClearEncoderSettings() {
  Profile.reset();
  Scheme.reset();
  UnreadableProfile = AnsiString();
}

void TConvertJob::SetPreviewCallback(PreviewFrameCallback hook, void* userData) { Preview.Set(hook, userData); }

void TConvertJob::SetProgressCallback(ProgressCallback hook, void* userData) { Progress.Set(hook, userData); }

void TConvertJob::SendPreviewFrame(const void* pixels, std::int32_t width, std::int32_t height,
                                   std::int32_t pixelFormat) {
  Preview.Call(pixels, width, height, pixelFormat);
}

std::unique_ptr<DecoderBase> TConvertJob::CreateDecoder() {
  std::unique_ptr<DecoderBase> decoder;
  if (Reader.GetDecoderKind() != dkDirectShow)
    decoder = std::make_unique<BuiltInDecoder>(Reader.GetFileName());
  else
    decoder = std::make_unique<DirectShowDecoder>(Reader.GetFileName());
  decoder->SetVideoStream(ChosenVideoStream());
  decoder->SetAudioStream(ChosenAudioStream());
  return decoder;
}

bool TConvertJob::FreeEncoder() {
  std::lock_guard<std::mutex> hold(EncoderLock);
  bool finished = true;
  if (Encoder != nullptr) finished = Encoder->Close();
  Encoder.reset();
  if (Plugin != nullptr) finished = FinishPlugin() && finished;
  Plugin.reset();
  Resampler.reset();
  return finished;
}

bool TConvertJob::FinishPlugin() {
  bool encoded = true;
  while (encoded && Resampler != nullptr && Resampler->Flush() > 0) encoded = Plugin->EncodeSamples(&SampleBuffer) >= 0;
  return Plugin->Finish(kFinishFlag) >= 0 && encoded;
}

// --- control from the windows ----------------------------------------------------------------

void TConvertJob::Stop() {
  StopFlag = true;
  Event.Signal();
}

void TConvertJob::Pause() {
  std::uint8_t converting = jsConverting;
  if (Decoder != nullptr && State.compare_exchange_strong(converting, jsPaused)) Decoder->Pause();
}

void TConvertJob::Resume() {
  std::uint8_t paused = jsPaused;
  if (Decoder != nullptr && State.compare_exchange_strong(paused, jsConverting)) Decoder->Start();
}

double TConvertJob::GetPosition() {
  double position = 0.0;
  if (Decoder != nullptr) Decoder->GetPosition(position);
  return position;
}

double TConvertJob::GetProgress() {
  if (Decoder == nullptr) return 0.0;
  if (ClipEndUnknown()) {
    double share = 0.0;
    return Decoder->GetReadShare(share) != 0 ? std::clamp(share, 0.0, 1.0) : 0.0;
  }
  const double start = ClipStartTime();
  const double end = ClipEndTime();
  if (end == start) return 0.0;
  return std::clamp((GetPosition() - start) / (end - start), 0.0, 1.0);
}

// --- the conversion ---------------------------------------------------------------------------

bool TConvertJob::Fail(const AnsiString& reason) {
  bool first = false;
  {
    // What fails after the first failure follows from it.
    std::lock_guard<std::mutex> hold(ReportLock);
    first = !FailureReported;
    if (first) Report = reason;
    FailureReported = true;
  }
  State = jsFailed;
  Event.Signal();
  return first;
}

AnsiString TConvertJob::EncodeFailure(const char* what, double at) const {
  return OutputFailure(AnsiString("The encoder failed on the ") + what + " at " + Seconds(at) + " of the output " +
                       ChosenPath);
}

void TConvertJob::NoteEncoded(bool encoded, const char* what, double at) {
  if (encoded) {
    Encoded = true;
  } else if (Fail(EncodeFailure(what, at))) {
    FailedEncode = what;
    FailedEncodeAt = at;
  }
}

void TConvertJob::TellWhereTheOutputEnded() {
  const bool unfinishedOnFullDisk = UnfinishedReported && FullDiskFreeBytes().has_value();
  if (FailedEncode == nullptr && !unfinishedOnFullDisk) return;
  const double end = WrittenOutputEnd();
  if (end <= 0.0) return;
  std::lock_guard<std::mutex> hold(ReportLock);
  if (unfinishedOnFullDisk) {
    Report = Report + ": it ends at " + Seconds(end) + " of the output";
  } else if (end < FailedEncodeAt) {
    // An encoder that gathers its output before writing it fails where its gathered output
    // no longer fits, later than the output the file holds.
    Report = EncodeFailure(FailedEncode, end);
  }
}

double TConvertJob::WrittenOutputEnd() const {
  TVideoInfoReader written(WritingPath);
  if (Profile != nullptr) return written.ProbeWithDecoder(dkBuiltIn) ? written.GetDuration() : 0.0;
  // The header of an audio file cut short may hold the length it was to have, one guessed
  // from its first frames or none: its audio read through tells where it ends. That read
  // takes as long as decoding the file: it runs on a thread of its own while the window
  // thread goes on answering.
  std::atomic<double> end{0.0};
  std::atomic<bool> read{false};
  const TJobEvent done;
  std::thread reader([&] {
    NameThread(GetCurrentThread(), "written output reader");
    try {
      end = written.ReadAudioToTheEnd();
    } catch (...) {  // no room to read it: where the output ends stays unknown
    }
    read = true;
    done.Signal();
  });
  AnswerMessagesUntil(done.Handle(), [&read] { return read.load(); });
  reader.join();
  return end;
}

void TConvertJob::FailUnfinishedOutput() {
  Unfinished = true;
  if (Fail(OutputFailure("The output file " + ChosenPath + " could not be finished"))) UnfinishedReported = true;
}

void TConvertJob::Convert() {
  StopFlag = false;
  FrameCount = 0;
  Encoded = false;
  DeliveredEnd = 0.0;
  Unfinished = false;
  UnfinishedReported = false;
  FailedEncode = nullptr;
  FailedEncodeAt = 0.0;
  ChosenPath = AnsiString();
  FailedOutputKept = false;
  {
    std::lock_guard<std::mutex> hold(ReportLock);
    Report = AnsiString();
    FailureReported = false;
  }
  if (Decoder != nullptr) Decoder->Stop();
  Decoder.reset();
  FreeEncoder();
  if (const AnsiString problem = StartProblem(); !problem.IsEmpty()) {
    Fail(problem);
    return;
  }
  CurrentConvertJob = this;
  SetUpDecoder();
  if (SetUpEncoder()) {
    if (Decoder->Start())
      RunLoop();
    else
      Fail(DecoderFailure());
  }
  TearDown();
  SettleOutput();
}

AnsiString TConvertJob::StartProblem() const {
  const AnsiString& source = Reader.GetFileName();
  if (const AnsiString problem = SourceNameProblem(source); !problem.IsEmpty())
    return "The source path " + source + " " + problem;
  if (DirectoryExists(source)) return "The source " + source + " is a folder, not a file";
  if (!FileExists(source)) return "The source file " + source + " does not exist";
  if (const AnsiString problem = OutputNameProblem(GivenPath); !problem.IsEmpty()) return "The output path " + problem;
  if (const AnsiString problem = OutputKindProblem(GivenPath, OutputExtension()); !problem.IsEmpty())
    return "The output path " + problem;
  // Without a readable probe there is no decoder to choose; an audio-only job needs audio.
  if (!Reader.IsValid())
    return "No decoder can read the source file " + source + " (not a media file, damaged or cut short)";
  if (!UnreadableProfile.IsEmpty()) return UnreadableProfile;
  if (Profile == nullptr && Scheme == nullptr) return "The job has no output profile or audio preset";
  if (Profile != nullptr)
    if (const AnsiString problem = Profile->SettingsProblem(); !problem.IsEmpty()) return problem;
  if (Profile != nullptr && Reader.HasVideo()) {
    if (const AnsiString problem = FrameSizeProblem(*Profile, CroppedSourceSize(EncoderArgs())); !problem.IsEmpty())
      return problem;
    if (const AnsiString problem = RateControlProblem(*Profile); !problem.IsEmpty()) return problem;
  }
  if (Profile == nullptr && !Reader.HasAudio())
    return "The source file " + source + " has no audio stream for the audio output";
  return EmptyClipProblem();
}

AnsiString TConvertJob::EmptyClipProblem() const {
  const double start = std::max(ClipStart, 0.0);
  const AnsiString& source = Reader.GetFileName();
  if (ClipEnd != -1.0 && start >= ClipEnd)
    return "The clip from " + Seconds(start) + " to " + Seconds(ClipEnd) + " of the source " + source +
           " is empty: it starts at or after its end";
  const double duration = Reader.GetDuration();
  if (duration > 0.0 && start >= duration)
    return "The clip from " + Seconds(start) + " of the source " + source + " is empty: the source ends at " +
           Seconds(duration);
  return AnsiString();
}

bool TConvertJob::AudioWanted() const { return Profile == nullptr || (!DisableAudio && Reader.HasAudio()); }

AnsiString TConvertJob::DecoderFailure() const {
  const bool video = Profile != nullptr && Reader.HasVideo();
  const bool audio = AudioWanted() && Reader.HasAudio();
  // Of two streams, the one that opens alone is not to blame; when each opens alone, both are.
  BuiltInDecoder alone(Reader.GetFileName());
  alone.SetVideoStream(ChosenVideoStream());
  alone.SetAudioStream(ChosenAudioStream());
  const bool videoOpens = video && audio && alone.CanOpen(true, false);
  const bool audioOpens = video && audio && !videoOpens && alone.CanOpen(false, true);
  AnsiString streams;
  if (video && !videoOpens)
    streams = StreamName("video", ChosenVideoStream(), Reader.GetVideoStream(ChosenVideoStream()).CodecName);
  if (audio && !audioOpens)
    streams += (streams.IsEmpty() ? "" : " and ") +
               StreamName("audio", ChosenAudioStream(), Reader.GetAudioStream(ChosenAudioStream()).CodecName);
  return "The decoder cannot decode " + streams + " of the source " + Reader.GetFileName();
}

AnsiString TConvertJob::OutputFailure(const AnsiString& what) const {
  if (const auto available = FullDiskFreeBytes())
    return "The disk of the output folder " + ExtractFileDir(ChosenPath) + " is full (" +
           IntToStr(std::int64_t(*available)) + " bytes free): " + what;
  return what;
}

std::optional<std::uint64_t> TConvertJob::FullDiskFreeBytes() const {
  const AnsiString folder = ExtractFileDir(ChosenPath);
  ULARGE_INTEGER available{};
  if (GetDiskFreeSpaceExA(folder.IsEmpty() ? nullptr : folder.c_str(), &available, nullptr, nullptr) != 0 &&
      available.QuadPart < kFullDiskBytes)
    return available.QuadPart;
  return std::nullopt;
}

AnsiString TConvertJob::OpenFailure() const {
  // The encoders do not say why they could not open; the system does for a file it will
  // not create. A file made here, or one the encoder left, goes again.
  const TFileHandle file(CreateFileA(WritingPath.c_str(), GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  if (!file.IsOpen())
    return OutputFailure("The output file " + ChosenPath + " cannot be created: " + SysErrorMessage(GetLastError()));
  return OutputFailure("The encoder cannot begin the output file " + ChosenPath + " with the job's settings");
}

bool TConvertJob::FailedOutputPlays() const {
  const bool frameless = Profile != nullptr && Reader.HasVideo() && FrameCount == 0;
  return Encoded && !Unfinished && !frameless;
}

void TConvertJob::SettleOutput() {
  if (!WritingPath.IsEmpty() && FileExists(WritingPath)) {
    if (State == jsCompleted) {
      NoteSourceGrowth();
      NameFinishedOutput();
    }
    else if (State == jsFailed)
      SettleFailedOutput();
    else
      DeleteFileA(WritingPath);
  }
  WritingPath = AnsiString();
}

void TConvertJob::SettleFailedOutput() {
  TellWhereTheOutputEnded();
  if (FailedOutputPlays()) {
    const AnsiString partial = PartialOutputName(ChosenPath);
    if (MoveFileA(WritingPath.c_str(), partial.c_str()) != 0) {
      ChosenPath = partial;
      FailedOutputKept = true;
      return;
    }
  }
  DeleteFileA(WritingPath);
}

void TConvertJob::NoteSourceGrowth() {
  const std::int64_t probed = Reader.GetProbedSize();
  const std::int64_t now = FileSizeOf(Reader.GetFileName());
  // A clip inside the part the probe saw was converted whole, whatever came after it.
  const bool clipSeen = ClipEnd != -1.0 && ClipEnd <= Reader.GetDuration();
  if (probed < 0 || now <= probed || clipSeen) return;
  const double converted = std::max(DeliveredEnd - std::max(ClipStart, 0.0), 0.0);
  AddToReport("The source " + Reader.GetFileName() + " was still being written: it grew from " +
              IntToStr(probed) + " to " + IntToStr(now) + " bytes after it was analysed, and " + Seconds(converted) +
              " of it were converted (its end as it then stood); convert it again once it is complete");
}

void TConvertJob::NameFinishedOutput() {
  const AnsiString planned = ChosenPath;
  while (MoveFileA(WritingPath.c_str(), ChosenPath.c_str()) == 0) {
    const DWORD error = GetLastError();
    // A folder under the name does not count against it: the first free name is that name
    // again, and no other is to be had.
    const bool taken = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
    const AnsiString next = taken ? FreeOutputName() : ChosenPath;
    if (SameText(next, ChosenPath)) {
      KeepUnrenamedOutput(SysErrorMessage(error));
      return;
    }
    ChosenPath = next;
  }
  // A file under the given name when the run began (another job's output of the same name,
  // an earlier run's) moved the output to a free name: the job says so, as for a name
  // taken at its end.
  if (!SameText(planned, LastGivenPath))
    AddToReport("The name " + LastGivenPath + " was taken when the job began: it is named " + planned);
  if (!SameText(ChosenPath, planned))
    AddToReport("The name " + planned + " was taken when the output was finished: it is named " + ChosenPath);
}

void TConvertJob::KeepUnrenamedOutput(const AnsiString& why) {
  // Read-only marks it as a finished output: the free-name search of every later run
  // passes it by (a file left by a run that was ended is written over).
  const DWORD attributes = GetFileAttributesA(WritingPath.c_str());
  const bool marked = attributes != INVALID_FILE_ATTRIBUTES &&
                      SetFileAttributesA(WritingPath.c_str(), attributes | FILE_ATTRIBUTE_READONLY) != 0;
  Fail("The finished output stays under its unfinished name " + WritingPath + ": it cannot be named " + ChosenPath +
       " (" + why + ")" + (marked ? AnsiString("; it is kept read-only") : AnsiString()));
  ChosenPath = WritingPath;
  FailedOutputKept = true;
}

void TConvertJob::AddToReport(const AnsiString& note) {
  std::lock_guard<std::mutex> hold(ReportLock);
  Report = Report.IsEmpty() ? note : Report + "; " + note;
}

void TConvertJob::SetUpDecoder() {
  Decoder = CreateDecoder();
  Decoder->SetCallbacks(&FormatProc, &VideoFrameProc, &AudioSamplesProc, &DecodeEndProc);
  Decoder->SetRange(ClipStart, ClipEnd);
  // An audio-only output uses no frame: the decoder is spared the video.
  Decoder->SetVideoWanted(Profile != nullptr);
  // Audio the output has no place for is neither opened nor decoded: a source whose audio
  // cannot be decoded still converts without it.
  Decoder->SetAudioWanted(AudioWanted());
}

AnsiString TConvertJob::OutputExtension() const {
  if (Profile != nullptr) return Profile->Extension();
  if (Scheme != nullptr) return "." + Scheme->Extension;
  return AnsiString();
}

AnsiString TConvertJob::OutputFile() const {
  return !ChosenPath.IsEmpty() && GivenPath == LastGivenPath ? ChosenPath : GivenPath;
}

void TConvertJob::ChooseOutputName() {
  LastGivenPath = GivenPath;
  ChosenPath = FreeOutputName();
  WritingPath = UnfinishedOutputName(ChosenPath);
}

AnsiString TConvertJob::FreeOutputName() const {
  const auto [stem, extension] = StemAndExtension(LastGivenPath);
  // A file under a name is another output. An unfinished one was left by a run that was
  // ended: it is written over, unless a conversion still running holds it open or it is a
  // finished output kept there (read-only) because it could not be renamed.
  const auto available = [this](const AnsiString& name) {
    const AnsiString unfinished = UnfinishedOutputName(name);
    if (FileExists(name)) return false;
    if (SameText(unfinished, WritingPath)) return true;
    const DWORD attributes = GetFileAttributesA(unfinished.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    return (attributes & FILE_ATTRIBUTE_READONLY) == 0 && DeleteFileA(unfinished.c_str()) != 0;
  };
  AnsiString candidate = LastGivenPath;
  for (int n = 1; !available(candidate); ++n) candidate = stem + "_" + IntToStr(n) + extension;
  return candidate;
}

TEncoderObjectArgs TConvertJob::EncoderArgs() const {
  TEncoderObjectArgs args;
  args.OutputPath = WritingPath;
  args.SourceWidth = 320;
  args.SourceHeight = 240;
  args.SourceFrameRate = 24.0;
  args.SourcePixelFormat = PixelFormatRgb565;
  if (Reader.HasVideo()) {
    const VideoStreamInfo& video = Reader.GetVideoStream(ChosenVideoStream());
    args.SourceWidth = video.Width;
    args.SourceHeight = video.Height;
    args.SourceFrameRate = video.FrameRate;
    args.SourcePixelFormat = Reader.GetPixelFormat();
  }
  args.SourceSampleRate = 44100;
  args.SourceChannels = 2;
  if (Reader.HasAudio()) {
    const AudioStreamInfo& audio = Reader.GetAudioStream(ChosenAudioStream());
    args.SourceSampleRate = audio.SampleRate;
    args.SourceChannels = std::min(audio.Channels, 2);
  }
  args.NoVideo = !Reader.HasVideo();
  args.FixAspectRatio = FixAspectRatio;
  args.DisableAudio = DisableAudio || !Reader.HasAudio();
  args.CropLeft = CropLeft;
  args.CropRight = CropRight;
  args.CropTop = CropTop;
  args.CropBottom = CropBottom;
  return args;
}

bool TConvertJob::SetUpEncoder() {
  ChooseOutputName();
  if (const AnsiString problem = OutputPathProblem(); !problem.IsEmpty()) {
    Fail(problem);
    return false;
  }
  return Profile != nullptr ? SetUpVideoEncoder() : SetUpAudioPlugin();
}

AnsiString TConvertJob::OutputPathProblem() const {
  if (const AnsiString problem = PathProblem(ChosenPath); !problem.IsEmpty()) return "The output path " + problem;
  if (const AnsiString problem = PathProblem(WritingPath); !problem.IsEmpty())
    return "The name " + WritingPath + " the output is written under until it is finished " + problem;
  if (DirectoryExists(ChosenPath)) return "The output path " + ChosenPath + " is a folder";
  const AnsiString folder = ExtractFileDir(ChosenPath);
  if (!folder.IsEmpty() && !DirectoryExists(folder) && !ForceDirectories(folder))
    return "The output folder " + folder + " cannot be made";
  return AnsiString();
}

// The aspect goes into a copy of the profile made for this run, so the job's own profile
// never carries one run's aspect into the next.
bool TConvertJob::SetUpVideoEncoder() {
  std::unique_ptr<TVideoProfile> runProfile = Profile->Clone();
  if (const AnsiString aspect = OutputAspectText(); !aspect.IsEmpty())
    runProfile->SetAdditionalParam("frame_aspect_ratio", aspect);
  std::unique_ptr<TEncoderObject> encoder = CreateEncoderObject(*runProfile, EncoderArgs());
  if (encoder == nullptr) {
    Fail("No encoder writes the output kind of the profile " + Profile->ProfileName);
    return false;
  }
  encoder->SetMetadata(Title, Author, Copyright, Comment, Year);
  if (!encoder->Open()) {
    encoder.reset();
    Fail(OpenFailure());
    return false;
  }
  if (const AnsiString note = encoder->Note(); !note.IsEmpty()) AddToReport(note);
  std::lock_guard<std::mutex> hold(EncoderLock);
  Encoder = std::move(encoder);
  return true;
}

bool TConvertJob::SetUpAudioPlugin() {
  auto plugin = std::make_unique<EncoderPlugin>(Scheme->PluginPath);
  if (!plugin->IsUsable()) {
    Fail("The encoder plug-in " + Scheme->PluginPath + " cannot be loaded");
    return false;
  }
  InitAudioSampleBuffer(SampleBuffer);
  auto resampler = std::make_unique<ResampleContainer>(SampleBuffer);
  const AudioStreamInfo& audio = Reader.GetAudioStream(ChosenAudioStream());
  resampler->SetInputFormat(kDeliveredBits, true, audio.SampleRate, std::min(audio.Channels, kMostDeliveredChannels));
  MyID3TagImp tag;
  tag.SetTitle(Title.c_str());
  tag.SetArtist(Author.c_str());
  tag.SetCopyright(Copyright.c_str());
  tag.SetComment(Comment.c_str());
  tag.SetYear(Year.c_str());
  const std::int32_t count = std::clamp(Scheme->Params.count, 0, kMaxEncoderParams);
  if (plugin->BeginEncode(WritingPath, &tag, &SampleBuffer, Scheme->Params.pairs, count) < 0) {
    // The plug-in may say why (a setting it cannot take).
    const AnsiString said = tag.GetEncodedBy();
    plugin.reset();
    Fail(said.IsEmpty() ? OpenFailure() : OutputFailure(said));
    return false;
  }
  Report = tag.GetEncodedBy();
  std::lock_guard<std::mutex> hold(EncoderLock);
  Plugin = std::move(plugin);
  Resampler = std::move(resampler);
  return true;
}

void TConvertJob::RunLoop() {
  AnswerMessagesUntil(Event.Handle(), [this] { return State == jsCompleted || State == jsFailed || StopFlag; });
}

void TConvertJob::TearDown() {
  MyCursor busy(kHourglassCursor);
  if (Decoder != nullptr) Decoder->Stop();
  Decoder.reset();
  if (!FreeEncoder()) FailUnfinishedOutput();
  CurrentConvertJob = nullptr;
}

// --- the decoding thread ----------------------------------------------------------------------

void TConvertJob::NoteDelivered(double end) {
  NoteReached(end);
  Progress.Call(end);
}

void TConvertJob::NoteReached(double end) {
  double seen = DeliveredEnd;
  while (end > seen && !DeliveredEnd.compare_exchange_weak(seen, end)) {
  }
}

double TConvertJob::ExpectedEnd() const {
  return ClipEnd != -1.0 ? std::min(ClipEnd, Reader.GetDuration()) : Reader.GetDuration();
}

bool TConvertJob::EndedEarly() const {
  if (Profile != nullptr && Reader.HasVideo() && FrameCount == 0) return true;
  const double expectedEnd = ExpectedEnd();
  double frameTime = 0.0;
  if (Reader.HasVideo()) {
    const double rate = Reader.GetVideoStream(ChosenVideoStream()).FrameRate;
    frameTime = rate > 0.0 ? 1.0 / rate : 0.0;
  }
  return expectedEnd > 0.0 && DeliveredEnd < expectedEnd - kEarlyEndTolerance - 2.0 * frameTime;
}

bool TConvertJob::OnVideoFrame(double start, double end, const void* pixels) {
  if (StopFlag) return true;
  NoteDelivered(end);
  try {
    if (ClipStart != -1.0) {
      start -= ClipStart;
      end -= ClipStart;
    }
    if (Reader.HasVideo()) {
      const VideoStreamInfo& video = Reader.GetVideoStream(ChosenVideoStream());
      SendPreviewFrame(pixels, video.Width, video.Height, Reader.GetPixelFormat());
    }
    bool taken = true;
    {
      std::lock_guard<std::mutex> hold(EncoderLock);
      if (Encoder != nullptr) {
        taken = Encoder->EncodeVideoFrame(pixels, start, end);
        NoteEncoded(taken, "frame", start);
      }
    }
    // A frame the encoder refused is not counted: a video output it took no frame of is
    // not kept as one that plays.
    if (taken) ++FrameCount;
    return true;
  } catch (...) {  // nothing may leave a callback into the decoding library
    FailInCallback("frame", start);
    return false;
  }
}

std::int32_t TConvertJob::OnAudioSamples(double start, double end, const std::int16_t* samples, std::int32_t bytes) {
  if (StopFlag) return 1;
  NoteDelivered(end);
  try {
    if (ClipStart != -1.0) {
      start -= ClipStart;
      end -= ClipStart;
    }
    std::lock_guard<std::mutex> hold(EncoderLock);
    if (Plugin != nullptr) NoteEncoded(EncodeAudioOnly(samples, bytes) >= 0, "audio", start);
    if (Encoder != nullptr) NoteEncoded(Encoder->EncodeAudioSamples(samples, bytes, start, end), "audio", start);
    return 1;
  } catch (...) {  // nothing may leave a callback into the decoding library
    FailInCallback("audio", start);
    return 0;
  }
}

std::int32_t TConvertJob::EncodeAudioOnly(const std::int16_t* samples, std::int32_t bytes) {
  const std::int32_t channels = SampleBuffer.inputChannels;
  if (samples == nullptr || bytes <= 0 || channels <= 0) return 0;
  if (Resampler->Process(samples, bytes / (2 * channels)) <= 0) return 0;
  return Plugin->EncodeSamples(&SampleBuffer);
}

bool TConvertJob::OnDecodeEnd() {
  // After a stop the decoder may still run to the end (its frames dropped) before the
  // tear-down reaches it: that end is the stop's, not a short source's.
  const bool stopped = StopFlag;
  try {
    // The decoder stands where the source's data ended, that of a stream it did not decode
    // (audio left out) too: a source is not cut short for its video ending before its audio.
    double reached = 0.0;
    if (Decoder != nullptr) Decoder->GetPosition(reached);
    NoteReached(reached);
    if (!FreeEncoder())
      FailUnfinishedOutput();
    else if (!stopped && EndedEarly())
      Fail(EarlyEndFailure());
  } catch (...) {  // nothing may leave a callback into the decoding library
    FailInCallback("end", DeliveredEnd);
  }
  std::uint8_t state = State;
  if (!stopped)  // a stopped job keeps its state
    while (state != jsFailed && !State.compare_exchange_weak(state, jsCompleted)) {
    }
  Event.Signal();
  return true;
}

void TConvertJob::FailInCallback(const char* what, double at) noexcept {
  try {
    Fail(AnsiString("The conversion failed on the ") + what + " at " + Seconds(at) + " of the source " +
         Reader.GetFileName());
  } catch (...) {  // no room even for the reason
    State = jsFailed;
    Event.Signal();
  }
}

AnsiString TConvertJob::EarlyEndFailure() const {
  if (Profile != nullptr && Reader.HasVideo() && FrameCount == 0)
    return "The decoder delivered no frame of " +
           StreamName("video", ChosenVideoStream(), Reader.GetVideoStream(ChosenVideoStream()).CodecName) +
           " of the source " + Reader.GetFileName();
  return "The source " + Reader.GetFileName() + " ended at " + Seconds(DeliveredEnd) + " of its " +
         Seconds(ExpectedEnd()) + " (cut short, damaged or still being written)";
}

AnsiString UnfinishedOutputName(const AnsiString& outputPath) {
  const auto [stem, extension] = StemAndExtension(outputPath);
  return stem + ".unfinished" + extension;
}

AnsiString PartialOutputName(const AnsiString& outputPath) {
  const auto [stem, extension] = StemAndExtension(outputPath);
  AnsiString candidate = stem + ".partial" + extension;
  for (int n = 1; FileExists(candidate); ++n) candidate = stem + ".partial_" + IntToStr(n) + extension;
  return candidate;
}

Bool8 MC_CALL TConvertJob::FormatProc(const StreamFormatInfo*) { return 1; }

Bool8 MC_CALL TConvertJob::VideoFrameProc(double start, double end, const void* pixels, std::int32_t) {
  TConvertJob* job = CurrentConvertJob;
  return job == nullptr || job->OnVideoFrame(start, end, pixels) ? 1 : 0;
}

std::int32_t MC_CALL TConvertJob::AudioSamplesProc(double start, double end, const std::int16_t* samples,
                                                   std::int32_t bytes) {
  TConvertJob* job = CurrentConvertJob;
  return job == nullptr ? 1 : job->OnAudioSamples(start, end, samples, bytes);
}

Bool8 MC_CALL TConvertJob::DecodeEndProc() {
  TConvertJob* job = CurrentConvertJob;
  return job == nullptr || job->OnDecodeEnd() ? 1 : 0;
}
