// The names the file dialogs make: the filter's extension before the default one, the
// overwrite question asked about the name that is saved, and numbered new folders.
#include <gtest/gtest.h>

#include <string>

#include "skin/shell/Spskindialogs_FileNames.h"

namespace {

TEST(DialogFileNames, ASaveNameTakesTheFiltersExtensionBeforeTheDefaultOne) {
  struct TCase {
    const char* name;
    const char* mask;
    const char* defaultExt;
    const char* saved;
  };
  const TCase cases[] = {
      {"C:\\v\\clip", "*.avi", "mp4", "C:\\v\\clip.avi"},         // the filter first
      {"C:\\v\\clip", "*.*", "mp4", "C:\\v\\clip.mp4"},           // an all-files mask gives none
      {"C:\\v\\clip", "*.mpg;*.mpeg", "", "C:\\v\\clip.mpg"},     // the first pattern of several
      {"C:\\v\\clip", "*.avi;*.*", "mp4", "C:\\v\\clip.mp4"},     // ".*" anywhere in the mask
      {"C:\\v\\clip", "*.*", "", "C:\\v\\clip"},                  // nothing to add
      {"C:\\v\\clip.mkv", "*.avi", "mp4", "C:\\v\\clip.mkv"},     // a typed extension stays
      {"C:\\v.d\\clip", "*.avi", "", "C:\\v.d\\clip.avi"},        // a dotted folder is no extension
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(c.saved, CompleteSaveName(c.name, c.mask, c.defaultExt).str()) << c.name << " " << c.mask;
  }
}

TEST(DialogFileNames, TheFiltersExtensionComesFromItsFirstPattern) {
  EXPECT_EQ(".avi", FilterExtension("*.avi").str());
  EXPECT_EQ(".mpg", FilterExtension("*.mpg;*.mpeg").str());
  EXPECT_EQ("", FilterExtension("*.*").str());
  EXPECT_EQ("", FilterExtension("*").str());
}

TEST(DialogFileNames, NewFoldersAreNumberedFromTheSecondOnWithoutASpace) {
  EXPECT_EQ("New Folder", NumberedFolderName("New Folder", 1).str());
  EXPECT_EQ("New Folder(2)", NumberedFolderName("New Folder", 2).str());
  EXPECT_EQ("New Folder(12)", NumberedFolderName("New Folder", 12).str());
}

}  // namespace
