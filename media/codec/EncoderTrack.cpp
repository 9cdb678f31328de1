#include "media/codec/EncoderTrack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace mccodec {

EncoderTrack::EncoderTrack(const char* encoderName, MediaWriter& writer, bool bitexact)
    : encoder_(avcodec_find_encoder_by_name(encoderName)), writer_(writer),
      packet_(av_packet_alloc()) {
  if (encoder_ == nullptr) throw std::runtime_error(std::string("no encoder ") + encoderName);
  codec_.reset(avcodec_alloc_context3(encoder_));
  if (!codec_ || !packet_) throw std::bad_alloc();
  stream_ = writer.AddStream();
  if (bitexact) codec_->flags |= AV_CODEC_FLAG_BITEXACT;
  if (writer.Format()->oformat->flags & AVFMT_GLOBALHEADER) {
    codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }
}

void EncoderTrack::OpenEncoder() {
  if (avcodec_open2(codec_.get(), encoder_, nullptr) < 0) {
    throw std::runtime_error("encoder refused its settings");
  }
  if (avcodec_parameters_from_context(stream_->codecpar, codec_.get()) < 0) {
    throw std::runtime_error("stream parameters");
  }
  stream_->time_base = codec_->time_base;
}

void EncoderTrack::Send(const AVFrame* frame, std::int64_t delay) {
  if (avcodec_send_frame(codec_.get(), frame) < 0) throw std::runtime_error("encoding failed");
  for (;;) {
    const int received = avcodec_receive_packet(codec_.get(), packet_.get());
    if (received == AVERROR_EOF) WriteKeptBack();
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
    if (received < 0) throw std::runtime_error("encoding failed");
    if (startAtZero_ && !shift_) shift_ = packet_->dts != AV_NOPTS_VALUE ? -(packet_->dts + delay) : 0;
    const std::int64_t moved = delay + shift_.value_or(0);
    if (packet_->pts != AV_NOPTS_VALUE) packet_->pts += moved;
    if (packet_->dts != AV_NOPTS_VALUE) packet_->dts += moved;
    if (frameLengths_ && packet_->duration <= 0) packet_->duration = 1;
    av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
    packet_->stream_index = stream_->index;
    Pass(moved);
  }
}

void EncoderTrack::Pass(std::int64_t moved) {
  if (!frameLengths_) {
    writer_.Write(packet_.get());  // takes the packet's data and blanks it
    return;
  }
  moved_ = moved;
  // Until the end is known only the latest packet is kept back.
  if (!endsAt_) {
    for (mediacore::PacketPtr& kept : keptBack_) writer_.Write(kept.get());
    keptBack_.clear();
  }
  mediacore::PacketPtr kept(av_packet_alloc());
  if (!kept) throw std::bad_alloc();
  av_packet_move_ref(kept.get(), packet_.get());
  keptBack_.push_back(std::move(kept));
}

void EncoderTrack::WriteKeptBack() {
  AVPacket* shownLast = nullptr;
  for (mediacore::PacketPtr& kept : keptBack_) {
    if (kept->pts != AV_NOPTS_VALUE && (shownLast == nullptr || kept->pts > shownLast->pts)) shownLast = kept.get();
  }
  if (shownLast != nullptr && endsAt_) {
    const double end = (*endsAt_ + static_cast<double>(moved_)) * av_q2d(codec_->time_base) / av_q2d(stream_->time_base);
    shownLast->duration = std::max<std::int64_t>(1, std::llround(end) - shownLast->pts);
  }
  for (mediacore::PacketPtr& kept : keptBack_) writer_.Write(kept.get());
  keptBack_.clear();
}

}  // namespace mccodec
