#pragma once
// The palette, transparency, gamma, time, text, compressed text and physical size chunks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "classlib/graphics/Colors.h"
#include "imaging/Pngchunks.h"

class TChunkPLTE : public TChunk {
  PNG_CHUNK_CLASS(TChunkPLTE, "PLTE")
 public:
  using TChunk::TChunk;
  void Assign(TChunk* source) override;
  // EPNGInvalidPalette for a length that is not a multiple of 3 or above 768, or after
  // the image data.
  bool LoadFromStream(TStream* stream, const char* name, uint32_t length) override;
  bool SaveToStream(TStream* stream) override;
  // The colour-table entry (blue, green, red, 0); EPngError past the entry count.
  uint32_t GetPaletteItem(uint8_t index) const;
  int Count() const { return count_; }
  void SetCount(int count) { count_ = count; }

 private:
  int count_ = 0;
};

class TChunktRNS : public TChunk {
  PNG_CHUNK_CLASS(TChunktRNS, "tRNS")
 public:
  explicit TChunktRNS(TPNGObject* owner);
  void Assign(TChunk* source) override;
  // EPNGInvalidPalette above 256 bytes; on a palette image EPNGMissingPalette before
  // the palette, EPNGInvalidPalette for more entries than the palette has.
  bool LoadFromStream(TStream* stream, const char* name, uint32_t length) override;
  bool SaveToStream(TStream* stream) override;
  // One sample for a grey image, three for a colour one, at least one alpha for a
  // palette image; none for images with an alpha channel.
  bool IsUsable() const override;
  TColor GetTransparentColor() const;
  // The colour (an RGB value) becomes the transparent one; on a palette image with no
  // entry of that colour the chunk keeps what it had. The pixel mask goes.
  void SetTransparentColor(TColor rgb);
  // Transparent sample `channel` (0 for grey; red, green, blue) as the chunk holds it.
  uint16_t Sample(int channel) const;

  // Which pixels of a grey or colour image carry the transparent samples, decided on the
  // file's own samples (all their bits, before gamma) while its image data is read: one
  // byte per pixel, rows top-down, 1 where transparent. Null when no mask was read for an
  // image of that size (a picture made, resized or given another transparent colour in
  // code): the pixels' samples decide then, as the picture would write them.
  const uint8_t* PixelMask(uint32_t width, uint32_t height) const;
  uint8_t* PixelMask(uint32_t width, uint32_t height);
  // A mask of that size with no pixel transparent, for the image data to mark.
  void StartPixelMask(uint32_t width, uint32_t height);
  // No mask: the pixels' samples decide.
  void DropPixelMask();

  bool BitTransparency = false;
  uint8_t PaletteValues[256];

 private:
  std::vector<uint8_t> pixelMask_;
  uint32_t maskWidth_ = 0;
  uint32_t maskHeight_ = 0;
};

class TChunkgAMA : public TChunk {
  PNG_CHUNK_CLASS(TChunkgAMA, "gAMA")
 public:
  explicit TChunkgAMA(TPNGObject* owner);
  void Assign(TChunk* source) override;
  // Builds the owner's gamma tables from usable data.
  bool LoadFromStream(TStream* stream, const char* name, uint32_t length) override;
  // Four bytes holding a value that is not 0.
  bool IsUsable() const override;
  // Gamma times 100000.
  uint32_t GetValue();
  void SetValue(uint32_t value);
};

class TChunktIME : public TChunk {
  PNG_CHUNK_CLASS(TChunktIME, "tIME")
 public:
  using TChunk::TChunk;
  void Assign(TChunk* source) override;
  bool LoadFromStream(TStream* stream, const char* name, uint32_t length) override;
  bool SaveToStream(TStream* stream) override;
  // Seven bytes.
  bool IsUsable() const override { return DataSize() == 7; }

  uint16_t Year = 0;
  uint8_t Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

class TChunktEXt : public TChunk {
  PNG_CHUNK_CLASS(TChunktEXt, "tEXt")
 public:
  using TChunk::TChunk;
  void Assign(TChunk* source) override;
  bool LoadFromStream(TStream* stream, const char* name, uint32_t length) override;
  bool SaveToStream(TStream* stream) override;
  // More than two bytes, starting with a keyword.
  bool IsUsable() const override { return DataSize() > 2 && KeywordLength() != 0; }

  AnsiString Keyword;
  AnsiString Text;

 protected:
  // The keyword's length in the data: up to the first zero byte, or -1 without one.
  int KeywordLength() const;
};

class TChunkzTXt : public TChunktEXt {
  PNG_CHUNK_CLASS(TChunkzTXt, "zTXt")
 public:
  // The most a text may inflate to. A few bytes of a file can inflate to gigabytes; a
  // text beyond this is no text a picture carries.
  static constexpr size_t MaxTextSize = size_t{4} << 20;

  using TChunktEXt::TChunktEXt;
  // A text that cannot be inflated loads empty; inflating stops at MaxTextSize, and a
  // text longer than that leaves the chunk unusable.
  bool LoadFromStream(TStream* stream, const char* name, uint32_t length) override;
  // An empty text is written as " "; a text that cannot be deflated is not written.
  bool SaveToStream(TStream* stream) override;
  // At least four bytes, starting with a keyword and its zero, and a text within
  // MaxTextSize.
  bool IsUsable() const override { return !tooLong_ && DataSize() >= 4 && KeywordLength() > 0; }

 private:
  bool tooLong_ = false;
};

enum TUnitType : uint8_t { utUnknown = 0, utMeter = 1 };

class TChunkpHYs : public TChunk {
  PNG_CHUNK_CLASS(TChunkpHYs, "pHYs")
 public:
  using TChunk::TChunk;
  void Assign(TChunk* source) override;
  bool LoadFromStream(TStream* stream, const char* name, uint32_t length) override;
  bool SaveToStream(TStream* stream) override;
  // Nine bytes.
  bool IsUsable() const override { return DataSize() == 9; }

  uint32_t PPUnitX = 0;
  uint32_t PPUnitY = 0;
  TUnitType UnitType = utUnknown;
};
