// flacenc.dll: FLAC files written by libFLAC at compression level 5, in the input's rate
// and channels, with the tags as comments.
//
// libFLAC encodes on a thread of its own (BackgroundOutput), which bounds the speed of a
// job; the MD5 signature of the samples is no part of the encoding, so it is taken on the
// caller's thread instead, beside the decoding, and written into the stream information
// once libFLAC has finished the file.
#include <FLAC/metadata.h>
#include <FLAC/stream_encoder.h>

#include <climits>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "media/plugins/common/AudioPlugin.h"
#include "media/plugins/common/BackgroundOutput.h"
#include "media/plugins/common/FileWriter.h"
#include "media/plugins/flacenc/Md5Digest.h"

// libFLAC exports this switch without declaring it in its headers (its tests use it); the
// linker answers for it being there.
extern "C" FLAC_API FLAC__bool FLAC__stream_encoder_set_do_md5(FLAC__StreamEncoder* encoder, FLAC__bool value);

namespace {

using audioplugin::AudioOutput;
using audioplugin::FileWriter;
using audioplugin::OutputRequest;
using flacenc::Md5Digest;

constexpr unsigned kCompressionLevel = 5;
constexpr unsigned kBitsPerSample = 16;
// Where the MD5 signature sits: after "fLaC", the block header and the first 18 bytes of
// the stream information, which is always the first block.
constexpr long kSignatureOffset = 4 + 4 + 18;

struct EncoderDeleter {
  void operator()(FLAC__StreamEncoder* encoder) const { FLAC__stream_encoder_delete(encoder); }
};
struct MetadataDeleter {
  void operator()(FLAC__StreamMetadata* metadata) const { FLAC__metadata_object_delete(metadata); }
};

void AddComment(FLAC__StreamMetadata* comments, const char* name, const std::string& value) {
  FLAC__StreamMetadata_VorbisComment_Entry entry;
  if (!FLAC__metadata_object_vorbiscomment_entry_from_name_value_pair(&entry, name, value.c_str()) ||
      !FLAC__metadata_object_vorbiscomment_append_comment(comments, entry, false)) {
    throw std::runtime_error("FLAC comment");
  }
}

class FlacOutput final : public AudioOutput {
 public:
  FlacOutput(const OutputRequest& request, AudioSampleBuffer& buffer)
      : channels_(audioplugin::OutputChannels(-1, request.inputChannels)),
        file_(request.path),
        comments_(FLAC__metadata_object_new(FLAC__METADATA_TYPE_VORBIS_COMMENT)),
        encoder_(FLAC__stream_encoder_new()) {
    if (!encoder_ || !comments_) throw std::bad_alloc();
    FLAC__StreamEncoder* encoder = encoder_.get();
    for (const auto& [name, text] : audioplugin::Utf8Tags(request.tags, audioplugin::kVorbisCommentNames))
      AddComment(comments_.get(), name, text);
    FLAC__StreamMetadata* metadata[] = {comments_.get()};
    const bool set = FLAC__stream_encoder_set_channels(encoder, static_cast<unsigned>(channels_)) &&
                     FLAC__stream_encoder_set_bits_per_sample(encoder, kBitsPerSample) &&
                     FLAC__stream_encoder_set_sample_rate(encoder, static_cast<unsigned>(request.inputRate)) &&
                     FLAC__stream_encoder_set_compression_level(encoder, kCompressionLevel) &&
                     FLAC__stream_encoder_set_do_md5(encoder, false) &&
                     FLAC__stream_encoder_set_metadata(encoder, metadata, 1);
    if (!set) throw std::runtime_error("libFLAC refused the settings");
    if (FLAC__stream_encoder_init_stream(encoder, &WriteBytes, &Seek, &Tell, nullptr, this) !=
        FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
      throw std::runtime_error("libFLAC cannot start");
    }
    buffer.outputBits = 16;
    buffer.outputLayout = kSampleLayoutInterleaved;
    buffer.outputRate = request.inputRate;
    buffer.outputChannels = channels_;
  }

