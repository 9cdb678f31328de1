#include "engine/Videoframesize.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "classlib/runtime/SysUtils.h"
#include "engine/Codecencoderobjects.h"
#include "engine/Videoprofilekinds.h"
#include "media/contracts/RealEncoderPlugin.h"

namespace {

// The profiles' largest side, and the codec library's largest picture side.
constexpr std::int32_t kMostSide = 16384;
constexpr std::int32_t kMacroblock = 16;

constexpr std::array<TFrameSize, 5> kH263Sizes{{{128, 96}, {176, 144}, {352, 288}, {704, 576}, {1408, 1152}}};

struct TNamedCodecSizes {
  const char* Codec;  // as the codec library names its encoder
  TCodecFrameSizes Sizes;
};

// What each encoder took when pictures of every side from 1 to 40 and around each power of
// two up to 16384 were encoded with it: MPEG-1 video refuses sides above 4095, MPEG-2 video
// above 16383 and any multiple of 4096, MPEG-4 above 8191, Sorenson Video 1 above 4095,
// and H.263 every size but its five. The others take every side of the profiles' range
// (H.264 and Windows Media Video need even sides, and RealVideo 2 multiples of 4, which
// their kinds' cuts give them). RealVideo 2 also fits no picture of more than 9216 blocks
// of 16x16 (2048x1152) into the largest frame a RealMedia file holds.
constexpr std::array kCodecSizes{
    TNamedCodecSizes{"mpeg1video", {"MPEG-1 video", 1, 4095, 0, {}}},
    TNamedCodecSizes{"mpeg2video", {"MPEG-2 video", 1, 16383, 4096, {}}},
    TNamedCodecSizes{"mpeg4", {"MPEG-4", 1, 8191, 0, {}}},
    TNamedCodecSizes{"xvid", {"Xvid", 1, 8191, 0, {}}},
    TNamedCodecSizes{"h264", {"H.264", 1, kMostSide, 0, {}}},
    TNamedCodecSizes{"h263", {"H.263", 1, kMostSide, 0, kH263Sizes}},
    TNamedCodecSizes{"svq1", {"Sorenson Video 1", 1, 4095, 0, {}}},
    TNamedCodecSizes{"flv", {"Sorenson Spark", 1, kMostSide, 0, {}}},
    TNamedCodecSizes{"msmpeg4v1", {"MS-MPEG4 V1", 1, kMostSide, 0, {}}},
    TNamedCodecSizes{"msmpeg4v2", {"MS-MPEG4 V2", 1, kMostSide, 0, {}}},
    TNamedCodecSizes{"msmpeg4", {"MS-MPEG4 V3", 1, kMostSide, 0, {}}},
    TNamedCodecSizes{"mjpeg", {"Motion JPEG", 1, kMostSide, 0, {}}},
    TNamedCodecSizes{"zlib", {"ZLIB", 1, kMostSide, 0, {}}},
    TNamedCodecSizes{"rawvideo", {"RAW Video", 1, kMostSide, 0, {}}},
    TNamedCodecSizes{"wmv", {"Windows Media Video", 1, kMostSide, 0, {}}},
    TNamedCodecSizes{"rv20", {"RealVideo 2", 1, kMostSide, 0, {}, kMostRealMacroblocks}},
};

// The codec library opens no encoder for a picture whose sides, each with 128 added,
// multiply to this or more (16384x16128 is written, 16384x16130 is not).
constexpr std::int64_t kPictureMargin = 128;
constexpr std::int64_t kLeastRefusedArea = std::int64_t{1} << 28;

bool HeldByTheLibrary(TFrameSize cut) {
  return (cut.Width + kPictureMargin) * (cut.Height + kPictureMargin) < kLeastRefusedArea;
}

// The video of a profile class no encoder here writes.
constexpr TCodecFrameSizes kAnyVideo{"The video", 1, kMostSide, 0, {}};

const TCodecFrameSizes& SizesOf(const char* codec) {
  for (const TNamedCodecSizes& entry : kCodecSizes) {
    if (std::strcmp(entry.Codec, codec) == 0) return entry.Sizes;
  }
  return kAnyVideo;
}

// The codec-library kinds but 3GP cut H.264 to multiples of 16 and every other codec to
// even sides.
TFrameSizeRule CodecLibraryRule(const char* codec) {
  return TFrameSizeRule(SizesOf(codec), std::strcmp(codec, "h264") == 0 ? 16 : 2);
}

AnsiString SizeText(TFrameSize size) { return IntToStr(size.Width) + "x" + IntToStr(size.Height); }

// A side's key in the profile and its name in a sentence.
struct TSide {
  const char* Key;
  const char* Name;
};
constexpr TSide kWidth{"Width", "width"};
constexpr TSide kHeight{"Height", "height"};

}  // namespace

