// Decoding: every fixture's storage is what the samples python3-png read from it give by
// the storage mappings (rows, colour table, alpha, low bytes, gamma on colour samples).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "classlib/runtime/Streams.h"
#include "png_test_support.h"

using namespace pngtest;

namespace {

class PngConformance : public testing::TestWithParam<std::string> {};

// Compares pixel (x, y) of the storage with the file's samples.
void ExpectPixel(const TPNGObject& png, const Expected& e, int x, int y) {
  const TChunkIHDR* header = png.GetHeader();
  const std::vector<int>& row = e.rows[y];
  const int channels = e.colorType == 0 || e.colorType == 3 ? 1 : e.colorType == 4 ? 2 : e.colorType == 2 ? 3 : 4;
  const auto sample = [&](int c) { return row[x * channels + c]; };
  const bool wide = e.bitDepth == 16;
  const auto high = [&](int c) { return wide ? sample(c) >> 8 : sample(c); };
  const auto low = [&](int c) { return sample(c) & 0xFF; };
  const uint8_t* stored = png.GetScanline(y);
  const uint8_t* extra = png.GetExtraScanline(y);
  const uint8_t* alpha = png.GetAlphaScanline(y);
  const uint8_t* gamma = png.GammaTable;
  const std::string where = "pixel " + std::to_string(x) + "," + std::to_string(y);
  switch (e.colorType) {
    case 0:
    case 3: {
      const int index = StoredIndex(stored, x, header->StorageBits());
      const int expected = e.bitDepth == 2 && e.colorType == 0 ? 5 * sample(0) : high(0);
      ASSERT_EQ(index, expected) << where;
      if (wide) ASSERT_EQ(extra[x], low(0)) << where;
      break;
    }
    case 4:
      ASSERT_EQ(stored[x], high(0)) << where;
      ASSERT_EQ(alpha[x], high(1)) << where;
      if (wide) ASSERT_EQ(extra[x], low(0)) << where;
      break;
    default:
      for (int c = 0; c < 3; ++c) {
        ASSERT_EQ(stored[3 * x + 2 - c], gamma[high(c)]) << where << " channel " << c;
        if (wide) ASSERT_EQ(extra[3 * x + 2 - c], gamma[low(c)]) << where << " channel " << c;
      }
      if (e.colorType == 6) ASSERT_EQ(alpha[x], high(3)) << where;
      break;
  }
}

TEST_P(PngConformance, StorageMatchesTheDecodedSamples) {
  const Expected e = ReadExpected(GetParam());
  const auto png = LoadFixture(GetParam());
  const TChunkIHDR* header = png->GetHeader();
  ASSERT_EQ(png->Width(), e.width);
  ASSERT_EQ(png->Height(), e.height);
  ASSERT_EQ(header->ColorType(), e.colorType);
  ASSERT_EQ(header->BitDepth(), e.bitDepth);
  ASSERT_EQ(png->InterlaceMethod, e.interlace);
  EXPECT_EQ(png->GetExtraScanline(0) != nullptr, e.bitDepth == 16);
  EXPECT_EQ(png->GetAlphaScanline(0) != nullptr, e.colorType == 4 || e.colorType == 6);
  for (int y = 0; y < e.height; ++y) {
    for (int x = 0; x < e.width; ++x) ExpectPixel(*png, e, x, y);
  }
  const RGBQUAD* colours = header->BitmapInfoPtr()->bmiColors;
  for (size_t i = 0; i < e.palette.size() / 3; ++i) {
    EXPECT_EQ(colours[i].rgbRed, e.palette[3 * i]) << "entry " << i;
    EXPECT_EQ(colours[i].rgbGreen, e.palette[3 * i + 1]) << "entry " << i;
    EXPECT_EQ(colours[i].rgbBlue, e.palette[3 * i + 2]) << "entry " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PngConformance, testing::ValuesIn(DecodableFixtures()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Grey levels as GetPixels reports them: 2-bit 3 is white, 1 is 85; 1-bit 1 is white;
// then through the gamma table, with an alpha channel or without.
TEST(PngDecode, GreyPixelsScaleToFullRangeThroughTheGamma) {
  for (const char* name : {"c0_d1_33x7_plain", "c0_d2_33x7_plain", "c0_d2_33x7_adam7", "c0_d4_33x7_adam7",
                           "c0_d8_33x7_plain", "c0_d16_33x7_plain", "c4_d8_33x7_plain", "c4_d16_33x7_adam7",
                           "gamma_grey", "gamma_grey_alpha"}) {
    const Expected e = ReadExpected(name);
    const auto png = LoadFixture(name);
    const int top = (1 << e.bitDepth) - 1;
    const int channels = e.colorType == 4 ? 2 : 1;
    for (int y = 0; y < e.height; ++y) {
      for (int x = 0; x < e.width; ++x) {
        const int sample = e.rows[y][channels * x];
        const int level = png->GammaTable[e.bitDepth == 16 ? sample >> 8 : sample * 255 / top];
        ASSERT_EQ(png->GetPixels(x, y), level * 0x010101) << name << " " << x << "," << y;
      }
    }
  }
}

void ExpectSameStorage(const TPNGObject& a, const TPNGObject& b) {
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  const int rowBytes = a.GetHeader()->BytesPerRow();
  for (int y = 0; y < a.Height(); ++y) {
    EXPECT_EQ(std::memcmp(a.GetScanline(y), b.GetScanline(y), rowBytes), 0) << "row " << y;
  }
}

TEST(PngDecode, Adam7ThreeByThreeEqualsItsPlainTwin) {
  ExpectSameStorage(*LoadFixture("twin_adam7"), *LoadFixture("twin_plain"));
}

TEST(PngDecode, EmptyIdatChunksBetweenOthersAreSteppedOver) {
  const Bytes split = FixtureBytes("split_idat");
  const auto second = std::search(split.begin() + 40, split.end(), std::begin("IDAT"), std::end("IDAT") - 1) - 4;
  const Bytes empty = Chunk("IDAT", {});
  const Bytes withEmpty = Concat({Bytes(split.begin(), second), empty, empty, Bytes(second, split.end())});
  ExpectSameStorage(*LoadBytes(withEmpty), *LoadFixture("split_idat"));
}


TEST(PngDecode, GammaGoesIntoColourSamplesAndTheGreyRamp) {
  const auto rgb = LoadFixture("gamma_rgb");
  EXPECT_EQ(rgb->GammaTable[128], 186);
  EXPECT_EQ(rgb->InverseTable[186], 128);
  const auto grey = LoadFixture("gamma_grey");
  const Expected e = ReadExpected("gamma_grey");
  EXPECT_EQ(grey->GetScanline(0)[0], e.rows[0][0]);  // stored as in the file
  const RGBQUAD* ramp = grey->GetHeader()->BitmapInfoPtr()->bmiColors;
  for (int i = 0; i < 256; i += 51) EXPECT_EQ(ramp[i].rgbRed, grey->GammaTable[i]) << i;
  EXPECT_EQ(ramp[128].rgbGreen, 186);
}

TEST(PngDecode, GammaValueZeroLeavesTheTablesIdentity) {
  const Bytes bytes = FixtureBytes("c2_d8_3x3_plain");
  Bytes gama(4, 0);
  const Bytes withGamma = Concat({Bytes(bytes.begin(), bytes.begin() + 33), Chunk("gAMA", gama),
                                  Bytes(bytes.begin() + 33, bytes.end())});
  const auto png = LoadBytes(withGamma);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(png->GammaTable[i], i);
}

// `png` with `inserted` right before its first chunk named `before`.
Bytes InsertBefore(const Bytes& png, const char* before, const Bytes& inserted) {
  for (size_t at = 8; at + 12 <= png.size(); at += 12 + ReadBigEndian32(png.data() + at)) {
    if (std::memcmp(png.data() + at + 4, before, 4) != 0) continue;
    Bytes out(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(at));
    out.insert(out.end(), inserted.begin(), inserted.end());
    out.insert(out.end(), png.begin() + static_cast<std::ptrdiff_t>(at), png.end());
    return out;
  }
  ADD_FAILURE() << "no chunk " << before;
  return png;
}

Bytes GammaChunk(uint32_t value) {
  Bytes data(4);
  WriteBigEndian32(data.data(), value);
  return Chunk("gAMA", data);
}

// Two pictures show the same: every pixel, the gamma tables and the chunks kept.
void ExpectSameShown(const TPNGObject& png, const TPNGObject& twin) {
  ASSERT_EQ(png.Width(), twin.Width());
  ASSERT_EQ(png.Height(), twin.Height());
  for (int y = 0; y < png.Height(); ++y) {
    for (int x = 0; x < png.Width(); ++x) ASSERT_EQ(png.GetPixels(x, y), twin.GetPixels(x, y)) << x << "," << y;
  }
  EXPECT_EQ(0, std::memcmp(png.GammaTable, twin.GammaTable, sizeof png.GammaTable));
  EXPECT_EQ(0, std::memcmp(png.InverseTable, twin.InverseTable, sizeof png.InverseTable));
  EXPECT_EQ(ChunkNames(png), ChunkNames(twin));
}

// Only the first gAMA chunk before the palette and the image data counts, for every colour
// type: one after the image data or the palette, or a second one, changes nothing.
TEST(PngDecode, OnlyTheFirstGammaBeforePaletteAndImageDataCounts) {
  for (const char* name : {"c0_d8_33x7_plain", "c4_d8_33x7_plain", "c2_d8_33x7_plain", "c6_d8_33x7_plain",
                           "c3_d8_33x7_plain"}) {
    SCOPED_TRACE(name);
    const Bytes plain = FixtureBytes(name);
    const bool palette = name[1] == '3';
    const char* firstAfterHeader = palette ? "PLTE" : "IDAT";
    const Bytes withGamma = InsertBefore(plain, firstAfterHeader, GammaChunk(100000));
    const auto none = LoadBytes(plain);
    const auto first = LoadBytes(withGamma);
    ASSERT_EQ(186, first->GammaTable[128]) << "the twin's gamma counts";
    {
      SCOPED_TRACE("after the image data");
      ExpectSameShown(*LoadBytes(InsertBefore(plain, "IEND", GammaChunk(100000))), *none);
    }
    {
      SCOPED_TRACE("a second one");
      ExpectSameShown(*LoadBytes(InsertBefore(withGamma, firstAfterHeader, GammaChunk(25000))), *first);
    }
    if (palette) {
      SCOPED_TRACE("after the palette");
      ExpectSameShown(*LoadBytes(InsertBefore(plain, "IDAT", GammaChunk(100000))), *none);
    }
  }
}

// An ancillary chunk with nothing usable in it is left out as if the file had none: the
// picture reads, and is written, as its twin without the chunk.
class PngUnusableChunk : public testing::TestWithParam<std::string> {};

TEST_P(PngUnusableChunk, ReadsAsThePictureWithoutIt) {
  const auto png = LoadFixture("ignored_" + GetParam());
  const auto twin = LoadFixture("c2_d8_33x7_plain");
  ExpectSameStorage(*png, *twin);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(png->GammaTable[i], i);
  EXPECT_EQ(png->GetTransparencyMode(), ptmNone);
  EXPECT_EQ(ChunkNames(*png), ChunkNames(*twin));
  EXPECT_EQ(WrittenChunkNames(SaveBytes(*png)), WrittenChunkNames(SaveBytes(*twin)));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PngUnusableChunk,
                         testing::Values("gama_empty", "gama_short", "gama_zero", "trns_rgb_empty", "trns_rgb_short",
                                         "time_empty", "phys_empty", "text_empty", "ztxt_empty"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The whole image a picture holds: rows, alpha, low bytes and the colour tables of the
// bitmap information and of the system bitmap itself.
void ExpectSameImage(const TPNGObject& a, const TPNGObject& b, const std::string& name) {
  const TChunkIHDR* ha = a.GetHeader();
  const TChunkIHDR* hb = b.GetHeader();
  ASSERT_EQ(a.Width(), b.Width()) << name;
  ASSERT_EQ(a.Height(), b.Height()) << name;
  ASSERT_EQ(ha->StorageBits(), hb->StorageBits()) << name;
  const auto same = [&](const uint8_t* x, const uint8_t* y, size_t size) {
    return (x == nullptr) == (y == nullptr) && (x == nullptr || std::memcmp(x, y, size) == 0);
  };
  for (int y = 0; y < a.Height(); ++y) {
    ASSERT_TRUE(same(a.GetScanline(y), b.GetScanline(y), size_t(ha->BytesPerRow()))) << name << " row " << y;
    ASSERT_TRUE(same(a.GetAlphaScanline(y), b.GetAlphaScanline(y), size_t(a.Width()))) << name << " alpha " << y;
    ASSERT_TRUE(same(a.GetExtraScanline(y), b.GetExtraScanline(y), size_t(ha->BytesPerRow()))) << name << " low " << y;
  }
  ASSERT_EQ(ha->BitmapInfoPtr()->bmiHeader.biClrUsed, hb->BitmapInfoPtr()->bmiHeader.biClrUsed) << name;
  EXPECT_EQ(std::memcmp(ha->BitmapInfoPtr()->bmiColors, hb->BitmapInfoPtr()->bmiColors, sizeof(RGBQUAD) * 256), 0)
      << name;
  RGBQUAD ta[256] = {}, tb[256] = {};
  const UINT na = GetDIBColorTable(ha->ImageDC(), 0, 256, ta);
  ASSERT_EQ(na, GetDIBColorTable(hb->ImageDC(), 0, 256, tb)) << name;
  EXPECT_EQ(std::memcmp(ta, tb, sizeof(RGBQUAD) * na), 0) << name;
}

// A picture that reads one stream after another (taking over the storage of the image
// before when the layout fits) holds what a new picture reads from each.
TEST(PngDecode, ReadingAgainGivesWhatANewPictureReads) {
  const std::vector<std::string> order = DecodableFixtures();
  TPNGObject again;
  for (const std::string& name : order) {
    const Bytes bytes = FixtureBytes(name);
    TMemoryStream stream;
    stream.Write(bytes.data(), static_cast<int>(bytes.size()));
    stream.SetPosition(0);
    again.LoadFromStream(&stream);
    ExpectSameImage(again, *LoadFixture(name), name);
    ASSERT_EQ(again.Canvas()->Handle(), again.GetHeader()->ImageDC()) << name;
  }
}

}  // namespace
