// Writes pictures for other readers: every colour type and depth, plain and Adam7, one
// whose image data spans several IDAT chunks and pictures whose transparency and
// background must survive a load and save, each beside the samples it must decode to
// (NAME.txt, in the form make_png_fixtures.py writes). check_written_pngs.py then decodes
// them with python3-png and runs pngcheck on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "classlib/graphics/Bitmap.h"
#include "png_test_support.h"

using namespace pngtest;

namespace {

const char* const kFolder = "png-written";

// Writes the picture and the samples `e` with the format it was written in.
void Export(TPNGObject& png, const std::string& name, Expected e) {
  std::filesystem::create_directories(kFolder);
  const Bytes bytes = SaveBytes(png);
  std::ofstream(std::string(kFolder) + "/" + name + ".png", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (e.bitDepth == 16 && (e.colorType == 4 || e.colorType == 6)) {  // 8 bits of alpha are kept
    const size_t channels = e.colorType == 4 ? 2 : 4;
    for (auto& row : e.rows)
      for (size_t i = channels - 1; i < row.size(); i += channels) row[i] = (row[i] >> 8) * 257;
  }
  if (e.bitDepth == 2) {  // written at 4 bits; grey levels keep their value
    if (e.colorType == 0) {
      for (auto& row : e.rows)
        for (int& sample : row) sample *= 5;
      for (auto* samples : {&e.transparent, &e.background})
        for (int& sample : *samples) sample *= 5;
    }
    e.bitDepth = 4;
  }
  std::ofstream text(std::string(kFolder) + "/" + name + ".txt");
  text << "size " << e.width << " " << e.height << "\n";
  text << "format " << e.colorType << " " << e.bitDepth << " " << int(png.InterlaceMethod) << "\n";
  const auto line = [&](const char* key, const std::vector<int>& values) {
    if (values.empty()) return;
    text << key;
    for (int v : values) text << " " << v;
    text << "\n";
  };
  line("palette", e.palette);
  line("palette_alpha", e.paletteAlpha);
  line("transparent", e.transparent);
  line("background", e.background);
  for (const auto& row : e.rows) {
    text << "row";
    for (int v : row) text << " " << v;
    text << "\n";
  }
}

TEST(PngExport, EveryFormatPlainAndAdam7) {
  const int formats[][2] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                            {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
  for (const auto& format : formats) {
    const std::string source = "c" + std::to_string(format[0]) + "_d" + std::to_string(format[1]) + "_33x7_plain";
    for (TInterlaceMethod layout : {imNone, imAdam7}) {
      const auto png = LoadFixture(source);
      png->InterlaceMethod = layout;
      png->Filters = TFilters{pfNone, pfSub, pfUp, pfAverage, pfPaeth};
      Export(*png, source.substr(0, source.size() - 6) + (layout == imAdam7 ? "_adam7" : "_plain"),
             ReadExpected(source));
    }
  }
}

// The samples CreateAlpha gives: every palette entry opaque; grey and colour pixels of the
// transparent samples alpha 0, the others opaque, and no transparent samples left.
void AddAlpha(Expected& e) {
  if (e.colorType == 3) {
    e.paletteAlpha.assign(e.palette.size() / 3, 255);
    return;
  }
  const size_t channels = e.colorType == 2 ? 3 : 1;
  const int opaque = (1 << e.bitDepth) - 1;
  for (auto& row : e.rows) {
    std::vector<int> withAlpha;
    for (size_t at = 0; at < row.size(); at += channels) {
      const std::vector<int> samples(row.begin() + at, row.begin() + at + channels);
      withAlpha.insert(withAlpha.end(), samples.begin(), samples.end());
      withAlpha.push_back(samples == e.transparent ? 0 : opaque);
    }
    row = withAlpha;
  }
  e.colorType += 4;
  e.transparent.clear();
}

// The picture drawn on a 32-bit bitmap of its size filled with one colour.
std::vector<uint32_t> Drawn(TPNGObject& png) {
  TBitmap bitmap;
  bitmap.SetPixelFormat(pf32bit);
  bitmap.SetSize(png.Width(), png.Height());
  bitmap.Canvas()->Brush()->SetColor(0xFF00FF);
  bitmap.Canvas()->FillRect(Rect(0, 0, png.Width(), png.Height()));
  png.Draw(bitmap.Canvas(), Rect(0, 0, png.Width(), png.Height()));
  std::vector<uint32_t> pixels;
  for (int y = 0; y < png.Height(); ++y) {
    const auto* row = static_cast<const uint32_t*>(bitmap.ScanLine(y));
    pixels.insert(pixels.end(), row, row + png.Width());
  }
  return pixels;
}

// A load and save keeps what the picture holds: python3-png reads the written file as the
// source with the changes the row names, and this reader reads it back, and draws it, as
// it read the source.
struct RoundTrip {
  const char* fixture;
  TInterlaceMethod layout;
  bool createAlpha;  // CreateAlpha before saving
};

class PngRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(PngRoundTrip, WrittenFileReadsAsTheSource) {
  const RoundTrip& c = GetParam();
  const auto png = LoadFixture(c.fixture);
  png->InterlaceMethod = c.layout;
  Expected e = ReadExpected(c.fixture);
  if (c.createAlpha) {
    png->CreateAlpha();
    AddAlpha(e);
    const size_t channels = e.colorType == 4 ? 2 : 4;
    for (int y = 0; y < e.height && e.colorType != 3; ++y)
      for (int x = 0; x < e.width; ++x)
        ASSERT_EQ(png->GetAlphaScanline(y)[x], e.rows[y][channels * x + channels - 1] >> (e.bitDepth - 8)) << x << "," << y;
  }
  const std::string name = std::string("round_") + c.fixture + (c.layout == imAdam7 ? "_adam7" : "") +
                           (c.createAlpha ? "_alpha" : "");
  const TColor transparent = png->Transparent() ? png->GetTransparentColor() : clNone;
  Export(*png, name, e);
  const auto again = LoadBytes(SaveBytes(*png));
  EXPECT_EQ(again->Transparent() ? again->GetTransparentColor() : clNone, transparent);
  for (int y = 0; y < png->Height(); ++y) {
    for (int x = 0; x < png->Width(); ++x) ASSERT_EQ(again->GetPixels(x, y), png->GetPixels(x, y)) << x << "," << y;
    if (png->GetAlphaScanline(y) != nullptr) {
      ASSERT_EQ(std::memcmp(again->GetAlphaScanline(y), png->GetAlphaScanline(y), size_t(png->Width())), 0) << y;
    }
  }
  EXPECT_EQ(Drawn(*again), Drawn(*png));
}

INSTANTIATE_TEST_SUITE_P(Table, PngRoundTrip,
                         testing::Values(RoundTrip{"c6_d16_33x7_plain", imNone, false},
                                         RoundTrip{"c4_d16_33x7_plain", imAdam7, false},
                                         RoundTrip{"trns_bkgd_grey2", imNone, false},
                                         RoundTrip{"trns_bkgd_grey2", imAdam7, false},
                                         RoundTrip{"pal_short", imNone, true},
                                         RoundTrip{"trns_rgb8_gamma", imNone, false},
                                         RoundTrip{"trns_rgb8_gamma", imAdam7, false},
                                         RoundTrip{"trns_grey8", imNone, true},
                                         RoundTrip{"trns_grey16_near", imAdam7, true},
                                         RoundTrip{"trns_rgb16_near", imNone, true}),
                         [](const testing::TestParamInfo<RoundTrip>& info) {
                           return std::string(info.param.fixture) + (info.param.layout == imAdam7 ? "_adam7" : "") +
                                  (info.param.createAlpha ? "_alpha" : "");
                         });

TEST(PngExport, SeveralIdatChunks) {
  const auto png = LoadFixture("big_idat");
  png->CompressionLevel = 0;
  Export(*png, "big_idat_written", ReadExpected("big_idat"));
  const std::vector<std::string> names = WrittenChunkNames(SaveBytes(*png));
  EXPECT_GE(std::count(names.begin(), names.end(), "IDAT"), 2);
}

}  // namespace