  void Encode(const std::int16_t* samples, int count) override {
    widened_.assign(samples, samples + static_cast<std::ptrdiff_t>(count) * channels_);
    if (!FLAC__stream_encoder_process_interleaved(encoder_.get(), widened_.data(), static_cast<unsigned>(count)))
      throw std::runtime_error("libFLAC failed");
  }

  void Finish() override {
    if (!FLAC__stream_encoder_finish(encoder_.get())) throw std::runtime_error("libFLAC could not finish");
    file_.Close();
  }

 private:
  // libFLAC asks for its position after every frame: the writer's own count answers it,
  // where asking the file would cost a system call each time.
  static FLAC__StreamEncoderWriteStatus WriteBytes(const FLAC__StreamEncoder*, const FLAC__byte bytes[],
                                                   size_t size, unsigned, unsigned, void* self) {
    auto* output = static_cast<FlacOutput*>(self);
    try {
      output->file_.Write(bytes, size);
      output->position_ += size;
      return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
    } catch (...) {  // nothing may leave a callback into libFLAC
      return FLAC__STREAM_ENCODER_WRITE_STATUS_FATAL_ERROR;
    }
  }
  static FLAC__StreamEncoderSeekStatus Seek(const FLAC__StreamEncoder*, FLAC__uint64 offset, void* self) {
    auto* output = static_cast<FlacOutput*>(self);
    std::FILE* file = output->file_.Handle();
    if (offset > static_cast<FLAC__uint64>(LONG_MAX) || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0)
      return FLAC__STREAM_ENCODER_SEEK_STATUS_ERROR;
    output->position_ = offset;
    return FLAC__STREAM_ENCODER_SEEK_STATUS_OK;
  }
  static FLAC__StreamEncoderTellStatus Tell(const FLAC__StreamEncoder*, FLAC__uint64* offset, void* self) {
    *offset = static_cast<FlacOutput*>(self)->position_;
    return FLAC__STREAM_ENCODER_TELL_STATUS_OK;
  }

  int channels_;
  // Before the encoder, so that an encoder deleted unfinished never writes to a closed file.
  FileWriter file_;
  FLAC__uint64 position_ = 0;
  // The encoder reads the comments until it is deleted.
  std::unique_ptr<FLAC__StreamMetadata, MetadataDeleter> comments_;
  std::unique_ptr<FLAC__StreamEncoder, EncoderDeleter> encoder_;
  std::vector<FLAC__int32> widened_;
};

// Takes the MD5 signature of the samples (16-bit little-endian, interleaved: as libFLAC
// would) while the inner output encodes them in the background; writes it into the file
// after the inner output has finished it.
class SignedOutput final : public AudioOutput {
 public:
  SignedOutput(const OutputRequest& request, AudioSampleBuffer& buffer)
      : inner_(audioplugin::OpenInBackground<FlacOutput>(request, buffer)),
        path_(request.path),
        frameBytes_(sizeof(std::int16_t) * static_cast<std::size_t>(buffer.outputChannels)) {}

  void Encode(const std::int16_t* samples, int count) override {
    signature_.Add(samples, static_cast<std::size_t>(count) * frameBytes_);
    inner_->Encode(samples, count);
  }

  void Finish() override {
    inner_->Finish();
    const Md5Digest::Value value = signature_.Finish();
    std::FILE* file = std::fopen(path_.c_str(), "r+b");
    const bool written = file != nullptr && std::fseek(file, kSignatureOffset, SEEK_SET) == 0 &&
                         std::fwrite(value.data(), 1, value.size(), file) == value.size();
    if (file == nullptr || std::fclose(file) != 0 || !written) throw std::runtime_error("FLAC signature");
  }

 private:
  std::unique_ptr<AudioOutput> inner_;
  std::string path_;
  std::size_t frameBytes_;
  Md5Digest signature_;
};

std::unique_ptr<AudioOutput> OpenSigned(const OutputRequest& request, AudioSampleBuffer& buffer) {
  return std::make_unique<SignedOutput>(request, buffer);
}

}  // namespace

extern "C" const AudioEncoderModule* MC_CALL GetEncoderModule() {
  return audioplugin::PluginModule("FLAC", "flac", &OpenSigned);
}
