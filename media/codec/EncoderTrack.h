#pragma once
// One encoded stream of an output: the encoder, its stream in the muxer and the passing of
// what the encoder makes to the muxer.
#include <cstdint>
#include <optional>
#include <vector>

#include "media/codec/MediaWriter.h"
#include "media/core/FFmpegHandles.h"

namespace mccodec {

// Times of frames and samples beyond this are taken for damaged ones.
constexpr double kLongestOutputSeconds = 7 * 24 * 3600.0;

class EncoderTrack {
 public:
  AVCodecContext* Context() const { return codec_.get(); }

 protected:
  // Throws std::runtime_error when the encoder is missing.
  EncoderTrack(const char* encoderName, MediaWriter& writer, bool bitexact);
  ~EncoderTrack() = default;

  // Opens the encoder and describes the stream from it.
  void OpenEncoder();
  // Sends a frame (null: the end) and writes every packet that comes out, their times
  // moved later by `delay` units of the encoder's time base.
  void Send(const AVFrame* frame, std::int64_t delay = 0);
  // From now on the first packet's decoding time becomes zero and every packet moves with
  // it: for a container that keeps only the decoding order, whose muxer would otherwise
  // move every stream to make up for the reordering delay of this one.
  void StartDecodingAtZero() { startAtZero_ = true; }
  // For a stream of one frame per unit of the encoder's time base: every packet lasts a
  // unit, and the last packets are kept back until the end so that the last shown can be
  // cut short (EndsAt).
  void KeepFrameLengths() { frameLengths_ = true; }
  // The stream ends `units` (of the encoder's time base; a fraction cuts the last frame)
  // after its start: the packet shown last is given the length that ends it there, where
  // the container keeps one. The packets that come out from now on are kept back until
  // the end.
  void EndsAt(double units) { endsAt_ = units; }

  const AVCodec* encoder_;
  MediaWriter& writer_;
  mediacore::CodecContextPtr codec_;
  AVStream* stream_;

 private:
  // Writes a packet received, or keeps it back.
  void Pass(std::int64_t moved);
  // Writes the packets kept back, the one shown last ending where EndsAt said.
  void WriteKeptBack();

  mediacore::PacketPtr packet_;
  bool startAtZero_ = false;
  std::optional<std::int64_t> shift_;
  bool frameLengths_ = false;
  std::optional<double> endsAt_;
  std::int64_t moved_ = 0;                       // how far the packets' times were moved
  std::vector<mediacore::PacketPtr> keptBack_;  // in decoding order
};

}  // namespace mccodec
