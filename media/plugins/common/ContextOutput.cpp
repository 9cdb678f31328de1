#include "media/plugins/common/ContextOutput.h"

#include <new>
#include <stdexcept>

namespace audioplugin {

ContextOutput::ContextOutput(const std::string& path, int rate, int channels)
    : context_(CreateEncoderContext(path.c_str())), rate_(rate), channels_(channels) {
  if (!context_) throw std::bad_alloc();
}

void ContextOutput::Open(const TagTexts& tags, AudioSampleBuffer& buffer) {
  SetTags(*context_, tags);
  Require(context_->Open());
  buffer.outputBits = 16;
  buffer.outputLayout = kSampleLayoutInterleaved;
  buffer.outputRate = rate_;
  buffer.outputChannels = channels_;
}

void ContextOutput::Encode(const std::int16_t* samples, int count) {
  const double time = static_cast<double>(written_) / rate_;
  Require(context_->EncodeAudio(samples, count * channels_ * 2, time));
  written_ += count;
}

void ContextOutput::Finish() {
  const std::int32_t closed = context_->Close();
  context_.reset();
  Require(closed);
}

void Require(std::int32_t answer) {
  if (answer != kCallOk) throw std::runtime_error("the codec library refused a setting");
}

void SetTags(EncoderContext& context, const TagTexts& tags) {
  Require(context.SetOption("str_title", tags.title.c_str()));
  Require(context.SetOption("str_author", tags.author.c_str()));
  Require(context.SetOption("str_copyright", tags.copyright.c_str()));
  Require(context.SetOption("str_comment", tags.comment.c_str()));
  Require(context.SetOption("rec_timestamp", tags.year.c_str()));
}

}  // namespace audioplugin
