// The test support's folder helpers.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "test_support.h"

namespace {

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Makes an empty file at `path`, given in the long form.
void MakeFileAt(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file);
  CloseHandle(file);
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

// A tree holding paths longer than the system allows goes whole, read-only files and all,
// and the files of the current folder stay.
TEST(DeleteTree, ATreeWithOverlongPathsGoesAndTheCurrentFolderKeepsItsFiles) {
  const std::string current = testsupport::FreshTempFolder("delete-tree-current");
  const char* const kept[] = {"aacenc.dll", "apeenc.dll", "notes.txt"};
  for (const char* name : kept) ASSERT_NO_FATAL_FAILURE(MakeFileAt(Wide(current + "\\" + name)));
  const std::string tree = testsupport::FreshTempFolder("delete-tree");
  const std::wstring longTree = L"\\\\?\\" + Wide(tree);
  ASSERT_TRUE(CreateDirectoryW((longTree + L"\\too-long").c_str(), nullptr));
  ASSERT_NO_FATAL_FAILURE(MakeFileAt(longTree + L"\\too-long\\" + std::wstring(240, L'n') + L".avi"));
  const std::wstring longFolder = longTree + L"\\too-long\\" + std::wstring(230, L'f');
  ASSERT_TRUE(CreateDirectoryW(longFolder.c_str(), nullptr));
  ASSERT_NO_FATAL_FAILURE(MakeFileAt(longFolder + L"\\inside.avi"));
  ASSERT_NO_FATAL_FAILURE(MakeFileAt(longTree + L"\\short.txt"));
  ASSERT_TRUE(SetFileAttributesW((longTree + L"\\short.txt").c_str(), FILE_ATTRIBUTE_READONLY));

  char saved[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, saved);
  ASSERT_TRUE(SetCurrentDirectoryA(current.c_str()));
  testsupport::DeleteTree(tree);
  SetCurrentDirectoryA(saved);

  EXPECT_FALSE(Exists(tree));
  for (const char* name : kept) EXPECT_TRUE(Exists(current + "\\" + name)) << name;
  testsupport::DeleteTree(current);
  EXPECT_FALSE(Exists(current));
  testsupport::DeleteTree(current);  // gone already: no fault
}
