#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "app/Framehandoff.h"

namespace {

// Serves the thread's messages until none is waiting.
void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// A frame of 32-bit pixels, bottom row first, whose pixels say their upright row.
std::vector<uint32_t> BottomUpFrame(int width, int height, uint32_t base) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int row = 0; row < height; ++row)
    for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(row) * width + x] = base + (height - 1 - row);
  return pixels;
}

struct Shown {
  int calls = 0;
  DWORD thread = 0;
  std::vector<uint32_t> firstColumn;
};

TFrameHandoff::TShowFrame Recorder(Shown& shown) {
  return [&shown](imaging::TBitmap32& frame) {
    ++shown.calls;
    shown.thread = GetCurrentThreadId();
    shown.firstColumn.clear();
    for (int y = 0; y < frame.Height(); ++y) shown.firstColumn.push_back(frame.GetPixel(0, y));
  };
}

}  // namespace

TEST(FrameHandoff, FramesFromAnotherThreadAreShownUprightOnTheWindowThreadOnceForAllWaiting) {
  Shown shown;
  TFrameHandoff handoff(Recorder(shown));
  std::thread decoder([&handoff] {
    for (uint32_t base : {100u, 200u, 300u}) {
      auto pixels = BottomUpFrame(2, 3, base);
      ASSERT_TRUE(handoff.Publish(reinterpret_cast<const uint8_t*>(pixels.data()), 2, 3, 8));
    }
  });
  decoder.join();
  EXPECT_EQ(shown.calls, 0) << "nothing is shown off the window thread";
  PumpMessages();
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(shown.thread, GetCurrentThreadId());
  EXPECT_EQ(shown.firstColumn, (std::vector<uint32_t>{300, 301, 302}));
}

TEST(FrameHandoff, AFrameClearedBeforeItsTurnIsNotShown) {
  Shown shown;
  TFrameHandoff handoff(Recorder(shown));
  auto pixels = BottomUpFrame(4, 4, 0);
  ASSERT_TRUE(handoff.Publish(reinterpret_cast<const uint8_t*>(pixels.data()), 4, 4, 16));
  handoff.Clear();
  PumpMessages();
  EXPECT_EQ(shown.calls, 0);
  EXPECT_FALSE(handoff.HasFrame());
  ASSERT_TRUE(handoff.Publish(reinterpret_cast<const uint8_t*>(pixels.data()), 4, 4, 16));
  PumpMessages();
  EXPECT_EQ(shown.calls, 1) << "a new frame after the clear asks again";
}

TEST(FrameHandoff, FramesOfNoSizeOrShortRowsAreRefused) {
  Shown shown;
  TFrameHandoff handoff(Recorder(shown));
  uint32_t pixel = 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&pixel);
  struct Case { const uint8_t* pixels; int width, height, stride; };
  for (const Case& c : {Case{nullptr, 1, 1, 4}, Case{bytes, 0, 1, 4}, Case{bytes, 1, -1, 4}, Case{bytes, 2, 1, 4}})
    EXPECT_FALSE(handoff.Publish(c.pixels, c.width, c.height, c.stride)) << c.width << "x" << c.height;
  PumpMessages();
  EXPECT_EQ(shown.calls, 0);
  EXPECT_FALSE(handoff.HasFrame());
}

TEST(FrameHandoff, FailuresReachTheWindowThreadOnceAndAThrowingShowIsAFailure) {
  int failures = 0;
  DWORD failureThread = 0;
  TFrameHandoff handoff([](imaging::TBitmap32&) { throw std::runtime_error("drawing failed"); },
                        [&] { ++failures; failureThread = GetCurrentThreadId(); });
  std::thread([&handoff] { handoff.ReportFailure(); handoff.ReportFailure(); }).join();
  PumpMessages();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(failureThread, GetCurrentThreadId());
  uint32_t pixel = 7;
  ASSERT_TRUE(handoff.Publish(reinterpret_cast<const uint8_t*>(&pixel), 1, 1, 4));
  PumpMessages();
  EXPECT_EQ(failures, 2);
}
