// Console driver of the conversion engine: converts one source file with one ".pf" video
// profile or one audio preset and prints the job's end state, its frame count, the output
// file and, when the job has one, its report.
//
// convertdriver SOURCE PROFILE.pf|KIND:INDEX|KIND:NAME OUTPUT [options]
// convertdriver --list-presets
// convertdriver --jobs LIST
//   LIST holds one conversion per line, its arguments (as above) separated by tabs; each
//   is framed by "@job N" and "@done N exit=E" lines (JobList.h). The list is read by its
//   byte-order mark (UTF-8 or UTF-16, either byte order); without one as UTF-8 when it is
//   valid UTF-8, else in the system's ANSI code page.
//   KIND is an audio output's extension (mp3, wav, ogg, flac, aac, ape, mpc, wma, ra); the
//   preset is given by its index or its exact name.
//   OUTPUT is the output file, or a folder (ending in "\\") where the output is named after
//   the source with the profile's or preset's extension. A relative OUTPUT is taken from
//   the current folder; a name no file can have ("Z:", "Z:name.mp4", "nul.mp4", ".mp4",
//   "name.") fails the job with the reason, and nothing is made; so does a name with another
//   kind's extension ("song.mp4" for mp3:2), while one no kind has ("song.xyz") is kept.
//   --clip START END            seconds (-1 for the beginning or the end)
//   --crop LEFT RIGHT TOP BOTTOM
//   --fix-aspect  --disable-audio  --aspect TEXT
//   --title T --author T --copyright T --comment T --year T
//   --decoder builtin|directshow   probe with that decoder (default: the decoder modes)
//   --streams VIDEO AUDIO          stream indexes chosen for the job (as the stream dialog
//                                  answers them: -1 for no choice)
//   --stop-at SECONDS              stops the job (from its progress report on the decoding
//                                  thread) once the decoder delivered SECONDS of the source
//   --kill-at SECONDS              runs the job in a child process of this program that is
//                                  ended at once (as the system ends a killed program:
//                                  nothing of the job is cleaned up) once its decoder
//                                  delivered SECONDS; prints "killed exit=E" for it alone
//   --param ID VALUE               with a preset: one more parameter pair for the plug-in
//                                  (after the preset's; a repeated identifier takes the last)
//   --no-plugins                   the resource holder keeps neither the WMV nor the
//                                  RealMedia plug-in (a preset's job never loads them)
//   --time                         also prints "seconds=S", the time the conversion
//                                  itself took (the job's Convert, without probing), and
//                                  "unanswered=S", the longest the window thread went
//                                  without serving its messages meanwhile
// The arguments are read as they were typed (UTF-16), then in the system's ANSI code page,
// in which the engine takes its paths. A source, profile or output path the code page
// cannot hold exactly (a character it lacks, which the system would give as "?" or as a
// look-alike) fails the job at once: nothing is read or written, under any name, and the
// report names the path as typed.
// Everything the driver prints is UTF-8, whatever the system's code page.
// A codec library beside the program that answers another interface version (or none) is
// refused before anything else: a failed job's lines, the report naming the library.
// Exit code 0 when the job completed (state 3), 1 when it failed or was stopped, 2 for
// bad arguments.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classlib/runtime/AnsiCodePage.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "engine/Audiopresets.h"
#include "engine/Codeclibraryversion.h"
#include "engine/Convertjob.h"
#include "engine/Realencoderdllwarper.h"
#include "engine/Encoderwrappers.h"
#include "engine/Pathnames.h"
#include "engine/Videoprofilekinds.h"
#include "engine/Wmvencoderdllwarper.h"
#include "driver/JobList.h"

#include <shellapi.h>

