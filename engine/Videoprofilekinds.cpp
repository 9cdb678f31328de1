#include "engine/Videoprofilekinds.h"

#include <array>

#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/IniFiles.h"
#include "classlib/runtime/SysUtils.h"
#include "engine/Codectables.h"

namespace {

using codectables::ChoicesOf;

constexpr TProfileKind k3GPKind{0, "3GPP", "3GPProfile", ".3gp"};
constexpr TProfileKind kAVIKind{1, "AVI", "AVIProfile", ".avi"};
constexpr TProfileKind kMPEGKind{2, "MPEG", "MPEGProfile", ".mpg"};
constexpr TProfileKind kMP4Kind{3, "MP4", "MP4Profile", ".mp4"};
constexpr TProfileKind kWMVKind{4, "WMV", "WMVProfile", ".wmv"};
constexpr TProfileKind kRealKind{5, "REAL", "RealProfile", ".rm"};
constexpr TProfileKind kMOVKind{6, "MOV", "MOVProfile", ".mov"};
constexpr TProfileKind kFLVKind{7, "FLV", "FLVProfile", ".flv"};
// The 3GPP kind's second extension, of its 3GPP2 outputs.
constexpr char k3GPP2Extension[] = ".3g2";

// What the encoders are given. A size of 0 takes the source's size less the crop; an audio
// frequency or channel count of 0 the source's, an audio bit rate of 0 the encoder's own.
constexpr TValueRange kSizeRange{0, 16384};
constexpr TValueRange kFrameRateRange{0, 1000, true};
constexpr TValueRange kVideoBitrateRange{1, 1e9};
constexpr TValueRange kBitrateRange{0, 1e9};
constexpr TValueRange kAudioFrequencyRange{0, 384000};
constexpr TValueRange kAudioChannelsRange{0, 8};
constexpr TValueRange kQualityRange{0, 100};

template <class Kind>
std::unique_ptr<TVideoProfile> Make(const AnsiString& name, const AnsiString& filePath) {
  return std::make_unique<Kind>(name, filePath);
}

struct TFormatEntry {
  const TProfileKind& kind;
  std::unique_ptr<TVideoProfile> (*make)(const AnsiString& name, const AnsiString& filePath);
};

// In the order in which a "VideoFormat" name is looked up.
const std::array<TFormatEntry, 8> kFormats{{
    {k3GPKind, &Make<T3GPProfile>},
    {kAVIKind, &Make<TAVIProfile>},
    {kMPEGKind, &Make<TMPEGProfile>},
    {kMP4Kind, &Make<TMP4Profile>},
    {kWMVKind, &Make<TWMVProfile>},
    {kRealKind, &Make<TRealProfile>},
    {kMOVKind, &Make<TMOVProfile>},
    {kFLVKind, &Make<TFLVProfile>},
}};

}  // namespace

// --- 3GP ---

T3GPProfile::T3GPProfile(const AnsiString& name, const AnsiString& filePath)
    : TVideoProfile(k3GPKind, name, filePath) {
  SetDefaults();
}

AnsiString T3GPProfile::Extension() const { return Format3GP != 0 ? k3GPP2Extension : k3GPKind.extension; }

int32_t T3GPProfile::EstimateOutputSize(double seconds) const {
  return EstimateFromBitrates(VideoBitrate, AudioBitrate, seconds);
}

TProfileFields T3GPProfile::Fields() {
  TProfileFields fields;
  fields.Integer("Width", Width, 176, kSizeRange)
      .Integer("Height", Height, 144, kSizeRange)
      .Index("3GPFormat", Format3GP, 0, 2)
      .Real("FrameRate", FrameRate, 15.0, kFrameRateRange)
      .Index("VideoCodec", VideoCodec, 1, ChoicesOf(codectables::k3GPVideoCodecs))
      .Integer("VideoBitrate", VideoBitrate, 120000, kVideoBitrateRange)
      .Integer("VideoBitrateTolerance", VideoBitrateTolerance, 60000, kBitrateRange)
      .Index("AudioCodec", AudioCodec, 2, ChoicesOf(codectables::k3GPAudioCodecs))
      .Integer("AudioFrequency", AudioFrequency, 16000, kAudioFrequencyRange)
      .Integer("AudioChannels", AudioChannels, 1, kAudioChannelsRange)
      .Integer("AudioBitrate", AudioBitrate, 48000, kBitrateRange);
  return fields;
}

