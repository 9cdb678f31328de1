// A real top-level window under Xvfb shows its painted colour exactly where the
// system says its client area is, and the platform draws its caption buttons as glyphs.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

constexpr COLORREF kPaint = RGB(0x12, 0xA4, 0x7E);

LRESULT CALLBACK PaintProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    HBRUSH brush = CreateSolidBrush(kPaint);
    RECT r;
    GetClientRect(wnd, &r);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    EndPaint(wnd, &ps);
    return 0;
  }
  return DefWindowProcA(wnd, msg, wp, lp);
}

const char* RegisterPaintClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PaintProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PlatformPaintWindow";
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassA(&wc);
    return "PlatformPaintWindow";
  }();
  return name;
}

struct WindowCase {
  const char* label;
  DWORD style;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.label; }

class WindowPixelTest : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowPixelTest, ClientShowsPaintedColourAtItsScreenPosition) {
  const WindowCase& c = GetParam();
  HWND wnd = CreateWindowExA(WS_EX_TOPMOST, RegisterPaintClass(), c.label, c.style, 200, 150, 160,
                             120, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(wnd, nullptr);
  ShowWindow(wnd, SW_SHOWNORMAL);
  UpdateWindow(wnd);

  POINT client{20, 15};
  ClientToScreen(wnd, &client);
  if (c.style & WS_POPUP) {
    // A borderless window's client starts at the requested screen position.
    EXPECT_EQ(client.x, 220);
    EXPECT_EQ(client.y, 165);
  }
  const bool shown = testsupport::PumpUntil(
      [&] { return testsupport::ScreenPixel(client.x, client.y) == kPaint; }, 3000);
  EXPECT_TRUE(shown) << std::hex << "screen shows 0x"
                     << testsupport::ScreenPixel(client.x, client.y);
  DestroyWindow(wnd);
}

INSTANTIATE_TEST_SUITE_P(Styles, WindowPixelTest,
                         testing::Values(WindowCase{"Popup", WS_POPUP},
                                         WindowCase{"Overlapped", WS_OVERLAPPEDWINDOW}),
                         [](const auto& info) { return std::string(info.param.label); });

// The platform's own windows (the file dialog, a minimised window's bar) draw their
// caption buttons with a symbol font. The close button is a cross, the same mirrored left
// to right and top to bottom; drawn without that font it is the letter "r".
TEST(PlatformGlyphs, TheCaptionsCloseButtonIsACross) {
  constexpr int kWidth = 22, kHeight = 20;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT button{0, 0, kWidth, kHeight};
  ASSERT_TRUE(DrawFrameControl(dc, &button, DFC_CAPTION, DFCS_CAPTIONCLOSE));
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
  std::vector<std::string> rows;  // the glyph's ink, "#" a pixel, for the failure message
  int inked = 0, unmatched = 0;
  for (int y = 0; y < kHeight; ++y) {
    std::string row;
    for (int x = 0; x < kWidth; ++x) {
      const bool here = GetPixel(dc, x, y) == ink;
      row += here ? '#' : '.';
      inked += here;
      unmatched += here != (GetPixel(dc, kWidth - 1 - x, y) == ink);
      unmatched += here != (GetPixel(dc, x, kHeight - 1 - y) == ink);
    }
    rows.push_back(row);
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  std::string picture;
  for (const std::string& row : rows) picture += row + "\n";
  EXPECT_GE(inked, 12) << picture;
  // A pixel or two of the font's rasterising may fall to one side.
  EXPECT_LE(unmatched, 4) << picture;
}

}  // namespace
