#include "media/core/MediaFile.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>

#include "media/core/CodePageText.h"

extern "C" {
#include <libavutil/display.h>
#include <libavutil/log.h>
}

namespace mediacore {
namespace {

// Degrees a turn may differ from a quarter turn and still count as one (matrices are stored
// in fixed point).
constexpr double kRotationSlack = 1.0;

void SilenceLibraryLog() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

std::string CodecName(AVCodecID id) {
  if (id == AV_CODEC_ID_AAC) return "mpeg4aac";
  return avcodec_get_name(id);
}

double SecondsOf(std::int64_t value) {
  return value == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(value) / AV_TIME_BASE;
}

double FrameRateOf(const AVStream& stream) {
  AVRational rate = stream.avg_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) rate = stream.r_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) return 0.0;
  return static_cast<double>(rate.num) / rate.den;
}

// How far (0, 90, 180 or 270 degrees clockwise) a player turns the stream's picture to
// show it: its display matrix, else its "rotate" tag. A matrix that mirrors the picture,
// or turns it by other than a quarter turn, turns nothing.
int RotationOf(const AVStream& stream) {
  double clockwise = 0.0;
  const auto* matrix = reinterpret_cast<const std::int32_t*>(
      av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
  if (matrix != nullptr) {
    // The matrix's determinant (in 16.16 fixed point) is negative for a mirrored picture.
    const double determinant = static_cast<double>(matrix[0]) * matrix[4] - static_cast<double>(matrix[1]) * matrix[3];
    const double counterclockwise = av_display_rotation_get(matrix);
    if (determinant <= 0.0 || std::isnan(counterclockwise)) return 0;
    clockwise = -counterclockwise;
  } else if (const AVDictionaryEntry* tag = av_dict_get(stream.metadata, "rotate", nullptr, 0)) {
    char* end = nullptr;
    clockwise = std::strtod(tag->value, &end);
    if (end == tag->value || *end != '\0') return 0;
  }
  const double turned = std::fmod(std::fmod(clockwise, 360.0) + 360.0, 360.0);
  const double quarter = std::round(turned / 90.0) * 90.0;
  if (std::abs(turned - quarter) > kRotationSlack) return 0;
  return static_cast<int>(quarter) % 360;
}

VideoStreamEntry DescribeVideo(AVFormatContext* format, AVStream* stream) {
  const AVCodecParameters& p = *stream->codecpar;
  VideoStreamEntry entry;
  entry.streamIndex = stream->index;
  entry.codecName = CodecName(p.codec_id);
  entry.rotation = RotationOf(*stream);
  const bool across = entry.rotation == 90 || entry.rotation == 270;
  entry.width = across ? p.height : p.width;
  entry.height = across ? p.width : p.height;
  entry.frameRate = FrameRateOf(*stream);
  const AVRational sar = av_guess_sample_aspect_ratio(format, stream, nullptr);
  if (sar.num > 0 && sar.den > 0 && sar.num != sar.den && p.width > 0 && p.height > 0) {
    std::int64_t shownWidth = static_cast<std::int64_t>(p.width) * sar.num;
    std::int64_t shownHeight = static_cast<std::int64_t>(p.height) * sar.den;
    if (across) std::swap(shownWidth, shownHeight);
    av_reduce(&entry.aspectNumerator, &entry.aspectDenominator, shownWidth, shownHeight, INT_MAX);
  }
  return entry;
}

AudioStreamEntry DescribeAudio(AVStream* stream) {
  const AVCodecParameters& p = *stream->codecpar;
  AudioStreamEntry entry;
  entry.streamIndex = stream->index;
  entry.codecName = CodecName(p.codec_id);
  entry.sampleRate = p.sample_rate;
  entry.channels = p.ch_layout.nb_channels;
  return entry;
}

// The picture demuxers ("image2" for a picture named by its kind, "<kind>_pipe" for one
// known by its bytes) read PNG, JPEG, BMP, WebP, TIFF, ... files: a file of one picture, or
// pictures one after another (a motion JPEG stream).
bool IsPictureDemuxer(const AVInputFormat& demuxer) {
  const std::string_view name = demuxer.name;
  constexpr std::string_view kPipe = "_pipe";
  return name == "image2" || name == "image2pipe" ||
         (name.size() > kPipe.size() && name.substr(name.size() - kPipe.size()) == kPipe);
}

// Whether the file opened holds one picture at most: it reads on to its second, if any.
bool HoldsOnePicture(AVFormatContext* format) {
  PacketPtr packet(av_packet_alloc());
  int pictures = 0;
  while (packet && pictures < 2 && av_read_frame(format, packet.get()) >= 0) {
    ++pictures;
    av_packet_unref(packet.get());
  }
  return pictures < 2;
}

FormatContextPtr OpenFormat(const std::string& path) {
  AVFormatContext* raw = nullptr;
  if (avformat_open_input(&raw, Utf8OfCodePage(path).c_str(), nullptr, nullptr) < 0) return nullptr;
  return FormatContextPtr(raw);
}

}  // namespace

std::unique_ptr<MediaFile> MediaFile::Open(const std::string& path) {
  SilenceLibraryLog();
  FormatContextPtr format = OpenFormat(path);
  if (!format) return nullptr;
  // A still picture is no video: converted, it would be a clip of one frame.
  if (IsPictureDemuxer(*format->iformat)) {
    if (HoldsOnePicture(format.get())) return nullptr;
    format = OpenFormat(path);  // read from its start again
    if (!format) return nullptr;
  }
  if (avformat_find_stream_info(format.get(), nullptr) < 0) return nullptr;
  std::unique_ptr<MediaFile> file(new MediaFile(std::move(format)));
  if (file->video_.empty() && file->audio_.empty()) return nullptr;
  return file;
}

MediaFile::MediaFile(FormatContextPtr format) : format_(std::move(format)) {
  duration_ = SecondsOf(format_->duration);
  startOffset_ = SecondsOf(format_->start_time);
  ListStreams();
}

void MediaFile::ListStreams() {
  for (unsigned i = 0; i < format_->nb_streams; ++i) {
    AVStream* stream = format_->streams[i];
    const AVCodecParameters& p = *stream->codecpar;
    const bool picture = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
    if (p.codec_type == AVMEDIA_TYPE_VIDEO && !picture && p.width > 0 && p.height > 0 &&
        video_.size() < kMaxStreamsPerKind) {
      video_.push_back(DescribeVideo(format_.get(), stream));
    } else if (p.codec_type == AVMEDIA_TYPE_AUDIO && p.sample_rate > 0 &&
               p.ch_layout.nb_channels > 0 && audio_.size() < kMaxStreamsPerKind) {
      audio_.push_back(DescribeAudio(stream));
    }
  }
}

}  // namespace mediacore
