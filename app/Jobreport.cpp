#include "app/Jobreport.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "app/Advancesettingsfrm.h"
#include "classlib/runtime/Format.h"
#include "classlib/runtime/WinApi.h"
#include "engine/Videoprofilekinds.h"

namespace {

constexpr int kLabelWidth = 22;
constexpr std::int64_t kBytesPerMegabyte = 1048576;
constexpr int kBitsPerKilobit = 1000;

constexpr char kFileHeader[] = " =======================   File Information     ============================== ";
constexpr char kVideoHeader[] = " =======================   Video Information    ============================== ";
constexpr char kAudioHeader[] = " =======================   Audio Information    ============================== ";
constexpr char kOutputHeader[] = " =======================   Output Information   ============================== ";
constexpr char kEncoderHeader[] = " =======================    Encoder Settings    ============================== ";
constexpr char kAdditionalHeader[] = " ======================= Additional Information ============================== ";

// A name from a fixed list; an index outside it names nothing.
AnsiString NameOf(int index, std::initializer_list<const char*> names) {
  return index >= 0 && index < static_cast<int>(names.size()) ? AnsiString(names.begin()[index]) : AnsiString();
}

const char* YesNo(bool value) { return value ? "Yes" : "No"; }

int Kilobits(std::int32_t bitsPerSecond) { return bitsPerSecond / kBitsPerKilobit; }

// The source file's size in whole megabytes, rounded up; 0 when it cannot be found.
int FileMegabytes(const AnsiString& path) {
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  FindClose(search);
  const std::int64_t size = (static_cast<std::int64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
  return static_cast<int>((size + kBytesPerMegabyte - 1) / kBytesPerMegabyte);
}

// The report's lines as they are added.
class TReport {
 public:
  void Header(const char* header) { lines_.push_back(header); }
  // A label left-justified in the label column, then the value; a longer label keeps a
  // blank before its colon.
  template <class... Args>
  void Add(const char* label, const char* format, const Args&... args) {
    const AnsiString value = Format(format, args...);
    if (std::strlen(label) > static_cast<size_t>(kLabelWidth)) {
      lines_.push_back(AnsiString(" ") + label + " : " + value);
    } else {
      lines_.push_back(Format(" %-22s: ", label) + value);
    }
  }
  std::vector<AnsiString> Take() { return std::move(lines_); }

 private:
  std::vector<AnsiString> lines_;
};

// ---- the format blocks

void FrameRateLine(TReport& r, double frameRate) { r.Add("Output FrameRate", "%.2f fps", frameRate); }

// The video bitrate with its rate control, and the maximum when it is variable.
void BitrateLines(TReport& r, std::int32_t bitrate, bool vbr, std::int32_t maxBitrate) {
  r.Add("Output VideoBitrate", "%d kbps(%s)", Kilobits(bitrate), vbr ? "VBR" : "CBR");
  if (vbr) r.Add("Output MaxBitrate", "%d kbps", Kilobits(maxBitrate));
}

void AudioCodecLine(TReport& r, const AnsiString& codec) { r.Add("Output AudioCodec", "%s ", codec); }

void AudioLines(TReport& r, std::int32_t frequency, std::int32_t channels, std::int32_t bitrate) {
  r.Add("Output Audio Frequency", "%d Hz", frequency);
  r.Add("Output Audio Channels", "%d", channels);
  r.Add("Output Audio Bitrate", "%d kbps", Kilobits(bitrate));
}

void FormatLine(TReport& r, const char* kind, const AnsiString& extension) {
  r.Add("Output Format", "%s(%s)", kind, extension);
}

void Add3GPBlock(TReport& r, const T3GPProfile& p) {
  FormatLine(r, "3GP", p.Extension());
  r.Add("3GP Format", "%s",
        p.Format3GP != 0 ? "3GPP - 3rd Generation Partnership Project 2" : "3GPP - 3rd Generation Partnership Project");
  FrameRateLine(r, p.FrameRate);
  r.Add("Output VideoCodec", "%s", NameOf(p.VideoCodec, {"H.263", "MPEG4", "XVID"}));
  r.Add("Output VideoBitrate", "%d kbps", Kilobits(p.VideoBitrate));
  r.Add("Output VideoBitrate Tolerance", "%d kbps", Kilobits(p.VideoBitrateTolerance));
  AudioCodecLine(r, NameOf(p.AudioCodec, {"AMR Narrow-Band", "AMR Wide-Band", "AAC"}));
  AudioLines(r, p.AudioFrequency, p.AudioChannels, p.AudioBitrate);
}

void AddAVIBlock(TReport& r, const TAVIProfile& p) {
  FormatLine(r, "AVI", p.Extension());
  FrameRateLine(r, p.FrameRate);
  r.Add("Output VideoCodec", "%s",
        NameOf(p.AVIVideoCodec, {"MPEG4", "DIVX", "XVID", "MS-MPEG4 V1", "MS-MPEG4 V2", "MS-MPEG4 V3", "Motion JPEG",
                                 "H.264", "ZLIB", "RAW Video"}));
  BitrateLines(r, p.VideoBitrate, p.UseVBR, p.VideoVBRMaxBitrate);
  AudioCodecLine(r, NameOf(p.AVIAudioCodec, {"MP3", "PCM", "ADPCM", "A-LAW", "U-LAW", "AC3"}));
  AudioLines(r, p.AudioFrequency, p.AudioChannels, p.AudioBitrate);
}

void AddMPEGBlock(TReport& r, const TMPEGProfile& p) {
  FormatLine(r, "MPEG", p.Extension());
  FrameRateLine(r, p.FrameRate);
  r.Add("Output MPEG Version", "%s", NameOf(p.MPEGVersion, {"MPEG 1", "MPEG 2"}));
  BitrateLines(r, p.VideoBitrate, p.UseVBR, p.VideoVBRMaxBitrate);
  AudioCodecLine(r, NameOf(p.MPEGAudioType, {"MPEG-1 Audio Layer2", "AC3", "Linear PCM"}));
  AudioLines(r, p.AudioFrequency, p.AudioChannels, p.AudioBitrate);
}

// MP4 and MOV: their codec lists differ, the rest is the same.
void AddIsoMediaBlock(TReport& r, const char* kind, const TIsoMediaProfile& p, const AnsiString& codec) {
  FormatLine(r, kind, p.Extension());
  FrameRateLine(r, p.FrameRate);
  r.Add("Output VideoCodec", "%s", codec);
  BitrateLines(r, p.VideoBitrate, p.UseVBR, p.VideoVBRMaxBitrate);
  AudioCodecLine(r, "AAC");
  AudioLines(r, p.AudioFrequency, p.AudioChannels, p.AudioBitrate);
}

void AddWMVBlock(TReport& r, const TWMVProfile& p) {
  FormatLine(r, "WMV", p.Extension());
  if (p.UseSystemProfile) {
    r.Add("Use System Profile", "%s", p.SystemProfileName);
    return;
  }
  FrameRateLine(r, p.FrameRate);
  r.Add("Output WMV Version", "%s",
        NameOf(p.WMVVersion, {"Window Media Video 7", "Window Media Video 8", "Window Media Video 9"}));
  r.Add("Output VideoBitrate", "%d kbps(%s)", Kilobits(p.VideoBitrate), p.UseVBR ? "VBR" : "CBR");
  if (p.UseVBR) r.Add("Output Video Quality", "%d", p.VBRVideoQuality);
  r.Add("Output Audio Format", "%s", p.AudioFormatName);
}

void AddRealBlock(TReport& r, const TRealProfile& p) {
  FormatLine(r, "Real Video", p.UseVBR ? ".rmvb" : ".rm");
  FrameRateLine(r, p.FrameRate);
  r.Add("Output VideoCodec", "%s", NameOf(p.RealVersion, {"Real Video 8", "Real Video 9", "Real Video 10"}));
  BitrateLines(r, p.VideoBitrate, p.UseVBR, p.VideoVBRMaxBitrate);
  r.Add("Video Noise Reduction", "%s", YesNo(p.VideoNoiseReduction));
  r.Add("Output Audio Format", "%s", p.AudioFormatName);
}

void AddFLVBlock(TReport& r, const TFLVProfile& p) {
  FormatLine(r, "FLV", p.Extension());
  FrameRateLine(r, p.FrameRate);
  r.Add("Output VideoCodec", "%s", "Sorenson Spark");
  AudioCodecLine(r, "MP3");
  AudioLines(r, p.AudioFrequency, p.AudioChannels, p.AudioBitrate);
}

void AddFormatBlock(TReport& r, const TVideoProfile& profile) {
  if (const auto* p = dynamic_cast<const T3GPProfile*>(&profile)) return Add3GPBlock(r, *p);
  if (const auto* p = dynamic_cast<const TAVIProfile*>(&profile)) return AddAVIBlock(r, *p);
  if (const auto* p = dynamic_cast<const TMPEGProfile*>(&profile)) return AddMPEGBlock(r, *p);
  if (const auto* p = dynamic_cast<const TMP4Profile*>(&profile)) {
    return AddIsoMediaBlock(r, "MP4", *p, NameOf(p->VideoCodec, {"MPEG4", "DIVX", "XVID", "H.264(AVC)"}));
  }
  if (const auto* p = dynamic_cast<const TMOVProfile*>(&profile)) {
    return AddIsoMediaBlock(r, "MOV", *p,
                            NameOf(p->VideoCodec, {"MPEG4", "DIVX", "XVID", "H.264(AVC)", "Motion JPEG", "Sorenson 1"}));
  }
  if (const auto* p = dynamic_cast<const TWMVProfile*>(&profile)) return AddWMVBlock(r, *p);
  if (const auto* p = dynamic_cast<const TRealProfile*>(&profile)) return AddRealBlock(r, *p);
  if (const auto* p = dynamic_cast<const TFLVProfile*>(&profile)) return AddFLVBlock(r, *p);
}

// ---- the sections

void AddFileSection(TReport& r, const TConvertJob& job) {
  const TVideoInfoReader& probe = job.Reader;
  r.Header(kFileHeader);
  r.Add("Source File", "%s", probe.GetFileName());
  r.Add("File Size", "%d MB", FileMegabytes(probe.GetFileName()));
  r.Add("Duration", "%s", TAdvanceForm::FormatTime(static_cast<unsigned>(std::trunc(probe.GetDuration()))));
  r.Add("Video Stream", "%s", YesNo(probe.HasVideo()));
  r.Add("Audio Stream", "%s", YesNo(probe.HasAudio()));
  if (probe.HasVideo()) {
    const VideoStreamInfo& video = probe.GetVideoStream(job.ChosenVideoStream());
    r.Header(kVideoHeader);
    r.Add("Video Size", "%d x %d pixels", video.Width, video.Height);
    const TDisplayAspect aspect = DisplayAspect(video);
    r.Add("Aspect Ratio", "%d : %d", aspect.Numerator, aspect.Denominator);
    r.Add("Video FrameRate", "%.3f fps", video.FrameRate);
  }
  if (probe.HasAudio()) {
    const AudioStreamInfo& audio = probe.GetAudioStream(job.ChosenAudioStream());
    r.Header(kAudioHeader);
    r.Add("Audio Sample Rate", "%d Hz", audio.SampleRate);
    r.Add("Audio Sample Channels", "%d", audio.Channels);
  }
}

void AddOutputSection(TReport& r, const TConvertJob& job, const TJobReportView& view) {
  r.Header(kOutputHeader);
  r.Add("Output File", "%s", view.OutputName);
  r.Add("Fix Aspect Ratio", "%s", YesNo(job.FixAspectRatio));
  r.Add("Disable Audio", "%s", YesNo(job.DisableAudio));
  // What the last run had to tell: why it failed, or a setting it could not take as asked.
  if (!job.Report.IsEmpty()) r.Add("Last Conversion", "%s", job.Report);
}

// "(Changed)" when the last manager profile of the same name differs from `profile`.
const char* ChangedMark(const TVideoProfile& profile, const TProfileManager* manager) {
  const TVideoProfile* namesake = nullptr;
  for (int i = 0; manager != nullptr && i < manager->GetCount(); ++i) {
    if (manager->GetProfile(i)->ProfileName == profile.ProfileName) namesake = manager->GetProfile(i);
  }
  return namesake != nullptr && !namesake->IsEqual(&profile) ? "(Changed)" : "";
}

// A size of the profile, or the source's when it has none; marked when it is the source's.
void SizeLine(TReport& r, const char* label, std::int32_t size, std::int32_t sourceSize, const char* originalMark) {
  const std::int32_t shown = size == 0 ? sourceSize : size;
  r.Add(label, "%d pixels%s", shown, size == 0 || size == sourceSize ? originalMark : "");
}

void AddProfileSettings(TReport& r, const TConvertJob& job, const TVideoProfile& profile, const TJobReportView& view,
                        const TProfileManager* manager) {
  r.Add("Profile Name", "%s%s", profile.ProfileName, ChangedMark(profile, manager));
  std::int32_t sourceWidth = 0;
  std::int32_t sourceHeight = 0;
  if (job.Reader.HasVideo()) {
    const VideoStreamInfo& video = job.Reader.GetVideoStream(job.ChosenVideoStream());
    sourceWidth = video.Width;
    sourceHeight = video.Height;
  }
  SizeLine(r, "Output Width", profile.Width, sourceWidth, "(Original Width)");
  SizeLine(r, "Output Height", profile.Height, sourceHeight, "(Original Height)");
  AddFormatBlock(r, profile);
  r.Header(kAdditionalHeader);
  r.Add("Crop Left", "%d pixels", view.CropLeft);
  r.Add("Crop Right", "%d pixels", view.CropRight);
  r.Add("Crop Top", "%d pixels", view.CropTop);
  r.Add("Crop Bottom", "%d pixels", view.CropBottom);
}

void AddTagLines(TReport& r, const TConvertJob& job) {
  r.Add("Title", "%s", job.Title);
  r.Add("Author", "%s", job.Author);
  r.Add("Copyright", "%s", job.Copyright);
  r.Add("Comment", "%s", job.Comment);
  r.Add("Year", "%s", job.Year);
}

}  // namespace

std::vector<AnsiString> JobReportLines(const TConvertJob& job, const TJobReportView& view,
                                       const TProfileManager* manager) {
  TReport r;
  AddFileSection(r, job);
  AddOutputSection(r, job, view);
  r.Header(kEncoderHeader);
  if (const TVideoProfile* profile = job.GetProfile()) {
    AddProfileSettings(r, job, *profile, view, manager);
  } else if (const TAudioEncoderScheme* scheme = job.GetAudioScheme()) {
    r.Add("Profile Name", "%s (%s)", scheme->PresetName, scheme->Extension.UpperCase());
    r.Header(kAdditionalHeader);
  }
  AddTagLines(r, job);
  return r.Take();
}
