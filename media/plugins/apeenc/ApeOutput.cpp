// apeenc.dll: lossless Monkey's Audio files at compression level 1000 (fast) to 4000 (extra
// high), 16 bits in the input's rate and at most two channels, ending with an APEv2 tag
// (the default) or an ID3v1 tag.
#include <memory>
#include <stdexcept>
#include <string>

#include "media/core/CodePageText.h"
#include "media/plugins/apeenc/ApeTags.h"
#include "media/plugins/apeenc/ApeWriter.h"
#include "media/plugins/apeenc/TemporaryFile.h"
#include "media/plugins/common/AudioPlugin.h"
#include "media/plugins/common/FileWriter.h"

namespace {

using audioplugin::AudioOutput;
using audioplugin::OutputRequest;
using mediacore::Latin1OfCodePage;

enum ApeParam : std::int32_t { kTagKind = 0, kLevel = 1 };
enum TagKind : std::int32_t { kApeV2 = 0, kId3v1 = 1 };
constexpr std::int32_t kDefaultLevel = 2000;

int LevelOf(std::int32_t level) {
  if (level != 1000 && level != 2000 && level != 3000 && level != 4000)
    throw std::runtime_error("unknown APE compression level");
  return level;
}

// ID3v1 has no place for the copyright.
std::vector<std::uint8_t> TagOf(const OutputRequest& request) {
  const audioplugin::TagTexts& tags = request.tags;
  switch (request.params.Get(kTagKind, kApeV2)) {
    case kApeV2: return apeenc::ApeV2Tag(audioplugin::Utf8Tags(tags, audioplugin::kApeItemNames));
    case kId3v1:
      return apeenc::Id3v1Tag(Latin1OfCodePage(tags.title), Latin1OfCodePage(tags.author), tags.year,
                              Latin1OfCodePage(tags.comment));
    default: throw std::runtime_error("unknown APE tag kind");
  }
}

class ApeOutput final : public AudioOutput {
 public:
  ApeOutput(const OutputRequest& request, AudioSampleBuffer& buffer)
      : file_(request.path),
        writer_(file_.Handle(), spool_.Handle(), LevelOf(request.params.Get(kLevel, kDefaultLevel)),
                request.inputRate, audioplugin::OutputChannels(-1, request.inputChannels), TagOf(request)) {
    buffer.outputBits = 16;
    buffer.outputLayout = kSampleLayoutInterleaved;
    buffer.outputRate = request.inputRate;
    buffer.outputChannels = audioplugin::OutputChannels(-1, request.inputChannels);
  }

  void Encode(const std::int16_t* samples, int count) override { writer_.Write(samples, count); }

  void Finish() override {
    writer_.Finish();
    file_.Close();
  }

 private:
  audioplugin::FileWriter file_;
  apeenc::TemporaryFile spool_;
  apeenc::ApeWriter writer_;
};

std::unique_ptr<AudioOutput> OpenOutput(const OutputRequest& request, AudioSampleBuffer& buffer) {
  return std::make_unique<ApeOutput>(request, buffer);
}

}  // namespace

extern "C" const AudioEncoderModule* MC_CALL GetEncoderModule() {
  return audioplugin::PluginModule("Monkey's Audio", "ape", &OpenOutput);
}
