// The colour value's conversions between RGB, HSL and the wheel's byte form, the edits'
// hue/saturation/brightness form, and the dialog's plane geometry.
#include <gtest/gtest.h>

#include "skin/boxes/Spcolorctrls.h"

namespace {

struct TRgbHslCase {
  TRGB rgb;
  THSL hsl;
};

TEST(ColorValue, RGBToHSLGivesHueSaturationAndLightnessInUnits) {
  for (const TRgbHslCase& c : {TRgbHslCase{{255, 0, 0}, {0, 1, 0.5}}, TRgbHslCase{{0, 0, 255}, {2.0 / 3, 1, 0.5}},
                               TRgbHslCase{{128, 128, 128}, {0, 0, 128 / 255.0}},
                               TRgbHslCase{{0, 255, 0}, {1.0 / 3, 1, 0.5}}, TRgbHslCase{{255, 0, 255}, {5.0 / 6, 1, 0.5}},
                               TRgbHslCase{{255, 255, 255}, {0, 0, 1}}, TRgbHslCase{{0, 0, 0}, {0, 0, 0}}}) {
    SCOPED_TRACE(std::to_string(c.rgb.R) + "," + std::to_string(c.rgb.G) + "," + std::to_string(c.rgb.B));
    const THSL hsl = TPSPColor::RGBToHSL(c.rgb);
    EXPECT_DOUBLE_EQ(c.hsl.H, hsl.H);
    EXPECT_DOUBLE_EQ(c.hsl.S, hsl.S);
    EXPECT_DOUBLE_EQ(c.hsl.L, hsl.L);
  }
}

TEST(ColorValue, HSLToRGBRoundsHalvesToEven) {
  for (const TRgbHslCase& c : {TRgbHslCase{{128, 128, 128}, {0, 0, 0.5}}, TRgbHslCase{{0, 255, 0}, {1.0 / 3, 1, 0.5}},
                               TRgbHslCase{{0, 0, 255}, {2.0 / 3, 1, 0.5}}, TRgbHslCase{{255, 0, 0}, {1, 1, 0.5}},
                               TRgbHslCase{{255, 128, 128}, {0, 1, 0.75}}}) {
    SCOPED_TRACE(std::to_string(c.hsl.H) + "," + std::to_string(c.hsl.S) + "," + std::to_string(c.hsl.L));
    EXPECT_EQ(c.rgb, TPSPColor::HSLToRGB(c.hsl));
  }
}

TEST(ColorValue, EachSetterLeavesTheThreeFormsInStep) {
  TPSPColor colour;
  EXPECT_EQ((TRGB{0, 0, 0}), colour.RGB);
  colour.SetRGB({255, 0, 0});
  EXPECT_EQ((THSLPSP{0, 255, 128}), colour.HSLPSP);

  colour.SeTHSL({2.0 / 3, 1, 0.5});
  EXPECT_EQ((TRGB{0, 0, 255}), colour.RGB);
  EXPECT_EQ((THSLPSP{170, 255, 128}), colour.HSLPSP);

  colour.SeTHSLPSP({85, 255, 128});
  EXPECT_DOUBLE_EQ(85 / 255.0, colour.HSL.H);
  EXPECT_EQ((TRGB{1, 255, 1}), colour.RGB);

  TPSPColor copy;
  copy.Assign(colour);
  EXPECT_EQ(colour.RGB, copy.RGB);
  EXPECT_EQ(colour.HSLPSP, copy.HSLPSP);
  EXPECT_DOUBLE_EQ(colour.HSL.L, copy.HSL.L);
}

struct TEditCase {
  TRGB rgb;
  int h, s, v;
};

TEST(ColorValue, TheEditsShowHueBrightnessAndSaturationAndGiveTheColourBack) {
  for (const TEditCase& c : {TEditCase{{255, 0, 0}, 0, 100, 100}, TEditCase{{255, 128, 0}, 30, 100, 100},
                             TEditCase{{0, 255, 0}, 120, 100, 100}, TEditCase{{0, 0, 128}, 239, 100, 50}}) {
    SCOPED_TRACE(std::to_string(c.h) + "," + std::to_string(c.s) + "," + std::to_string(c.v));
    const TEditHSL edit = RGBToEditHSL(c.rgb.R, c.rgb.G, c.rgb.B);
    ASSERT_TRUE(edit.H.has_value());
    EXPECT_EQ(c.h, *edit.H);
    EXPECT_EQ(c.s, edit.S);
    EXPECT_EQ(c.v, edit.V);
  }
  EXPECT_EQ((TRGB{0, 255, 0}), EditHSLToRGB(120, 100, 100));
  EXPECT_EQ((TRGB{255, 0, 0}), EditHSLToRGB(0, 100, 100));
  EXPECT_EQ((TRGB{0, 0, 255}), EditHSLToRGB(240, 100, 100));
  // 50 % of 255 is 127.5, which rounds to the even 128.
  EXPECT_EQ((TRGB{128, 128, 128}), EditHSLToRGB(77, 0, 50));
}

TEST(ColorValue, AGreyHasNoHueForTheEdits) {
  const TEditHSL grey = RGBToEditHSL(128, 128, 128);
  EXPECT_FALSE(grey.H.has_value());
  EXPECT_EQ(0, grey.S);
  EXPECT_EQ(50, grey.V);
}

struct TAngleCase {
  double x, y;
  double angle;
};

TEST(ColorValue, AnglesGrowClockwiseOnTheScreenFromPlusX) {
  using D = TspSkinColorDialog;
  for (const TAngleCase& c : {TAngleCase{10, 0, 0}, TAngleCase{0, 10, 90}, TAngleCase{-10, 0, 180},
                              TAngleCase{0, -10, 270}, TAngleCase{10, 10, 45}, TAngleCase{0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_NEAR(c.angle, D::CalcAnglePoints(0, 0, c.x, c.y), 1e-6);
  }
  // From straight up, clockwise about the wheel's centre.
  EXPECT_NEAR(180, D::CalcAngle3Points(98, 0, 98, 98, 98, 195), 1e-6);
  EXPECT_NEAR(90, D::CalcAngle3Points(98, 0, 98, 98, 190, 98), 1e-6);
  double a = -30;
  D::CalcAngle360(a);
  EXPECT_DOUBLE_EQ(330, a);
  a = 720;
  D::CalcAngle360(a);
  EXPECT_DOUBLE_EQ(0, a);
}

TEST(ColorValue, ARotationTurnsAPointAboutTheCentre) {
  using D = TspSkinColorDialog;
  double x = 0, y = 0;
  // The point 87 above (97, 97) turned by -90 degrees lands 87 to its left.
  D::CalcRotationPoint(97, 97, -90, 97, 10, x, y);
  EXPECT_NEAR(10, x, 1e-6);
  EXPECT_NEAR(97, y, 1e-6);
  D::CalcRotationPoint(97, 97, 0, 97, 10, x, y);
  EXPECT_NEAR(97, x, 1e-6);
  EXPECT_NEAR(10, y, 1e-6);
  D::CalcPointSurEllipse(0, 0, 20, 10, 90, x, y);
  EXPECT_NEAR(0, x, 1e-6);
  EXPECT_NEAR(10, y, 1e-6);
}

}  // namespace
