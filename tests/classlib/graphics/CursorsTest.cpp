// The cursor table: built-in numbers, program cursors, removal and unknown numbers.
#include <gtest/gtest.h>

#include <map>

#include "classlib/graphics/Graphics.h"
#include "tests/support/import_hook.h"

namespace {

HCURSOR LoadedSystemCursor(const char* id) { return LoadCursorA(nullptr, id); }

// The system cursors loaded through the program's import while it is hooked, by IDC_ value.
std::map<const char*, int> loadedCursors;
decltype(&LoadCursorA) originalLoadCursorA = nullptr;
HCURSOR WINAPI CountingLoadCursorA(HINSTANCE instance, const char* id) {
  if (instance == nullptr) ++loadedCursors[id];
  return originalLoadCursorA(instance, id);
}

TEST(Cursors, BuiltInNumbersGiveSystemCursors) {
  TCursorTable table;
  EXPECT_EQ(table.Get(crHourGlass), LoadedSystemCursor(IDC_WAIT));
  EXPECT_EQ(table.Get(crHandPoint), LoadedSystemCursor(IDC_HAND));
  EXPECT_EQ(table.Get(crIBeam), LoadedSystemCursor(IDC_IBEAM));
  EXPECT_EQ(table.Get(crHSplit), LoadedSystemCursor(IDC_SIZEWE));
  EXPECT_EQ(table.Get(crDefault), LoadedSystemCursor(IDC_ARROW));
  EXPECT_EQ(table.Get(crNone), nullptr);
  EXPECT_EQ(table.Get(-99), LoadedSystemCursor(IDC_ARROW));
}

TEST(Cursors, ProgramCursorIsSetReadAndRemoved) {
  TCursorTable table;
  const BYTE andMask[128] = {};
  const BYTE xorMask[128] = {};
  HCURSOR own = CreateCursor(GetModuleHandleA(nullptr), 0, 0, 32, 32, andMask, xorMask);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(table.Get(26000), LoadedSystemCursor(IDC_ARROW));
  table.Set(26000, own);
  EXPECT_EQ(table.Get(26000), own);
  table.Set(26000, nullptr);
  EXPECT_EQ(table.Get(26000), LoadedSystemCursor(IDC_ARROW));
  ICONINFO info{};
  EXPECT_FALSE(GetIconInfo(own, &info));  // the table destroyed the cursor it owned
}

TEST(Cursors, ProgramCursorCanReplaceABuiltInOne) {
  TCursorTable table;
  HCURSOR copy = CopyCursor(LoadedSystemCursor(IDC_CROSS));
  table.Set(crHourGlass, copy);
  EXPECT_EQ(table.Get(crHourGlass), copy);
  table.Set(crHourGlass, nullptr);
  EXPECT_EQ(table.Get(crHourGlass), LoadedSystemCursor(IDC_WAIT));
}

// Each load of a system cursor is a round trip to the window server under Wine, and the
// table is asked for one at every pointer move over a window: each is loaded only once.
TEST(Cursors, EachSystemCursorIsLoadedOnce) {
  const HCURSOR help = LoadedSystemCursor(IDC_HELP);
  const HCURSOR arrow = LoadedSystemCursor(IDC_ARROW);
  const HCURSOR sizeAll = LoadedSystemCursor(IDC_SIZEALL);
  loadedCursors.clear();
  testsupport::TImportHook hook("user32.dll", "LoadCursorA", reinterpret_cast<void*>(&CountingLoadCursorA));
  ASSERT_TRUE(hook.Hooked());
  originalLoadCursorA = reinterpret_cast<decltype(&LoadCursorA)>(hook.Original());
  TCursorTable table;
  TCursorTable other;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(table.Get(crHelp), help);
    EXPECT_EQ(other.Get(crHelp), help);
    EXPECT_EQ(table.Get(-99), arrow);
    EXPECT_EQ(SystemCursor(IDC_SIZEALL), sizeAll);
  }
  EXPECT_LE(loadedCursors[IDC_HELP], 1);
  EXPECT_LE(loadedCursors[IDC_ARROW], 1);
  EXPECT_LE(loadedCursors[IDC_SIZEALL], 1);
}

}  // namespace
