#pragma once
// Scales and converts decoded pictures into one of the agreed pixel layouts at a fixed size.
#include <cstdint>
#include <vector>

#include "media/core/FFmpegHandles.h"

namespace mediacore {

class PixelConverter {
 public:
  // False for a layout frames cannot be delivered in (only 1, 3 and 5 can).
  static bool CanDeliver(int pixelFormatCode);

  // `width` and `height`: the delivered picture. `rotation` (0, 90, 180 or 270 degrees
  // clockwise) turns each picture after scaling: for a quarter turn it is scaled to
  // `height` x `width` first.
  PixelConverter(int width, int height, int pixelFormatCode, int rotation = 0);

  // Converts `frame` of any size into the buffer; false when the picture cannot be read.
  bool Convert(const AVFrame& frame);
  const std::uint8_t* Data() const { return buffer_.data(); }
  std::size_t Size() const { return buffer_.size(); }

 private:
  // Plane pointers and line sizes of a picture of `width` x `height` at `base` in the
  // delivered layout; bottom-up layouts start at their last row.
  void Layout(std::uint8_t* base, int width, int height, std::uint8_t* planes[4], int strides[4]) const;
  // Turns the scaled picture into the buffer.
  void Turn();

  int width_;
  int height_;
  int code_;
  int rotation_;
  std::vector<std::uint8_t> buffer_;
  // The picture before it is turned (empty when it is not turned), and its size.
  std::vector<std::uint8_t> scaled_;
  int scaledWidth_;
  int scaledHeight_;
  ScaleContextPtr scale_;
};

}  // namespace mediacore
