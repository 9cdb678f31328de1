// The real system dialogs: a file typed into the open dialog and confirmed, full paths
// typed into it while it shows another folder, a cancelled folder browser.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../windowing/WindowingFixtures.h"
#include "classlib/stdctrls/FileDialogs.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/stdctrls/FolderBrowser.h"

// The dialog controls' ids (after the system headers it needs).
#include <dlgs.h>

namespace {

using testsupport::TDialogDriver;

void TypeKey(BYTE vk) {
  keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), 0, 0);
  keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), KEYEVENTF_KEYUP, 0);
  Sleep(30);
}

TEST(DialogsTest, AFileTypedIntoTheOpenDialogAndConfirmedIsReturned) {
  const std::string folder = testsupport::FreshTempFolder("open_dialog");
  std::ofstream(folder + "\\clip1.avi") << "data";
  TOpenDialog dialog(nullptr);
  dialog.SetInitialDir(folder.c_str());
  dialog.SetFilter("Video|*.avi|All|*.*");
  dialog.SetOptions({ofHideReadOnly, ofFileMustExist, ofEnableSizing});
  bool result = false;
  {
    TDialogDriver driver([](HWND window) {
      SetForegroundWindow(window);
      Sleep(200);
      for (char c : std::string("clip1.avi")) {
        const SHORT scan = VkKeyScanA(c);
        TypeKey(static_cast<BYTE>(scan & 0xFF));
      }
      Sleep(200);
      TypeKey(VK_RETURN);
    });
    result = dialog.Execute();
    EXPECT_TRUE(driver.Found());
  }
  ASSERT_TRUE(result);
  EXPECT_EQ(0, CompareText(AnsiString((folder + "\\clip1.avi").c_str()), dialog.FileName())) << dialog.FileName();
}

// Full paths typed into the name box, quoted, while the dialog shows another folder are
// the files chosen, as they were typed.
TEST(DialogsTest, SeveralFullPathsTypedIntoTheNameBoxAreTakenAsTheyAre) {
  const std::string shown = testsupport::FreshTempFolder("open_dialog_shown");
  const std::string elsewhere = testsupport::FreshTempFolder("open_dialog_elsewhere");
  const std::vector<std::string> files{elsewhere + "\\one.avi", elsewhere + "\\two.avi"};
  for (const std::string& file : files) std::ofstream(file) << "data";
  TOpenDialog dialog(nullptr);
  dialog.SetInitialDir(shown.c_str());
  dialog.SetFilter("Video|*.avi|All|*.*");
  dialog.SetOptions({ofHideReadOnly, ofAllowMultiSelect, ofEnableSizing});
  bool result = false;
  {
    TDialogDriver driver([&files](HWND window) {
      HWND nameBox = GetDlgItem(window, cmb13);
      if (nameBox == nullptr) nameBox = GetDlgItem(window, edt1);
      SetWindowTextA(nameBox, ("\"" + files[0] + "\" \"" + files[1] + "\"").c_str());
      PostMessageA(window, WM_COMMAND, IDOK, 0);
    });
    result = dialog.Execute();
    EXPECT_TRUE(driver.Found());
  }
  ASSERT_TRUE(result);
  ASSERT_EQ(2, dialog.Files()->Count());
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(0, CompareText(AnsiString(files[static_cast<size_t>(i)].c_str()), dialog.Files()->Strings(i)))
        << dialog.Files()->Strings(i);
  }
}

TEST(DialogsTest, ACancelledFolderBrowserAnswersFalseAndKeepsTheFolder) {
  AnsiString directory = "C:\\unchanged";
  bool result = true;
  {
    TDialogDriver driver([](HWND window) { PostMessageA(window, WM_COMMAND, IDCANCEL, 0); });
    result = SelectDirectory("Pick a folder", directory);
    EXPECT_TRUE(driver.Found());
  }
  EXPECT_FALSE(result);
  EXPECT_EQ(AnsiString("C:\\unchanged"), directory);
}

}  // namespace
