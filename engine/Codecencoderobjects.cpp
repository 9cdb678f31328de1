#include "engine/Codecencoderobjects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "classlib/runtime/SysUtils.h"
#include "engine/Codectables.h"
#include "engine/Videoprofilekinds.h"
#include "engine/Videoratecontrol.h"

namespace {

using namespace codectables;

template <std::size_t N>
const char* NameAt(const std::array<const char*, N>& names, int index, const char* fallback) {
  return index >= 0 && index < static_cast<int>(N) ? names[index] : fallback;
}

// Index 1 of the AVI, MP4 and MOV codec lists is Xvid written with the DivX tag.
constexpr int kDivxTaggedIndex = 1;

constexpr std::array<TCodecEncoderKind, 6> kCodecEncoderKinds{{
    {0, &BuildEncoderOfKind<T3GPEncoderObject, T3GPProfile>},
    {1, &BuildEncoderOfKind<TAVIEncoderObject, TAVIProfile>},
    {2, &BuildEncoderOfKind<TMPEGEncoderObject, TMPEGProfile>},
    {3, &BuildEncoderOfKind<TMP4EncoderObject, TMP4Profile>},
    {6, &BuildEncoderOfKind<TMOVEncoderObject, TMOVProfile>},
    {7, &BuildEncoderOfKind<TFLVEncoderObject, TFLVProfile>},
}};

TEncoderContextEntries& ContextEntries() {
  static TEncoderContextEntries entries{&CreateEncoderContext, &ReleaseEncoderContext};
  return entries;
}

// A rate as a reader is told it: at most three decimals, none trailing ("23.976", "60", "3.75").
AnsiString FramesPerSecondText(double rate) {
  std::string text = FloatToStrF(rate, ffFixed, 15, 3).c_str();
  const std::size_t separator = text.find(FormatSettings().DecimalSeparator);
  if (separator == std::string::npos) return text.c_str();
  text[separator] = '.';
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text.c_str();
}

// Whether the encoder writes the rate asked for: an NTSC-style rate (23.97, 29.97) asks for
// n * 1000 / 1001.
bool SameFrameRate(double written, double asked) {
  const double ntsc = std::round(asked * 1.001);
  if (std::abs(asked * 1.001 - ntsc) < 0.01 && std::abs(asked - ntsc) > 0.005) asked = ntsc * 1000.0 / 1001.0;
  return std::abs(written - asked) <= 1e-5 * asked;
}

}  // namespace

TEncoderContextEntries SetEncoderContextEntries(const TEncoderContextEntries& entries) {
  const TEncoderContextEntries previous = ContextEntries();
  ContextEntries() = entries;
  return previous;
}

const char* AVIVideoCodecName(int index) { return NameAt(kAVIVideoCodecs, index, "mpeg4"); }
const char* IsoMediaVideoCodecName(int index, bool quickTime) {
  return quickTime ? NameAt(kMOVVideoCodecs, index, "mpeg4") : NameAt(kMP4VideoCodecs, index, "mpeg4");
}
const char* ThreeGPVideoCodecName(int index) { return NameAt(k3GPVideoCodecs, index, "mpeg4"); }
const char* MPEGVideoCodecName(int version) { return version == 0 ? "mpeg1video" : "mpeg2video"; }
const char* AVIAudioCodecName(int index) { return NameAt(kAVIAudioCodecs, index, "mp3"); }
const char* MPEGAudioCodecName(int index) { return NameAt(kMPEGAudioCodecs, index, "mp2"); }
const char* ThreeGPAudioCodecName(int index) { return NameAt(k3GPAudioCodecs, index, "aac"); }

std::span<const TCodecEncoderKind> CodecEncoderKinds() { return kCodecEncoderKinds; }

// ---------------------------------------------------------------------------------------

TCodecEncoderObject::TCodecEncoderObject(const TEncoderObjectArgs& args)
    : TEncoderObject(args), Context(ContextEntries().Create(args.OutputPath.c_str())) {}

