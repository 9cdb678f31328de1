// converter.exe started over a damaged skin folder (a description, a picture or the
// application icon missing, garbled or cut short, or no folder): one message names the
// damaged file, then the main window has a close control and answers its context menu and
// Alt+F4.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "program_driver.h"
#include "test_support.h"
#include "window_support.h"

namespace {

using testsupport::StageProgram;
using testsupport::TProgramRun;

constexpr const char* kProgram = "converter.exe";
constexpr const char* kMainCaption = "Quorin Video Converter";
constexpr const char* kSkin = "Skin\\Quorin\\";

void Truncate(const std::string& file, std::streamsize keep) {
  std::string head(static_cast<size_t>(keep), '\0');
  std::ifstream(file, std::ios::binary).read(head.data(), keep);
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(head.data(), keep);
}

// Keeps the first half of the file.
void TruncateHalf(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamsize size = in.tellg();
  in.close();
  Truncate(file, size / 2);
}

// Overwrites 32 bytes from `at` with noise: by default those after a PNG's signature and
// header chunk; from 6 an icon's directory of images.
void Garble(const std::string& file, std::streamoff at = 40) {
  std::fstream picture(file, std::ios::binary | std::ios::in | std::ios::out);
  picture.seekp(at);
  for (int i = 0; i < 32; ++i) picture.put(static_cast<char>(0xA5 ^ (i * 37)));
}

void RemoveFolder(const std::string& folder) {
  testsupport::DeleteFilesIn(folder);
  RemoveDirectoryA(folder.c_str());
}

struct TDamageCase {
  const char* name;
  std::function<void(const std::string& skin)> damage;
  // What the message must name.
  const char* named;
};

class DamagedSkin : public testing::TestWithParam<TDamageCase> {};

// The last line of the notice, after the damaged files.
constexpr const char* kNoticeEnd = "What is damaged is shown with its default look.";

// The notice of the damaged skin files: the system's plain box, as the program recorded it
// (its whole text), or "(no box)".
std::string AnswerMessage(TProgramRun& run) {
  run.WaitAction(testsupport::kWindowTimeoutMs);
  const auto log = run.ActionsLog();
  return !log.empty() && log[0].size() > 1 && log[0][0] == "box" ? log[0][1] : std::string("(no box)");
}

// The close control of the caption: the default frame's and the shipped main skin's both
// lie 14 pixels left of the window's right edge and 12 below its top.
void ClickCloseControl(TProgramRun& run, HWND main) {
  RECT frame{};
  GetWindowRect(main, &frame);
  POINT at{frame.right - 14, frame.top + 12};
  ScreenToClient(main, &at);
  run.Click(main, at.x, at.y);
}

TEST_P(DamagedSkin, OneMessageNamesTheFileAndTheWindowAnswersItsMenuAndAltF4) {
  const std::string folder = StageProgram(kProgram);
  GetParam().damage(folder + kSkin);
  TProgramRun run(folder, kProgram);
  const std::string message = AnswerMessage(run);
  EXPECT_NE(std::string::npos, message.find(GetParam().named)) << message;
  EXPECT_NE(std::string::npos, message.find(kNoticeEnd)) << message;
  HWND main = run.WaitWindow("TMainForm", kMainCaption);
  ASSERT_NE(nullptr, main);
  // The job list's context menu opens on the menu key.
  HWND list = run.Control(main, "lvFileList").Window;
  ASSERT_NE(nullptr, list);
  run.Click(list, 40, 60);
  run.Key(list, VK_APPS);
  EXPECT_NE(nullptr, run.WaitWindow("TspSkinPopupWindow", "", 5000)) << "no context menu";
  run.Key(list, VK_ESCAPE);
  // Alt+F4 ends the program.
  run.Front(main);
  run.Chord({VK_MENU, VK_F4});
  EXPECT_EQ(0u, run.ExitCode());
  EXPECT_EQ(1u, run.ActionsLog().size()) << "one message";
}

TEST_P(DamagedSkin, TheWindowsCloseControlEndsTheProgram) {
  const std::string folder = StageProgram(kProgram);
  GetParam().damage(folder + kSkin);
  TProgramRun run(folder, kProgram);
  AnswerMessage(run);
  HWND main = run.WaitWindow("TMainForm", kMainCaption);
  ASSERT_NE(nullptr, main);
  ClickCloseControl(run, main);
  EXPECT_EQ(0u, run.ExitCode()) << "no close control";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSkin,
    testing::Values(
        TDamageCase{"GarbageMainSkin",
                    [](const std::string& skin) {
                      std::ofstream(skin + "MainSkin.ini", std::ios::trunc) << "\x01\x02 this is no skin\n=\n[";
                    },
                    "MainSkin.ini"},
        TDamageCase{"TruncatedPicture", [](const std::string& skin) { Truncate(skin + "MainFace.bmp", 300); },
                    "MainFace.bmp"},
        TDamageCase{"DeletedPicture", [](const std::string& skin) { DeleteFileA((skin + "MainStates.bmp").c_str()); },
                    "MainStates.bmp"},
        TDamageCase{"NoSkinFolder", [](const std::string& skin) { RemoveFolder(skin); }, "Skin\\Quorin"},
        TDamageCase{"NoDialogSkin", [](const std::string& skin) { DeleteFileA((skin + "Skin.ini").c_str()); },
                    "Skin.ini"},
        TDamageCase{"TruncatedMainSkin", [](const std::string& skin) { TruncateHalf(skin + "MainSkin.ini"); },
                    "MainSkin.ini"},
        TDamageCase{"TruncatedDialogSkin", [](const std::string& skin) { TruncateHalf(skin + "Skin.ini"); },
                    "Skin.ini"},
        TDamageCase{"TruncatedFormatIcon", [](const std::string& skin) { Truncate(skin + "mp4.png", 60); },
                    "mp4.png"},
        TDamageCase{"GarbledFormatIcon", [](const std::string& skin) { Garble(skin + "avi.png"); }, "avi.png"},
        TDamageCase{"TruncatedApplicationIcon", [](const std::string& skin) { TruncateHalf(skin + "AppIcon.ico"); },
                    "AppIcon.ico"},
        TDamageCase{"GarbledApplicationIcon", [](const std::string& skin) { Garble(skin + "AppIcon.ico", 6); },
                    "AppIcon.ico"}),
    [](const testing::TestParamInfo<TDamageCase>& info) { return std::string(info.param.name); });

// MainSkin.ini cut short at several points: the main window takes its shipped description
// with the folder's pictures, so it keeps its face and every command button, and a button
// pressed by a real click opens its window.
class CutMainSkin : public testing::TestWithParam<int> {};

// The rectangles of the main skin's objects in the folder's description, by name.
std::map<std::string, RECT> ObjectRects(const std::string& ini) {
  std::map<std::string, RECT> rects;
  const int count = GetPrivateProfileIntA("SKINOBJECTS", "count", 0, ini.c_str());
  for (int i = 0; i < count; ++i) {
    char entry[256] = {};
    GetPrivateProfileStringA("SKINOBJECTS", std::to_string(i).c_str(), "", entry, sizeof entry, ini.c_str());
    const std::string name = std::string(entry).substr(0, std::string(entry).find(':'));
    char value[64] = {};
    GetPrivateProfileStringA(name.c_str(), "skinrect", "", value, sizeof value, ini.c_str());
    RECT r{};
    if (std::sscanf(value, "%ld,%ld,%ld,%ld", &r.left, &r.top, &r.right, &r.bottom) == 4) rects[name] = r;
  }
  return rects;
}

// The windows a click on a command button of the idle window without jobs opens.
const struct {
  const char* object;
  const char* windowClass;
} kPressedButtons[] = {{"Add Files", "#32770"},         {"Add Folder", "TAddFolderForm"},
                       {"Browse", "#32770"},            {"EditProfile", "TEditProfileForm"},
                       {"Option", "TOptionForm"},       {"Transfer", "TPSPVideoTransferForm"}};

// The first visible window of the class that the program shows now, waited for.
HWND ShownWindow(TProgramRun& run, const char* windowClass) {
  HWND found = nullptr;
  testsupport::PumpUntil(
      [&] {
        const std::vector<HWND> shown = testsupport::ProcessWindows(GetProcessId(run.Process()), windowClass);
        found = shown.empty() ? nullptr : shown.front();
        return found != nullptr;
      },
      testsupport::kWindowTimeoutMs);
  return found;
}

TEST_P(CutMainSkin, TheMainWindowKeepsEveryCommandButtonAndEachPresses) {
  const std::string folder = StageProgram(kProgram);
  const std::string ini = folder + kSkin + "MainSkin.ini";
  const std::map<std::string, RECT> objects = ObjectRects(ini);
  ASSERT_FALSE(objects.empty());
  std::ifstream whole(ini, std::ios::binary | std::ios::ate);
  const std::streamsize size = whole.tellg();
  whole.close();
  Truncate(ini, size * GetParam() / 100);
  TProgramRun run(folder, kProgram);
  const std::string message = AnswerMessage(run);
  EXPECT_NE(std::string::npos, message.find("MainSkin.ini")) << message;
  EXPECT_NE(std::string::npos, message.find(kNoticeEnd)) << message;
  HWND main = run.WaitWindow("TMainForm", kMainCaption);
  ASSERT_NE(nullptr, main);
  // The skin's face, drawn in the client area: no frame of the system's.
  RECT client{};
  GetClientRect(main, &client);
  EXPECT_EQ(785, client.right);
  EXPECT_EQ(521, client.bottom);
  EXPECT_EQ(0, GetWindowLongA(main, GWL_STYLE) & WS_CAPTION) << "the default frame";
  for (const auto& button : kPressedButtons) {
    SCOPED_TRACE(button.object);
    ASSERT_EQ(1u, objects.count(button.object));
    const RECT r = objects.at(button.object);
    run.Click(main, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    HWND opened = ShownWindow(run, button.windowClass);
    ASSERT_NE(nullptr, opened) << "the click opened no " << button.windowClass;
    PostMessageA(opened, WM_CLOSE, 0, 0);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !IsWindowVisible(opened); }, testsupport::kWindowTimeoutMs))
        << button.windowClass << " stayed";
  }
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(0u, run.ExitCode());
  EXPECT_EQ(1u, run.ActionsLog().size()) << "one message";
}

// Percent of the description kept: its first sections only (10), into the command
// buttons' looks (40), into the controls' looks (70, 90).
INSTANTIATE_TEST_SUITE_P(KeptPercent, CutMainSkin, testing::Values(10, 40, 70, 90),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