std::unique_ptr<TVideoProfile> T3GPProfile::NewOfKind(const AnsiString& name, const AnsiString& filePath) const {
  return Make<T3GPProfile>(name, filePath);
}

// --- AVI ---

TAVIProfile::TAVIProfile(const AnsiString& name, const AnsiString& filePath)
    : TVideoProfile(kAVIKind, name, filePath) {
  SetDefaults();
}

int32_t TAVIProfile::EstimateOutputSize(double seconds) const {
  return EstimateFromBitrates(VideoBitrate, AudioBitrate, seconds);
}

TProfileFields TAVIProfile::Fields() {
  TProfileFields fields;
  fields.Integer("Width", Width, 320, kSizeRange)
      .Integer("Height", Height, 240, kSizeRange)
      .Index("AVIVideoCodec", AVIVideoCodec, 0, ChoicesOf(codectables::kAVIVideoCodecs))
      .Real("FrameRate", FrameRate, 23.97, kFrameRateRange)
      .Integer("VideoBitrate", VideoBitrate, 768000, kVideoBitrateRange)
      .Flag("UseVBR", UseVBR, false)
      .Integer("VideoVBRMaxBitrate", VideoVBRMaxBitrate, 768000, kBitrateRange)
      .DefaultingTo("VideoBitrate")
      .Integer("VideoVBRMinBitrate", VideoVBRMinBitrate, 0, kBitrateRange)
      .Index("AVIAudioCodec", AVIAudioCodec, 0, ChoicesOf(codectables::kAVIAudioCodecs))
      .Integer("AudioFrequency", AudioFrequency, 44100, kAudioFrequencyRange)
      .Integer("AudioChannels", AudioChannels, 2, kAudioChannelsRange)
      .Integer("AudioBitrate", AudioBitrate, 96000, kBitrateRange);
  return fields;
}

std::unique_ptr<TVideoProfile> TAVIProfile::NewOfKind(const AnsiString& name, const AnsiString& filePath) const {
  return Make<TAVIProfile>(name, filePath);
}

// --- MPEG ---

TMPEGProfile::TMPEGProfile(const AnsiString& name, const AnsiString& filePath)
    : TVideoProfile(kMPEGKind, name, filePath) {
  SetDefaults();
}

int32_t TMPEGProfile::EstimateOutputSize(double seconds) const {
  return EstimateFromBitrates(VideoBitrate, AudioBitrate, seconds);
}

TProfileFields TMPEGProfile::Fields() {
  TProfileFields fields;
  fields.Index("MPEGVersion", MPEGVersion, 1, 2)
      .Integer("Width", Width, 320, kSizeRange)
      .Integer("Height", Height, 240, kSizeRange)
      .Real("FrameRate", FrameRate, 23.97, kFrameRateRange)
      .Integer("VideoBitrate", VideoBitrate, 1150000, kVideoBitrateRange)
      .Flag("UseVBR", UseVBR, false)
      .Integer("VideoVBRMaxBitrate", VideoVBRMaxBitrate, 1150000, kBitrateRange)
      .DefaultingTo("VideoBitrate")
      .Integer("VideoVBRMinBitrate", VideoVBRMinBitrate, 0, kBitrateRange)
      .Index("MPEGAudioType", MPEGAudioType, 0, ChoicesOf(codectables::kMPEGAudioCodecs))
      .Integer("AudioFrequency", AudioFrequency, 48000, kAudioFrequencyRange)
      .Integer("AudioChannels", AudioChannels, 2, kAudioChannelsRange)
      .Integer("AudioBitrate", AudioBitrate, 224000, kBitrateRange);
  return fields;
}

std::unique_ptr<TVideoProfile> TMPEGProfile::NewOfKind(const AnsiString& name, const AnsiString& filePath) const {
  return Make<TMPEGProfile>(name, filePath);
}

// --- MP4 and MOV ---

TIsoMediaProfile::TIsoMediaProfile(const TProfileKind& kind, const char* videoCodecKey, int32_t videoCodecChoices,
                                   TFieldUse rateControlUse, const AnsiString& name, const AnsiString& filePath)
    : TVideoProfile(kind, name, filePath),
      videoCodecKey_(videoCodecKey),
      videoCodecChoices_(videoCodecChoices),
      rateControlUse_(rateControlUse) {
  SetDefaults();
}