TCodecEncoderObject::~TCodecEncoderObject() { Close(); }

void TCodecEncoderObject::ReleaseContext() {
  ContextEntries().Release(Context);
  Context = nullptr;
}

bool TCodecEncoderObject::Check(std::int32_t answer) {
  if (answer == kCallOk) return true;
  ReleaseContext();
  return false;
}

bool TCodecEncoderObject::SetFormat(const char* container) {
  return Context != nullptr && Check(Context->SetFormat(container));
}

bool TCodecEncoderObject::SetOption(const char* name, const AnsiString& value) {
  return Context != nullptr && Check(Context->SetOption(name, value.c_str()));
}

bool TCodecEncoderObject::SetVideoCodec(const char* codec) {
  if (NoVideo) return Context != nullptr;
  VideoCodec = codec;
  return Context != nullptr && Check(Context->SetVideoCodec(codec));
}

bool TCodecEncoderObject::SetVideoCodecWithTag(const char* codec, bool divxTag) {
  return SetVideoCodec(codec) && (NoVideo || !divxTag || SetOption("vcodecTag", "DIVX"));
}

bool TCodecEncoderObject::SetCommonSwitches(bool bitexact) {
  return (!bitexact || SetOption("bitexact", "1")) && (!FixAspectRatio || SetOption("fix_aspect_ratio", "1"));
}

bool TCodecEncoderObject::SetGeometry(const TVideoProfile& profile, std::int32_t bitrate, double frameRate) {
  if (NoVideo) return Context != nullptr;
  const TFrameSize size = OutputSizeOf(profile);
  OutputSize = size;
  AskedFrameRate = frameRate;
  VideoCodecName = TFrameSizeRule::Of(profile).CodecName();
  return Context != nullptr &&
         Check(Context->SetVideoParams(size.Width, size.Height, bitrate, frameRate, SourceWidth, SourceHeight,
                                       SourcePixelFormat, CropLeft, CropRight, CropTop, CropBottom, Spare[0],
                                       Spare[1], Spare[2], Spare[3]));
}

bool TCodecEncoderObject::SetRateControl(bool useVbr, std::int32_t vbrMax, std::int32_t vbrMin, std::int32_t bitrate) {
  if (NoVideo) return Context != nullptr;
  if (Context == nullptr) return false;
  const std::int32_t top = useVbr ? vbrMax : bitrate;
  const AnsiString minRate =
      IntToStr(useVbr ? KeptLeastRate(vbrMin, "VideoVBRMinBitrate") : KeptLeastRate(bitrate, "VideoBitrate"));
  // The buffer holds a second at the top rate (none without one), and at least one frame at
  // the mean rate: below 1 fps the MPEG encoders open with no smaller one. RateControlProblem
  // refuses a frame larger than the encoders' largest buffer.
  const double frameRate = Context->VideoFrameRate();
  const double frame = frameRate > 0.0 ? std::ceil(static_cast<double>(bitrate) / frameRate) : 0.0;
  const std::int64_t buffer =
      top == 0 ? 0 : std::clamp<std::int64_t>(static_cast<std::int64_t>(frame), top, kMostFrameBits);
  return SetOption("video_rc_max_rate", IntToStr(top)) && SetOption("video_rc_min_rate", minRate) &&
         SetOption("video_rc_buffer_size", IntToStr(buffer));
}

std::int32_t TCodecEncoderObject::KeptLeastRate(std::int32_t asked, const char* key) {
  const double frameRate = Context->VideoFrameRate();
  const std::int64_t most = MostLeastRate(VideoCodec, OutputSize, frameRate);
  if (most <= 0 || asked <= most) return asked;
  AddNote(VideoCodecName + ": asked the encoder to keep at least " + IntToStr(most) + " bit/s in place of the " +
          IntToStr(asked) + " of " + key + ", the most it fills at " + IntToStr(OutputSize.Width) + "x" +
          IntToStr(OutputSize.Height) + " and " + FramesPerSecondText(frameRate) + " fps");
  return static_cast<std::int32_t>(most);
}

