#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/WinApi.h"
#include "engine/Audioencoderscheme.h"
#include "engine/Decderwarpper.h"
#include "engine/Encoderobject.h"
#include "engine/Encoderplugin.h"
#include "engine/Resamplecontainer.h"
#include "engine/Videoinforeader.h"
#include "engine/Videoprofile.h"

// Job states, read and written by the engine and the windows.
constexpr std::uint8_t jsQueued = 0;
constexpr std::uint8_t jsConverting = 1;
constexpr std::uint8_t jsPaused = 2;
constexpr std::uint8_t jsCompleted = 3;
constexpr std::uint8_t jsFailed = 4;
constexpr std::uint8_t jsPreviewing = 5;

// Hands a decoded frame to the windows' preview: user data, pixels, width, height and
// pixel format code. Runs on the decoding thread.
using PreviewFrameCallback = bool (*)(void* userData, const void* pixels, std::int32_t width, std::int32_t height,
                                      std::int32_t pixelFormat);
// Reports how far the decoder has delivered: user data and the end (seconds of the file)
// of each frame or audio buffer handed to the job before a stop. Runs on the decoding
// thread, before that frame or buffer is encoded.
using ProgressCallback = void (*)(void* userData, double delivered);

// A callback and its user data, set from the window thread and called from the decoding
// thread; a callback being replaced may still be called once.
template <typename Callback>
class TJobCallback {
 public:
  void Set(Callback callback, void* userData) {
    std::lock_guard<std::mutex> hold(lock_);
    callback_ = callback;
    userData_ = userData;
  }
  template <typename... Args>
  void Call(Args... args) const {
    Callback callback;
    void* userData;
    {
      std::lock_guard<std::mutex> hold(lock_);
      callback = callback_;
      userData = userData_;
    }
    if (callback != nullptr) callback(userData, args...);
  }

 private:
  mutable std::mutex lock_;
  Callback callback_ = nullptr;
  void* userData_ = nullptr;
};

// A Win32 handle closed with the object.
class TJobEvent {
 public:
  TJobEvent() : handle_(CreateEventA(nullptr, FALSE, FALSE, nullptr)) {}
  ~TJobEvent() { CloseHandle(handle_); }
  TJobEvent(const TJobEvent&) = delete;
  TJobEvent& operator=(const TJobEvent&) = delete;
  HANDLE Handle() const { return handle_; }
  void Signal() const { SetEvent(handle_); }

 private:
  HANDLE handle_;
};

// One conversion of one source file into one output file. The windows probe the job,
// give it a profile, set its options and output path and call Convert on the window
// thread; Convert returns when the job has completed (3), failed (4) or was stopped.
// The decoder delivers frames, audio and the end through the static callbacks, which
// forward to CurrentConvertJob on the decoding thread.
//
// An audio-only job (given a scheme instead of a profile) writes through the scheme's
// plug-in, fed by one resampler container that keeps its state over the whole job.
//
// Sharing with the decoding thread: the state, the stop flag and the frame count are
// atomic; the encoder object, the plug-in and its container are used by the handlers and
// freed by FreeEncoder under one lock, so they are never freed under a running handler;
// the decoder is deleted only after its Stop, which returns after its last callback.
class TConvertJob {
 public:
  explicit TConvertJob(const AnsiString& sourcePath);
  ~TConvertJob();
  TConvertJob(const TConvertJob&) = delete;
  TConvertJob& operator=(const TConvertJob&) = delete;

  // Probes the source, then settles the streams (the user's choice when the settings ask
  // for it and the file has several streams of a kind).
  bool Probe();
  // The same with the decoder kind given (0 DirectShow, else built-in).
  bool ProbeWithDecoder(int kind);
  // Takes a probe of the source made elsewhere (the analysis's workers) and settles the
  // streams as Probe does.
  void TakeProbe(const TVideoInfoReader& probe);

