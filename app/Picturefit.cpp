#include "app/Picturefit.h"

#include <cmath>

#include "imaging/Bitmap32_Colors.h"

namespace {

// Half of a pad, toward 0 and even, so that a pair of bars splits without an odd pixel first.
int EvenHalf(int pad) { return (pad / 2) & ~1; }

// The widths of the left, top, right and bottom bar around a picture of `ratio` in a box.
imaging::TRect Bars(int width, int height, double ratio) {
  imaging::TRect bars;
  if (static_cast<double>(width) / height >= ratio) {
    const int pad = static_cast<int>(std::trunc(width - height * ratio));
    bars.Left = EvenHalf(pad);
    bars.Right = pad - bars.Left;
  } else {
    const int pad = static_cast<int>(std::trunc(height - width / ratio));
    bars.Top = EvenHalf(pad);
    bars.Bottom = pad - bars.Top;
  }
  return bars;
}

}  // namespace

imaging::TRect FittedRect(const imaging::TRect& box, int width, int height) {
  const int boxWidth = box.Right - box.Left, boxHeight = box.Bottom - box.Top;
  if (boxWidth <= 0 || boxHeight <= 0 || width <= 0 || height <= 0) return {};
  const imaging::TRect bars = Bars(boxWidth, boxHeight, static_cast<double>(width) / height);
  return {box.Left + bars.Left, box.Top + bars.Top, box.Right - bars.Right, box.Bottom - bars.Bottom};
}

imaging::TRect ShrunkToFitRect(const imaging::TRect& box, int width, int height) {
  const int boxWidth = box.Right - box.Left, boxHeight = box.Bottom - box.Top;
  if (width > boxWidth || height > boxHeight) return FittedRect(box, width, height);
  const int left = box.Left + (boxWidth - width) / 2, top = box.Top + (boxHeight - height) / 2;
  return {left, top, left + width, top + height};
}

void DrawFitted(imaging::TBitmap32& target, const imaging::TRect& box, imaging::TBitmap32& picture, bool keepRatio) {
  const int width = box.Right - box.Left, height = box.Bottom - box.Top;
  if (width <= 0 || height <= 0 || picture.Empty()) return;
  if (!keepRatio) {
    target.Draw(box, picture.BoundsRect(), &picture);
    return;
  }
  const imaging::TRect inner = FittedRect(box, picture.Width(), picture.Height());
  target.Draw(inner, picture.BoundsRect(), &picture);
  target.FillRectS(box.Left, box.Top, inner.Left, box.Bottom, imaging::clBlack32);
  target.FillRectS(box.Left, box.Top, box.Right, inner.Top, imaging::clBlack32);
  target.FillRectS(inner.Right, box.Top, box.Right, box.Bottom, imaging::clBlack32);
  target.FillRectS(box.Left, inner.Bottom, box.Right, box.Bottom, imaging::clBlack32);
}
