// converter.exe started over a damaged skin folder (a description, a picture or the
// application icon missing, garbled or cut short, or no folder): one message names the
// damaged file, then the main window has a close control and answers its context menu and
// Alt+F4.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "program_driver.h"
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
  // Whether a skin is left to show the message in (else the system's box shows it).
  bool skinnedMessage;
};

class DamagedSkin : public testing::TestWithParam<TDamageCase> {};

// The message, read and answered: the skinned box's text (closed with Enter), or the text
// of the system's box as the program recorded it.
std::string AnswerMessage(TProgramRun& run, bool skinned) {
  if (!skinned) {
    run.WaitAction(20000);
    const auto log = run.ActionsLog();
    return log.size() == 1 && log[0].size() > 1 && log[0][0] == "box" ? log[0][1] : std::string("(no box)");
  }
  HWND box = run.WaitWindow("TspMessageForm");
  if (box == nullptr) return "(no skinned box)";
  const std::string text = run.Control(box, "Message").Caption;
  run.Key(box, VK_RETURN);
  return text;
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
  const std::string message = AnswerMessage(run, GetParam().skinnedMessage);
  EXPECT_NE(std::string::npos, message.find(GetParam().named)) << message;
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
  keybd_event(VK_MENU, 0, 0, 0);
  run.Press(VK_F4);
  keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
  EXPECT_EQ(0u, run.ExitCode());
  if (GetParam().skinnedMessage) EXPECT_TRUE(run.ActionsLog().empty()) << "a second message";
}

TEST_P(DamagedSkin, TheWindowsCloseControlEndsTheProgram) {
  const std::string folder = StageProgram(kProgram);
  GetParam().damage(folder + kSkin);
  TProgramRun run(folder, kProgram);
  AnswerMessage(run, GetParam().skinnedMessage);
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
                    "MainSkin.ini", true},
        TDamageCase{"TruncatedPicture", [](const std::string& skin) { Truncate(skin + "MainFace.bmp", 300); },
                    "MainFace.bmp", true},
        TDamageCase{"DeletedPicture", [](const std::string& skin) { DeleteFileA((skin + "MainStates.bmp").c_str()); },
                    "MainStates.bmp", true},
        TDamageCase{"NoSkinFolder", [](const std::string& skin) { RemoveFolder(skin); }, "Skin\\Quorin", false},
        TDamageCase{"NoDialogSkin", [](const std::string& skin) { DeleteFileA((skin + "Skin.ini").c_str()); },
                    "Skin.ini", true},
        TDamageCase{"TruncatedMainSkin", [](const std::string& skin) { TruncateHalf(skin + "MainSkin.ini"); },
                    "MainSkin.ini", true},
        TDamageCase{"TruncatedDialogSkin", [](const std::string& skin) { TruncateHalf(skin + "Skin.ini"); },
                    "Skin.ini", true},
        TDamageCase{"TruncatedFormatIcon", [](const std::string& skin) { Truncate(skin + "mp4.png", 60); },
                    "mp4.png", true},
        TDamageCase{"GarbledFormatIcon", [](const std::string& skin) { Garble(skin + "avi.png"); }, "avi.png", true},
        TDamageCase{"TruncatedApplicationIcon", [](const std::string& skin) { TruncateHalf(skin + "AppIcon.ico"); },
                    "AppIcon.ico", true},
        TDamageCase{"GarbledApplicationIcon", [](const std::string& skin) { Garble(skin + "AppIcon.ico", 6); },
                    "AppIcon.ico", true}),
    [](const testing::TestParamInfo<TDamageCase>& info) { return std::string(info.param.name); });

}  // namespace