namespace {

struct TDriverOptions {
  AnsiString Source;
  AnsiString ProfilePath;
  AnsiString Output;
  int Decoder = -1;  // -1: the decoder modes choose
  bool StreamsGiven = false;
  int VideoStream = 0;
  int AudioStream = 0;
  double StopAt = -1.0;
  double KillAt = -1.0;
  // In the child process of --kill-at: where to end the process.
  double EndProcessAt = -1.0;
  std::vector<EncoderParamPair> Params{};
  bool Plugins = true;
  bool Time = false;
};

// The exit code of a child process of --kill-at ended on purpose.
constexpr UINT kEndedOnPurpose = 137;

// Acts on `job` from its progress report once the decoder delivered past `seconds` (not at
// all when negative): stops the job, or ends the process at once. The report comes on the
// decoding thread before the delivery is encoded, so however fast the job runs, it is
// acted on there and never reaches its end first. The report is taken from the job again
// with the object, so the next job of a list is never acted on by it.
class TAtPosition {
 public:
  enum TAction { aStop, aEndProcess };
  TAtPosition(TConvertJob& job, double seconds, TAction action) : job_(job), seconds_(seconds), action_(action) {
    if (seconds_ >= 0.0) job_.SetProgressCallback(&Reached, this);
  }
  ~TAtPosition() { job_.SetProgressCallback(nullptr, nullptr); }
  TAtPosition(const TAtPosition&) = delete;
  TAtPosition& operator=(const TAtPosition&) = delete;

 private:
  static void Reached(void* self, double delivered) {
    auto* at = static_cast<TAtPosition*>(self);
    if (delivered < at->seconds_) return;
    if (at->action_ == aStop)
      at->job_.Stop();
    else
      TerminateProcess(GetCurrentProcess(), kEndedOnPurpose);
  }

