#include "media/core/PixelConverter.h"

#include <algorithm>
#include <cstddef>

#include "media/contracts/LibraryAbi.h"

namespace mediacore {
namespace {

AVPixelFormat TargetFormat(int code) {
  switch (code) {
    case PixelFormatRgb565: return AV_PIX_FMT_RGB565LE;
    case PixelFormatBgra: return AV_PIX_FMT_BGRA;
    case PixelFormatI420: return AV_PIX_FMT_YUV420P;
    default: return AV_PIX_FMT_NONE;
  }
}

}  // namespace

bool PixelConverter::CanDeliver(int pixelFormatCode) {
  return TargetFormat(pixelFormatCode) != AV_PIX_FMT_NONE;
}

PixelConverter::PixelConverter(int width, int height, int pixelFormatCode, int rotation)
    : width_(width),
      height_(height),
      code_(pixelFormatCode),
      rotation_(rotation),
      buffer_(FrameByteSize(pixelFormatCode, width, height)),
      scaledWidth_(rotation == 90 || rotation == 270 ? height : width),
      scaledHeight_(rotation == 90 || rotation == 270 ? width : height) {
  if (rotation_ != 0) scaled_.resize(buffer_.size());
}

void PixelConverter::Layout(std::uint8_t* base, int width, int height, std::uint8_t* planes[4],
                            int strides[4]) const {
  planes[1] = planes[2] = planes[3] = nullptr;
  strides[1] = strides[2] = strides[3] = 0;
  if (code_ == PixelFormatI420) {
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    planes[0] = base;
    planes[1] = base + static_cast<std::size_t>(width) * height;
    planes[2] = planes[1] + static_cast<std::size_t>(chromaWidth) * chromaHeight;
    strides[0] = width;
    strides[1] = strides[2] = chromaWidth;
    return;
  }
  const int rowBytes = width * (code_ == PixelFormatBgra ? 4 : 2);
  planes[0] = base + static_cast<std::size_t>(rowBytes) * (height - 1);
  strides[0] = -rowBytes;
}

bool PixelConverter::Convert(const AVFrame& frame) {
  if (buffer_.empty() || frame.width <= 0 || frame.height <= 0) return false;
  // The cached context is kept while the pictures keep their size and format; otherwise
  // sws_getCachedContext frees it and answers a new one.
  scale_.reset(sws_getCachedContext(scale_.release(), frame.width, frame.height,
                                    static_cast<AVPixelFormat>(frame.format), scaledWidth_,
                                    scaledHeight_, TargetFormat(code_),
                                    SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
  if (!scale_) return false;
  std::uint8_t* planes[4];
  int strides[4];
  Layout(rotation_ != 0 ? scaled_.data() : buffer_.data(), scaledWidth_, scaledHeight_, planes,
         strides);
  if (sws_scale(scale_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) !=
      scaledHeight_)
    return false;
  if (rotation_ != 0) Turn();
  return true;
}

void PixelConverter::Turn() {
  std::uint8_t* from[4];
  int fromStrides[4];
  std::uint8_t* to[4];
  int toStrides[4];
  Layout(scaled_.data(), scaledWidth_, scaledHeight_, from, fromStrides);
  Layout(buffer_.data(), width_, height_, to, toStrides);
  const bool planar = code_ == PixelFormatI420;
  const int pixelBytes = planar ? 1 : code_ == PixelFormatBgra ? 4 : 2;
  for (int plane = 0; plane < (planar ? 3 : 1); ++plane) {
    // The chroma planes of I420 hold a sample for each 2 x 2 pixels.
    const int width = plane == 0 ? width_ : (width_ + 1) / 2;
    const int height = plane == 0 ? height_ : (height_ + 1) / 2;
    const int sourceWidth = plane == 0 ? scaledWidth_ : (scaledWidth_ + 1) / 2;
    const int sourceHeight = plane == 0 ? scaledHeight_ : (scaledHeight_ + 1) / 2;
    for (int y = 0; y < height; ++y) {
      std::uint8_t* row = to[plane] + static_cast<std::ptrdiff_t>(y) * toStrides[plane];
      for (int x = 0; x < width; ++x) {
        // The pixel of the scaled picture that turning brings to (x, y).
        int sx = x;
        int sy = y;
        if (rotation_ == 90) {
          sx = y;
          sy = sourceHeight - 1 - x;
        } else if (rotation_ == 180) {
          sx = sourceWidth - 1 - x;
          sy = sourceHeight - 1 - y;
        } else if (rotation_ == 270) {
          sx = sourceWidth - 1 - y;
          sy = x;
        }
        const std::uint8_t* pixel = from[plane] + static_cast<std::ptrdiff_t>(sy) * fromStrides[plane] +
                                    static_cast<std::ptrdiff_t>(sx) * pixelBytes;
        std::copy(pixel, pixel + pixelBytes, row + static_cast<std::ptrdiff_t>(x) * pixelBytes);
      }
    }
  }
}

}  // namespace mediacore