const char* VideoCodecOf(const TVideoProfile& profile) {
  if (const auto* p = dynamic_cast<const T3GPProfile*>(&profile)) return ThreeGPVideoCodecName(p->VideoCodec);
  if (const auto* p = dynamic_cast<const TAVIProfile*>(&profile)) return AVIVideoCodecName(p->AVIVideoCodec);
  if (const auto* p = dynamic_cast<const TMPEGProfile*>(&profile)) return MPEGVideoCodecName(p->MPEGVersion);
  if (const auto* p = dynamic_cast<const TIsoMediaProfile*>(&profile))
    return IsoMediaVideoCodecName(p->VideoCodec, dynamic_cast<const TMOVProfile*>(p) != nullptr);
  if (dynamic_cast<const TFLVProfile*>(&profile) != nullptr) return "flv";
  if (dynamic_cast<const TWMVProfile*>(&profile) != nullptr) return "wmv";
  if (dynamic_cast<const TRealProfile*>(&profile) != nullptr) return "rv20";
  return "";
}

TFrameSizeRule TFrameSizeRule::Of(const TVideoProfile& profile) {
  const char* codec = VideoCodecOf(profile);
  // 3GP keeps its sizes as they are; the plug-ins cut WMV to even sides, RealMedia to
  // multiples of 4.
  if (dynamic_cast<const T3GPProfile*>(&profile) != nullptr) return TFrameSizeRule(SizesOf(codec), 1);
  if (std::strcmp(codec, "wmv") == 0) return TFrameSizeRule(SizesOf(codec), 2);
  if (std::strcmp(codec, "rv20") == 0) return TFrameSizeRule(SizesOf(codec), 4);
  if (*codec == '\0') return TFrameSizeRule(kAnyVideo, 1);
  return CodecLibraryRule(codec);
}

std::int32_t TFrameSizeRule::CutSide(std::int32_t side) const { return side - side % Multiple; }

TFrameSize TFrameSizeRule::Cut(TFrameSize asked) const { return {CutSide(asked.Width), CutSide(asked.Height)}; }

bool TFrameSizeRule::TakesSide(std::int32_t cut) const {
  return cut >= Codec.Least && cut <= Codec.Most && (Codec.Shunned == 0 || cut % Codec.Shunned != 0);
}

bool TFrameSizeRule::TakesSides(TFrameSize cut) const {
  if (!Codec.Fixed.empty()) return std::find(Codec.Fixed.begin(), Codec.Fixed.end(), cut) != Codec.Fixed.end();
  return TakesSide(cut.Width) && TakesSide(cut.Height);
}

bool TFrameSizeRule::TakesBlocks(TFrameSize cut) const {
  const auto blocks = [](std::int32_t side) { return (std::int64_t{side} + kMacroblock - 1) / kMacroblock; };
  return Codec.MostMacroblocks == 0 || blocks(cut.Width) * blocks(cut.Height) <= Codec.MostMacroblocks;
}

bool TFrameSizeRule::Takes(TFrameSize asked) const {
  const TFrameSize cut = Cut(asked);
  return TakesSides(cut) && TakesBlocks(cut) && HeldByTheLibrary(cut);
}

