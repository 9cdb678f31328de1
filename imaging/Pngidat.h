#pragma once
// The image data chunk: reading inflates the compressed data across every IDAT chunk the
// image needs, undoes the row filters, places the Adam7 passes and copies each row into
// the header's storage.
#include "imaging/Pngchunks.h"

class TChunkIDAT : public TChunk {
  PNG_CHUNK_CLASS(TChunkIDAT, "IDAT")
 public:
  using TChunk::TChunk;
  // Decodes into the header's storage, then inflates the compressed stream to its end;
  // EPngInvalidCRC, EPNGMissingMultipleIDAT (also for rows missing), EPngUnexpectedEnd,
  // EPNGZLIBError (also for a wrong checksum) or EPNGUnknownCompression (a row filter
  // type above 4) when the data is broken; for a palette image EPNGMissingPalette
  // without a palette before the data, EPNGInvalidPalette for an index past its end.
  bool LoadFromStream(TStream* stream, const char* name, uint32_t length) override;
  // Writes the header's image as one or more IDAT chunks (EncodeImageData).
  bool SaveToStream(TStream* stream) override;
};
