#pragma once
#include <cstdint>

#include "classlib/runtime/AnsiString.h"

struct DecoderObjectInfo;
class TJPEGImage;

// What a portable player can play of an MP4 file, and the thumbnails it shows beside its
// videos. Both look into the file through a decoder object of the codec library.

// The kind of a file, as the transfer dialog stores and lists it.
enum PlayerVideoFormat : std::uint8_t {
  pvfMpeg4 = 0,    // MPEG-4 video for the player's MPEG-4 folder
  pvfAvc = 1,      // H.264 video for the player's AVC folder
  pvfHighAvc = 2,  // H.264 video at the larger sizes
  pvfInvalid = 3,  // not playable
};

// The list text of a kind ("Invalid" for anything but 0..2).
const char* PlayerVideoFormatText(int code);

// The kind of the streams a decoder object reported: exactly one video and one AAC
// ("mpeg4aac") audio stream; MPEG-4 at 29.97 or 14.985 fps in a size of the MPEG-4 table;
// H.264 in a size of the AVC table at 29.97 fps with 48000 Hz audio, or in a size of the
// H-AVC table at any rate.
PlayerVideoFormat ClassifyPlayerVideo(const DecoderObjectInfo& info);

// The kind of a file; a missing or unreadable one is invalid.
PlayerVideoFormat CheckPlayerVideo(const AnsiString& path);

// The file's first video frame, upright and stretched to 160 x 120, as a JPEG picture of
// the picture class's default quality. `picture` is left untouched when the file is
// missing, has no video or delivers no frame.
void MakeThumbnail(const AnsiString& path, TJPEGImage* picture);

constexpr int kThumbnailWidth = 160;
constexpr int kThumbnailHeight = 120;
