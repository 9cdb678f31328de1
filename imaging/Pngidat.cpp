#include "imaging/Pngidat.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "imaging/Pngcrc.h"
#include "imaging/Pngencode.h"
#include "imaging/Pngimage.h"

namespace {

constexpr uint32_t kInputSize = 65535;

// Inflated bytes across the IDAT chunks of one image, with the CRC of each chunk.
class TIdatReader {
 public:
  TIdatReader(TStream* stream, const char* name, uint32_t length)
      : stream_(stream), input_(kInputSize) {
    crc_ = update_crc(0xFFFFFFFFu, reinterpret_cast<const uint8_t*>(name), 4);
    endPosition_ = stream->Position() + length;
    if (inflateInit(&zlib_) != Z_OK) RaiseZlibError(Z_MEM_ERROR);
  }
  ~TIdatReader() { inflateEnd(&zlib_); }
  TIdatReader(const TIdatReader&) = delete;
  TIdatReader& operator=(const TIdatReader&) = delete;

  // Fills up to `count` bytes; answers how many were produced (fewer once the
  // compressed stream has ended).
  uint32_t Read(uint8_t* buffer, uint32_t count) {
    zlib_.next_out = buffer;
    zlib_.avail_out = count;
    while (zlib_.avail_out > 0 && !ended_) {
      if (zlib_.avail_in == 0) FillInput();
      const int result = inflate(&zlib_, Z_NO_FLUSH);
      if (result < 0 || result == Z_NEED_DICT) {
        // Damaged data is reported as such when its chunk's CRC says so.
        Finish();
        RaiseZlibError(result);
      }
      ended_ = result == Z_STREAM_END;
    }
    return count - zlib_.avail_out;
  }

  // Inflates what the compressed stream holds beyond the image, up to its end, so that its
  // checksum is checked too (EPNGZLIBError on a mismatch).
  void Drain() {
    uint8_t scratch[4096];
    while (!ended_) Read(scratch, sizeof(scratch));
  }

  // The rest of the current chunk enters the CRC, which is then checked
  // (EPngInvalidCRC on a mismatch).
  void Finish() {
    while (stream_->Position() < endPosition_) {
      const auto wanted = static_cast<int>(std::min<int64_t>(endPosition_ - stream_->Position(), kInputSize));
      const int got = stream_->Read(input_.data(), wanted);
      if (got <= 0) RaiseError<EPngUnexpectedEnd>(EPNGUnexpectedEndText);
      crc_ = update_crc(crc_, input_.data(), static_cast<size_t>(got));
    }
    CheckCrc();
  }

 private:
  [[noreturn]] static void RaiseZlibError(int code) {
    RaiseError<EPNGZLIBError>(PngText(EPNGZLIBErrorText) + ZlibResultText(code));
  }

  void CheckCrc() {
    uint8_t stored[4] = {0, 0, 0, 0};
    if (stream_->Read(stored, 4) != 4) RaiseError<EPngUnexpectedEnd>(EPNGUnexpectedEndText);
    if (ReadBigEndian32(stored) != ~crc_) RaiseError<EPngInvalidCRC>(EPNGInvalidCRCText);
  }

  // Moves on to the next IDAT chunk after checking the one just finished.
  void NextChunk() {
    CheckCrc();
    uint8_t head[8];
    if (stream_->Read(head, 8) != 8) RaiseError<EPngUnexpectedEnd>(EPNGUnexpectedEndText);
    if (std::memcmp(head + 4, "IDAT", 4) != 0) {
      RaiseError<EPNGMissingMultipleIDAT>(EPNGMissingMultipleIDATText);
    }
    const uint32_t length = ReadBigEndian32(head);
    CheckChunkFits(stream_, length);
    crc_ = update_crc(0xFFFFFFFFu, head + 4, 4);
    endPosition_ = stream_->Position() + length;
  }

  // Reads the next block of compressed data, moving on to the next IDAT chunk (empty
  // ones included) as needed.
  void FillInput() {
    for (;;) {
      if (stream_->Position() >= endPosition_) NextChunk();
      const auto wanted = static_cast<int>(std::min<int64_t>(endPosition_ - stream_->Position(), kInputSize));
      if (wanted == 0) continue;
      const int got = stream_->Read(input_.data(), wanted);
      if (got <= 0) RaiseError<EPngUnexpectedEnd>(EPNGUnexpectedEndText);
      crc_ = update_crc(crc_, input_.data(), static_cast<size_t>(got));
      zlib_.next_in = input_.data();
      zlib_.avail_in = static_cast<uInt>(got);
      return;
    }
  }

