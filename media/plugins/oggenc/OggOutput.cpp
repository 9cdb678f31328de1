// oggenc.dll: Ogg Vorbis files written by libvorbis and libogg, with the tags as comments.
#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "media/plugins/common/AudioPlugin.h"
#include "media/plugins/common/BackgroundOutput.h"
#include "media/plugins/common/FileWriter.h"

namespace {

using audioplugin::AudioOutput;
using audioplugin::FileWriter;
using audioplugin::OutputRequest;
using audioplugin::ParamList;

// Parameter identifiers: the mode, the quality in hundredths (mode 0) or, in the presets'
// average rows, the nominal rate; the minimum and maximum (mode 1) and the nominal rate
// (modes 2 and 3) in kbit/s.
enum OggParam : std::int32_t { kMode = 0, kQuality = 1, kMinKbps = 2, kMaxKbps = 3, kNominalKbps = 4 };
enum OggMode : std::int32_t { kModeQuality = 0, kModeMinMax = 1, kModeAverage = 2, kModeConstant = 3 };

constexpr float kSampleScale = 1.0f / 32768.0f;
constexpr int kSerialNumber = 1;

// The libvorbis records, each cleared with its owner.
struct VorbisInfo {
  VorbisInfo() { vorbis_info_init(&value); }
  ~VorbisInfo() { vorbis_info_clear(&value); }
  VorbisInfo(const VorbisInfo&) = delete;
  VorbisInfo& operator=(const VorbisInfo&) = delete;
  vorbis_info value{};
};

// The average rates (kbit/s) libvorbis's managed mode takes for one sample rate and channel
// count: a range of whole kbit/s, empty when it takes none.
class ManagedRange {
 public:
  ManagedRange(int channels, int rate) : channels_(channels), rate_(rate) {
    // Its quality mode's middle setting lies inside the range; the edges are found from there.
    VorbisInfo middle;
    if (vorbis_encode_init_vbr(&middle.value, channels, rate, 0.4f) != 0) return;
    const int inside = static_cast<int>((middle.value.bitrate_nominal + 999) / 1000);
    if (!Takes(inside)) return;
    lowest_ = Edge(inside, kNoRate);
    highest_ = Edge(inside, kBeyondAnyRate);
  }
  bool Empty() const { return highest_ < lowest_; }
  // The rate of the range nearest `kbps`.
  int Nearest(int kbps) const { return std::clamp(kbps, lowest_, highest_); }

 private:
  static constexpr int kNoRate = 0;
  static constexpr int kBeyondAnyRate = 2000;

  bool Takes(int kbps) const {
    VorbisInfo trial;
    return vorbis_encode_init(&trial.value, channels_, rate_, -1, 1000L * kbps, -1) == 0;
  }
  // The last rate taken going from `taken` towards `refused` (the range has no gaps).
  int Edge(int taken, int refused) const {
    while (std::abs(refused - taken) > 1) {
      const int middle = taken + (refused - taken) / 2;
      if (Takes(middle))
        taken = middle;
      else
        refused = middle;
    }
    return taken;
  }

  int channels_;
  int rate_;
  int lowest_ = 1;
  int highest_ = 0;
};

// The settings libvorbis is given: the request's, with a managed mode's rates moved into the
// range it takes for the rate and channels encoded.
class EncoderSetup {
 public:
  EncoderSetup(const ParamList& params, int channels, int rate)
      : mode_(params.Get(kMode, kModeQuality)), channels_(channels), rate_(rate) {
    if (mode_ == kModeQuality) {
      quality_ = static_cast<float>(params.Get(kQuality, 400)) / 1000.0f;
      return;
    }
    const ManagedRange range(channels, rate);
    const auto fit = [&](int kbps) {
      if (kbps <= 0 || range.Empty()) return kbps;
      const int fitted = range.Nearest(kbps);
      if (fitted != kbps) AddNote(kbps, fitted);
      return fitted;
    };
    if (mode_ == kModeMinMax) {
      minKbps_ = fit(params.Get(kMinKbps, -1));
      maxKbps_ = fit(params.Get(kMaxKbps, -1));
    } else {
      nominalKbps_ = fit(params.Find(kNominalKbps).value_or(params.Get(kQuality, -1)));
    }
  }

  // Sets up `info`; false when libvorbis refuses.
  bool Init(vorbis_info* info) const {
    if (mode_ == kModeQuality) return vorbis_encode_init_vbr(info, channels_, rate_, quality_) == 0;
    if (mode_ == kModeMinMax)
      return vorbis_encode_init(info, channels_, rate_, BitsPerSecond(maxKbps_), -1, BitsPerSecond(minKbps_)) == 0;
    const long nominal = BitsPerSecond(nominalKbps_);
    if (nominal <= 0) return false;
    if (mode_ == kModeAverage) return vorbis_encode_init(info, channels_, rate_, -1, nominal, -1) == 0;
    if (mode_ == kModeConstant) return vorbis_encode_init(info, channels_, rate_, nominal, nominal, nominal) == 0;
    return false;
  }
  // What was changed, for the job's report; empty when nothing.
  const std::string& Note() const { return note_; }

