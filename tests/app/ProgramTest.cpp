// converter.exe driven as a user's system runs it: staged in a folder of its own with
// the test plug-ins, its system actions recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/Envfilescrambling.h"
#include "program_driver.h"
#include "test_support.h"
#include "window_support.h"

namespace {

using testsupport::StageProgram;
using testsupport::TProgramRun;
using Lines = std::vector<std::vector<std::string>>;

constexpr const char* kProgram = "converter.exe";
constexpr const char* kMainCaption = "Quorin Video Converter";

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Replaces the staged plug-ins by the test ones (testplugins\ beside the staged program).
void UseTestPlugins(const std::string& folder) {
  for (const char* plugin : {"wmvenc.dll", "rmenc.dll"}) {
    ASSERT_TRUE(CopyFileA((folder + "testplugins\\" + plugin).c_str(), (folder + plugin).c_str(), FALSE)) << plugin;
  }
}

// Replaces the value of `key` in the staged program's environment file.
void SetEnvironmentValue(const std::string& folder, const std::string& key, const std::string& value) {
  const std::string path = folder + "ZediruVeze.EDF";
  std::string text;
  {
    std::ifstream file(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  ScrambleEnvBytes(reinterpret_cast<unsigned char*>(text.data()), text.size());
  const size_t start = text.find("\n" + key + "=");
  ASSERT_NE(std::string::npos, start) << key;
  const size_t end = text.find_first_of("\r\n", start + 1);
  text.replace(start + 1, end - start - 1, key + "=" + value);
  ScrambleEnvBytes(reinterpret_cast<unsigned char*>(text.data()), text.size());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST(ConverterProgram, WithoutTheEnvironmentFileOnlyTheInitializationBoxShowsAndTheRunEndsWithMinusOne) {
  const std::string folder = StageProgram(kProgram, {"ZediruVeze.EDF"});
  TProgramRun run(folder, kProgram);
  EXPECT_EQ(static_cast<DWORD>(-1), run.ExitCode());
  EXPECT_EQ((Lines{{"box", "Application failed to initialize properly, Please reinstall the application!",
                    "Initialization error!", "16", "1"}}),
            run.ActionsLog());
  EXPECT_TRUE(run.Appeared().empty()) << run.Appeared().front();
}

TEST(ConverterProgram, AnExceptionEndingStartUpIsShownAndTheRunEndsWithOne) {
  const std::string folder = StageProgram(kProgram);
  // Icons of the profile list wider than any bitmap may be: the main window's first format
  // icon cannot get its place in the list while the window is made.
  SetEnvironmentValue(folder, "MainFormProfileListIconWidth", "40000");
  TProgramRun run(folder, kProgram);
  EXPECT_EQ(1u, run.ExitCode());
  EXPECT_EQ((Lines{{"box", "Bitmap image is not valid.", kMainCaption, std::to_string(MB_OK | MB_ICONSTOP), "1"}}),
            run.ActionsLog());
  for (const std::string& window : run.Appeared()) EXPECT_EQ(0u, window.rfind("TCoverForm|", 0)) << window;
}

TEST(ConverterProgram, StartsWithoutIconAndCoverPictureAndShutsDownMainWindowFirstThenThePlugins) {
  const std::string folder = StageProgram(kProgram);
  UseTestPlugins(folder);
  // Whatever icon and cover picture the shipped skin has are taken away.
  for (const char* file : {"Skin\\Quorin\\AppIcon.ico", "Skin\\Quorin\\Cover.jpg"}) DeleteFileA((folder + file).c_str());
  const std::string pluginLog = folder + "plugins.log";
  SetEnvironmentVariableA("TEST_PLUGIN_LOG", pluginLog.c_str());
  TProgramRun run(folder, kProgram, {"LastFormat=3"});
  SetEnvironmentVariableA("TEST_PLUGIN_LOG", nullptr);

  HWND main = run.WaitWindow("TMainForm", kMainCaption);
  ASSERT_NE(nullptr, main);
  const std::vector<std::string> appeared = run.Appeared();
  ASSERT_GE(appeared.size(), 2u);
  EXPECT_EQ("TCoverForm|Cover", appeared[0]);
  EXPECT_EQ(std::string("TMainForm|") + kMainCaption, appeared.back());
  EXPECT_FALSE(IsWindow(run.WaitWindow("TCoverForm", "", 0))) << "the cover is gone";
  ASSERT_TRUE(run.NoteDestroy(main, pluginLog));

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(0u, run.ExitCode());
  EXPECT_EQ((std::vector<std::string>{"WMV_Init", "Real_CreateEncoderHandle", "destroyed TMainForm", "WMV_Uninit",
                                      "wmvenc unloaded", "Real_FreeEncoderHandle", "rmenc unloaded"}),
            ReadLines(pluginLog));
  // The main window wrote what it remembers.
  const std::vector<std::string> settings = ReadLines(folder + "LastSettings.ini");
  EXPECT_NE(settings.end(), std::find(settings.begin(), settings.end(), "PreviewMovie=1"));
  EXPECT_NE(settings.end(), std::find_if(settings.begin(), settings.end(), [](const std::string& line) {
              return line.rfind("OutputFolder=", 0) == 0 && line.size() > 11 &&
                     line.compare(line.size() - 11, 11, "\\My Videos\\") == 0;
            }));
  EXPECT_TRUE(run.ActionsLog().empty()) << "no box, no other action";
}

// A pixel of a picture file of the staged skin.
COLORREF SkinPicturePixel(const std::string& file, int x, int y) {
  HBITMAP picture = static_cast<HBITMAP>(LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  EXPECT_NE(nullptr, picture) << file;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture);
  const COLORREF pixel = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(picture);
  return pixel;
}

// What the window shows at a point of its client area.
COLORREF ShownPixel(HWND window, int x, int y) {
  return testsupport::CaptureWindow(window)->Canvas()->Pixels(x, y) & 0xFFFFFF;
}

// Skin objects of the idle main window with an empty list: an enabled button shows the
// face picture, a disabled one the states picture's disabled band (1042 rows down).
void ExpectSkinObjectsFromTheirPictures(HWND main, const std::string& skinFolder) {
  const struct {
    const char* object;
    int x, y;
    const char* picture;
    int pictureY;
  } points[] = {{"Add Files", 54, 69, "MainFace.bmp", 69},
                {"Go", 635, 330, "MainStates.bmp", 330 + 1042},
                {"DeleteFiles", 32, 112, "MainStates.bmp", 112 + 1042}};
  RECT frame{};
  GetWindowRect(main, &frame);
  SetCursorPos(frame.right + 5, frame.bottom + 5);  // no object is hot
  SetForegroundWindow(main);
  for (const auto& point : points) {
    const COLORREF expected = SkinPicturePixel(skinFolder + point.picture, point.x, point.pictureY);
    testsupport::ServeUntil([&] { return ShownPixel(main, point.x, point.y) == expected; }, 3000);
    EXPECT_EQ(expected, ShownPixel(main, point.x, point.y)) << point.object;
  }
}

TEST(ConverterProgram, TheMainWindowHasItsSkinnedSizeAndShadowAndALogsFolderBesideTheProgramAndDrawsItsSkinObjects) {
  const std::string folder = StageProgram(kProgram);
  UseTestPlugins(folder);
  TProgramRun run(folder, kProgram);
  HWND main = run.WaitWindow("TMainForm", kMainCaption);
  ASSERT_NE(nullptr, main);
  RECT client{};
  GetClientRect(main, &client);
  EXPECT_EQ(785, client.right - client.left);
  EXPECT_EQ(521, client.bottom - client.top);
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(GetVersionExA(&version));
  const bool shadow = version.dwPlatformId == VER_PLATFORM_WIN32_NT &&
                      ((version.dwMajorVersion > 4 && version.dwMinorVersion > 0) || version.dwMajorVersion > 5);
  EXPECT_EQ(shadow, (GetClassLongPtrA(main, GCL_STYLE) & 0x20000) != 0);
  const DWORD logs = GetFileAttributesA((folder + "Logs").c_str());
  EXPECT_TRUE(logs != INVALID_FILE_ATTRIBUTES && (logs & FILE_ATTRIBUTE_DIRECTORY) != 0);
  ExpectSkinObjectsFromTheirPictures(main, folder + "Skin\\Quorin\\");
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(0u, run.ExitCode());
}

TEST(ConverterProgram, TheDriverReadsTheMainWindowsControlsByTheirNames) {
  const std::string folder = StageProgram(kProgram);
  UseTestPlugins(folder);
  TProgramRun run(folder, kProgram, {"PreviewMovie=0"});
  HWND main = run.WaitWindow("TMainForm", kMainCaption);
  ASSERT_NE(nullptr, main);
  const std::vector<testsupport::TControlState> controls =
      run.Controls(main, {"chkPreviewMovie", "Gauge", "lvFileList", "NoSuchControl"});
  ASSERT_EQ(4u, controls.size());
  const testsupport::TControlState& preview = controls[0];
  EXPECT_TRUE(preview.Found);
  EXPECT_EQ("Preview Movie", preview.Caption);
  EXPECT_FALSE(preview.Checked) << "as the settings say";
  EXPECT_FALSE(preview.Showing) << "on the hidden progress panel";
  EXPECT_EQ("TspSkinGauge", controls[1].ClassName);
  const testsupport::TControlState& list = controls[2];
  ASSERT_NE(nullptr, list.Window);
  EXPECT_TRUE(list.Showing);
  POINT origin{0, 0};
  ClientToScreen(list.Window, &origin);
  RECT frame{};
  GetWindowRect(list.Window, &frame);
  EXPECT_EQ(origin.x, list.Bounds.left);
  EXPECT_EQ(origin.y, list.Bounds.top);
  EXPECT_EQ(frame.right - frame.left, list.Bounds.right - list.Bounds.left);
  EXPECT_FALSE(controls[3].Found);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(0u, run.ExitCode());
}

// The control of the program that holds the keyboard focus, named by the nearest of
// `names` that is it or holds it; "(none)" when it is none of them. A control may make its
// window only as it takes the focus (the skin buttons' tab stops): `named`, the windows
// known so far, is read again from the program when the focus is in a window it lacks.
std::string FocusedName(TProgramRun& run, HWND main, const std::vector<std::string>& names,
                        std::map<HWND, std::string>& named) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info) || info.hwndFocus == nullptr) return "(none)";
  if (named.find(info.hwndFocus) == named.end()) {
    const std::vector<testsupport::TControlState> controls = run.Controls(main, names);
    for (size_t i = 0; i < names.size(); ++i) {
      if (controls[i].Window != nullptr) named[controls[i].Window] = names[i];
    }
  }
  for (HWND window = info.hwndFocus; window != nullptr && window != main; window = GetParent(window)) {
    const auto found = named.find(window);
    if (found != named.end()) return found->second;
  }
  return "(none)";
}

// The main window opens with the focus on its job list, and real Tab presses walk it,
// with no jobs, in the order its areas are read: the list, the output folder and its
// Browse button, the profile's Edit Profile button, the player menu and the preview's
// clip buttons, the caption's help menu, then the command buttons over the job list and
// round again to the list. (The buttons that need a job, the profile box and Start are off.)
TEST(ConverterProgram, TabWalksTheMainWindowInTheOrderItsAreasAreRead) {
  const std::vector<std::string> circle = {
      "lvFileList", "edtOutputFolder", "tsBrowse",    "tsEditProfile", "tsIPodMenu", "tsStartPoint", "tsEndPoint",
      "tsMenu",     "tsAddFiles",      "tsAddFolder", "tsClearJobs",   "tsSetting",  "tsOption",     "tsTransfer"};
  const std::string folder = StageProgram(kProgram);
  TProgramRun run(folder, kProgram, {"OutputFolder=" + folder + "out"});
  HWND main = run.WaitWindow("TMainForm", kMainCaption);
  ASSERT_NE(nullptr, main);
  std::vector<std::string> names = {"tsMenu",      "tsAddFiles",  "tsAddFolder",    "tsClearJobs",  "tsSetting",
                                    "tsOption",    "tsTransfer",  "tsUp",           "tsDown",       "tsDeleteFiles",
                                    "lvFileList",  "edtOutputFolder", "tsBrowse",   "cbOutputProfile", "tsEditProfile",
                                    "tsIPodMenu",  "tsJump",      "tsSaveBmp",      "tbPreview",    "tsPreview",
                                    "tsPausePreview", "tsStopPreview", "tsStartPoint", "tsEndPoint", "tsGo",
                                    "tsStop",      "chkPreviewMovie", "chkAutoShutdown"};
  const std::vector<testsupport::TControlState> controls = run.Controls(main, names);
  for (size_t i = 0; i < names.size(); ++i) ASSERT_TRUE(controls[i].Found) << names[i];
  std::map<HWND, std::string> named;
  run.Front(main);
  std::string focused;
  auto readFocus = [&] { return focused = FocusedName(run, main, names, named); };
  testsupport::PumpUntil([&] { return readFocus() != "(none)"; }, testsupport::kWindowTimeoutMs);
  std::vector<std::string> seen = {focused};
  for (size_t press = 0; press < circle.size(); ++press) {
    run.Press(VK_TAB);
    const std::string before = focused;
    testsupport::PumpUntil([&] { return readFocus() != before; }, testsupport::kWindowTimeoutMs);
    seen.push_back(focused);
  }
  std::vector<std::string> expected = circle;
  expected.push_back(circle.front());
  EXPECT_EQ(expected, seen);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(0u, run.ExitCode());
}

}  // namespace