int32_t TIsoMediaProfile::EstimateOutputSize(double seconds) const {
  return EstimateFromBitrates(VideoBitrate, AudioBitrate, seconds);
}

TProfileFields TIsoMediaProfile::Fields() {
  TProfileFields fields;
  fields.Integer("Width", Width, 320, kSizeRange)
      .Integer("Height", Height, 240, kSizeRange)
      .Index(videoCodecKey_, VideoCodec, 0, videoCodecChoices_)
      .Real("FrameRate", FrameRate, 23.97, kFrameRateRange)
      .Integer("VideoBitrate", VideoBitrate, 768000, kVideoBitrateRange)
      .Flag("UseVBR", UseVBR, false, rateControlUse_)
      .Integer("VideoVBRMaxBitrate", VideoVBRMaxBitrate, 768000, kBitrateRange, rateControlUse_)
      .DefaultingTo("VideoBitrate")
      .Integer("VideoVBRMinBitrate", VideoVBRMinBitrate, 0, kBitrateRange, rateControlUse_)
      .Integer("AudioFrequency", AudioFrequency, 48000, kAudioFrequencyRange)
      .Integer("AudioChannels", AudioChannels, 2, kAudioChannelsRange)
      .Integer("AudioBitrate", AudioBitrate, 96000, kBitrateRange);
  return fields;
}

TMP4Profile::TMP4Profile(const AnsiString& name, const AnsiString& filePath)
    : TIsoMediaProfile(kMP4Kind, "MP4VideoCodec", ChoicesOf(codectables::kMP4VideoCodecs), fuFull, name, filePath) {}

std::unique_ptr<TVideoProfile> TMP4Profile::NewOfKind(const AnsiString& name, const AnsiString& filePath) const {
  return Make<TMP4Profile>(name, filePath);
}

TMOVProfile::TMOVProfile(const AnsiString& name, const AnsiString& filePath)
    : TIsoMediaProfile(kMOVKind, "MOVVideoCodec", ChoicesOf(codectables::kMOVVideoCodecs), fuStoredOnly, name,
                       filePath) {}

std::unique_ptr<TVideoProfile> TMOVProfile::NewOfKind(const AnsiString& name, const AnsiString& filePath) const {
  return Make<TMOVProfile>(name, filePath);
}

// --- FLV ---

TFLVProfile::TFLVProfile(const AnsiString& name, const AnsiString& filePath)
    : TVideoProfile(kFLVKind, name, filePath) {
  SetDefaults();
}

int32_t TFLVProfile::EstimateOutputSize(double seconds) const {
  return EstimateFromBitrates(VideoBitrate, AudioBitrate, seconds);
}

TProfileFields TFLVProfile::Fields() {
  TProfileFields fields;
  fields.Integer("Width", Width, 320, kSizeRange)
      .Integer("Height", Height, 240, kSizeRange)
      .Real("FrameRate", FrameRate, 24.0, kFrameRateRange)
      .Integer("VideoBitrate", VideoBitrate, 768000, kVideoBitrateRange)
      .Integer("AudioFrequency", AudioFrequency, 44100, kAudioFrequencyRange)
      .Integer("AudioChannels", AudioChannels, 2, kAudioChannelsRange)
      .Integer("AudioBitrate", AudioBitrate, 96000, kBitrateRange);
  return fields;
}

std::unique_ptr<TVideoProfile> TFLVProfile::NewOfKind(const AnsiString& name, const AnsiString& filePath) const {
  return Make<TFLVProfile>(name, filePath);
}

// --- WMV ---

TWMVProfile::TWMVProfile(const AnsiString& name, const AnsiString& filePath)
    : TVideoProfile(kWMVKind, name, filePath) {
  SetDefaults();
}

bool TWMVProfile::IsEqual(const TVideoProfile* other) const {
  if (!SameKindAndName(other)) return false;
  const auto* wmv = static_cast<const TWMVProfile*>(other);
  if (UseSystemProfile && wmv->UseSystemProfile) return SystemProfileName == wmv->SystemProfileName;
  return ReadOnlyFields().SameValues(wmv->ReadOnlyFields());
}

int32_t TWMVProfile::EstimateOutputSize(double seconds) const {
  return EstimateFromBitrates(VideoBitrate, kPluginAudioBitrateEstimate, seconds);
}

