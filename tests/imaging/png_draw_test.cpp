// Drawing on a 32-bit device-independent bitmap: plain, with one colour left out, and
// blended per pixel; at the physical size of pHYs.
#include <gtest/gtest.h>

#include <zlib.h>

#include "classlib/graphics/Bitmap.h"
#include "png_test_support.h"

using namespace pngtest;

namespace {

// A 32-bit target filled with one colour; Rgb reads a pixel as 0x00BBGGRR.
class Target {
 public:
  Target(int width, int height, TColor fill) {
    bitmap_.SetPixelFormat(pf32bit);
    bitmap_.SetSize(width, height);
    bitmap_.Canvas()->Brush()->SetColor(fill);
    bitmap_.Canvas()->FillRect(Rect(0, 0, width, height));
  }
  TCanvas* Canvas() { return bitmap_.Canvas(); }
  TColor Rgb(int x, int y) {
    const auto* pixel = static_cast<const uint8_t*>(bitmap_.ScanLine(y)) + 4 * x;
    return pixel[2] | pixel[1] << 8 | pixel[0] << 16;
  }

 private:
  TBitmap bitmap_;
};

int Blend(int alpha, int picture, int target) { return (alpha * picture + (255 - alpha) * target + 255) >> 8; }

TColor BlendRgb(int alpha, TColor picture, TColor target) {
  TColor out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    out |= Blend(alpha, (picture >> shift) & 0xFF, (target >> shift) & 0xFF) << shift;
  }
  return out;
}

TEST(PngDraw, EmptyPictureDrawsNothing) {
  Target target(4, 4, clWhite);
  TPNGObject png;
  png.Draw(target.Canvas(), Rect(0, 0, 4, 4));
  EXPECT_EQ(target.Rgb(1, 1), clWhite);
}

TEST(PngDraw, OpaquePictureIsCopied) {
  const auto png = LoadFixture("c2_d8_33x7_plain");
  Target target(33, 7, clWhite);
  png->Draw(target.Canvas(), Rect(0, 0, 33, 7));
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 33; ++x) ASSERT_EQ(target.Rgb(x, y), png->GetPixels(x, y)) << x << "," << y;
  }
}

TEST(PngDraw, CanvasDrawPlacesThePictureAtItsOwnSize) {
  const auto png = LoadFixture("c6_d8_3x3_plain");
  Target target(5, 5, clWhite);
  target.Canvas()->Draw(2, 1, png.get());
  EXPECT_EQ(target.Rgb(1, 1), clWhite);
  EXPECT_EQ(target.Rgb(2, 0), clWhite);
  const uint8_t alpha = png->GetAlphaScanline(0)[0];
  EXPECT_EQ(target.Rgb(2, 1), BlendRgb(alpha, png->GetPixels(0, 0), clWhite));
}

TEST(PngDraw, AlphaKeepsReplacesOrBlends) {
  TPNGObject png(6, 8, 3, 1);
  const uint8_t alpha[3] = {0, 255, 128};
  for (int x = 0; x < 3; ++x) png.GetAlphaScanline(0)[x] = alpha[x];
  png.SetPixels(1, 0, 0x203040);
  Target target(3, 1, clWhite);
  png.Draw(target.Canvas(), Rect(0, 0, 3, 1));
  EXPECT_EQ(target.Rgb(0, 0), clWhite);
  EXPECT_EQ(target.Rgb(1, 0), 0x203040);
  EXPECT_EQ(target.Rgb(2, 0), 0x7F7F7F);
}

TEST(PngDraw, StretchedBlendTakesTruncatedSourceColumns) {
  TPNGObject png(6, 8, 10, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 10; ++x) {
      png.SetPixels(x, y, static_cast<TColor>(x * 25 + y * 0x010000));
      png.GetAlphaScanline(y)[x] = 255;
    }
  }
  Target target(20, 4, clBlack);
  png.Draw(target.Canvas(), Rect(0, 0, 20, 4));
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 20; ++i) ASSERT_EQ(target.Rgb(i, j), png.GetPixels(i / 2, j / 2)) << i << "," << j;
  }
  png.Draw(target.Canvas(), Rect(5, 0, 5, 4));  // no width: nothing
  EXPECT_EQ(target.Rgb(5, 0), png.GetPixels(2, 0));
}

