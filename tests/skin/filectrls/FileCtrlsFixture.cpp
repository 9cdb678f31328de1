#include "FileCtrlsFixture.h"

#include "test_support.h"
#include "window_support.h"

namespace filetest {

TForm* FileCtrlsTest::form = nullptr;

void MakeFile(const std::string& path, DWORD attributes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
  CloseHandle(file);
}

void MakeFolder(const std::string& path) { ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << path; }

std::vector<std::string> ItemTexts(TStrings* items) {
  std::vector<std::string> texts;
  for (int i = 0; i < items->Count(); ++i) texts.push_back(items->Strings(i).str());
  return texts;
}

int FirstColumnOf(TBitmap* picture, int row, TColor colour) {
  for (int x = 0; x < picture->Width(); ++x) {
    if ((picture->Canvas()->Pixels(x, row) & 0xFFFFFF) == static_cast<TColor>(colour & 0xFFFFFF)) return x;
  }
  return -1;
}

void FileCtrlsTest::SetUpTestSuite() { form = testsupport::ShowTestForm(420, 320); }

void FileCtrlsTest::TearDownTestSuite() {
  delete form;
  form = nullptr;
}

void FileCtrlsTest::SetUp() {
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  savedDir = current;
  const char* caseName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string made = testsupport::FreshTempFolder(std::string("files-") + caseName);
  char longName[MAX_PATH] = {};
  const DWORD length = GetLongPathNameA(made.c_str(), longName, MAX_PATH);
  folder = length > 0 && length < MAX_PATH ? std::string(longName) : made;
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
}

void FileCtrlsTest::TearDown() { SetCurrentDirectoryA(savedDir.c_str()); }

}  // namespace filetest