  // Converts into the first free name from GivenPath: GivenPath itself, or, when a file
  // holds that name, the first free name_N beside it (its folder is made when missing;
  // a completed job's report then says which name was taken). Every run chooses afresh from GivenPath, so a job run again, or given another
  // extension, after a run that wrote name_1 starts again from its own name.
  // The output is written under its unfinished name (UnfinishedOutputName) and given the
  // chosen name only when the job completes, so a run ended at any moment (the process
  // killed, the power lost) leaves no file under a finished name; an unfinished file left
  // by such a run is written over, not stepped around. A completed output is never
  // removed: when its name was taken meanwhile it takes the next free name_N and the
  // report says so; when it cannot be renamed at all, the job fails and the report names
  // the unfinished name it stays under, read-only so that no later run removes it.
  // Fails at once (state 4) for a source or output path the program cannot open, an
  // output path no file can have (OutputNameProblem: nothing is made for it) or whose
  // extension is another kind's outputs' (OutputKindProblem, as little), a
  // missing source, a source the probe could not read, a job without a profile or scheme,
  // a profile that could not be read or whose settings cannot go to its encoder as they
  // are (TVideoProfile::SettingsProblem), a frame size its video encoder cannot take
  // (FrameSizeProblem), an audio-only job of a source without audio, an
  // empty clip, or a folder in the output's place; leaves no decoder and CurrentConvertJob null on every path. Every failure
  // leaves its reason in Report (the first one met: what failed, on which file or stream).
  // A stopped run removes what it wrote, and so does a failed one, except a failure after
  // frames (or audio) were written and the output finished (a source that ended early):
  // that file plays and is kept as PartialOutputName. OutputFile tells where the output is.
  void Convert();
  // Ends the run loop of Convert; the state stays as it is (the windows set 0).
  void Stop();
  // In state 1 only: pauses the decoder, state 2.
  void Pause();
  // In state 2 only: resumes the decoder, state 1.
  void Resume();
  // Fraction of the clip done, 0..1. Where the clip's end is not known (its end open on a
  // source that tells no length), the share of the source read so far.
  double GetProgress();
  // The start of the clip in the file: the source's start while ClipStart is unset.
  double ClipStartTime() const { return ClipStart == -1.0 ? 0.0 : ClipStart; }
  // The end of the clip in the file: the source's duration while ClipEnd is unset.
  double ClipEndTime() const { return ClipEnd == -1.0 ? Reader.GetDuration() : ClipEnd; }
  // Whether the clip runs to an end the source's container does not tell.
  bool ClipEndUnknown() const { return ClipEnd == -1.0 && !(Reader.GetDuration() > 0.0); }
  double GetPosition();
  std::uint32_t GetFrameCount() const { return FrameCount.load(); }
  // Where the output is, for the windows to show: while GivenPath is the name the last run
  // started from, the name that run's output took (ChosenPath); else GivenPath.
  AnsiString OutputFile() const;
  // The file a failed last run kept its output in (the part that plays, or a finished
  // output it could not name); empty when it kept none or did not fail.
  AnsiString KeptFailedOutput() const { return FailedOutputKept ? ChosenPath : AnsiString(); }
  // The file a completed last run wrote, whatever GivenPath has become since (another
  // output folder); empty when the job has not completed.
  AnsiString CompletedOutput() const { return State == jsCompleted ? ChosenPath : AnsiString(); }

  // Takes the profile (the windows pass a clone); null clears.
  void SetProfile(std::unique_ptr<TVideoProfile> profile);
  // The job's profile could not be read: `why` names the file and what is wrong with it.
  // Clears the settings; every run fails with that reason until another profile or scheme
  // is set.
  void SetUnreadableProfile(const AnsiString& why);
  TVideoProfile* GetProfile() const { return Profile.get(); }
  // Keeps a deep copy of the scheme (an audio-only job); null clears.
  void SetAudioScheme(const TAudioEncoderScheme* scheme);
  TAudioEncoderScheme* GetAudioScheme() const { return Scheme.get(); }
  // The extension the job's profile or scheme writes (".mp4", ".mp3"); empty with neither.
  AnsiString OutputExtension() const;
  void ClearEncoderSettings();
  void SetPreviewCallback(PreviewFrameCallback hook, void* userData);
  void SetProgressCallback(ProgressCallback hook, void* userData);
  void SendPreviewFrame(const void* pixels, std::int32_t width, std::int32_t height, std::int32_t pixelFormat);
  // The decoder the probe chose, on the chosen streams.
  std::unique_ptr<DecoderBase> CreateDecoder();
  // Closes and frees the encoder object, or hands the plug-in what the resampler still
  // keeps, finishes and unloads it; false when the output could not be finished.
  bool FreeEncoder();
  // Whether a decoder is held (none outside Convert).
  bool HasDecoder() const { return Decoder != nullptr; }
  // The chosen streams; an index outside the probe's streams means stream 0.
  int ChosenVideoStream() const;
  int ChosenAudioStream() const;
  // The "frame_aspect_ratio" handed to the encoder: the typed text, or the probe's
  // display aspect scaled by the crop; empty for none.
  AnsiString OutputAspectText() const;

