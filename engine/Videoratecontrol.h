#pragma once
#include <cstdint>

#include "classlib/runtime/AnsiString.h"
#include "engine/Videoframesize.h"

class TVideoProfile;

// How the video encoders keep the rates a profile gives them: which encoders refuse a mean
// rate outside the least and the top rate of the rate control, and the least rate an
// encoder can fill at a picture size.

// The most bits the rate control of the video encoders holds (its buffer): no frame at the
// mean rate may need more.
constexpr std::int64_t kMostFrameBits = 2147483647;

// Why the video encoder of `profile` cannot keep the rates it asks for, naming the profile,
// the keys and their values: "The profile P (X) holds UseVBR=1 with VideoVBRMaxBitrate=1150000,
// below VideoBitrate=6000000: MPEG-2 video takes no top rate below the mean rate", or a frame
// rate so low that one frame at the mean rate outgrows the encoder's buffer (for RealVideo 2,
// the largest frame a RealMedia file holds). Empty when it can (or when the profile's kind
// gives no least and top rate).
AnsiString RateControlProblem(const TVideoProfile& profile);

// The most bit/s `codec` (the codec library's name) can be held to at the least at `size`
// and `framesPerSecond`: the MPEG-1, MPEG-2, MPEG-4, MS-MPEG4 and Motion JPEG encoders fill a
// picture that comes out smaller than the least rate asks with padding, which must fit in
// the packet they hold for one picture, and fail the frame when it does not. 0 for an
// encoder without that bound.
std::int64_t MostLeastRate(const char* codec, TFrameSize size, double framesPerSecond);
