#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <memory>
#include <span>
#include <vector>

#include "bitmap_fixtures.h"
#include "imaging/Bitmap32_Interpolator.h"
#include "imaging/Bitmap32_LinearResamplers.h"
#include "imaging/Bitmap32_Rounding.h"
#include "imaging/Imaging.h"

using namespace imaging;
using namespace bitmaptest;

namespace {

using Rect = imaging::TRect;

// Binds the plain forms of every processor routine for the scope.
struct TPlainForms {
  TPlainForms() { RebindWithMaskedInstructionSets(0xFF); }
  ~TPlainForms() { RebindWithMaskedInstructionSets(0); }
};

// Deterministic noise of every byte.
std::unique_ptr<TBitmap32> Noise(int width, int height, uint32_t seed) {
  auto bitmap = std::make_unique<TBitmap32>();
  bitmap->SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seed = seed * 1103515245u + 12345u;
      bitmap->SetPixel(x, y, seed ^ (seed >> 13));
    }
  return bitmap;
}

TColor32 Grey(int v) { return 0xFF000000u | static_cast<TColor32>(v) * 0x010101u; }

// Stretches all of src into a new bitmap of that size through `resampler` (owned by src).
std::unique_ptr<TBitmap32> Stretched(TBitmap32& src, int width, int height) {
  auto dst = Filled(width, height, 0);
  dst->Draw(Rect{0, 0, width, height}, src.BoundsRect(), &src);
  return dst;
}

TEST(LinearResampler, ShrinkingARowGoesThroughTheLinearKernel) {
  const auto src = Filled(4, 1, 0);
  const int values[] = {0, 100, 200, 255};
  for (int x = 0; x < 4; ++x) src->SetPixel(x, 0, Grey(values[x]));
  new TLinearResampler(src.get());
  const auto dst = Stretched(*src, 2, 1);
  EXPECT_EQ(dst->GetPixel(0, 0), Grey(62));
  EXPECT_EQ(dst->GetPixel(1, 0), Grey(215));
}

std::unique_ptr<TBitmap32> BlackWhiteColumns() {
  const auto src = Filled(2, 2, clBlack32);
  src->SetPixel(1, 0, clWhite32);
  src->SetPixel(1, 1, clWhite32);
  new TLinearResampler(src.get());
  return Stretched(*src, 4, 4);
}

TEST(LinearResampler, EnlargingBothWaysMixesBilinearly) {
  const auto dst = BlackWhiteColumns();
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(dst->GetPixel(0, y), Grey(0)) << y;
    EXPECT_EQ(dst->GetPixel(1, y), Grey(63)) << y;
    EXPECT_EQ(dst->GetPixel(2, y), Grey(191)) << y;
    EXPECT_EQ(dst->GetPixel(3, y), Grey(255)) << y;
  }
}

TEST(LinearResampler, PlainMixGoesThroughCombineReg) {
  TPlainForms plain;
  const auto dst = BlackWhiteColumns();
  EXPECT_EQ(dst->GetPixel(2, 0) & 0xFF, 190u);
  EXPECT_EQ(dst->GetPixel(3, 1), 0xFEFEFEFEu);
  EXPECT_EQ(dst->GetPixel(3, 2), 0xFEFEFEFEu);
}

// The preview path: drawing a bitmap whose resampler is linear equals the routine the
// sizes choose.
TEST(LinearResampler, DrawRoutesBySize) {
  const struct {
    int srcW, srcH, dstW, dstH;
    bool stretch;
  } cases[] = {{64, 36, 20, 11, false}, {16, 12, 48, 36, true}, {16, 12, 48, 8, false}, {1, 5, 4, 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.srcW) + "x" + std::to_string(c.srcH));
    const auto src = Noise(c.srcW, c.srcH, 7);
    new TLinearResampler(src.get());
    const auto drawn = Stretched(*src, c.dstW, c.dstH);
    const auto direct = Filled(c.dstW, c.dstH, 0);
    const Rect dstRect{0, 0, c.dstW, c.dstH};
    if (c.stretch) LinearStretch(direct.get(), dstRect, dstRect, src.get(), src->BoundsRect(), dmOpaque, {});
    else KernelResample(direct.get(), dstRect, dstRect, src.get(), src->BoundsRect(), TLinearKernel(), dmOpaque, {});
    EXPECT_EQ(Pixels(*drawn), Pixels(*direct));
  }
}

