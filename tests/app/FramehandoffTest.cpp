#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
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

namespace {

// A converter of one-byte "grey" frames (top row first) into 32-bit pixels, bottom row
// first, whose value is the byte plus 1000; it notes its thread and refuses a frame whose
// first byte is 0.
struct GreyConverter {
  std::vector<uint32_t> out;
  std::vector<DWORD> threads;
  TFrameHandoff::TConvertFrame Convert() {
    return [this](const TFrameHandoff::TRawFrame& raw) -> const uint8_t* {
      threads.push_back(GetCurrentThreadId());
      if (raw.bytes.empty() || raw.bytes[0] == 0) return nullptr;
      out.assign(static_cast<size_t>(raw.width) * raw.height, 0);
      for (int row = 0; row < raw.height; ++row)
        for (int x = 0; x < raw.width; ++x)
          out[static_cast<size_t>(raw.height - 1 - row) * raw.width + x] = 1000u + raw.bytes[static_cast<size_t>(row) * raw.width + x];
      return reinterpret_cast<const uint8_t*>(out.data());
    };
  }
};

}  // namespace

TEST(FrameHandoff, RawFramesAreConvertedOnTheWindowThreadOnlyTheLatestAndARefusedOneIsDropped) {
  Shown shown;
  GreyConverter grey;
  TFrameHandoff handoff(Recorder(shown), {}, grey.Convert());
  std::thread decoder([&handoff] {
    for (uint8_t base : {10, 20, 30}) {
      const uint8_t rows[] = {base, base, uint8_t(base + 1), uint8_t(base + 1), uint8_t(base + 2), uint8_t(base + 2)};
      ASSERT_TRUE(handoff.PublishRaw(rows, sizeof rows, 2, 3, 99));
    }
  });
  decoder.join();
  EXPECT_TRUE(grey.threads.empty()) << "no conversion off the window thread";
  PumpMessages();
  EXPECT_EQ(grey.threads, std::vector<DWORD>{GetCurrentThreadId()});
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(shown.firstColumn, (std::vector<uint32_t>{1030, 1031, 1032}));

  const uint8_t refused[] = {0};
  ASSERT_TRUE(handoff.PublishRaw(refused, 1, 1, 1, 99));
  PumpMessages();
  EXPECT_EQ(shown.calls, 1) << "a frame the converter refused is not shown";
  EXPECT_FALSE(handoff.HasFrame());
}

TEST(FrameHandoff, RawFramesWithoutBytesOrSizeOrConverterAreRefused) {
  Shown shown;
  GreyConverter grey;
  TFrameHandoff converting(Recorder(shown), {}, grey.Convert());
  TFrameHandoff plain(Recorder(shown));
  const uint8_t byte = 5;
  EXPECT_FALSE(converting.PublishRaw(nullptr, 1, 1, 1, 99));
  EXPECT_FALSE(converting.PublishRaw(&byte, 0, 1, 1, 99));
  EXPECT_FALSE(converting.PublishRaw(&byte, 1, 0, 1, 99));
  EXPECT_FALSE(plain.PublishRaw(&byte, 1, 1, 1, 99));
  PumpMessages();
  EXPECT_EQ(shown.calls, 0);
  EXPECT_TRUE(grey.threads.empty());
}

namespace {

// A shown top-level window of the test with its own procedure; `data` goes to the window's
// user data.
class TTestWindow {
 public:
  TTestWindow(const char* className, WNDPROC procedure, int left, void* data = nullptr) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(0, className, className, WS_OVERLAPPEDWINDOW | WS_VISIBLE, left, 50, 200, 120, nullptr,
                              nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
    UpdateWindow(window_);
  }
  ~TTestWindow() { DestroyWindow(window_); }
  TTestWindow(const TTestWindow&) = delete;
  TTestWindow& operator=(const TTestWindow&) = delete;
  HWND Handle() const { return window_; }

 private:
  HWND window_ = nullptr;
};

// Notes each key the window is given in the vector of its user data.
LRESULT CALLBACK NoteKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* order = reinterpret_cast<std::vector<std::string>*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (order != nullptr && (message == WM_KEYDOWN || message == WM_KEYUP)) order->push_back("key");
  return DefWindowProcA(window, message, wParam, lParam);
}

// Paints in 30 ms, as a large preview does on a busy machine.
LRESULT CALLBACK PaintSlowly(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  Sleep(30);
  EndPaint(window, &paint);
  return 0;
}

// Serves messages until `done` holds or 10 s have passed.
bool ServeUntil(const std::function<bool()>& done) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > 10000) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    PumpMessages();
  }
  return true;
}

}  // namespace

