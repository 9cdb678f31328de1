#include "engine/Videoratecontrol.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "classlib/runtime/SysUtils.h"
#include "engine/Videoprofilekinds.h"
#include "media/contracts/RealEncoderPlugin.h"

namespace {

// The encoders of the codec library's MPEG video engine that the kinds give a rate control:
// they open with no top rate below the mean rate and no least rate above it, and pad a
// picture up to the least rate.
constexpr std::array kMpegEngineCodecs{"mpeg1video", "mpeg2video", "mpeg4", "xvid", "msmpeg4v2", "msmpeg4", "mjpeg"};

template <std::size_t N>
bool Listed(const std::array<const char*, N>& codecs, const char* codec) {
  for (const char* listed : codecs)
    if (std::strcmp(listed, codec) == 0) return true;
  return false;
}

// The rate control a kind gives its video encoder.
struct TRates {
  bool UseVBR;
  std::int32_t Mean;
  std::int32_t Top;
  std::int32_t Least;
  double FrameRate;
};

template <class Profile>
std::optional<TRates> RatesAs(const TVideoProfile& profile) {
  if (const auto* p = dynamic_cast<const Profile*>(&profile))
    return TRates{p->UseVBR, p->VideoBitrate, p->VideoVBRMaxBitrate, p->VideoVBRMinBitrate, p->FrameRate};
  return std::nullopt;
}

// A frame rate as the profile file holds it, with "." whatever the locale says.
AnsiString RateText(double rate) {
  AnsiString text = FloatToStr(rate);
  for (int i = 1; i <= text.Length(); ++i)
    if (text[i] == FormatSettings().DecimalSeparator) text[i] = '.';
  return text;
}

// The MPEG-1 and MPEG-2 encoders write no rate below 0.749 fps, whatever the profile asks.
bool WritesAnyRate(const char* codec) {
  return std::strcmp(codec, "mpeg1video") != 0 && std::strcmp(codec, "mpeg2video") != 0;
}

std::optional<TRates> RatesOf(const TVideoProfile& profile) {
  if (auto rates = RatesAs<TAVIProfile>(profile)) return rates;
  if (auto rates = RatesAs<TMPEGProfile>(profile)) return rates;
  // The RealMedia kind gives no least rate.
  if (const auto* p = dynamic_cast<const TRealProfile*>(&profile))
    return TRates{p->UseVBR, p->VideoBitrate, p->VideoVBRMaxBitrate, 0, p->FrameRate};
  return RatesAs<TIsoMediaProfile>(profile);
}

// The most bits of one frame at the mean rate: RealVideo 2 keeps a frame within a RealMedia
// packet, the others within their rate control's buffer.
std::int64_t MostFrameBitsOf(const char* codec) {
  return std::strcmp(codec, "rv20") == 0 ? kMostRealFrameBits : kMostFrameBits;
}

// The packet the MPEG video engine holds for one picture when it is encoded in one piece
// (the least they hold): 10000 bytes and 64 for each macroblock of 16x16 pixels. The stuffing
// must leave 50 bytes of it.
constexpr std::int64_t kPacketBase = 10000;
constexpr std::int64_t kPacketPerMacroblock = 64;
constexpr std::int64_t kPacketReserve = 50;
constexpr std::int32_t kMacroblock = 16;

}  // namespace

AnsiString RateControlProblem(const TVideoProfile& profile) {
  const std::optional<TRates> rates = RatesOf(profile);
  const char* codec = VideoCodecOf(profile);
  // RealVideo 2 is an encoder of that engine too, in the RealMedia plug-in.
  if (!rates || !(Listed(kMpegEngineCodecs, codec) || std::strcmp(codec, "rv20") == 0)) return AnsiString();
  const AnsiString name = TFrameSizeRule::Of(profile).CodecName();
  const AnsiString mean = "VideoBitrate=" + IntToStr(rates->Mean);
  const std::int64_t mostFrameBits = MostFrameBitsOf(codec);
  if (WritesAnyRate(codec) && rates->FrameRate > 0.0 && rates->Mean / rates->FrameRate > mostFrameBits)
    return profile.NamedProblem("holds FrameRate=" + RateText(rates->FrameRate) + " with " + mean + ": " + name +
                                " holds no frame of more than " + IntToStr(mostFrameBits) + " bits");
  if (!rates->UseVBR) return AnsiString();
  // A top rate of 0 sets none.
  if (rates->Top != 0 && rates->Top < rates->Mean)
    return profile.NamedProblem("holds UseVBR=1 with VideoVBRMaxBitrate=" + IntToStr(rates->Top) + ", below " + mean +
                                ": " + name + " takes no top rate below the mean rate");
  if (rates->Least > rates->Mean)
    return profile.NamedProblem("holds UseVBR=1 with VideoVBRMinBitrate=" + IntToStr(rates->Least) + ", above " +
                                mean + ": " + name + " takes no least rate above the mean rate");
  return AnsiString();
}

std::int64_t MostLeastRate(const char* codec, TFrameSize size, double framesPerSecond) {
  if (!Listed(kMpegEngineCodecs, codec) || !(framesPerSecond > 0.0)) return 0;
  const std::int64_t macroblocks = std::int64_t{(size.Width + kMacroblock - 1) / kMacroblock} *
                                   ((size.Height + kMacroblock - 1) / kMacroblock);
  const std::int64_t bytes = kPacketBase + kPacketPerMacroblock * macroblocks - kPacketReserve;
  return static_cast<std::int64_t>(std::floor(static_cast<double>(bytes * 8) * framesPerSecond));
}
