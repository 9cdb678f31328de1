#pragma once
// What the file box tests share: a fixture folder of files and folders made for each case,
// the current directory put back after it, and the pictures' main colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/runtime/SysUtils.h"
#include "classlib/windowing/Forms.h"
#include "skin/shell/Spfilectrl.h"

namespace filetest {

// The main colour of each picture (as make_file_pictures.py draws them).
constexpr TColor kFloppyColour = static_cast<TColor>(0xA00000);
constexpr TColor kHardColour = static_cast<TColor>(0x808080);
constexpr TColor kNetworkColour = static_cast<TColor>(0x008000);
constexpr TColor kCDROMColour = static_cast<TColor>(0x00C0C0);
constexpr TColor kRAMColour = static_cast<TColor>(0x0000A0);
constexpr TColor kOpenFolderColour = static_cast<TColor>(0x00C8FF);
constexpr TColor kClosedFolderColour = static_cast<TColor>(0x008CC8);
constexpr TColor kCurrentFolderColour = static_cast<TColor>(0xA0A000);

void MakeFile(const std::string& path, DWORD attributes = FILE_ATTRIBUTE_NORMAL);
void MakeFolder(const std::string& path);
std::vector<std::string> ItemTexts(TStrings* items);
// The first column of `row` in `picture` whose pixel is `colour`, -1 when none.
int FirstColumnOf(TBitmap* picture, int row, TColor colour);

// A fresh folder per case ("<temp>\files-<case>", its long name as the system gives it),
// the current directory saved before and made current again after the case, and one
// form on screen for the suite that cases place their boxes on.
class FileCtrlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // "<folder>\<name>".
  std::string In(const std::string& name) const { return folder + "\\" + name; }

  static TForm* form;
  std::string folder;
  std::string savedDir;
};

}  // namespace filetest
