#include "skin/boxes/Spcolorctrls_Color.h"

#include <algorithm>

#include "classlib/runtime/SysUtils.h"

namespace {

uint8_t ToByte(double unit) { return static_cast<uint8_t>(Round(unit * 255)); }

// One channel of the HSL to RGB conversion, `h` the hue moved by the channel's third.
uint8_t HueChannel(double m1, double m2, double h) {
  if (h < 0) h += 1;
  else if (h > 1) h -= 1;
  double v = m1;
  if (6 * h < 1) v = m1 + (m2 - m1) * h * 6;
  else if (2 * h < 1) v = m2;
  else if (3 * h < 2) v = m1 + (m2 - m1) * (2.0 / 3 - h) * 6;
  return ToByte(v);
}

}  // namespace

THSL TPSPColor::RGBToHSL(const TRGB& rgb) {
  const double r = rgb.R / 255.0, g = rgb.G / 255.0, b = rgb.B / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  THSL hsl;
  hsl.L = (max + min) / 2;
  if (max == min) return hsl;
  const double d = max - min;
  hsl.S = hsl.L < 0.5 ? d / (max + min) : d / (2 - max - min);
  if (r == max) hsl.H = (g - b) / d;
  else if (g == max) hsl.H = (b - r) / d + 2;
  else hsl.H = (r - g) / d + 4;
  hsl.H /= 6;
  if (hsl.H < 0) hsl.H += 1;
  return hsl;
}

TRGB TPSPColor::HSLToRGB(const THSL& hsl) {
  if (hsl.S == 0) {
    const uint8_t grey = ToByte(hsl.L);
    return {grey, grey, grey};
  }
  const double m2 = hsl.L <= 0.5 ? hsl.L * (1 + hsl.S) : hsl.L + hsl.S - hsl.L * hsl.S;
  const double m1 = 2 * hsl.L - m2;
  return {HueChannel(m1, m2, hsl.H + 1.0 / 3), HueChannel(m1, m2, hsl.H), HueChannel(m1, m2, hsl.H - 1.0 / 3)};
}

THSLPSP TPSPColor::HSLToHSLPSP() const { return {ToByte(HSL.H), ToByte(HSL.S), ToByte(HSL.L)}; }

THSL TPSPColor::HSLPSPToHSL() const { return {HSLPSP.H / 255.0, HSLPSP.S / 255.0, HSLPSP.L / 255.0}; }

void TPSPColor::SetRGB(const TRGB& rgb) {
  RGB = rgb;
  HSL = RGBToHSL(RGB);
  HSLPSP = HSLToHSLPSP();
}

void TPSPColor::SeTHSL(const THSL& hsl) {
  HSL = hsl;
  RGB = HSLToRGB(HSL);
  HSLPSP = HSLToHSLPSP();
}

void TPSPColor::SeTHSLPSP(const THSLPSP& value) {
  HSLPSP = value;
  HSL = HSLPSPToHSL();
  RGB = HSLToRGB(HSL);
}

void TPSPColor::Assign(const TPSPColor& source) {
  RGB = source.RGB;
  HSL = source.HSL;
  HSLPSP = source.HSLPSP;
}
