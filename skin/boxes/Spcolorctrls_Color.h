#pragma once
// One colour held at once as 8-bit RGB, as hue, saturation and lightness in 0..1 and as
// those three scaled to bytes (the colour wheel's form), with the conversions between
// them. Every setter leaves the three forms describing the same colour.
#include <cstdint>

#include "classlib/runtime/Object.h"

struct TRGB {
  uint8_t R = 0, G = 0, B = 0;
  bool operator==(const TRGB&) const = default;
};

// H 0 and 1 both mean red.
struct THSL {
  double H = 0, S = 0, L = 0;
};

// The THSL fields times 255, rounded.
struct THSLPSP {
  uint8_t H = 0, S = 0, L = 0;
  bool operator==(const THSLPSP&) const = default;
};

class TPSPColor : public TObject {
  CLASSLIB_CLASS(TPSPColor, TObject)
 public:
  TPSPColor() = default;

  static THSL RGBToHSL(const TRGB& rgb);
  static TRGB HSLToRGB(const THSL& hsl);
  THSLPSP HSLToHSLPSP() const;
  THSL HSLPSPToHSL() const;

  void SetRGB(const TRGB& rgb);
  void SeTHSL(const THSL& hsl);
  void SeTHSLPSP(const THSLPSP& value);
  void Assign(const TPSPColor& source);

  TRGB RGB;
  THSL HSL;
  THSLPSP HSLPSP;
};