TEST(LinearResampler, BlendModeBlendsTheResampledColour) {
  const auto src = Filled(4, 4, 0x80FFFFFF);
  src->SetDrawMode(dmBlend);
  new TLinearResampler(src.get());
  const auto dst = Filled(2, 2, clBlack32);
  dst->Draw(Rect{0, 0, 2, 2}, src->BoundsRect(), src.get());
  const TColor32 grey = dst->GetPixel(1, 1);
  EXPECT_GT(grey & 0xFF, 0x70u);
  EXPECT_LT(grey & 0xFF, 0x90u);
}

TEST(LinearResampler, TransparentEdgeFadesAcrossTheClip) {
  const auto bitmap = Filled(10, 10, 0xFF808080);
  bitmap->SetClipRect(Rect{2, 2, 8, 8});
  auto* resampler = new TLinearResampler(bitmap.get());
  resampler->SetPixelAccessMode(pamTransparentEdge);
  resampler->PrepareSampling();
  EXPECT_EQ(resampler->GetSampleFixed(0, 5 * 65536), 0u);
  const TColor32 half = resampler->GetSampleFloat(1.5f, 5);
  EXPECT_GT(half >> 24, 0u);
  EXPECT_LT(half >> 24, 255u);
  EXPECT_EQ(resampler->GetSampleFloat(4, 5), 0xFF808080u);
}

TEST(LinearResampler, SamplesByAccessMode) {
  const auto bitmap = Indexed(6, 6);
  bitmap->OuterColor = 0x01020304;
  auto* resampler = new TLinearResampler(bitmap.get());
  for (TPixelAccessMode mode : {pamUnsafe, pamSafe, pamWrap}) {
    resampler->SetPixelAccessMode(mode);
    resampler->PrepareSampling();
    EXPECT_EQ(resampler->GetSampleFloat(2, 3), Index(2, 3)) << int(mode);
  }
  resampler->SetPixelAccessMode(pamSafe);
  resampler->PrepareSampling();
  EXPECT_EQ(resampler->GetSampleFixed(-20 * 65536, 0), 0x01020304u);
}

// --- Draft resampler -----------------------------------------------------------------------

TEST(DraftResampler, BoxAverages) {
  const auto nine = Filled(6, 6, 0xFF102030);
  new TDraftResampler(nine.get());
  EXPECT_EQ(Pixels(*Stretched(*nine, 2, 2)), std::vector<TColor32>(4, 0xFE0F1F2Fu));

  const auto src = Noise(4, 4, 3);
  new TDraftResampler(src.get());
  const auto dst = Stretched(*src, 2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      TColor32 expected = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sum = 0;
        for (int j = 0; j < 2; ++j)
          for (int i = 0; i < 2; ++i) sum += (src->GetPixel(2 * x + i, 2 * y + j) >> shift) & 0xFF;
        expected |= (sum / 4) << shift;
      }
      EXPECT_EQ(dst->GetPixel(x, y), expected) << x << "," << y;
    }
}

TEST(DraftResampler, EnlargingOneWayStretches) {
  const auto src = Noise(4, 6, 9);
  new TDraftResampler(src.get());
  const auto drawn = Stretched(*src, 9, 3);
  const auto direct = Filled(9, 3, 0);
  const Rect dstRect{0, 0, 9, 3};
  LinearStretch(direct.get(), dstRect, dstRect, src.get(), src->BoundsRect(), dmOpaque, {});
  EXPECT_EQ(Pixels(*drawn), Pixels(*direct));
}

// Blocks wider than 257 pixels would wrap 16-bit sums.
TEST(DraftResampler, WideBlocksAverageWithoutWrapping) {
  for (bool plain : {false, true}) {
    std::unique_ptr<TPlainForms> forms(plain ? new TPlainForms : nullptr);
    const auto src = Noise(600, 2, 5);
    for (TColor32& pixel : std::span(src->Bits(), 1200)) pixel |= 0xE0E0E0E0;  // a row sums above 65535
    new TDraftResampler(src.get());
    const auto dst = Stretched(*src, 2, 1);
    for (int x = 0; x < 2; ++x) {
      TColor32 expected = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        uint64_t sum = 0;
        for (int j = 0; j < 2; ++j)
          for (int i = 0; i < 300; ++i) sum += (src->GetPixel(300 * x + i, j) >> shift) & 0xFF;
        expected |= static_cast<TColor32>((sum * ((1u << 24) / 600)) >> 24) << shift;
      }
      EXPECT_EQ(dst->GetPixel(x, 0), expected) << (plain ? "plain " : "bound ") << x;
    }
  }
}

