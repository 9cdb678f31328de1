#include <algorithm>
#include <cmath>
#include <numbers>

#include "classlib/runtime/SysUtils.h"
#include "skin/boxes/Spcolorctrls_Dialog.h"

void TspSkinColorDialog::CalcAngle360(double& a) {
  while (a < 0) a += 360;
  while (a >= 360) a -= 360;
}

double TspSkinColorDialog::CalcDistancePoints(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double TspSkinColorDialog::CalcArcSinRadians(double x) {
  const double c = std::sqrt(1 - x * x);
  if (std::fabs(c) >= CalcEpsilon) return std::atan(x / c);
  return x > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
}

double TspSkinColorDialog::CalcArcCosRadians(double x) { return std::numbers::pi / 2 - CalcArcSinRadians(x); }

double TspSkinColorDialog::CalcArcTan(double x) { return std::atan(x) / CalcRadian; }

double TspSkinColorDialog::CalcAnglePoints(double x1, double y1, double x2, double y2) {
  const double d = CalcDistancePoints(x1, y1, x2, y2);
  if (d < CalcEpsilon) return 0;
  double a = CalcArcCosRadians(std::fabs(x1 - x2) / d);
  if (std::fabs(y1 - y2) >= CalcEpsilon && y2 < y1) a = -a;
  if (std::fabs(x1 - x2) >= CalcEpsilon && x2 < x1) a = std::numbers::pi - a;
  if (std::fabs(a) < CalcEpsilon) a = 0;
  if (a < 0) a += 2 * std::numbers::pi;
  return a / CalcRadian;
}

double TspSkinColorDialog::CalcAngle3Points(double x1, double y1, double x2, double y2, double x3, double y3) {
  double a = CalcAnglePoints(x2, y2, x3, y3) - CalcAnglePoints(x2, y2, x1, y1);
  CalcAngle360(a);
  return a;
}

void TspSkinColorDialog::CalcPointSurEllipse(double cx, double cy, double rx, double ry, double angle, double& x,
                                             double& y) {
  double a = angle;
  CalcAngle360(a);
  const double c = std::cos((90 - a) * CalcRadian) * rx;
  const double s = std::sin((90 - a) * CalcRadian) * ry;
  double t;
  if (std::fabs(s) < CalcEpsilon) {
    t = std::fabs(a - 90) < 1E-7 ? 90 : 270;
  } else {
    t = CalcArcTan(c / s);
    if (a >= 90 && a < 270) t += 180;
  }
  x = std::cos(t * CalcRadian) * rx + cx;
  y = std::sin(t * CalcRadian) * ry + cy;
}

void TspSkinColorDialog::CalcRotationPoint(double cx, double cy, double angle, double px, double py, double& x,
                                           double& y) {
  const double d = CalcDistancePoints(cx, cy, px, py);
  CalcPointSurEllipse(cx, cy, d, d, CalcAnglePoints(cx, cy, px, py) + angle, x, y);
}

TEditHSL RGBToEditHSL(int r, int g, int b) {
  const int max = std::max({r, g, b}), min = std::min({r, g, b});
  const int d = max - min;
  TEditHSL edit;
  if (d == 0) {
    edit.V = static_cast<int>(Round(100.0 * r / 255));
    return edit;
  }
  edit.S = static_cast<int>(Round(static_cast<double>(d) / max * 100));
  edit.V = static_cast<int>(Round(max / 255.0 * 100));
  const TRGB rgb{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
  edit.H = static_cast<int>(Round(TPSPColor::RGBToHSL(rgb).H * 359));
  return edit;
}

TRGB EditHSLToRGB(int H, int S, int V) {
  const double s = S / 100.0;
  const double v = (V * 255) / 100.0;
  auto byte = [](double value) { return static_cast<uint8_t>(Round(value)); };
  if (s == 0) return {byte(v), byte(v), byte(v)};
  const double h = (H / 360.0) / (1.0 / 6);
  const int i = static_cast<int>(std::floor(h));
  const double f = h - i;
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {byte(v), byte(t), byte(p)};
    case 1: return {byte(q), byte(v), byte(p)};
    case 2: return {byte(p), byte(v), byte(t)};
    case 3: return {byte(p), byte(q), byte(v)};
    case 4: return {byte(t), byte(p), byte(v)};
    default: return {byte(v), byte(p), byte(q)};
  }
}
