#pragma once
// Whole-buffer inflation and deflation for the compressed text chunk: one zlib stream over
// the input, output gathered 256 bytes at a time.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "classlib/runtime/AnsiString.h"

struct TZlibResult {
  bool ok = false;
  bool tooLarge = false;  // the output would pass the limit: inflating stopped there
  std::vector<uint8_t> output;
  AnsiString error;  // zlib's message when not ok
};

// At most `limit` bytes come out: a small input may inflate to far more than any text.
TZlibResult ZlibInflate(const uint8_t* input, size_t count, size_t limit);
TZlibResult ZlibDeflate(const uint8_t* input, size_t count, int level);
