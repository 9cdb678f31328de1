#pragma once
#include <array>
#include <cstdint>

// The codec names that the codec indexes of the profiles stand for, index by index, as the
// codec library names its encoders. The profile kinds take the number of indexes they
// accept from these tables, and the encoder objects the names.
namespace codectables {

inline constexpr std::array<const char*, 10> kAVIVideoCodecs{
    "mpeg4", "xvid", "xvid", "msmpeg4v1", "msmpeg4v2", "msmpeg4", "mjpeg", "h264", "zlib", "rawvideo"};
inline constexpr std::array<const char*, 6> kMP4VideoCodecs{"mpeg4", "xvid", "xvid", "h264", "mpeg4", "mpeg4"};
inline constexpr std::array<const char*, 6> kMOVVideoCodecs{"mpeg4", "xvid", "xvid", "h264", "mjpeg", "svq1"};
inline constexpr std::array<const char*, 3> k3GPVideoCodecs{"h263", "mpeg4", "xvid"};
inline constexpr std::array<const char*, 9> kAVIAudioCodecs{"mp3",       "pcm_s16le", "adpcm_ms", "pcm_alaw", "pcm_mulaw",
                                                            "ac3",       "mp2",       "vorbis",   "aac"};
inline constexpr std::array<const char*, 3> kMPEGAudioCodecs{"mp2", "ac3", "pcm_s16le"};
inline constexpr std::array<const char*, 3> k3GPAudioCodecs{"amr_nb", "amr_wb", "aac"};

// How many indexes a table gives a profile's key.
template <std::size_t N>
constexpr std::int32_t ChoicesOf(const std::array<const char*, N>&) {
  return static_cast<std::int32_t>(N);
}

}  // namespace codectables
