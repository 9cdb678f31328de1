// What the analysis of added files tells of a source it cannot take, read from the file's
// name and bytes: the containers' own sizes tell a file cut short from one whose format
// no decoder reads.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/Sourcefault.h"
#include "classlib/runtime/FileUtils.h"
#include "test_support.h"

namespace {

struct TFaultCase {
  const char* name;
  std::string bytes;
  TSourceFault fault;
  const char* why;
};

std::string Bytes(const char* text, size_t count) { return std::string(text, count); }

}  // namespace

TEST(SourceFault, TheBytesOfASourceTellWhatIsWrongWithIt) {
  const std::string folder = testsupport::FreshTempFolder("source-faults") + "\\";
  // An MP4: a whole "ftyp" box, then a media box of 0x1000 bytes of which 8 are there.
  const std::string ftyp = Bytes("\0\0\0\x10" "ftypisom\0\0\0\0", 16);
  const std::string wholeRiff = Bytes("RIFF\x04\0\0\0AVI ", 12);
  // Matroska: the EBML header (4 bytes of data), then a segment of 64 bytes.
  const std::string ebml = Bytes("\x1A\x45\xDF\xA3\x84\x42\x86\x81\x01", 9);
  const TFaultCase cases[] = {
      {"empty.mp4", "", TSourceFault::Empty, "Empty (0 bytes)"},
      {"cut.mp4", ftyp + Bytes("\0\0\x10\0mdat", 8) + std::string(8, 'x'), TSourceFault::CutShort,
       "Cut short (its container tells of 4112 bytes, the file holds 32 bytes)"},
      {"header-cut.mov", ftyp + Bytes("\0\0", 2), TSourceFault::CutShort,
       "Cut short (its container tells of 24 bytes, the file holds 18 bytes)"},
      {"large-box-cut.mp4", ftyp + Bytes("\0\0\0\x01mdat\0\0\0\x01\0\0\0\0", 16), TSourceFault::CutShort,
       "Cut short (its container tells of 4294967312 bytes, the file holds 32 bytes)"},
      {"cut.avi", Bytes("RIFF\0\x10\0\0AVI LIST", 16), TSourceFault::CutShort,
       "Cut short (its container tells of 4104 bytes, the file holds 16 bytes)"},
      {"cut.mkv", ebml + Bytes("\x18\x53\x80\x67\x40\x40\x00", 7) + std::string(16, 'x'), TSourceFault::CutShort,
       "Cut short (its container tells of 79 bytes, the file holds 32 bytes)"},
      {"notes.avi", "this is not a video\r\nbut a note\tin text\n", TSourceFault::NotMedia, "Not a media file (text)"},
      {"archive.mp4", Bytes("PK\x03\x04\x14\0\0\0", 8), TSourceFault::NotMedia, "Not a media file (a ZIP archive)"},
      {"picture.avi", Bytes("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), TSourceFault::NotMedia,
       "Not a media file (a JPEG picture)"},
      // Whole containers and unknown bytes the decoders could not read: a format with no
      // decoder here.
      {"whole.mp4", ftyp + Bytes("\0\0\0\x10mdat", 8) + std::string(8, 'x'), TSourceFault::NoDecoder,
       "A format no decoder here reads"},
      {"whole.avi", wholeRiff, TSourceFault::NoDecoder, "A format no decoder here reads"},
      {"unknown.avi", Bytes("\x01\x02\x00\x80\xFE", 5), TSourceFault::NoDecoder, "A format no decoder here reads"},
  };
  for (const TFaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + c.name;
    std::ofstream(path, std::ios::binary) << c.bytes;
    const TSourceVerdict opened = SourceOpenFault(path.c_str());
    EXPECT_EQ(TSourceFault::None, opened.Fault) << opened.Why.c_str();
    const TSourceVerdict verdict = SourceContentFault(path.c_str());
    EXPECT_EQ(c.fault, verdict.Fault);
    EXPECT_EQ(std::string(c.why), verdict.Why.c_str());
  }
}

TEST(SourceFault, ADeviceNameAMissingFileAndAFolderAreToldBeforeAnyBytes) {
  const std::string folder = testsupport::FreshTempFolder("source-faults-names") + "\\";
  const struct {
    std::string path;
    TSourceFault fault;
    const char* why;
  } cases[] = {
      {folder + "nul.mp4", TSourceFault::Device, "Named as the device NUL, not a file"},
      {folder + "Com3 .avi", TSourceFault::Device, "Named as the device COM3, not a file"},
      {folder + "lpt1", TSourceFault::Device, "Named as the device LPT1, not a file"},
      {folder + "gone.mp4", TSourceFault::Missing, "Does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const TSourceVerdict verdict = SourceOpenFault(c.path.c_str());
    EXPECT_EQ(c.fault, verdict.Fault);
    EXPECT_EQ(std::string(c.why), verdict.Why.c_str());
  }
  ForceDirectories((folder + "clips.avi").c_str());
  EXPECT_EQ(TSourceFault::None, SourceOpenFault((folder + "clips.avi").c_str()).Fault);
  const TSourceVerdict verdict = SourceContentFault((folder + "clips.avi").c_str());
  EXPECT_EQ(TSourceFault::NotMedia, verdict.Fault);
  EXPECT_EQ(std::string("A folder, not a media file"), verdict.Why.c_str());
}
