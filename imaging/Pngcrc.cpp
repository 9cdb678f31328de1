#include "imaging/Pngcrc.h"

#include <algorithm>

#include <zlib.h>

// zlib's crc32 is the same CRC with the register complemented on entry and exit, and
// far faster than a byte-wise table; it takes at most a uInt of bytes per call.
uint32_t update_crc(uint32_t crc, const uint8_t* buffer, size_t count) {
  uLong finished = ~crc;
  while (count > 0) {
    const auto step = static_cast<uInt>(std::min<size_t>(count, 1u << 30));
    finished = crc32(finished, buffer, step);
    buffer += step;
    count -= step;
  }
  return ~static_cast<uint32_t>(finished);
}