  TConvertJob& job_;
  const double seconds_;
  const TAction action_;
};

// The longest the window thread goes without serving its messages while the object lives:
// a thread timer notes each time it is served. One at a time.
class TAnswerWatch {
 public:
  TAnswerWatch() : timer_(SetTimer(nullptr, 0, kTickMs, &Tick)) {
    last_ = Clock::now();
    longest_ = Clock::duration::zero();
  }
  ~TAnswerWatch() { KillTimer(nullptr, timer_); }
  TAnswerWatch(const TAnswerWatch&) = delete;
  TAnswerWatch& operator=(const TAnswerWatch&) = delete;
  // In seconds, up to now.
  double Longest() const {
    return std::chrono::duration<double>(std::max(longest_, Clock::now() - last_)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr UINT kTickMs = 10;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    const Clock::time_point now = Clock::now();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
  }
  static inline Clock::time_point last_;
  static inline Clock::duration longest_;
  UINT_PTR timer_;
};

std::string Utf8(const std::wstring& text) {
  const int size = static_cast<int>(text.size());
  std::string utf8(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
  return utf8;
}

// Text of the code page, as the driver prints it.
std::string Utf8(std::string_view inCodePage) { return Utf8(TAnsiCodePage::Current().ToWide(inCodePage)); }

// A handle closed with the object.
class TDriverHandle {
 public:
  explicit TDriverHandle(HANDLE handle = nullptr) : handle_(handle) {}
  ~TDriverHandle() {
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  TDriverHandle(const TDriverHandle&) = delete;
  TDriverHandle& operator=(const TDriverHandle&) = delete;
  HANDLE Get() const { return handle_; }
  HANDLE* Out() { return &handle_; }

 private:
  HANDLE handle_;
};

// Runs `command` (a job's arguments, "--kill-at" turned into "--end-process-at") as a job
// list of one line in a child process whose output goes nowhere, so that nothing of it
// mixes into this process's job reports; answers the child's exit code, or -1 when it
// could not be run.
long RunKilledJob(std::vector<std::string> command) {
  for (std::string& argument : command)
    if (argument == "--kill-at") argument = "--end-process-at";
  char folder[MAX_PATH];
  char listPath[MAX_PATH];
  char program[MAX_PATH];
  if (GetTempPathA(MAX_PATH, folder) == 0 || GetTempFileNameA(folder, "job", 0, listPath) == 0 ||
      GetModuleFileNameA(nullptr, program, MAX_PATH) == 0)
    return -1;
  // The list is UTF-8; the arguments passed the code page's check, so they go over whole.
  std::string line;
  for (const std::string& argument : command)
    line += (line.empty() ? "" : "\t") + Utf8(TAnsiCodePage::Current().ToWide(argument));
  if (std::FILE* list = std::fopen(listPath, "wb")) {
    std::fprintf(list, "%s\n", line.c_str());
    std::fclose(list);
  }
  SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
  const TDriverHandle nowhere(CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                          OPEN_EXISTING, 0, nullptr));
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nowhere.Get();
  startup.hStdOutput = nowhere.Get();
  startup.hStdError = nowhere.Get();
  PROCESS_INFORMATION child{};
  std::string commandLine = std::string("\"") + program + "\" --jobs \"" + listPath + "\"";
  long code = -1;
  if (CreateProcessA(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child) != 0) {
    const TDriverHandle process(child.hProcess);
    const TDriverHandle thread(child.hThread);
    DWORD exitCode = 0;
    if (WaitForSingleObject(process.Get(), INFINITE) == WAIT_OBJECT_0 && GetExitCodeProcess(process.Get(), &exitCode))
      code = static_cast<long>(exitCode);
  }
  DeleteFileA(listPath);
  return code;
}

// Applies the option at args[i] (moving i past its values); false for a bad option.
bool ApplyOption(const std::vector<std::string>& args, size_t& i, TConvertJob& job, TDriverOptions& options) {
  const std::string& name = args[i];
  const auto value = [&](size_t k) -> const char* { return i + k < args.size() ? args[i + k].c_str() : nullptr; };
  using TSetter = std::function<void()>;
  const std::map<std::string, std::pair<size_t, TSetter>> table{
      {"--clip", {2, [&] { job.ClipStart = std::atof(value(1)); job.ClipEnd = std::atof(value(2)); }}},
      {"--crop", {4, [&] {
         job.CropLeft = std::atoi(value(1));
         job.CropRight = std::atoi(value(2));
         job.CropTop = std::atoi(value(3));
         job.CropBottom = std::atoi(value(4));
       }}},
      {"--fix-aspect", {0, [&] { job.FixAspectRatio = true; }}},
      {"--disable-audio", {0, [&] { job.DisableAudio = true; }}},
      {"--aspect", {1, [&] { job.AspectText = value(1); }}},
      {"--title", {1, [&] { job.Title = value(1); }}},
      {"--author", {1, [&] { job.Author = value(1); }}},
      {"--copyright", {1, [&] { job.Copyright = value(1); }}},
      {"--comment", {1, [&] { job.Comment = value(1); }}},
      {"--year", {1, [&] { job.Year = value(1); }}},
      {"--decoder", {1, [&] { options.Decoder = std::strcmp(value(1), "directshow") == 0 ? dkDirectShow : dkBuiltIn; }}},
      {"--streams", {2, [&] {
         options.StreamsGiven = true;
         options.VideoStream = std::atoi(value(1));
         options.AudioStream = std::atoi(value(2));
       }}},
      {"--stop-at", {1, [&] { options.StopAt = std::atof(value(1)); }}},
      {"--kill-at", {1, [&] { options.KillAt = std::atof(value(1)); }}},
      {"--end-process-at", {1, [&] { options.EndProcessAt = std::atof(value(1)); }}},
      {"--param", {2, [&] { options.Params.push_back({std::atoi(value(1)), std::atoi(value(2))}); }}},
      {"--no-plugins", {0, [&] { options.Plugins = false; }}},
      {"--time", {0, [&] { options.Time = true; }}},
  };
  const auto found = table.find(name);
  if (found == table.end() || i + found->second.first >= args.size()) return false;
  found->second.second();
  i += found->second.first;
  return true;
}

AnsiString OutputPathFor(const AnsiString& output, const AnsiString& source, const AnsiString& extension) {
  if (output.IsEmpty() || !output.IsDelimiter("\\/", output.Length())) return output;
  return output + ChangeFileExt(ExtractFileName(source), extension);
}

// The output the job is given: a relative name made full from the current folder, as a
// command line's names are. A name no file can have goes to the job as given, which
// refuses it with the reason before it makes anything: made full, "Z:" would name that
// drive's current folder and "nul.mp4" the device.
AnsiString GivenOutput(const AnsiString& output, const AnsiString& source, const AnsiString& extension) {
  const AnsiString given = OutputPathFor(output, source, extension);
  return OutputNameProblem(given).IsEmpty() ? ExpandFileName(given) : given;
}

// The source the job is given: made full as the output is, but a device's name as given,
// which the job refuses without opening it (made full, "nul.mp4" would be \\.\nul).
AnsiString GivenSource(const AnsiString& source) {
  return SourceNameProblem(source).IsEmpty() ? ExpandFileName(source) : source;
}

int Usage() {
  std::fprintf(stderr, "usage: convertdriver SOURCE PROFILE.pf|KIND:INDEX|KIND:NAME OUTPUT [options]\n"
                       "       convertdriver --list-presets\n"
                       "       convertdriver --jobs LIST\n");
  return 2;
}

constexpr const char* kPresetKinds[] = {"mp3", "wma", "wav", "aac", "ogg", "ra", "ape", "mpc", "flac"};

int ListPresets() {
  for (const char* kind : kPresetKinds) {
    const std::unique_ptr<PresetBase> preset = CreatePresetForExtension(kind);
    for (int i = 0; i < preset->GetPresetCount(); ++i)
      std::printf("%s:%d\t%s\n", kind, i, Utf8(preset->GetPresetName(i)).c_str());
  }
  return 0;
}

// The preset index of `which` (a number or an exact name); -1 when there is none.
int PresetIndex(const PresetBase& preset, const std::string& which) {
  char* end = nullptr;
  const long number = std::strtol(which.c_str(), &end, 10);
  if (!which.empty() && *end == '\0') return number >= 0 && number < preset.GetPresetCount() ? static_cast<int>(number) : -1;
  for (int i = 0; i < preset.GetPresetCount(); ++i)
    if (preset.GetPresetName(i) == which) return i;
  return -1;
}

// The scheme of the preset "KIND:INDEX" or "KIND:NAME" with the extra pairs; false when
// there is no such preset or too many pairs.
bool LoadScheme(const std::string& choice, const std::vector<EncoderParamPair>& extra, TAudioEncoderScheme& scheme) {
  const size_t colon = choice.find(':');
  if (colon == std::string::npos) return false;
  const std::unique_ptr<PresetBase> preset = CreatePresetForExtension(choice.substr(0, colon));
  const int index = preset != nullptr ? PresetIndex(*preset, choice.substr(colon + 1)) : -1;
  if (index < 0 || extra.size() > static_cast<size_t>(kMaxEncoderParams)) return false;
  scheme.PluginPath = preset->GetPluginPath().c_str();
  scheme.PresetName = preset->GetPresetName(index).c_str();
  preset->GetPresetParams(index, scheme.Params);
  if (scheme.Params.count + static_cast<int>(extra.size()) > kMaxEncoderParams) return false;
  for (const EncoderParamPair& pair : extra) scheme.Params.pairs[scheme.Params.count++] = pair;
  scheme.Extension = preset->GetExtension().c_str();
  return true;
}

bool IsProfilePath(const AnsiString& path) { return SameText(ExtractFileExt(path), ".pf"); }

// Gives the job the profile or the scheme named on the command line and sets `extension`
// to the output extension (with its dot). A profile that cannot be read is the job's to
// report (its output has no extension); false when no preset has the name given.
bool GiveEncoderSettings(TConvertJob& job, const TDriverOptions& options, AnsiString& extension) {
  if (IsProfilePath(options.ProfilePath)) {
    AnsiString problem;
    std::unique_ptr<TVideoProfile> profile = ReadProfileFile(ExpandFileName(options.ProfilePath), problem);
    if (profile == nullptr) {
      job.SetUnreadableProfile(problem);
      return true;
    }
    extension = profile->Extension();
    job.SetProfile(std::move(profile));
    return true;
  }
  TAudioEncoderScheme scheme;
  if (!LoadScheme(options.ProfilePath.c_str(), options.Params, scheme)) return false;
  job.SetAudioScheme(&scheme);
  extension = "." + scheme.Extension;
  return true;
}

// Converts with the arguments of one command line (after the program's name), in the code
// page; answers the exit code of that command.
int RunTakenJob(const std::vector<std::string>& command) {
  if (command.size() < 3) return Usage();
  TDriverOptions options{command[0].c_str(), command[1].c_str(), command[2].c_str()};
  TConvertJob job(GivenSource(options.Source));
  const std::vector<std::string> args(command.begin() + 3, command.end());
  for (size_t i = 0; i < args.size(); ++i)
    if (!ApplyOption(args, i, job, options)) return Usage();
  if (options.KillAt >= 0.0) {
    std::printf("killed exit=%ld\n", RunKilledJob(command));
    return 1;
  }

  // The WMV and RealMedia plug-ins, kept as the program keeps them, for a profile's job only:
  // an audio preset never writes through them, and loading them would only add to its time.
  const bool loadPlugins = options.Plugins && IsProfilePath(options.ProfilePath);
  const std::unique_ptr<TEncoderPlugins> plugins = loadPlugins ? std::make_unique<TEncoderPlugins>() : nullptr;
  AnsiString extension;
  if (!GiveEncoderSettings(job, options, extension)) {
    std::fprintf(stderr, "no preset %s\n", Utf8(options.ProfilePath.view()).c_str());
    return 2;
  }
  const bool readable = options.Decoder < 0 ? job.Probe() : job.ProbeWithDecoder(options.Decoder);
  job.Probed = readable;
  if (options.StreamsGiven) {
    job.VideoStream = options.VideoStream;
    job.AudioStream = options.AudioStream;
  }
  // Named after the source made full: its name is found behind "/" too.
  job.GivenPath = GivenOutput(options.Output, job.Reader.GetFileName(), extension);
  job.State = jsConverting;
  const bool ending = options.EndProcessAt >= 0.0;
  const TAtPosition at(job, ending ? options.EndProcessAt : options.StopAt,
                       ending ? TAtPosition::aEndProcess : TAtPosition::aStop);
  std::optional<TAnswerWatch> answers;
  if (options.Time) answers.emplace();
  const auto start = std::chrono::steady_clock::now();
  job.Convert();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const double unanswered = answers ? answers->Longest() : 0.0;
  std::printf("probe=%s decoder=%s\nstate=%d\nframes=%u\noutput=%s\n", readable ? "ok" : "failed",
              job.Reader.GetDecoderKind() == dkDirectShow ? "directshow" : "builtin", int{job.State.load()},
              job.GetFrameCount(), Utf8(job.OutputFile().view()).c_str());
  if (!job.Report.IsEmpty()) std::printf("report=%s\n", Utf8(job.Report.view()).c_str());
  if (options.Time) std::printf("seconds=%.3f\nunanswered=%.3f\n", took.count(), unanswered);
  return job.State == jsCompleted ? 0 : 1;
}

// Why the path arguments (source, profile, output) cannot be taken as typed: the first one
// the code page cannot hold exactly, named as typed with the engine's reason; empty when
// every one can.
std::wstring CodePageRefusal(const std::vector<std::wstring>& typed) {
  const TAnsiCodePage& page = TAnsiCodePage::Current();
  const char* const kinds[] = {"source", "profile", "output"};
  for (size_t i = 0; i < std::size(kinds) && i < typed.size(); ++i) {
    bool lost = false;
    const AnsiString taken(page.FromWide(typed[i], &lost));
    if (lost)
      return page.ToWide(("The " + AnsiString(kinds[i]) + " path ").view()) + typed[i] +
             page.ToWide((" " + PathProblem(taken)).view());
  }
  return std::wstring();
}

// A job refused before anything is read or written, reported as a failed one.
int Refused(const std::wstring& reason) {
  std::printf("probe=none decoder=none\nstate=%d\nframes=0\noutput=\nreport=%s\n", int{jsFailed},
              Utf8(reason).c_str());
  return 1;
}

// Converts with the arguments as typed; a path the code page cannot hold fails the job
// before anything is read or written.
int RunJob(const std::vector<std::wstring>& typed) {
  if (typed.size() < 3) return Usage();
  if (const std::wstring refusal = CodePageRefusal(typed); !refusal.empty()) return Refused(refusal);
  std::vector<std::string> command;
  for (const std::wstring& argument : typed) command.push_back(TAnsiCodePage::Current().FromWide(argument));
  return RunTakenJob(command);
}

// The program's arguments as typed, after its name.
std::vector<std::wstring> TypedArguments() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> typed;
  for (int i = 1; arguments != nullptr && i < count; ++i) typed.emplace_back(arguments[i]);
  LocalFree(arguments);
  return typed;
}

}  // namespace

int main() {
  // A codec library of another build is refused before anything else runs.
  if (const std::wstring problem = LoadedCodecLibraryProblem(); !problem.empty()) return Refused(problem);
  const std::vector<std::wstring> typed = TypedArguments();
  if (typed.size() == 1 && typed[0] == L"--list-presets") return ListPresets();
  if (typed.size() == 2 && typed[0] == L"--jobs")
    return joblist::RunWideJobList(typed[1], RunJob);
  return RunJob(typed);
}