  std::atomic<std::uint8_t> State{jsQueued};
  // What the last run has to tell beside its state: why it failed, or a setting the
  // encoder could not take as asked and what it used instead; empty when nothing.
  AnsiString Report;
  bool Probed = false;
  TVideoInfoReader Reader;
  // The output's name as the windows give it; the job never changes it (see Convert).
  AnsiString GivenPath;
  double ClipStart = -1.0;
  double ClipEnd = -1.0;
  bool FixAspectRatio = false;
  bool DisableAudio = false;
  std::int32_t CropLeft = 0;
  std::int32_t CropRight = 0;
  std::int32_t CropTop = 0;
  std::int32_t CropBottom = 0;
  AnsiString Title;
  AnsiString Author;
  AnsiString Copyright;
  AnsiString Comment;
  AnsiString Year;
  std::int32_t VideoStream = 0;
  std::int32_t AudioStream = 0;
  AnsiString AspectText;

  // The decoder callbacks.
  static Bool8 MC_CALL FormatProc(const StreamFormatInfo* info);
  static Bool8 MC_CALL VideoFrameProc(double start, double end, const void* pixels, std::int32_t reserved);
  static std::int32_t MC_CALL AudioSamplesProc(double start, double end, const std::int16_t* samples,
                                               std::int32_t bytes);
  static Bool8 MC_CALL DecodeEndProc();

 private:
  bool OnVideoFrame(double start, double end, const void* pixels);
  std::int32_t OnAudioSamples(double start, double end, const std::int16_t* samples, std::int32_t bytes);
  bool OnDecodeEnd();

  // Convert's steps; a false answer has failed the job.
  void SetUpDecoder();
  // Chooses ChosenPath and WritingPath for this run, from GivenPath.
  void ChooseOutputName();
  // The first free name from LastGivenPath (itself, then name_1, name_2, ...): no file
  // holds it and no other conversion writes it. An unfinished file under a name, left by a
  // run that was ended, is removed unless a conversion still running holds it open; a
  // finished output kept under it (read-only) counts against the name; this run's own
  // (WritingPath) never does.
  AnsiString FreeOutputName() const;
  // After the run: the finished output gets its name, a kept partial one its own, and
  // the rest is removed.
  void SettleOutput();
  // A failed run's output: kept as its partial name when it plays, else removed.
  void SettleFailedOutput();
  // A completed run of a source that grew after its probe (a recording, a copy still being
  // made) notes it and how much of the source was converted.
  void NoteSourceGrowth();
  // Gives the finished output ChosenPath, or, when a file took that name meanwhile, the
  // next free one (and says so in the report); when no name can be given, the job fails
  // and the output stays under WritingPath, which the report names.
  void NameFinishedOutput();
  // The finished output cannot be given a name (`why`): the job fails, and the output stays
  // whole under WritingPath, marked read-only so that no later run removes it.
  void KeepUnrenamedOutput(const AnsiString& why);
  // Adds `note` to what the run has to tell.
  void AddToReport(const AnsiString& note);
  // Why the clip holds nothing of the source; empty when it does.
  AnsiString EmptyClipProblem() const;
  bool SetUpEncoder();
  bool SetUpVideoEncoder();
  bool SetUpAudioPlugin();
  // Under EncoderLock: encodes what the resampler keeps, then finishes the plug-in.
  bool FinishPlugin();
  std::int32_t EncodeAudioOnly(const std::int16_t* samples, std::int32_t bytes);
  void RunLoop();
  void TearDown();
  TEncoderObjectArgs EncoderArgs() const;
  // Fails the job; the first reason of a run is its report (then true).
  bool Fail(const AnsiString& reason);
  // The encoder failed on `what` ("frame", "audio") at `at` (seconds of the output).
  AnsiString EncodeFailure(const char* what, double at) const;
  // When the report is an encoder's failure: puts in it where the output the file holds
  // ends, when that is before where the encoder failed; when it is an output left
  // unfinished on a full disk, adds where the output ends.
  void TellWhereTheOutputEnded();
  // Where the output the written file holds ends (seconds); 0 when unknown. An audio file
  // is read through on a thread of its own, the window thread answering its messages.
  double WrittenOutputEnd() const;
  // After an encode call of what starts at `at` (seconds of the output): something reached
  // the output, or the job fails.
  void NoteEncoded(bool encoded, const char* what, double at);
  // Whether the decoder is to deliver audio: the output has a place for it.
  bool AudioWanted() const;
  // Why the job cannot start on its source and settings; empty when it can.
  AnsiString StartProblem() const;
  // Why the output cannot be begun at ChosenPath (a folder there, a folder that cannot be
  // made, a path the program cannot open); empty when it can. Makes the missing folder.
  AnsiString OutputPathProblem() const;
  // The reason a source the decoder cannot start fails the job: the chosen streams that do
  // not open.
  AnsiString DecoderFailure() const;
  // `what` went wrong with the output, or, when its disk is (nearly) full, that it is.
  AnsiString OutputFailure(const AnsiString& what) const;
  // The free bytes of the output's disk when they are (nearly) none.
  std::optional<std::uint64_t> FullDiskFreeBytes() const;
  // Why the encoder did not open the output: the system's answer to creating the file, or
  // the profile's settings.
  AnsiString OpenFailure() const;
  // The output was left unfinished: the job fails and the file is unreadable.
  void FailUnfinishedOutput();
  // Why a run that ended early failed: no frame, or where the source ended.
  AnsiString EarlyEndFailure() const;
  // Fails the job from a decoder callback that met an exception on `what` at `at` (seconds
  // of the source); throws nothing.
  void FailInCallback(const char* what, double at) noexcept;
  // Whether a failed run's output holds what a player can play: something encoded, a
  // frame of the source's video when the output has video, and the file finished.
  bool FailedOutputPlays() const;
  void ChooseStreams();
  // Keeps the latest end time (seconds of the file) delivered by the decoder and reports
  // the delivery.
  void NoteDelivered(double end);
  // Keeps `end` (seconds of the file) when it is the latest the source was seen to reach.
  void NoteReached(double end);
  // The decoder reached its end without a frame of the video, or well before the end of
  // the clip or of the file.
  bool EndedEarly() const;
  // Where the run should end: the clip's end, or the file's.
  double ExpectedEnd() const;

