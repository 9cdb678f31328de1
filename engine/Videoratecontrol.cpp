#include "engine/Videoratecontrol.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "classlib/runtime/SysUtils.h"
#include "engine/Videoprofilekinds.h"

namespace {

// The encoders that open with no top rate below the mean rate and no least rate above it.
constexpr std::array kBoundedMeanCodecs{"mpeg1video", "mpeg2video", "mpeg4", "xvid", "msmpeg4v2", "msmpeg4", "mjpeg"};
// The encoders that stuff a picture up to the least rate.
constexpr std::array kStuffingCodecs{"mpeg1video", "mpeg2video", "mpeg4", "xvid"};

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
};

template <class Profile>
std::optional<TRates> RatesAs(const TVideoProfile& profile) {
  if (const auto* p = dynamic_cast<const Profile*>(&profile))
    return TRates{p->UseVBR, p->VideoBitrate, p->VideoVBRMaxBitrate, p->VideoVBRMinBitrate};
  return std::nullopt;
}

std::optional<TRates> RatesOf(const TVideoProfile& profile) {
  if (auto rates = RatesAs<TAVIProfile>(profile)) return rates;
  if (auto rates = RatesAs<TMPEGProfile>(profile)) return rates;
  return RatesAs<TIsoMediaProfile>(profile);
}

// The packet the MPEG video encoders hold for one picture when it is encoded in one piece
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
  if (!rates || !rates->UseVBR || !Listed(kBoundedMeanCodecs, codec)) return AnsiString();
  const AnsiString name = TFrameSizeRule::Of(profile).CodecName();
  const AnsiString mean = "VideoBitrate=" + IntToStr(rates->Mean);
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
  if (!Listed(kStuffingCodecs, codec) || !(framesPerSecond > 0.0)) return 0;
  const std::int64_t macroblocks = std::int64_t{(size.Width + kMacroblock - 1) / kMacroblock} *
                                   ((size.Height + kMacroblock - 1) / kMacroblock);
  const std::int64_t bytes = kPacketBase + kPacketPerMacroblock * macroblocks - kPacketReserve;
  return static_cast<std::int64_t>(std::floor(static_cast<double>(bytes * 8) * framesPerSecond));
}
