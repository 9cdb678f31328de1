#pragma once
// Whole runs of the two decoding libraries over one file, recorded by the DecodingRecorder.
#include <string>

#include "media/contracts/DecoderLibrary.h"
#include "tests/media/DecodingRecorder.h"

namespace decodingtest {

// mcdecode.dll's open block of a conversion run (pixel format 5, audio delivered) of the
// file at `path` (which must outlive the block), delivering to the DecodingRecorder.
DecoderOpenBlock ConversionBlock(const std::string& path);

// mcdecode.dll: a conversion run (pixel format 5, audio delivered) from start to end.
DeliveryRecord RunDecoderLibrary(const std::string& path, double clipStart = -1.0,
                                 double clipEnd = -1.0);
// mccodec.dll's decoder object: Run on this thread with the first streams.
DeliveryRecord RunDecoderObject(const std::string& path, double clipStart = -1.0,
                                double clipEnd = -1.0);

}  // namespace decodingtest
