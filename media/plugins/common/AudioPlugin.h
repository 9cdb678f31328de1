#pragma once
// What the audio encoder plug-ins share: the module table and its three entries, the
// look-up of parameter pairs and the tag texts. Each plug-in supplies one factory that
// opens its output; begin runs on the window thread, encode on the decoding thread,
// finish on either, so the entries take turns under one lock.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "media/contracts/AudioEncoderPlugin.h"

namespace audioplugin {

// The parameter pairs handed to begin; an identifier given more than once takes its last
// value.
class ParamList {
 public:
  ParamList(const EncoderParamPair* pairs, int count);
  std::optional<std::int32_t> Find(std::int32_t id) const;
  std::int32_t Get(std::int32_t id, std::int32_t fallback) const { return Find(id).value_or(fallback); }

 private:
  std::vector<EncoderParamPair> pairs_;
};

// Tag texts, in the system's code page; an empty one is not given.
struct TagTexts {
  std::string title;
  std::string author;
  std::string copyright;
  std::string comment;
  std::string year;
};

// The names a format gives the tags.
struct TagNames {
  const char* title;
  const char* author;
  const char* copyright;
  const char* comment;
  const char* year;
};
// Vorbis comments (of Ogg Vorbis and FLAC files) and APEv2 items (of APE and Musepack files).
inline constexpr TagNames kVorbisCommentNames{"TITLE", "ARTIST", "COPYRIGHT", "DESCRIPTION", "DATE"};
inline constexpr TagNames kApeItemNames{"Title", "Artist", "Copyright", "Comment", "Year"};

// The tags under the format's names, each text in UTF-8, the empty ones left out.
std::vector<std::pair<const char*, std::string>> Utf8Tags(const TagTexts& tags, const TagNames& names);

// What begin was given.
struct OutputRequest {
  std::string path;
  TagTexts tags;
  ParamList params;
  int inputRate;
  int inputChannels;
};

// One output file being written. Failures are thrown as exceptions.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // `count` samples per channel, 16-bit interleaved, in the format the output asked for.
  virtual void Encode(const std::int16_t* samples, int count) = 0;
  // Writes what is left and closes the file.
  virtual void Finish() = 0;
  // What the output changed of the settings it was asked for (a rate the encoder does not
  // take, say); empty when it took them as they came.
  virtual std::string Note() const { return {}; }
};

// Opens the output of a request and writes the format it takes into the buffer's output
// side (16 bits, interleaved, a rate and a channel count); throws when it cannot.
using OutputFactory = std::unique_ptr<AudioOutput> (*)(const OutputRequest& request, AudioSampleBuffer& buffer);

// The module table of the plug-in whose outputs `factory` opens. A failed begin leaves no
// file behind; encode and finish without an open output answer -1. A begun output's note
// goes into the tag's "encoded by" text, where the engine reads it back.
const AudioEncoderModule* PluginModule(const char* name, const char* extension, OutputFactory factory);

// The channel count an output takes of `inputChannels`: the wanted count (-1 or 0 keeps
// the input's), at most 2.
int OutputChannels(int wanted, int inputChannels);

// An output's note of a bit rate the encoder could not take as asked: "ENCODER: asked the
// encoder for USED kbit/s in place of ASKED kbit/s, the nearest it takes at RATE Hz
// mono|stereo"; empty when the two are the same. It names what the encoder was asked for:
// an average rate is a target, which the file may undershoot.
std::string RateNote(const char* encoder, int askedKbps, int usedKbps, int rate, int channels);

// The rate of `rates` (not empty) nearest `rate`; the first of two as near.
int NearestRate(int rate, std::span<const int> rates);

}  // namespace audioplugin
