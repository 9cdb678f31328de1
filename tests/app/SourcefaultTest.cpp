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

std::string Utf16Le(const std::string& ascii) {
  std::string wide = "\xFF\xFE";
  for (char c : ascii) wide += std::string{c, '\0'};
  return wide;
}

TEST(SourceFault, TheBytesOfASourceTellWhatIsWrongWithIt) {
  const std::string folder = testsupport::FreshTempFolder("source-faults") + "\\";
  // An MP4: a whole "ftyp" box, then a media box of 0x1000 bytes of which 8 are there.
  const std::string ftyp = Bytes("\0\0\0\x10" "ftypisom\0\0\0\0", 16);
  // An index box holding a whole movie header box.
  const std::string moov = Bytes("\0\0\0\x18" "moov" "\0\0\0\x10" "mvhd", 16) + std::string(8, 'm');
  const std::string wholeRiff = Bytes("RIFF\x04\0\0\0AVI ", 12);
  // Matroska: the EBML header (4 bytes of data), then a segment of 64 bytes.
  const std::string ebml = Bytes("\x1A\x45\xDF\xA3\x84\x42\x86\x81\x01", 9);
  const std::string subtitles = "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n";
  const TFaultCase cases[] = {
      {"empty.mp4", "", TSourceFault::Empty, "Empty (0 bytes)"},
      {"cut.mp4", ftyp + Bytes("\0\0\x10\0mdat", 8) + std::string(8, 'x'), TSourceFault::CutShort,
       "Cut short (its container tells of 4112 bytes, the file holds 32 bytes)"},
      {"large-box-cut.mp4", ftyp + Bytes("\0\0\0\x01mdat\0\0\0\x01\0\0\0\0", 16), TSourceFault::CutShort,
       "Cut short (its container tells of 4294967312 bytes, the file holds 32 bytes)"},
      {"cut.avi", Bytes("RIFF\0\x10\0\0AVI LIST", 16), TSourceFault::CutShort,
       "Cut short (its container tells of 4104 bytes, the file holds 16 bytes)"},
      {"cut.mkv", ebml + Bytes("\x18\x53\x80\x67\x40\x40\x00", 7) + std::string(16, 'x'), TSourceFault::CutShort,
       "Cut short (its container tells of 79 bytes, the file holds 32 bytes)"},
      // Fewer bytes after the last box than a box's header are stray bytes, not a cut: what
      // no decoder read of such a file is its missing index.
      {"stray-byte.mov", ftyp + "\n", TSourceFault::Damaged, "Damaged (its MP4 index is missing)"},
      {"stray-bytes.mp4", ftyp + moov + Bytes("\0\0\x10\0mda", 7), TSourceFault::NoDecoder,
       "A format no decoder here reads"},
      // A RIFF size of all ones or zero is one its writer never filled in.
      {"unknown-size.avi", Bytes("RIFF\xFF\xFF\xFF\xFF" "AVI LIST\0\0\0\0", 20), TSourceFault::NoDecoder,
       "A format no decoder here reads"},
      {"unfilled-size.wav", Bytes("RIFF\0\0\0\0WAVEfmt ", 16), TSourceFault::NoDecoder,
       "A format no decoder here reads"},
      // Damaged MP4 files: the index box zeroed whole, its contents zeroed, gone.
      {"zeroed-index.mp4", ftyp + std::string(24, '\0') + Bytes("\0\0\0\x10mdat", 8) + std::string(8, 'x'),
       TSourceFault::Damaged, "Damaged (its MP4 boxes break off at byte 16)"},
      {"zeroed-index-content.mp4", ftyp + Bytes("\0\0\0\x18moov", 8) + std::string(16, '\0'), TSourceFault::Damaged,
       "Damaged (its MP4 index is broken)"},
      {"no-index.mp4", ftyp + Bytes("\0\0\0\x10mdat", 8) + std::string(8, 'x'), TSourceFault::Damaged,
       "Damaged (its MP4 index is missing)"},
      {"zeros.mp4", std::string(200000, '\0'), TSourceFault::NotMedia, "Not a media file (nothing but zero bytes)"},
      {"notes.avi", "this is not a video\r\nbut a note\tin text\n", TSourceFault::NotMedia, "Not a media file (text)"},
      {"subtitles.avi", subtitles, TSourceFault::NotMedia, "Not a media file (subtitles)"},
      {"wide-subtitles.mp4", Utf16Le(subtitles), TSourceFault::NotMedia, "Not a media file (subtitles)"},
      {"wide-notes.avi", Utf16Le("a note\r\n"), TSourceFault::NotMedia, "Not a media file (text)"},
      {"script.mkv", "[Script Info]\nTitle: x\n", TSourceFault::NotMedia, "Not a media file (subtitles)"},
      {"archive.mp4", Bytes("PK\x03\x04\x14\0\0\0", 8), TSourceFault::NotMedia, "Not a media file (a ZIP archive)"},
      {"picture.avi", Bytes("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), TSourceFault::NotMedia,
       "Not a media file (a JPEG picture)"},
      {"picture.webp", Bytes("RIFF\x1A\0\0\0WEBPVP8 ", 16), TSourceFault::NotMedia, "Not a media file (a WebP picture)"},
      {"picture.mp4", Bytes("BM\x46\0\0\0\0\0\0\0\x36\0\0\0", 14), TSourceFault::NotMedia,
       "Not a media file (a BMP picture)"},
      // Whole containers and unknown bytes the decoders could not read: a format with no
      // decoder here.
      {"whole.mp4", ftyp + moov + Bytes("\0\0\0\x10mdat", 8) + std::string(8, 'x'), TSourceFault::NoDecoder,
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