bool TCodecEncoderObject::SetAudio(const char* codec, std::int32_t frequency, std::int32_t channels,
                                   std::int32_t bitrate) {
  if (DisableAudio) return Context != nullptr;
  AudioCodec = codec;
  AskedAudioRate = frequency;
  return Context != nullptr && Check(Context->SetAudioCodec(codec)) &&
         Check(Context->SetAudioParams(frequency, channels, bitrate, SourceSampleRate, SourceChannels));
}

bool TCodecEncoderObject::SetAdditionalParams(const TVideoProfile& profile) {
  const TStringList* names = profile.AdditionalParamNames();
  const TStringList* values = profile.AdditionalParamValues();
  for (int i = 0; i < names->Count(); ++i) {
    const AnsiString name = names->Strings(i);
    const AnsiString value = values->Strings(i);
    const bool ok = std::strcmp(name.c_str(), "f") == 0 ? SetFormat(value.c_str()) : SetOption(name.c_str(), value);
    if (!ok) return false;
  }
  return Context != nullptr;
}

bool TCodecEncoderObject::Open() {
  if (Context == nullptr) return false;
  const bool tagged = SetOption("str_title", Title) && SetOption("str_author", Author) &&
                      SetOption("str_copyright", Copyright) && SetOption("str_comment", Comment) &&
                      SetOption("rec_timestamp", Year);
  if (!tagged) return false;
  if (Context->Open() == kCallOk) {
    NoteFrameRate();
    NoteAudioRate();
    return true;
  }
  Context->Close();
  ReleaseContext();
  return false;
}

void TCodecEncoderObject::NoteAudioRate() {
  if (DisableAudio || AskedAudioRate <= 0) return;
  const std::int32_t rate = Context->AudioRate();
  if (rate <= 0 || rate == AskedAudioRate) return;
  // The codec's name as a reader knows it: "aac" is AAC, "amr_nb" AMR-NB.
  AnsiString encoder = UpperCase(AudioCodec);
  for (int i = 1; i <= encoder.Length(); ++i) {
    if (encoder[i] == '_') encoder[i] = '-';
  }
  AddNote(encoder + ": asked the encoder for " + IntToStr(rate) + " Hz in place of " + IntToStr(AskedAudioRate) +
          " Hz, the nearest rate it takes");
}

void TCodecEncoderObject::NoteFrameRate() {
  if (NoVideo || AskedFrameRate <= 0.0) return;
  const double written = Context->VideoFrameRate();
  if (written <= 0.0 || SameFrameRate(written, AskedFrameRate)) return;
  AddNote(VideoCodecName + ": asked the encoder for " + FramesPerSecondText(written) + " fps in place of " +
          FramesPerSecondText(AskedFrameRate) + " fps, the nearest rate it takes");
}

bool TCodecEncoderObject::Close() {
  if (Context == nullptr) return true;
  const bool finished = Context->Close() == kCallOk;
  ReleaseContext();
  return finished;
}

bool TCodecEncoderObject::EncodeVideoFrame(const void* pixels, double start, double /*end*/) {
  return Context != nullptr && Context->EncodeVideo(pixels, start) == kCallOk;
}

bool TCodecEncoderObject::EncodeAudioSamples(const void* samples, std::int32_t bytes, double start, double /*end*/) {
  if (DisableAudio) return true;
  return Context != nullptr && Context->EncodeAudio(samples, bytes, start) == kCallOk;
}

std::int64_t TCodecEncoderObject::GetOutputSize() { return Context != nullptr ? Context->GetOutputSize() : 0; }

// ---------------------------------------------------------------------------------------

