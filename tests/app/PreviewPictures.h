#pragma once
// The pictures a preview of the colours clip shows, as its tests read them.
//
// The clip (test-media "colours_640x480.avi", 640 x 480) lasts 4 s at 25 frames a second:
// red, green, blue and white, a second each, with a grey square 6 pixels wide (rows 8 to
// 39) that steps 6 pixels to the right each frame, so that a picture of the whole frame
// tells which frame it is.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "imaging/Bitmap32.h"
#include "import_hook.h"
#include "window_support.h"

namespace previewpictures {

constexpr const char* kColoursClip = "colours_640x480.avi";
constexpr int kClipFrames = 100;
constexpr double kFramesPerSecond = 25.0;

// The fewest frames of a second of the clip a preview that plays it from its start to its
// end shows, and how many of its seconds may show fewer. The preview shows the latest frame
// each time the window thread gets to it and drops those that came meanwhile: on 8 busy
// cores (load average 12) one run showed 18 of the 100 frames, 4 to 5 of each second; in
// whole-suite runs on two cores shared with busy loops (load average 55), 7 frames (2, 2,
// 1, 2 a second) and 18 (7, 6, 1, 4), the process starved for about a second; in a
// whole-suite run on 8 cores (load average 24), 4 frames (1, 1, 0, 2). A starved second
// may go without a picture; a preview that shows no picture while it plays, or stands on a
// few (its first and its last), leaves more than one second without.
constexpr int kLeastFramesShownEachSecond = 1;
constexpr int kMostSecondsWithFewer = 1;
// The last picture of a preview played to its end is of its last 0.4 s: the decoder may
// drop frames that come too late, never all of the last ones.
constexpr int kLastFrameAtLeast = kClipFrames - 10;

enum TColourName { Red, Green, Blue, White, Grey, Other };

// The colour of the second at `seconds`.
inline TColourName ColourAt(double seconds) {
  constexpr TColourName kSeconds[] = {Red, Green, Blue, White};
  return kSeconds[std::clamp(static_cast<int>(seconds), 0, 3)];
}

inline TColourName NameOf(imaging::TColor32 colour) {
  const int r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
  const auto high = [](int v) { return v > 190; };
  const auto low = [](int v) { return v < 70; };
  if (high(r) && low(g) && low(b)) return Red;
  if (low(r) && high(g) && low(b)) return Green;
  if (low(r) && low(g) && high(b)) return Blue;
  if (high(r) && high(g) && high(b)) return White;
  if (std::abs(r - g) < 8 && std::abs(g - b) < 8) return Grey;
  return Other;
}

// What the middle of a picture shows.
inline TColourName CentreColour(const imaging::TBitmap32& picture) {
  if (picture.Width() == 0 || picture.Height() == 0) return Other;
  return NameOf(picture.GetPixel(picture.Width() / 2, picture.Height() / 2));
}

// The frame a picture of the clip's whole frame shows (by its square), or -1 when it is
// no such picture.
inline int FrameOf(const imaging::TBitmap32& picture) {
  constexpr int kWidth = 640, kHeight = 480, kStep = 6, kRow = 24;
  if (picture.Width() != kWidth || picture.Height() != kHeight) return -1;
  int sum = 0, count = 0;
  for (int x = 0; x < kWidth; ++x) {
    const imaging::TColor32 c = picture.GetPixel(x, kRow);
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    if (std::abs(r - g) < 40 && std::abs(g - b) < 40 && r > 70 && r < 190) {
      sum += x;
      ++count;
    }
  }
  if (count == 0 || count > 2 * kStep) return -1;
  return static_cast<int>(std::lround((static_cast<double>(sum) / count - (kStep - 1) / 2.0) / kStep));
}

// The frames of the clip shown, in the order they came.
class TShownFrames {
 public:
  void Note(const imaging::TBitmap32& picture) {
    const int frame = FrameOf(picture);
    if (frame < 0) return;
    frames_.insert(frame);
    last_ = frame;
  }
  void Clear() {
    frames_.clear();
    last_ = -1;
  }
  int CountInSecond(int second) const {
    const int first = static_cast<int>(second * kFramesPerSecond);
    const int end = static_cast<int>((second + 1) * kFramesPerSecond);
    return static_cast<int>(std::distance(frames_.lower_bound(first), frames_.lower_bound(end)));
  }
  int Last() const { return last_; }
  std::string Told() const {
    std::string told = std::to_string(frames_.size()) + " frames of the clip shown (";
    for (int second = 0; second * kFramesPerSecond < kClipFrames; ++second)
      told += (second == 0 ? "" : ", ") + std::to_string(CountInSecond(second));
    return told + " in its seconds), the last " + std::to_string(last_);
  }

 private:
  std::set<int> frames_;
  int last_ = -1;
};

// Whether what was shown while the clip played from its start to its end is the clip
// played: frames of every second of it but a starved one, and its last picture one of the
// clip's last.
inline ::testing::AssertionResult PlayedThrough(const TShownFrames& shown) {
  int secondsWithFewer = 0;
  for (int second = 0; second * kFramesPerSecond < kClipFrames; ++second)
    secondsWithFewer += shown.CountInSecond(second) < kLeastFramesShownEachSecond ? 1 : 0;
  if (secondsWithFewer <= kMostSecondsWithFewer && shown.Last() >= kLastFrameAtLeast)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << shown.Told() << "; at least " << kLeastFramesShownEachSecond
                                       << " of each second but " << kMostSecondsWithFewer
                                       << " and the last at least " << kLastFrameAtLeast << " were due";
}

// With the environment's CONVERTER_TEST_DROP_FRAMES set, the program's frame hand-off
// can ask for no frame to be shown while this lives: every frame is dropped on its way to
// the window thread, as by a preview that shows no picture while it plays. Run a preview
// test program so to see its checks fail.
class TDroppedFrames {
 public:
  TDroppedFrames() {
    if (GetEnvironmentVariableA("CONVERTER_TEST_DROP_FRAMES", nullptr, 0) == 0) return;
    hook_ = std::make_unique<testsupport::TImportHook>("user32.dll", "PostMessageA", reinterpret_cast<void*>(&Post));
    original_ = reinterpret_cast<decltype(&PostMessageA)>(hook_->Original());
  }

 private:
  static BOOL WINAPI Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (testsupport::WindowClassName(window) == "ConverterFrameHandoff") return FALSE;
    return original_(window, message, wParam, lParam);
  }
  inline static decltype(&PostMessageA) original_ = nullptr;
  std::unique_ptr<testsupport::TImportHook> hook_;
};

}  // namespace previewpictures