AnsiString TFrameSizeRule::CutText() const { return "cut down to a multiple of " + IntToStr(Multiple); }

AnsiString TFrameSizeRule::CutNote(TFrameSize asked) const {
  const TFrameSize cut = Cut(asked);
  if (cut == asked) return AnsiString();
  return AnsiString(Codec.Name) + ": asked the encoder for " + SizeText(cut) + " in place of " + SizeText(asked) +
         ", " + CutText();
}

AnsiString TFrameSizeRule::SideText(const char* key, const char* name, std::int32_t given, std::int32_t asked) const {
  AnsiString detail;
  if (given == 0) detail = "the source's " + AnsiString(name) + " less the crop: " + IntToStr(asked);
  if (const std::int32_t cut = CutSide(asked); cut != asked)
    detail += (detail.IsEmpty() ? AnsiString() : AnsiString(", ")) + "cut to " + IntToStr(cut);
  const AnsiString text = AnsiString(key) + "=" + IntToStr(given);
  return detail.IsEmpty() ? text : text + " (" + detail + ")";
}

AnsiString TFrameSizeRule::TakenText(const char* side) const {
  if (!Codec.Fixed.empty()) {
    AnsiString sizes;
    for (std::size_t i = 0; i < Codec.Fixed.size(); ++i) {
      const char* separator = i == 0 ? "" : i + 1 == Codec.Fixed.size() ? " or " : ", ";
      sizes += separator + SizeText(Codec.Fixed[i]);
    }
    return sizes;
  }
  // The sides asked for that are cut into the codec's range.
  const std::int32_t least = (Codec.Least + Multiple - 1) / Multiple * Multiple;
  const std::int32_t most = std::min(CutSide(Codec.Most) + Multiple - 1, kMostSide);
  AnsiString text = AnsiString(side) + "s of " + IntToStr(least) + " to " + IntToStr(most);
  if (Multiple > 1) text += ", " + CutText();
  if (Codec.Shunned != 0)
    text += (Multiple > 1 ? " that is no multiple of " : ", no multiple of ") + IntToStr(Codec.Shunned);
  return text;
}

AnsiString TFrameSizeRule::Problem(const TVideoProfile& profile, TFrameSize asked) const {
  if (Takes(asked)) return AnsiString();
  const AnsiString width = SideText(kWidth.Key, kWidth.Name, profile.Width, asked.Width);
  const AnsiString height = SideText(kHeight.Key, kHeight.Name, profile.Height, asked.Height);
  const TFrameSize cut = Cut(asked);
  const AnsiString bothSides = "holds " + width + " and " + height + ", a size " + Codec.Name + " cannot take: it takes ";
  if (TakesSides(cut) && !TakesBlocks(cut))
    return profile.NamedProblem(bothSides + "no picture of more than " + IntToStr(Codec.MostMacroblocks) +
                                " blocks of 16x16 pixels, as 2048x1152 has");
  if (TakesSides(cut))
    return profile.NamedProblem(bothSides + "no picture whose width and height, each with " + IntToStr(kPictureMargin) +
                                " added, multiply to " + IntToStr(kLeastRefusedArea) + " or more");
  if (!Codec.Fixed.empty()) return profile.NamedProblem(bothSides + TakenText(nullptr));
  const bool widthTaken = TakesSide(cut.Width);
  const TSide& side = widthTaken ? kHeight : kWidth;
  return profile.NamedProblem("holds " + (widthTaken ? height : width) + ", a " + side.Name + " " + Codec.Name +
                              " cannot take: it takes " + TakenText(side.Name));
}

TFrameSize AskedFrameSize(const TVideoProfile& profile, TFrameSize cropped) {
  return {profile.Width != 0 ? profile.Width : cropped.Width, profile.Height != 0 ? profile.Height : cropped.Height};
}

AnsiString FrameSizeProblem(const TVideoProfile& profile, TFrameSize cropped) {
  return TFrameSizeRule::Of(profile).Problem(profile, AskedFrameSize(profile, cropped));
}