  // The GivenPath the last run started from.
  AnsiString LastGivenPath;
  // The name the last run's output took: the first free name from LastGivenPath, chosen
  // when the run starts and again when its output is finished and a file took that name
  // meanwhile; the partial name a failed run's output was kept under; or the unfinished
  // name a finished output stays under when it cannot be renamed. Empty until a run has
  // chosen one.
  AnsiString ChosenPath;
  // The last run failed and kept its output under ChosenPath.
  bool FailedOutputKept = false;
  // The file this run writes: ChosenPath's unfinished name; empty outside a run.
  AnsiString WritingPath;
  // Why the profile the job was given could not be read; empty when it could.
  AnsiString UnreadableProfile;
  std::atomic<bool> StopFlag{false};
  std::atomic<std::uint32_t> FrameCount{0};
  // Whether a frame or samples reached the encoder in this run.
  std::atomic<bool> Encoded{false};
  // Whether the output of this run could not be finished.
  std::atomic<bool> Unfinished{false};
  // Whether that is the report of this run.
  std::atomic<bool> UnfinishedReported{false};
  // The encoder's failure that is the report of this run: on what and where (seconds of
  // the output); null when the report is another one.
  std::atomic<const char*> FailedEncode{nullptr};
  std::atomic<double> FailedEncodeAt{0.0};
  // Guards Report and FailureReported, written on the decoding and window threads.
  std::mutex ReportLock;
  bool FailureReported = false;
  // The latest end reached in the source: of a delivery, or where the decoder ended.
  std::atomic<double> DeliveredEnd{0.0};
  std::unique_ptr<TVideoProfile> Profile;
  std::unique_ptr<DecoderBase> Decoder;
  std::mutex EncoderLock;
  std::unique_ptr<TEncoderObject> Encoder;
  std::unique_ptr<TAudioEncoderScheme> Scheme;
  std::unique_ptr<EncoderPlugin> Plugin;
  std::unique_ptr<ResampleContainer> Resampler;
  AudioSampleBuffer SampleBuffer;
  TJobCallback<PreviewFrameCallback> Preview;
  TJobCallback<ProgressCallback> Progress;
  TJobEvent Event;
};

// Asks the user which streams of a probed file with several to take: answers true and the
// chosen video and audio stream indexes (-1 for none) once the question was put. The
// program's windows set it; with none set, or when it answers false, the first streams
// are taken.
using TStreamChooser = bool (*)(const TVideoInfoReader& reader, int& videoStream, int& audioStream);
void SetStreamChooser(TStreamChooser chooser);
TStreamChooser StreamChooser();

// The name an output is written under until its job completes: "name.unfinished.ext" for
// "name.ext" (the extension stays last, for the encoders that read it).
AnsiString UnfinishedOutputName(const AnsiString& outputPath);
// The name a failed job's playable output is kept under: "name.partial.ext", or the
// first free "name.partial_N.ext".
AnsiString PartialOutputName(const AnsiString& outputPath);


// The job whose Convert is running; the static callbacks forward to it.
extern std::atomic<TConvertJob*> CurrentConvertJob;
