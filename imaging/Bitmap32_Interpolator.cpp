#include "imaging/Bitmap32_Interpolator.h"

#include <algorithm>

#include "imaging/Bitmap32_Blend.h"
#include "imaging/Bitmap32_System.h"

namespace imaging {

TInterpolator Interpolator = InterpolatorPlain;

TColor32 InterpolatorStepPlain(TColor32 a, TColor32 b, uint32_t w) {
  return CombineReg(a, b, static_cast<int32_t>(std::min<uint32_t>(w, 255)));
}

// The byte lanes of the multimedia form: (a * w + b * (256 - w)) shr 8. With w at most
// 256 a lane never passes 16 bits, so two lanes at a time in plain integers give the
// same bytes.
TColor32 InterpolatorStepMmx(TColor32 a, TColor32 b, uint32_t w) {
  w = std::min<uint32_t>(w, 256);
  constexpr uint32_t kLanes = 0x00FF00FF;
  const uint32_t even = ((a & kLanes) * w + (b & kLanes) * (256 - w)) >> 8;
  const uint32_t odd = ((a >> 8) & kLanes) * w + ((b >> 8) & kLanes) * (256 - w);
  return (even & kLanes) | (odd & ~kLanes);
}

TColor32 InterpolatorPlain(uint32_t wx, uint32_t wy, const TColor32* top, const TColor32* bottom) {
  return InterpolatorStepPlain(InterpolatorStepPlain(top[0], top[1], wx), InterpolatorStepPlain(bottom[0], bottom[1], wx),
                               wy);
}

TColor32 InterpolatorMmx(uint32_t wx, uint32_t wy, const TColor32* top, const TColor32* bottom) {
  return InterpolatorStepMmx(InterpolatorStepMmx(top[0], top[1], wx), InterpolatorStepMmx(bottom[0], bottom[1], wx), wy);
}

void BindInterpolator() { Interpolator = (HasMMX() || Has3DNow()) ? InterpolatorMmx : InterpolatorPlain; }

}  // namespace imaging