TEST(PngDraw, PartialPaletteBlendsEachEntryOwnSizeAndStretched) {
  const auto png = LoadFixture("trns_pal_partial");  // entry 0 alpha 0, entry 1 alpha 128
  const Expected e = ReadExpected("trns_pal_partial");
  const TColor background = 0x4080C0;
  const TColor entry1 = e.palette[3] | e.palette[4] << 8 | e.palette[5] << 16;
  for (const int scale : {1, 3}) {
    Target target(8 * scale, 2 * scale, background);
    png->Draw(target.Canvas(), Rect(0, 0, 8 * scale, 2 * scale));
    for (int j = 0; j < 2 * scale; ++j) {
      for (int i = 0; i < 8 * scale; ++i) {
        const int index = e.rows[j / scale][i / scale];
        const TColor expected = index == 0 ? background : BlendRgb(128, entry1, background);
        ASSERT_EQ(target.Rgb(i, j), expected) << "scale " << scale << " at " << i << "," << j;
      }
    }
  }
}

// Exactly the pixels whose file samples are the transparent ones, or whose palette entry
// has alpha 0, are left out: not those gamma reads as the same colour, nor those whose
// samples differ in a low byte only.
class PngBitTransparency : public testing::TestWithParam<std::string> {};

TEST_P(PngBitTransparency, LeavesOutThePixelsOfTheTransparentSamples) {
  const auto png = LoadFixture(GetParam());
  const Expected e = ReadExpected(GetParam());
  const bool palette = e.colorType == 3;
  const int channels = palette ? 1 : static_cast<int>(e.transparent.size());
  const auto leftOut = [&](const std::vector<int>& samples) {
    return palette ? e.paletteAlpha[samples[0]] == 0 : samples == e.transparent;
  };
  ASSERT_EQ(png->GetTransparencyMode(), ptmBit);
  for (const int scale : {1, 2}) {
    Target target(e.width * scale, e.height * scale, clRed);
    png->Draw(target.Canvas(), Rect(0, 0, e.width * scale, e.height * scale));
    for (int j = 0; j < e.height * scale; ++j) {
      for (int i = 0; i < e.width * scale; ++i) {
        const int x = i / scale, y = j / scale;
        const std::vector<int> samples(e.rows[y].begin() + channels * x, e.rows[y].begin() + channels * (x + 1));
        const TColor expected = leftOut(samples) ? clRed : png->GetPixels(x, y);
        ASSERT_EQ(target.Rgb(i, j), expected) << "scale " << scale << " at " << i << "," << j;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PngBitTransparency,
                         testing::Values("trns_grey8", "trns_grey16_near", "trns_rgb8_gamma", "trns_rgb16_near",
                                         "trns_pal_bit", "trns_pal_gamma"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// A pixel given a colour is left out exactly when that is the transparent colour.
TEST(PngDraw, SetPixelsDecidesTheTransparencyOfThePixel) {
  const auto png = LoadFixture("trns_rgb8_gamma");  // (0, 0) is transparent white, (2, 0) opaque
  png->SetPixels(0, 0, 0x102030);
  png->SetPixels(2, 0, png->GetTransparentColor());
  Target target(4, 2, clRed);
  png->Draw(target.Canvas(), Rect(0, 0, 4, 2));
  EXPECT_EQ(target.Rgb(0, 0), 0x102030);
  EXPECT_EQ(target.Rgb(2, 0), clRed);
  EXPECT_EQ(target.Rgb(0, 1), png->GetPixels(0, 1)) << "opaque, read as white";
}

// Draws the picture at its size over red and checks that exactly the pixels `leftOut`
// names show the red.
template <class LeftOut>
void ExpectLeftOut(TPNGObject& png, LeftOut leftOut) {
  const int width = png.Width(), height = png.Height();
  Target target(width, height, clRed);
  png.Draw(target.Canvas(), Rect(0, 0, width, height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(target.Rgb(x, y), leftOut(x, y) ? clRed : png.GetPixels(x, y)) << x << "," << y;
    }
  }
}

// A resize drops the file's pixel mask; the pixels' samples then decide as the file's
// would: all 16 bits of a sample, not its high byte. The pixels a resize cut off come back
// as samples 0.
TEST(PngDraw, AfterAResizeTheSamplesDecideTheTransparency) {
  for (const char* name : {"trns_grey8", "trns_grey16_near", "trns_rgb16_near"}) {
    SCOPED_TRACE(name);
    const auto png = LoadFixture(name);
    const Expected e = ReadExpected(name);
    const int channels = static_cast<int>(e.transparent.size());
    // The file's samples of pixels within `kept`, 0 for the others.
    const auto leftOutKeeping = [&](int keptWidth, int keptHeight) {
      return [&e, channels, keptWidth, keptHeight](int x, int y) {
        std::vector<int> samples(static_cast<size_t>(channels), 0);
        if (x < keptWidth && y < keptHeight) {
          samples.assign(e.rows[y].begin() + channels * x, e.rows[y].begin() + channels * (x + 1));
        }
        return samples == e.transparent;
      };
    };
    png->Resize(e.width, e.height + 1);
    ExpectLeftOut(*png, leftOutKeeping(e.width, e.height));
    png->Resize(1, 1);
    png->Resize(e.width, e.height);
    ExpectLeftOut(*png, leftOutKeeping(1, 1));
  }
}

// A grey picture whose gamma shows samples 254 and 255 as one level, 255 transparent: 254
// stays opaque after a resize too, the key matching the samples before the gamma.
TEST(PngDraw, AfterAResizeAGreyKeyMatchesTheSampleNotItsLevel) {
  Bytes header(13, 0);
  WriteBigEndian32(header.data(), 2);
  WriteBigEndian32(header.data() + 4, 1);
  header[8] = 8;  // 8-bit grey
  Bytes gamma(4);
  WriteBigEndian32(gamma.data(), 100000);
  const Bytes row{0, 254, 255};  // filter type 0, then the two samples
  Bytes packed(64);
  uLongf size = static_cast<uLongf>(packed.size());
  ASSERT_EQ(compress(packed.data(), &size, row.data(), static_cast<uLong>(row.size())), Z_OK);
  packed.resize(size);
  const auto png = LoadBytes(Concat({Signature(), Chunk("IHDR", header), Chunk("gAMA", gamma), Chunk("tRNS", {0, 255}),
                                     Chunk("IDAT", packed), Chunk("IEND", {})}));
  ASSERT_EQ(png->GetPixels(0, 0), png->GetPixels(1, 0)) << "the gamma shows one level";
  const auto onlyTheSecond = [](int x, int y) { return x == 1 && y == 0; };
  ExpectLeftOut(*png, onlyTheSecond);
  png->Resize(2, 2);
  ExpectLeftOut(*png, onlyTheSecond);
}

TEST(PngDraw, GreyWithAlphaIsDrawnThroughTheGamma) {
  const auto png = LoadFixture("gamma_grey_alpha");
  const Expected e = ReadExpected("gamma_grey_alpha");
  const TColor background = 0x4080C0;
  Target target(e.width, e.height, background);
  png->Draw(target.Canvas(), Rect(0, 0, e.width, e.height));
  for (int y = 0; y < e.height; ++y) {
    for (int x = 0; x < e.width; ++x) {
      const TColor grey = png->GammaTable[e.rows[y][2 * x]] * 0x010101;
      ASSERT_EQ(target.Rgb(x, y), BlendRgb(e.rows[y][2 * x + 1], grey, background)) << x << "," << y;
    }
  }
}

TEST(PngDraw, BlendBufferTooLargeForTheSystemRaises) {
  TPNGObject png(6, 8, 2, 2);
  Target target(2, 2, clWhite);
  EXPECT_THROW(png.DrawPartialTrans(target.Canvas()->Handle(), Rect(0, 0, 60000, 60000)), EPNGOutMemory);
}

TEST(PngDraw, PhysicalSizeAtNinetySixDpi) {
  const auto png = LoadFixture("phys_100");  // 100 x 10 at 3780 pixels per metre
  const TColor marker = 0xFF00FF;
  Target target(120, 10, marker);
  png->DrawUsingPixelInformation(target.Canvas(), Point(0, 0));
  int drawn = 0;
  for (int x = 0; x < 120; ++x) {
    bool changed = false;
    for (int y = 0; y < 10; ++y) changed = changed || target.Rgb(x, y) != marker;
    if (changed) drawn = x + 1;
  }
  EXPECT_EQ(drawn, 99);
}

}  // namespace