TEST(BoxAverage, FormsAgreeAndEmptyBlocks) {
  const auto src = Noise(5, 4, 11);
  for (int dx = 1; dx <= 5; ++dx)
    for (int dy = 1; dy <= 4; ++dy)
      EXPECT_EQ(BoxAverageMmx(dx, dy, src->Bits(), 20), BoxAveragePlain(dx, dy, src->Bits(), 20));
  EXPECT_EQ(BoxAveragePlain(0, 3, src->Bits(), 20), 0u);
  EXPECT_EQ(BoxAverageMmx(0, 0, src->Bits(), 20), src->GetPixel(0, 0));
}

TEST(BilinearMix, FullWeightReturnsThePixel) {
  const TColor32 top[2] = {0x80112233, 0xFF445566};
  const TColor32 bottom[2] = {0x01020304, 0x10203040};
  for (TBilinearMix mix : {BilinearMixPlain, BilinearMixMmx}) {
    EXPECT_EQ(mix(256u << 16 | 256u, 256u << 16 | 256u, top, bottom), top[0]);
    EXPECT_EQ(mix(0, 0, top, bottom), bottom[1]);
  }
}

// Each byte lane: (a * w + b * (256 - w)) shr 8, with w at most 256.
TEST(BilinearMix, MultimediaStepMixesEachByteLane) {
  const auto colours = Noise(8, 2, 31);
  for (uint32_t w : {0u, 1u, 77u, 128u, 255u, 256u, 300u})
    for (int i = 0; i < 8; ++i) {
      const TColor32 a = colours->GetPixel(i, 0), b = colours->GetPixel(i, 1);
      const uint32_t weight = std::min(w, 256u);
      TColor32 expected = 0;
      for (int shift = 0; shift < 32; shift += 8)
        expected |= ((((a >> shift) & 0xFF) * weight + ((b >> shift) & 0xFF) * (256 - weight)) >> 8) << shift;
      EXPECT_EQ(InterpolatorStepMmx(a, b, w), expected) << w << " " << i;
    }
}

// --- Exact sums and mixes ---------------------------------------------------------------------

// One channel at `shift` of a destination pixel: the source weighed by both clusters in
// 32-bit integers, clamped when the kernel asks, bits 16-23 taken.
TColor32 ClusterSum(const TBitmap32& src, const TCluster& columns, const TCluster& rows, bool rangeCheck) {
  TColor32 result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    int32_t sum = 0;
    for (const TPointRec& column : columns) {
      int32_t down = 0;
      for (const TPointRec& row : rows)
        down += row.Weight * static_cast<int32_t>((src.GetPixel(column.Pos, row.Pos) >> shift) & 0xFF);
      sum += column.Weight * down;
    }
    if (rangeCheck) sum = std::clamp(sum, 0, 0xFF0000);
    result |= ((static_cast<uint32_t>(sum) >> 16) & 0xFF) << shift;
  }
  return result;
}

// Widths that are no multiple of four leave pixels for the single-pixel tail.
TEST(KernelResample, EveryPixelIsTheSumOverItsClustersInBothForms) {
  const struct {
    const char* kernel;
    int srcW, srcH, dstW, dstH;
    Rect srcRect, clip;
  } cases[] = {
      {"TLinearKernel", 67, 41, 21, 13, {0, 0, 67, 41}, {0, 0, 21, 13}},
      {"TLinearKernel", 67, 41, 21, 13, {5, 3, 60, 40}, {2, 1, 19, 12}},
      {"TLanczosKernel", 37, 29, 17, 45, {0, 0, 37, 29}, {0, 0, 17, 45}},
      {"TCubicKernel", 9, 30, 22, 7, {1, 2, 9, 30}, {3, 0, 22, 6}},
  };
  for (bool plain : {false, true}) {
    std::unique_ptr<TPlainForms> forms(plain ? new TPlainForms : nullptr);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.kernel) + (plain ? " plain " : " bound ") + std::to_string(c.srcW));
      const auto src = Noise(c.srcW, c.srcH, 17);
      std::unique_ptr<TCustomKernel> kernel(static_cast<TCustomKernel*>(KernelList->Find(c.kernel)->Create()));
      const Rect dstRect{0, 0, c.dstW, c.dstH};
      const auto dst = Filled(c.dstW, c.dstH, 0);
      KernelResample(dst.get(), dstRect, c.clip, src.get(), c.srcRect, *kernel, dmOpaque, {});
      const TMappingTable columns =
          MakeMappingTable(0, c.dstW, c.clip.Left, c.clip.Right, c.srcRect.Left, c.srcRect.Right, *kernel);
      const TMappingTable rows =
          MakeMappingTable(0, c.dstH, c.clip.Top, c.clip.Bottom, c.srcRect.Top, c.srcRect.Bottom, *kernel);
      for (int y = c.clip.Top; y < c.clip.Bottom; ++y)
        for (int x = c.clip.Left; x < c.clip.Right; ++x)
          ASSERT_EQ(dst->GetPixel(x, y),
                    ClusterSum(*src, columns[x - c.clip.Left], rows[y - c.clip.Top], kernel->RangeCheck()))
              << x << "," << y;
    }
  }
}