bool TAVIEncoderObject::ApplyProfile(const TAVIProfile& profile) {
  return SetFormat("avi") && SetCommonSwitches(true) &&
         SetGeometry(profile, profile.VideoBitrate, profile.FrameRate) &&
         SetVideoCodecWithTag(AVIVideoCodecName(profile.AVIVideoCodec), profile.AVIVideoCodec == kDivxTaggedIndex) &&
         SetRateControl(profile.UseVBR, profile.VideoVBRMaxBitrate, profile.VideoVBRMinBitrate,
                        profile.VideoBitrate) &&
         SetAudio(AVIAudioCodecName(profile.AVIAudioCodec), profile.AudioFrequency, profile.AudioChannels,
                  profile.AudioBitrate) &&
         SetAdditionalParams(profile);
}

bool TMPEGEncoderObject::ApplyProfile(const TMPEGProfile& profile) {
  return SetFormat(profile.MPEGVersion == 0 ? "mpeg" : "dvd") &&
         SetVideoCodec(MPEGVideoCodecName(profile.MPEGVersion)) && SetCommonSwitches(false) &&
         SetGeometry(profile, profile.VideoBitrate, profile.FrameRate) &&
         SetRateControl(profile.UseVBR, profile.VideoVBRMaxBitrate, profile.VideoVBRMinBitrate,
                        profile.VideoBitrate) &&
         SetAudio(MPEGAudioCodecName(profile.MPEGAudioType), profile.AudioFrequency, profile.AudioChannels,
                  profile.AudioBitrate) &&
         SetAdditionalParams(profile);
}

bool T3GPEncoderObject::ApplyProfile(const T3GPProfile& profile) {
  return SetFormat(profile.Format3GP != 0 ? "3g2" : "3gp") && SetCommonSwitches(true) &&
         SetGeometry(profile, profile.VideoBitrate, profile.FrameRate) &&
         SetVideoCodec(ThreeGPVideoCodecName(profile.VideoCodec)) &&
         SetOption("video_bit_rate_tolerance", IntToStr(profile.VideoBitrateTolerance)) &&
         SetAudio(ThreeGPAudioCodecName(profile.AudioCodec), profile.AudioFrequency, profile.AudioChannels,
                  profile.AudioBitrate) &&
         SetAdditionalParams(profile);
}

bool TIsoMediaEncoderObject::ApplyIsoMediaProfile(const TIsoMediaProfile& profile, const char* container,
                                                  bool quickTime) {
  return SetFormat(container) && SetCommonSwitches(true) &&
         SetGeometry(profile, profile.VideoBitrate, profile.FrameRate) &&
         SetVideoCodecWithTag(IsoMediaVideoCodecName(profile.VideoCodec, quickTime),
                              profile.VideoCodec == kDivxTaggedIndex) &&
         SetRateControl(profile.UseVBR, profile.VideoVBRMaxBitrate, profile.VideoVBRMinBitrate,
                        profile.VideoBitrate) &&
         SetAudio("aac", profile.AudioFrequency, profile.AudioChannels, profile.AudioBitrate) &&
         SetAdditionalParams(profile);
}

bool TMP4EncoderObject::ApplyProfile(const TIsoMediaProfile& profile) {
  return ApplyIsoMediaProfile(profile, "mp4", false);
}

bool TMOVEncoderObject::ApplyProfile(const TIsoMediaProfile& profile) {
  return ApplyIsoMediaProfile(profile, "mov", true);
}

bool TFLVEncoderObject::ApplyProfile(const TFLVProfile& profile) {
  return SetFormat("flv") && SetCommonSwitches(true) &&
         SetGeometry(profile, profile.VideoBitrate, profile.FrameRate) && SetVideoCodec("flv") &&
         SetAudio("mp3", profile.AudioFrequency, profile.AudioChannels, profile.AudioBitrate) &&
         SetAdditionalParams(profile);
}
