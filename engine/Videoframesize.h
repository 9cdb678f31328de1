#pragma once
#include <cstdint>
#include <span>

#include "classlib/runtime/AnsiString.h"

class TVideoProfile;

// A picture size in pixels.
struct TFrameSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool operator==(const TFrameSize&) const = default;
};

// What one video codec takes of a picture, as its encoder takes it: each side from Least
// to Most but no multiple of Shunned, or, for a codec of fixed sizes, only those.
struct TCodecFrameSizes {
  const char* Name;  // the codec as a reader knows it: "MPEG-2 video"
  std::int32_t Least;
  std::int32_t Most;
  std::int32_t Shunned;  // 0: none
  std::span<const TFrameSize> Fixed;  // empty: any size within the sides' range
  std::int64_t MostMacroblocks = 0;   // the most blocks of 16x16 pixels of a picture; 0: no bound
};

// How a profile kind sizes its video: the size asked for (the profile's, a side given as 0
// taking the source's less the crop) is cut toward zero to a multiple of Multiple, and the
// codec must take the cut size. The encoder objects size their outputs by it, and the job
// refuses before the encoder begins a size the codec cannot take.
class TFrameSizeRule {
 public:
  TFrameSizeRule(const TCodecFrameSizes& codec, std::int32_t multiple) : Codec(codec), Multiple(multiple) {}
  // The rule of the codec and kind that write `profile`'s video; for a profile of a class
  // no encoder here writes, one that keeps any size of the profiles' range.
  static TFrameSizeRule Of(const TVideoProfile& profile);

  // The codec as a reader knows it: "MPEG-2 video".
  const char* CodecName() const { return Codec.Name; }
  TFrameSize Cut(TFrameSize asked) const;
  bool Takes(TFrameSize asked) const;
  // "H.264: asked the encoder for 960x528 in place of 960x540, cut down to a multiple of
  // 16"; empty when the cut leaves `asked` as it is.
  AnsiString CutNote(TFrameSize asked) const;
  // Why the codec cannot take `asked`, naming the profile, its keys and their values:
  // "The profile P (X) holds Height=1 (cut to 0), a height MPEG-2 video cannot take: it
  // takes heights of 2 to 16383, cut down to a multiple of 2 that is no multiple of 4096".
  // A side given as 0 is named with the source's side it took. Empty when the codec takes it.
  AnsiString Problem(const TVideoProfile& profile, TFrameSize asked) const;

 private:
  std::int32_t CutSide(std::int32_t side) const;
  bool TakesSide(std::int32_t cut) const;
  // The codec's sides or fixed sizes, without the codec library's largest picture.
  bool TakesSides(TFrameSize cut) const;
  // Whether the codec's bound on the blocks of 16x16 pixels holds the picture.
  bool TakesBlocks(TFrameSize cut) const;
  // "Height=1 (cut to 0)", "Height=0 (the source's height less the crop: 481, cut to 480)".
  AnsiString SideText(const char* key, const char* name, std::int32_t given, std::int32_t asked) const;
  // "heights of 2 to 16383, cut down to a multiple of 2", or the fixed sizes.
  AnsiString TakenText(const char* side) const;
  AnsiString CutText() const;

  const TCodecFrameSizes& Codec;
  std::int32_t Multiple;
};

// The name under which the codec library (or the plug-in's kind: "wmv", "rv20") knows the
// codec that writes `profile`'s video; empty for a profile of a class no encoder here writes.
const char* VideoCodecOf(const TVideoProfile& profile);

// The size `profile` asks of a source whose picture, less the crop, is `cropped`.
TFrameSize AskedFrameSize(const TVideoProfile& profile, TFrameSize cropped);
// Why the video encoder of `profile` cannot take the size it asks of a source whose
// picture, less the crop, is `cropped` (TFrameSizeRule::Problem); empty when it takes it.
AnsiString FrameSizeProblem(const TVideoProfile& profile, TFrameSize cropped);