TEST(AccumulateLine, FormsAgreeForEveryWeightRange) {
  const auto src = Noise(11, 1, 23);
  for (int32_t weight : {0, 1, 255, 256, -77, 32767, -32768, 40000, -70000}) {
    std::vector<TBufferEntry> plain(11, TBufferEntry{5, -6, 7, -8}), sse2 = plain;
    AccumulateLinePlain(plain.data(), src->Bits(), 11, weight);
    AccumulateLineSse2(sse2.data(), src->Bits(), 11, weight);
    EXPECT_EQ(plain, sse2) << weight;
    EXPECT_EQ(plain[10].R, 7 + weight * static_cast<int32_t>((src->GetPixel(10, 0) >> 16) & 0xFF)) << weight;
  }
}

// Where destination position i of `size` falls on a source of `count` pixels: the left
// (top) pixel and its weight, the last pixel taken whole through the pair before it.
std::pair<int32_t, uint32_t> Tap(int i, int size, int count) {
  const float scale = static_cast<float>(static_cast<double>(count) / size);
  const float t = std::clamp(-0.5f + static_cast<float>(i + 0.5f) * scale, 0.0f, static_cast<float>(count - 1));
  const int32_t pos = Floor(t);
  if (pos == count - 1) return {pos - 1, 0};
  return {pos, static_cast<uint32_t>(256 - Round((t - static_cast<float>(pos)) * 256.0f))};
}

// A 3 x 2 source stretched to 8 x 5 with the multimedia mix (every lane
// (a x w + b x (256 - w)) shr 8): red changes along x only and green along y only, so
// each lane shows one direction's weights.
// Columns, scale 3 / 8: t = -0.5 + (i + 0.5) x 0.375 = -0.31 (held at 0), 0.0625, 0.4375,
// 0.8125, 1.1875, 1.5625, 1.9375, 2.3125 (held at 2, the last pixel: the pair 1-2 with
// weight 0); weights 256, 240, 144, 48, 208, 112, 16, 0. Red 0, 100, 200 gives
// 0, 1600 / 256 = 6, 11200 / 256 = 43, 20800 / 256 = 81, (20800 + 9600) / 256 = 118,
// (11200 + 28800) / 256 = 156, (1600 + 48000) / 256 = 193, 200.
// Rows, scale 2 / 5: t = -0.3 (held at 0), 0.1, 0.5, 0.9, 1.3 (held at 1, the last row);
// 0.1 x 256 = 25.6 rounds to 26 and 0.9 x 256 = 230.4 to 230: weights 256, 230, 128, 26, 0.
// Green 40, 240 gives 40, (9200 + 6240) / 256 = 60, 35840 / 256 = 140,
// (1040 + 55200) / 256 = 219, 240.
TEST(LinearStretch, WorkedExampleOfTheWeightsAndTheLastPair) {
  RebindWithMaskedInstructionSets(0);  // every routine in its processor's form
  ASSERT_EQ(BilinearMix, &BilinearMixMmx) << "the values below are the multimedia mix's";
  const auto src = Filled(3, 2, 0);
  const int reds[3] = {0, 100, 200}, greens[2] = {40, 240};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) src->SetPixel(x, y, 0xFF000000u | reds[x] << 16 | greens[y] << 8);
  const auto dst = Filled(8, 5, 0);
  const Rect dstRect{0, 0, 8, 5};
  LinearStretch(dst.get(), dstRect, dstRect, src.get(), src->BoundsRect(), dmOpaque, {});
  const TColor32 expectedReds[8] = {0, 6, 43, 81, 118, 156, 193, 200};
  const TColor32 expectedGreens[5] = {40, 60, 140, 219, 240};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(dst->GetPixel(x, y), 0xFF000000u | expectedReds[x] << 16 | expectedGreens[y] << 8) << x << "," << y;
}

