#pragma once
#include "classlib/runtime/AnsiString.h"

// What is wrong with a source that cannot become a job, as the analysis of added files
// tells it.
enum class TSourceFault {
  None,
  Device,     // its file name is a device's: the system would open the device
  Missing,    // no file or folder of that name
  Empty,      // a file of 0 bytes
  CutShort,   // its container tells of more bytes than the file holds
  Damaged,    // its container's structure is broken (an MP4 file's boxes or index)
  NotMedia,   // text, subtitles, a picture, a known kind of file that holds no media,
              // nothing but zero bytes, or a folder
  Refused,    // the system refuses to open it (locked, no right to read it)
  NoDecoder,  // a format none of the decoders here reads
};

struct TSourceVerdict {
  TSourceFault Fault = TSourceFault::None;
  // What a person reads: why, in a few words ("Empty (0 bytes)").
  AnsiString Why;
};

// Before a probe: a source named as a device or missing cannot be probed (a device might
// never answer).
TSourceVerdict SourceOpenFault(const AnsiString& path);

// After a probe that read nothing of the source: what its bytes are. Reads at most the
// file's first bytes and its containers' headers.
TSourceVerdict SourceContentFault(const AnsiString& path);