  TStream* stream_;
  z_stream zlib_{};
  std::vector<uint8_t> input_;
  int64_t endPosition_ = 0;
  uint32_t crc_ = 0;
  bool ended_ = false;
};

// ---- row filters ----

uint8_t PaethPredictor(int left, int above, int upperLeft) {
  const int p = left + above - upperLeft;
  const int pa = std::abs(p - left);
  const int pb = std::abs(p - above);
  const int pc = std::abs(p - upperLeft);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(left);
  if (pb <= pc) return static_cast<uint8_t>(above);
  return static_cast<uint8_t>(upperLeft);
}

// Undoes the filter of `row` (filter byte first) against `previous`; a type above 4 is
// no filter of the format (EPNGUnknownCompression). One loop per type; the first `offset`
// bytes have no left neighbour (taken as 0), which leaves Sub unchanged there and makes
// Paeth pick the byte above.
void FilterRow(uint8_t* row, const uint8_t* previous, uint32_t rowBytes, uint32_t offset) {
  uint8_t* x = row + 1;
  const uint8_t* above = previous + 1;
  const uint32_t lead = std::min(offset, rowBytes);
  switch (row[0]) {
    case 1:
      for (uint32_t i = lead; i < rowBytes; ++i) x[i] = static_cast<uint8_t>(x[i] + x[i - offset]);
      break;
    case 2:
      for (uint32_t i = 0; i < rowBytes; ++i) x[i] = static_cast<uint8_t>(x[i] + above[i]);
      break;
    case 3:
      for (uint32_t i = 0; i < lead; ++i) x[i] = static_cast<uint8_t>(x[i] + above[i] / 2);
      for (uint32_t i = lead; i < rowBytes; ++i) x[i] = static_cast<uint8_t>(x[i] + (above[i] + x[i - offset]) / 2);
      break;
    case 4:
      for (uint32_t i = 0; i < lead; ++i) x[i] = static_cast<uint8_t>(x[i] + above[i]);
      for (uint32_t i = lead; i < rowBytes; ++i)
        x[i] = static_cast<uint8_t>(x[i] + PaethPredictor(x[i - offset], above[i], above[i - offset]));
      break;
    case 0: break;
    default: RaiseError<EPNGUnknownCompression>(EPNGUnknownCompressionText);
  }
}

// ---- copying rows into the storage ----

// Where one image row goes, and the pixels of the (pass) row: column of pixel k is
// start + k * step.
struct TRowTarget {
  uint8_t* row;
  uint8_t* alpha;
  uint8_t* extra;
  const uint8_t* gamma;
  int start;
  int step;
  int columns;
  int column(int k) const { return start + k * step; }
};

using TCopyRoutine = void (*)(const uint8_t* source, const TRowTarget& target);

int PackedSample(const uint8_t* source, int k, int bits) {
  const int bit = k * bits;
  return (source[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
}

// Whether the `columns` packed indexes of `bits` bits each are all below `limit`.
bool IndexesBelow(const uint8_t* source, int columns, int bits, int limit) {
  for (int k = 0; k < columns; ++k) {
    if (PackedSample(source, k, bits) >= limit) return false;
  }
  return true;
}

void PutPacked(uint8_t* row, int column, int bits, int value) {
  const int bit = column * bits;
  row[bit / 8] = static_cast<uint8_t>(row[bit / 8] | (value << (8 - bits - bit % 8)));
}

template <int Bits>
void CopyPalette148(const uint8_t* source, const TRowTarget& t) {
  for (int k = 0; k < t.columns; ++k) PutPacked(t.row, t.column(k), Bits, PackedSample(source, k, Bits));
}

void CopyPalette2(const uint8_t* source, const TRowTarget& t) {
  for (int k = 0; k < t.columns; ++k) PutPacked(t.row, t.column(k), 4, PackedSample(source, k, 2));
}

void CopyGray2(const uint8_t* source, const TRowTarget& t) {
  for (int k = 0; k < t.columns; ++k) PutPacked(t.row, t.column(k), 4, 5 * PackedSample(source, k, 2));
}

void CopyGrayscale16(const uint8_t* source, const TRowTarget& t) {
  for (int k = 0; k < t.columns; ++k) {
    t.row[t.column(k)] = source[2 * k];
    t.extra[t.column(k)] = source[2 * k + 1];
  }
}

// Red, green and blue samples of `bytes` bytes each, `stride` bytes per pixel, through the
// gamma table unless it is `Identity`. The storage is walked by pointers: the column of
// each pixel costs no multiplication.
template <int Bytes, int Stride, bool Identity = false>
void CopyColor(const uint8_t* source, const TRowTarget& t) {
  const auto level = [&](uint8_t sample) { return Identity ? sample : t.gamma[sample]; };
  const ptrdiff_t outStep = 3 * ptrdiff_t{t.step};
  uint8_t* out = t.row + 3 * t.start;
  uint8_t* extra = Bytes == 2 ? t.extra + 3 * t.start : nullptr;
  uint8_t* alpha = Stride == 4 * Bytes ? t.alpha + t.start : nullptr;
  for (int k = 0; k < t.columns; ++k, source += Stride, out += outStep) {
    out[2] = level(source[0]);
    out[1] = level(source[Bytes]);
    out[0] = level(source[2 * Bytes]);
    if constexpr (Bytes == 2) {
      extra[2] = level(source[1]);
      extra[1] = level(source[Bytes + 1]);
      extra[0] = level(source[2 * Bytes + 1]);
      extra += outStep;
    }
    if constexpr (Stride == 4 * Bytes) {
      *alpha = source[3 * Bytes];
      alpha += t.step;
    }
  }
}

template <int Bytes>
void CopyGrayscaleAlpha(const uint8_t* source, const TRowTarget& t) {
  for (int k = 0; k < t.columns; ++k) {
    const uint8_t* pixel = source + 2 * Bytes * k;
    t.row[t.column(k)] = pixel[0];
    t.alpha[t.column(k)] = pixel[Bytes];
    if constexpr (Bytes == 2) t.extra[t.column(k)] = pixel[1];
  }
}

bool IsIdentity(const uint8_t* gamma) {
  for (int i = 0; i < 256; ++i)
    if (gamma[i] != i) return false;
  return true;
}

// Colour samples skip a gamma table that changes nothing (no gAMA read).
TCopyRoutine CopyRoutineFor(uint8_t colorType, uint8_t bitDepth, const uint8_t* gamma) {
  const bool identity = IsIdentity(gamma);
  switch (colorType) {
    case COLOR_GRAYSCALE:
    case COLOR_PALETTE:
      switch (bitDepth) {
        case 1: return &CopyPalette148<1>;
        case 2: return colorType == COLOR_PALETTE ? &CopyPalette2 : &CopyGray2;
        case 4: return &CopyPalette148<4>;
        case 8: return &CopyPalette148<8>;
        default: return &CopyGrayscale16;
      }
    case COLOR_RGB:
      if (bitDepth == 8) return identity ? &CopyColor<1, 3, true> : &CopyColor<1, 3>;
      return identity ? &CopyColor<2, 6, true> : &CopyColor<2, 6>;
    case COLOR_GRAYSCALEALPHA: return bitDepth == 8 ? &CopyGrayscaleAlpha<1> : &CopyGrayscaleAlpha<2>;
    default:
      if (bitDepth == 8) return identity ? &CopyColor<1, 4, true> : &CopyColor<1, 4>;
      return identity ? &CopyColor<2, 8, true> : &CopyColor<2, 8>;
  }
}

// The transparency chunk of a grey or colour image, with a mask for the image's pixels
// to be marked; null for other images and without usable transparent samples.
TChunktRNS* TransparencyToMark(const TChunkIHDR& header) {
  if (header.ColorType() != COLOR_GRAYSCALE && header.ColorType() != COLOR_RGB) return nullptr;
  auto* transparency = header.Owner()->Chunks().FindChunk<TChunktRNS>();
  if (transparency == nullptr || !transparency->IsUsable()) return nullptr;
  transparency->StartPixelMask(header.Width(), header.Height());
  return transparency;
}

// Marks the pixels of a (pass) row whose file samples all equal the transparent ones.
void MarkTransparentPixels(const uint8_t* source, const TChunkIHDR& header, TChunktRNS& transparency,
                           int y, int start, int step, int columns) {
  const int channels = header.ColorType() == COLOR_RGB ? 3 : 1;
  const int bits = header.BitDepth();
  uint8_t* mask = transparency.PixelMask(header.Width(), header.Height()) + size_t(y) * header.Width();
  for (int k = 0; k < columns; ++k) {
    bool transparent = true;
    for (int c = 0; c < channels && transparent; ++c) {
      const int index = k * channels + c;
      const int sample = bits == 16  ? (source[2 * index] << 8) | source[2 * index + 1]
                         : bits == 8 ? source[index]
                                     : PackedSample(source, index, bits);
      transparent = sample == transparency.Sample(c);
    }
    mask[start + k * step] = transparent ? 1 : 0;
  }
}

// The number of entries of a palette image's palette (EPNGMissingPalette without one);
// 256 for the other kinds.
int PaletteEntries(const TChunkIHDR& header) {
  if (header.ColorType() != COLOR_PALETTE) return 256;
  const auto* palette = header.Owner()->Chunks().FindChunk<TChunkPLTE>();
  if (palette == nullptr) RaiseError<EPNGMissingPalette>(EPNGMissingPaletteText);
  return palette->Count();
}

// The row loops of one image. Every row must be there; a palette shorter than the depth
// allows is checked against each row's indexes.
class TImageDecoder {
 public:
  TImageDecoder(TChunkIHDR& header, TIdatReader& reader)
      : header_(header),
        reader_(reader),
        copy_(CopyRoutineFor(header.ColorType(), header.BitDepth(), header.Owner()->GammaTable)),
        paletteEntries_(PaletteEntries(header)),
        checkIndexes_(header.ColorType() == COLOR_PALETTE && paletteEntries_ < (1 << header.BitDepth())),
        transparency_(TransparencyToMark(header)) {}

  void DecodeNonInterlaced() { DecodePass(0, 1, 0, 1); }

  void DecodeInterlacedAdam7() {
    static constexpr int kRowStart[7] = {0, 0, 4, 0, 2, 0, 1};
    static constexpr int kColumnStart[7] = {0, 4, 0, 2, 0, 1, 0};
    static constexpr int kRowStep[7] = {8, 8, 8, 4, 4, 2, 2};
    static constexpr int kColumnStep[7] = {8, 8, 4, 4, 2, 2, 1};
    for (int pass = 0; pass < 7; ++pass) DecodePass(kRowStart[pass], kRowStep[pass], kColumnStart[pass], kColumnStep[pass]);
  }

 private:
  // EPNGMissingMultipleIDAT when the compressed data ends before the pass's last row,
  // EPNGInvalidPalette for an index without its palette entry.
  void DecodePass(int rowStart, int rowStep, int columnStart, int columnStep) {
    const int width = static_cast<int>(header_.Width());
    const int columns = width > columnStart ? (width - columnStart + columnStep - 1) / columnStep : 0;
    uint32_t rowBytes = 0;
    uint32_t offset = 0;
    PngPixelInfo(static_cast<uint32_t>(columns), header_.ColorType(), header_.BitDepth(), rowBytes, offset);
    if (rowBytes == 0) return;
    std::vector<uint8_t> current(rowBytes + 1);
    std::vector<uint8_t> previous(rowBytes + 1, 0);
    for (int y = rowStart; y < static_cast<int>(header_.Height()); y += rowStep) {
      if (reader_.Read(current.data(), rowBytes + 1) < rowBytes + 1) {
        RaiseError<EPNGMissingMultipleIDAT>(EPNGMissingMultipleIDATText);
      }
      FilterRow(current.data(), previous.data(), rowBytes, offset);
      if (checkIndexes_ && !IndexesBelow(current.data() + 1, columns, header_.BitDepth(), paletteEntries_)) {
        RaiseError<EPNGInvalidPalette>(EPNGUnknownPalEntryText);
      }
      copy_(current.data() + 1, TargetOf(y, columnStart, columnStep, columns));
      if (transparency_ != nullptr) {
        MarkTransparentPixels(current.data() + 1, header_, *transparency_, y, columnStart, columnStep, columns);
      }
      current.swap(previous);
    }
  }

  TRowTarget TargetOf(int y, int start, int step, int columns) const {
    const size_t storageRow = size_t(header_.BytesPerRow()) * (header_.Height() - 1 - y);
    uint8_t* alpha = header_.ImageAlpha();
    uint8_t* extra = header_.ExtraImageData();
    return TRowTarget{header_.ImageData() + storageRow,
                      alpha != nullptr ? alpha + size_t(y) * header_.Width() : nullptr,
                      extra != nullptr ? extra + storageRow : nullptr,
                      header_.Owner()->GammaTable,
                      start,
                      step,
                      columns};
  }

  TChunkIHDR& header_;
  TIdatReader& reader_;
  TCopyRoutine copy_;
  int paletteEntries_;
  bool checkIndexes_;
  TChunktRNS* transparency_;
};

// Grey images are shown through a ramp carrying the gamma read so far.
void PreparePalette(TChunkIHDR& header) {
  const uint8_t type = header.ColorType();
  if (!header.HasPalette() || (type != COLOR_GRAYSCALE && type != COLOR_GRAYSCALEALPHA)) return;
  header.Owner()->SetPalette(header.CreateGrayscalePalette(header.StorageBits()));
}

}  // namespace

bool TChunkIDAT::LoadFromStream(TStream* stream, const char* name, uint32_t length) {
  SetChunkName(name);
  TChunkIHDR& header = *GetHeader();
  PreparePalette(header);
  TIdatReader reader(stream, name, length);
  TImageDecoder decoder(header, reader);
  if (Owner()->InterlaceMethod == imAdam7) {
    decoder.DecodeInterlacedAdam7();
  } else {
    decoder.DecodeNonInterlaced();
  }
  reader.Drain();
  reader.Finish();
  return true;
}

bool TChunkIDAT::SaveToStream(TStream* stream) {
  EncodeImageData(*GetHeader(), stream);
  return true;
}