TProfileFields TWMVProfile::Fields() {
  TProfileFields fields;
  fields.Flag("UseSystemProfile", UseSystemProfile, false)
      .Text("SystemProfileName", SystemProfileName, "", fuCopied)
      .Integer("Width", Width, 320, kSizeRange)
      .Integer("Height", Height, 240, kSizeRange)
      .Index("WMV_Version", WMVVersion, 1, 3)
      .Real("FrameRate", FrameRate, 23.97, kFrameRateRange)
      .Integer("VideoBitrate", VideoBitrate, 768000, kVideoBitrateRange)
      .Flag("UseVBR", UseVBR, false)
      .Integer("VBRVideoQuality", VBRVideoQuality, 90, kQualityRange)
      .Text("AudioFormatName", AudioFormatName, "64 kbps, 44 kHz, stereo CBR");
  return fields;
}

std::unique_ptr<TVideoProfile> TWMVProfile::NewOfKind(const AnsiString& name, const AnsiString& filePath) const {
  return Make<TWMVProfile>(name, filePath);
}

// --- RealMedia ---

TRealProfile::TRealProfile(const AnsiString& name, const AnsiString& filePath)
    : TVideoProfile(kRealKind, name, filePath) {
  SetDefaults();
}

int32_t TRealProfile::EstimateOutputSize(double seconds) const {
  return EstimateFromBitrates(VideoBitrate, kPluginAudioBitrateEstimate, seconds);
}

TProfileFields TRealProfile::Fields() {
  TProfileFields fields;
  fields.Integer("Width", Width, 176, kSizeRange)
      .Integer("Height", Height, 144, kSizeRange)
      .Index("RealVersion", RealVersion, 0, 3)
      .Real("FrameRate", FrameRate, 15.0, kFrameRateRange)
      .Integer("VideoBitrate", VideoBitrate, 120000, kVideoBitrateRange)
      .Flag("UseVBR", UseVBR, false)
      .Integer("VideoVBRMaxBitrate", VideoVBRMaxBitrate, 120000, kBitrateRange)
      .DefaultingTo("VideoBitrate")
      .Flag("VideoNoiseReduction", VideoNoiseReduction, false)
      .Text("AudioFormatName", AudioFormatName, "44 Kbps Music - RealAudio");
  return fields;
}

std::unique_ptr<TVideoProfile> TRealProfile::NewOfKind(const AnsiString& name, const AnsiString& filePath) const {
  return Make<TRealProfile>(name, filePath);
}

std::unique_ptr<TVideoProfile> CreateProfileOfFormat(const AnsiString& formatName, const AnsiString& name,
                                                     const AnsiString& filePath) {
  const AnsiString wanted = UpperCase(formatName);
  for (const TFormatEntry& format : kFormats) {
    if (wanted == format.kind.formatName) return format.make(name, filePath);
  }
  return nullptr;
}

std::unique_ptr<TVideoProfile> ReadProfileFile(const AnsiString& path, AnsiString& problem) {
  const AnsiString cannot = "The profile file " + path + " cannot be read: ";
  if (!FileExists(path)) {
    problem = cannot + "it does not exist";
    return nullptr;
  }
  AnsiString format;
  AnsiString name;
  try {
    TMemIniFile ini(path);
    format = ini.ReadString("ProfileCommon", "VideoFormat", "");
    name = ini.ReadString("ProfileCommon", "ProfileName", "");
  } catch (const Exception&) {
    problem = cannot + "it is not a profile";
    return nullptr;
  }
  std::unique_ptr<TVideoProfile> profile = CreateProfileOfFormat(format, name, path);
  if (profile == nullptr) {
    problem = cannot + (format.IsEmpty() ? AnsiString("it names no VideoFormat in [ProfileCommon]")
                                         : "VideoFormat=" + format + " is a format no encoder writes");
    return nullptr;
  }
  if (!profile->LoadFromFile()) {
    problem = cannot + "it does not read as a " + format + " profile";
    return nullptr;
  }
  return profile;
}

AnsiString VideoFormatOfExtension(const AnsiString& extension) {
  if (SameText(extension, k3GPP2Extension)) return k3GPKind.formatName;
  for (const TFormatEntry& entry : kFormats)
    if (SameText(extension, entry.kind.extension)) return entry.kind.formatName;
  return AnsiString();
}