// Mixing a row at a time and sharing rows gives each pixel BilinearMix's own value.
TEST(LinearStretch, EveryPixelIsTheBilinearMixOfItsBlock) {
  for (bool plain : {false, true}) {
    std::unique_ptr<TPlainForms> forms(plain ? new TPlainForms : nullptr);
    const auto src = Noise(7, 5, 29);
    const int width = 30, height = 23;
    const auto dst = Filled(width, height, 0);
    const Rect dstRect{0, 0, width, height};
    LinearStretch(dst.get(), dstRect, dstRect, src.get(), src->BoundsRect(), dmOpaque, {});
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const auto [column, wx] = Tap(x, width, 7);
        const auto [row, wy] = Tap(y, height, 5);
        const TColor32* top = src->GetPixelPtr(column, row);
        ASSERT_EQ(dst->GetPixel(x, y), BilinearMix(wx << 16 | wx, wy << 16 | wy, top, top + 7))
            << (plain ? "plain " : "bound ") << x << "," << y;
      }
  }
}

// --- Reads stay inside the source rectangle ---------------------------------------------------

constexpr TColor32 kMarker = 0xFFFF00FF;
constexpr TColor32 kInside = 0xC0806040;

// A source of srcW x srcH inside a 3-pixel marker border; `leftTopToo` fills the
// border left of and above the rectangle with the inside colour instead.
std::unique_ptr<TBitmap32> Guarded(int srcW, int srcH, bool leftTopToo, Rect& srcRect) {
  auto bitmap = Filled(srcW + 6, srcH + 6, kMarker);
  srcRect = Rect{3, 3, 3 + srcW, 3 + srcH};
  bitmap->FillRect(leftTopToo ? 0 : 3, leftTopToo ? 0 : 3, 3 + srcW, 3 + srcH, kInside);
  return bitmap;
}

TEST(ResamplingGuard, NothingOutsideTheSourceRectangleIsRead) {
  const struct {
    int srcW, srcH, dstW, dstH;
  } sizes[] = {{20, 15, 7, 5}, {5, 4, 17, 13}, {10, 3, 4, 9}, {1, 6, 5, 3}, {6, 1, 2, 7},
               {1, 1, 4, 4},   {2, 2, 9, 9},   {3, 7, 3, 2}, {13, 11, 13, 12}};
  const Rect clips[] = {{0, 0, 1000, 1000}, {1, 1, 3, 2}};
  for (const auto& s : sizes)
    for (const Rect& clipLimit : clips) {
      SCOPED_TRACE(std::to_string(s.srcW) + "x" + std::to_string(s.srcH) + " to " + std::to_string(s.dstW) + "x" +
                   std::to_string(s.dstH));
      const Rect dstRect{2, 1, 2 + s.dstW, 1 + s.dstH};
      Rect dstClip;
      IntersectRect(dstClip, Rect{2 + clipLimit.Left, 1 + clipLimit.Top, 2 + clipLimit.Right, 1 + clipLimit.Bottom},
                    dstRect);
      for (const char* kernel : {"TLinearKernel", "TCubicKernel", "TLanczosKernel", "TBoxKernel"}) {
        Rect srcRect;
        const auto src = Guarded(s.srcW, s.srcH, false, srcRect);
        const auto dst = Filled(s.dstW + 4, s.dstH + 2, 0);
        std::unique_ptr<TCustomKernel> k(static_cast<TCustomKernel*>(KernelList->Find(kernel)->Create()));
        KernelResample(dst.get(), dstRect, dstClip, src.get(), srcRect, *k, dmOpaque, {});
        for (int y = dstClip.Top; y < dstClip.Bottom; ++y)
          for (int x = dstClip.Left; x < dstClip.Right; ++x)
            ASSERT_EQ(dst->GetPixel(x, y), kInside) << kernel << " at " << x << "," << y;
      }
      if (s.srcW < 2 || s.srcH < 2) continue;
      Rect srcRect;
      const auto src = Guarded(s.srcW, s.srcH, true, srcRect);
      const auto dst = Filled(s.dstW + 4, s.dstH + 2, 0);
      LinearStretch(dst.get(), dstRect, dstClip, src.get(), srcRect, dmOpaque, {});
      for (int y = dstClip.Top; y < dstClip.Bottom; ++y)
        for (int x = dstClip.Left; x < dstClip.Right; ++x)
          ASSERT_EQ(dst->GetPixel(x, y), kInside) << "stretch at " << x << "," << y;
    }
}

}  // namespace