// Posted messages are taken before input: a frame asked for after a key was typed is shown
// after that key, or frames that keep the window thread busy would hold every key back.
TEST(FrameHandoff, AFrameAskedForWhileAKeyWaitsIsShownAfterTheKey) {
  std::vector<std::string> order;
  TFrameHandoff handoff([&order](imaging::TBitmap32&) { order.push_back("frame"); });
  TTestWindow keys("FrameHandoffKeyWindow", &NoteKeys, 50, &order);
  SetForegroundWindow(keys.Handle());
  SetFocus(keys.Handle());
  ASSERT_TRUE(ServeUntil([&keys] { return GetFocus() == keys.Handle(); }));
  INPUT input[2]{};
  for (INPUT& key : input) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_SHIFT;
  }
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ASSERT_EQ(2u, SendInput(2, input, sizeof(INPUT)));
  const DWORD start = GetTickCount();
  while (HIWORD(GetQueueStatus(QS_KEY)) == 0 && GetTickCount() - start < 10000) Sleep(10);
  ASSERT_NE(0, HIWORD(GetQueueStatus(QS_KEY))) << "the typed key reached the queue";
  auto pixels = BottomUpFrame(2, 2, 0);
  ASSERT_TRUE(handoff.Publish(reinterpret_cast<const uint8_t*>(pixels.data()), 2, 2, 8));
  ASSERT_TRUE(ServeUntil([&order] { return std::find(order.begin(), order.end(), "frame") != order.end(); }));
  EXPECT_EQ("key", order.front()) << "the frame was shown before the key waiting before it";
}

// Frames whose showing and painting cost the window thread as long as they take to come
// leave its queue empty now and then: a pass over the messages ends while frames still
// come (or a timer's handler that serves the messages would last the whole preview, and
// the timers behind it wait as long), and the frames go on being shown.
TEST(FrameHandoff, FramesThatCostAsLongAsTheyTakeToComeLetAPassOverTheQueueEnd) {
  TTestWindow preview("FrameHandoffSlowPaintWindow", &PaintSlowly, 300);
  int shown = 0;
  TFrameHandoff handoff([&](imaging::TBitmap32&) {
    ++shown;
    InvalidateRect(preview.Handle(), nullptr, FALSE);
  });
  std::atomic<bool> passEnded{false};
  std::atomic<bool> gaveUp{false};
  std::thread decoder([&] {
    auto pixels = BottomUpFrame(2, 2, 0);
    const DWORD start = GetTickCount();
    while (!passEnded) {
      if (GetTickCount() - start > 10000) {
        gaveUp = true;
        return;
      }
      handoff.Publish(reinterpret_cast<const uint8_t*>(pixels.data()), 2, 2, 8);
      Sleep(5);
    }
  });
  const DWORD start = GetTickCount();
  while (HIWORD(GetQueueStatus(QS_POSTMESSAGE)) == 0 && GetTickCount() - start < 10000) Sleep(5);
  PumpMessages();
  const bool endedWhileFramesCame = !gaveUp;
  const int shownInPass = shown;
  EXPECT_TRUE(ServeUntil([&] { return shown >= shownInPass + 5; })) << "frames are shown after the pass";
  passEnded = true;
  decoder.join();
  EXPECT_TRUE(endedWhileFramesCame) << "the pass ended only when the frames stopped coming";
  EXPECT_GE(shownInPass, 1);
}

namespace {

// A hand-off whose timer for held-back frames the system refuses.
class TNoTimerHandoff : public TFrameHandoff {
 public:
  using TFrameHandoff::TFrameHandoff;
  int refused = 0;

 protected:
  bool StartDeferredShow(UINT) override {
    ++refused;
    return false;
  }
};

}  // namespace

// Frames that cost more than a timer's least interval are held back by a timer; where the
// system gives none, the frame is shown at once, and every later frame is still shown.
TEST(FrameHandoff, AFrameThatNoTimerCanHoldBackIsShownAndLaterFramesToo) {
  int shown = 0;
  TNoTimerHandoff handoff([&shown](imaging::TBitmap32&) {
    ++shown;
    Sleep(30);
  });
  auto pixels = BottomUpFrame(2, 2, 0);
  int published = 0;
  const auto publishAndServe = [&] {
    ASSERT_TRUE(handoff.Publish(reinterpret_cast<const uint8_t*>(pixels.data()), 2, 2, 8));
    ++published;
    PumpMessages();
  };
  // The frame right after one that cost 30 ms is held back (a machine that stalls longer
  // between two frames shows it at once: frames come until one is held back).
  const DWORD start = GetTickCount();
  while (handoff.refused == 0 && GetTickCount() - start < 10000) publishAndServe();
  ASSERT_EQ(1, handoff.refused);
  EXPECT_EQ(published, shown) << "the frame held back without a timer was not shown";
  for (int i = 0; i < 3; ++i) publishAndServe();
  EXPECT_EQ(published, shown) << "frames after it were not shown";
}
