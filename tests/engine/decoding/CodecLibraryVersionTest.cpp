// The start-up check of the codec library's interface version: the library built with the
// program passes; one answering another version, or one without the entry, is refused
// naming its file.
#include <gtest/gtest.h>

#include <string>

#include "engine/Codeclibraryversion.h"
#include "media/contracts/CodecLibrary.h"

namespace {

struct TLibrary {
  HMODULE Module;
  ~TLibrary() { FreeLibrary(Module); }
};

std::wstring PathOf(HMODULE module) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(module, path, MAX_PATH);
  return path;
}

TEST(CodecLibraryVersion, TheLibraryBuiltWithTheProgramServesIt) {
  ASSERT_NE(GetModuleHandleW(L"mccodec.dll"), nullptr) << "the program links the codec library";
  EXPECT_EQ(CodecInterfaceVersion(), kCodecInterfaceVersion);
  EXPECT_EQ(LoadedCodecLibraryProblem(), L"");
}

struct TRefusedCase {
  const wchar_t* Library;
  std::wstring Says;
};

class CodecLibraryRefused : public testing::TestWithParam<TRefusedCase> {};

TEST_P(CodecLibraryRefused, NamingTheLibraryAndBothVersions) {
  const TLibrary library{LoadLibraryW(GetParam().Library)};
  ASSERT_NE(library.Module, nullptr);
  const std::wstring problem = CodecLibraryProblem(library.Module);
  EXPECT_NE(problem.find(L"The codec library " + PathOf(library.Module)), std::wstring::npos) << problem;
  EXPECT_NE(problem.find(GetParam().Says), std::wstring::npos) << problem;
  EXPECT_NE(problem.find(L"this program needs version " + std::to_wstring(kCodecInterfaceVersion)),
            std::wstring::npos)
      << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, CodecLibraryRefused,
    testing::Values(TRefusedCase{L"othercodecversion.dll", L" answers interface version " +
                                                               std::to_wstring(kCodecInterfaceVersion - 1) + L";"},
                    // A library without the entry stands for one built before versions.
                    TRefusedCase{L"kernel32.dll", L" has no interface version"}));

}  // namespace