 private:
  static long BitsPerSecond(int kbps) { return kbps > 0 ? 1000L * kbps : -1; }

  void AddNote(int asked, int used) {
    note_ += (note_.empty() ? "" : "; ") + audioplugin::RateNote("Ogg Vorbis", asked, used, rate_, channels_);
  }

  int mode_;
  int channels_;
  int rate_;
  float quality_ = 0.0f;
  int minKbps_ = -1;
  int maxKbps_ = -1;
  int nominalKbps_ = -1;
  std::string note_;
};

struct VorbisComment {
  VorbisComment() { vorbis_comment_init(&value); }
  ~VorbisComment() { vorbis_comment_clear(&value); }
  vorbis_comment value{};
};

// The encoder state, its block and the Ogg stream, over an initialised `info`.
struct VorbisAnalysis {
  explicit VorbisAnalysis(vorbis_info* info) {
    if (vorbis_analysis_init(&state, info) != 0) throw std::runtime_error("libvorbis");
    vorbis_block_init(&state, &block);
    ogg_stream_init(&stream, kSerialNumber);
  }
  ~VorbisAnalysis() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
  }
  vorbis_dsp_state state{};
  vorbis_block block{};
  ogg_stream_state stream{};
};

class OggOutput final : public AudioOutput {
 public:
  OggOutput(const OutputRequest& request, AudioSampleBuffer& buffer)
      : channels_(audioplugin::OutputChannels(-1, request.inputChannels)), file_(request.path) {
    const EncoderSetup setup(request.params, channels_, request.inputRate);
    if (!setup.Init(&info_.value)) throw std::runtime_error("libvorbis refused the settings");
    note_ = setup.Note();
    for (const auto& [name, text] : audioplugin::Utf8Tags(request.tags, audioplugin::kVorbisCommentNames))
      vorbis_comment_add_tag(&comment_.value, name, text.c_str());
    analysis_ = std::make_unique<VorbisAnalysis>(&info_.value);
    WriteHeaders();
    buffer.outputBits = 16;
    buffer.outputLayout = kSampleLayoutInterleaved;
    buffer.outputRate = request.inputRate;
    buffer.outputChannels = channels_;
  }

  void Encode(const std::int16_t* samples, int count) override {
    float** planes = vorbis_analysis_buffer(&analysis_->state, count);
    for (int i = 0; i < count; ++i)
      for (int c = 0; c < channels_; ++c) planes[c][i] = samples[i * channels_ + c] * kSampleScale;
    if (vorbis_analysis_wrote(&analysis_->state, count) != 0) throw std::runtime_error("libvorbis");
    WriteBlocks();
  }

  std::string Note() const override { return note_; }

  void Finish() override {
    if (vorbis_analysis_wrote(&analysis_->state, 0) != 0) throw std::runtime_error("libvorbis");
    WriteBlocks();
    file_.Close();
  }

 private:
  void WriteHeaders() {
    ogg_packet header, commentHeader, codebooks;
    if (vorbis_analysis_headerout(&analysis_->state, &comment_.value, &header, &commentHeader, &codebooks) != 0)
      throw std::runtime_error("libvorbis headers");
    ogg_stream_packetin(&analysis_->stream, &header);
    ogg_stream_packetin(&analysis_->stream, &commentHeader);
    ogg_stream_packetin(&analysis_->stream, &codebooks);
    // The audio starts on a page of its own.
    ogg_page page;
    while (ogg_stream_flush(&analysis_->stream, &page) != 0) WritePage(page);
  }

  void WriteBlocks() {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&analysis_->state, &analysis_->block) == 1) {
      if (vorbis_analysis(&analysis_->block, nullptr) != 0 || vorbis_bitrate_addblock(&analysis_->block) != 0)
        throw std::runtime_error("libvorbis");
      while (vorbis_bitrate_flushpacket(&analysis_->state, &packet) == 1) {
        // The last packet goes on a page of its own: a reader finds where the audio starts
        // from the first page's granule position only when that page is not also the last
        // (FFmpeg's reader, given a short file on one page, trims the wrong end).
        if (packet.e_o_s != 0)
          while (ogg_stream_flush(&analysis_->stream, &page) != 0) WritePage(page);
        ogg_stream_packetin(&analysis_->stream, &packet);
        while (ogg_stream_pageout(&analysis_->stream, &page) != 0) WritePage(page);
      }
    }
    if (ogg_stream_eos(&analysis_->stream) != 0)
      while (ogg_stream_flush(&analysis_->stream, &page) != 0) WritePage(page);
  }

  void WritePage(const ogg_page& page) {
    file_.Write(page.header, static_cast<std::size_t>(page.header_len));
    file_.Write(page.body, static_cast<std::size_t>(page.body_len));
  }

  int channels_;
  FileWriter file_;
  VorbisInfo info_;
  VorbisComment comment_;
  std::unique_ptr<VorbisAnalysis> analysis_;
  std::string note_;
};

}  // namespace

extern "C" const AudioEncoderModule* MC_CALL GetEncoderModule() {
  return audioplugin::PluginModule("Ogg Vorbis", "ogg", &audioplugin::OpenInBackground<OggOutput>);
}
