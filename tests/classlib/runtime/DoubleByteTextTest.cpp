// Text of the double-byte code pages, where a trail byte may be "\" (0x5C), "|" (0x7C) or
// a letter: the class library reads it by characters, as the system's path functions do.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/runtime/AnsiCodePage.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/Masks.h"
#include "classlib/runtime/SysUtils.h"
#include "tests/support/code_page_scope.h"

namespace {

using testsupport::TAnsiCodePageScope;

// Code page 932: "表" 95 5C, "ソ" 83 5C, "ポ" 83 7C, "ケ" 83 50, "モ" 83 82, "ン" 83 93,
// "ア" 83 41, "ヂ" 83 61.
#define HYO "\x95\x5C"
#define SO "\x83\x5C"
#define POKEMON "\x83\x7C\x83\x50\x83\x82\x83\x93"
#define A_KANA "\x83\x41"
#define DI_KANA "\x83\x61"
// "ゾ" 83 5D: its trail byte is "]".
#define ZO "\x83\x5D"
// UTF-8: "表" E8 A1 A8, "ā" C4 81.
#define HYO_UTF8 "\xE8\xA1\xA8"
// Code page 936: "乗" 81 5C, "亅" 81 7C.
#define JOU "\x81\x5C"
#define JUE "\x81\x7C"

struct TPathCase {
  unsigned codePage;
  const char* path;
  const char* folder;  // ExtractFilePath
  const char* dir;     // ExtractFileDir
  const char* name;    // ExtractFileName
  const char* ext;     // ExtractFileExt
  const char* mp4;     // ChangeFileExt(path, ".mp4")
  const char* withDelimiter;  // IncludeTrailingPathDelimiter
};

const TPathCase kPathCases[] = {
    {932, "C:\\clips\\" HYO ".avi", "C:\\clips\\", "C:\\clips", HYO ".avi", ".avi", "C:\\clips\\" HYO ".mp4",
     "C:\\clips\\" HYO ".avi\\"},
    {932, "C:\\" SO "\\" POKEMON ".avi", "C:\\" SO "\\", "C:\\" SO, POKEMON ".avi", ".avi",
     "C:\\" SO "\\" POKEMON ".mp4", "C:\\" SO "\\" POKEMON ".avi\\"},
    {932, "C:\\clips\\" HYO, "C:\\clips\\", "C:\\clips", HYO, "", "C:\\clips\\" HYO ".mp4", "C:\\clips\\" HYO "\\"},
    {932, "C:\\a." SO "\\" HYO, "C:\\a." SO "\\", "C:\\a." SO, HYO, "", "C:\\a." SO "\\" HYO ".mp4",
     "C:\\a." SO "\\" HYO "\\"},
    {936, "D:\\" JOU "\\" JUE ".mkv", "D:\\" JOU "\\", "D:\\" JOU, JUE ".mkv", ".mkv", "D:\\" JOU "\\" JUE ".mp4",
     "D:\\" JOU "\\" JUE ".mkv\\"},
    {936, "\\\\server\\" JOU "\\clip" JOU, "\\\\server\\" JOU "\\", "\\\\server\\" JOU, "clip" JOU, "",
     "\\\\server\\" JOU "\\clip" JOU ".mp4", "\\\\server\\" JOU "\\clip" JOU "\\"},
    // The same bytes in a single-byte code page: every 0x5C is a separator.
    {1252, "C:\\clips\\" HYO ".avi", "C:\\clips\\\x95\\", "C:\\clips\\\x95", ".avi", ".avi", "C:\\clips\\\x95\\.mp4",
     "C:\\clips\\" HYO ".avi\\"},
};

TEST(DoubleByteText, PathFunctionsSplitAtSeparatorsNotAtTrailBytes) {
  for (const TPathCase& c : kPathCases) {
    const TAnsiCodePageScope page(c.codePage);
    SCOPED_TRACE(std::to_string(c.codePage) + " " + c.path);
    const AnsiString path = c.path;
    EXPECT_EQ(c.folder, ExtractFilePath(path));
    EXPECT_EQ(c.dir, ExtractFileDir(path));
    EXPECT_EQ(c.name, ExtractFileName(path));
    EXPECT_EQ(c.ext, ExtractFileExt(path));
    EXPECT_EQ(c.mp4, ChangeFileExt(path, ".mp4"));
    EXPECT_EQ(c.withDelimiter, IncludeTrailingPathDelimiter(path));
    EXPECT_EQ(path, ExcludeTrailingPathDelimiter(path));
  }
}

TEST(DoubleByteText, ADriveOrShareIsFoundPastTrailBytes) {
  const TAnsiCodePageScope page(932);
  EXPECT_EQ("\\\\" SO "srv\\share", ExtractFileDrive("\\\\" SO "srv\\share\\" HYO ".avi"));
  EXPECT_EQ("\\\\srv\\" HYO "x", ExtractFileDrive("\\\\srv\\" HYO "x\\a.avi"));
}

struct TSearchCase {
  unsigned codePage;
  const char* text;
  const char* sub;
  int pos;
};

TEST(DoubleByteText, SearchesFindOnlyWholeCharacters) {
  const TSearchCase cases[] = {
      {932, HYO "\\x", "\\", 3},
      {932, POKEMON "|", "|", 9},
      {932, POKEMON, "|", 0},
      {932, SO "\\", "\\\\", 0},
      {936, "a" JUE "|b", "|", 4},
      {1252, HYO "\\x", "\\", 2},
  };
  for (const TSearchCase& c : cases) {
    const TAnsiCodePageScope page(c.codePage);
    SCOPED_TRACE(std::to_string(c.codePage) + " " + c.text);
    const AnsiString text = c.text;
    EXPECT_EQ(c.pos, text.Pos(c.sub));
  }
}

TEST(DoubleByteText, ByteTypesAndDelimitersFollowTheCharacters) {
  const TAnsiCodePageScope page(932);
  const AnsiString text = "a" HYO "\\";
  EXPECT_EQ(mbSingleByte, text.ByteType(1));
  EXPECT_EQ(mbLeadByte, text.ByteType(2));
  EXPECT_EQ(mbTrailByte, text.ByteType(3));
  EXPECT_EQ(mbSingleByte, text.ByteType(4));
  EXPECT_FALSE(text.IsDelimiter("\\", 3));
  EXPECT_TRUE(text.IsDelimiter("\\", 4));
  EXPECT_EQ(4, text.LastDelimiter("\\"));
  EXPECT_EQ(0, AnsiString("a" HYO).LastDelimiter("\\"));
  // A lead byte at the end, cut from its trail byte, is a character of its own.
  EXPECT_EQ(mbSingleByte, AnsiString("a\x95").ByteType(2));
}

struct TCaseCase {
  unsigned codePage;
  const char* text;
  const char* upper;
  const char* lower;
};

TEST(DoubleByteText, CaseRulesLeaveTrailBytesAlone) {
  const TCaseCase cases[] = {
      {932, "a" A_KANA DI_KANA "Z", "A" A_KANA DI_KANA "Z", "a" A_KANA DI_KANA "z"},
      {949, "\x81\x61x\x81\x41", "\x81\x61X\x81\x41", "\x81\x61x\x81\x41"},
      {1252, "a" A_KANA, "A\x83" "A", "a\x83" "a"},
  };
  for (const TCaseCase& c : cases) {
    const TAnsiCodePageScope page(c.codePage);
    SCOPED_TRACE(std::to_string(c.codePage) + " " + c.text);
    EXPECT_EQ(c.upper, UpperCase(c.text));
    EXPECT_EQ(c.lower, LowerCase(c.text));
  }
}

TEST(DoubleByteText, ComparingWithoutCaseKeepsDifferentCharactersApart) {
  {
    const TAnsiCodePageScope page(932);
    EXPECT_NE(0, CompareText(A_KANA ".AVI", DI_KANA ".avi"));
    EXPECT_FALSE(SameText(A_KANA, DI_KANA));
    EXPECT_TRUE(SameText(A_KANA ".AVI", A_KANA ".avi"));
    EXPECT_EQ("x" A_KANA "y", StringReplace("x" A_KANA "Y", "y", "y", true, true));
  }
  const TAnsiCodePageScope page(1252);
  EXPECT_TRUE(SameText(A_KANA, DI_KANA));
}

TEST(DoubleByteText, MasksMatchWholeCharacters) {
  const TAnsiCodePageScope page(932);
  const struct {
    const char* mask;
    const char* name;
    bool matches;
  } cases[] = {
      {"?.avi", HYO ".avi", true},
      {"??.avi", HYO ".avi", false},
      {"*a*", A_KANA ".txt", false},
      {"*\\*", SO ".avi", false},
      {"[!a-z].avi", HYO ".avi", true},
      {"[a-z].avi", HYO ".avi", false},
      {HYO "*.AVI", HYO "x.avi", true},
      {"*" POKEMON ".avi", "x" POKEMON ".AVI", true},
      {DI_KANA "*", A_KANA "x", false},
      // A set holds whole characters: a trail byte "]" does not end it.
      {"[" ZO "]x.avi", ZO "x.avi", true},
      {"[" SO ZO "].avi", SO ".avi", true},
      {"[!" ZO "]*", ZO ".avi", false},
      {"[!" ZO "]*", SO ".avi", true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.matches, MatchesMask(c.name, c.mask)) << c.mask << " " << c.name;
}

TEST(DoubleByteText, WideTextTellsWhatTheCodePageLacks) {
  const TAnsiCodePageScope page(932);
  const TAnsiCodePage& current = TAnsiCodePage::Current();
  EXPECT_EQ(932u, current.Id());
  bool lost = true;
  EXPECT_EQ(POKEMON, current.FromWide(L"\x30DD\x30B1\x30E2\x30F3", &lost));
  EXPECT_FALSE(lost);
  EXPECT_EQ(L"\x30DD\x30B1\x30E2\x30F3", current.ToWide(POKEMON));
  EXPECT_EQ("a?", current.FromWide(L"a\xD55C", &lost));  // a Hangul syllable: 932 has none
  EXPECT_TRUE(lost);
  EXPECT_EQ(5u, current.CharCount(POKEMON "|"));
}

// The platform refuses WC_NO_BEST_FIT_CHARS for UTF-8 and GB18030 (ERROR_INVALID_FLAGS),
// which Wine takes: the program's own calls meet the platform's answer here.
void* wideToMultiByte = nullptr;

int WINAPI RefusingNoBestFitWhereThePlatformDoes(UINT page, DWORD flags, LPCWCH text, int length, LPSTR out,
                                                  int room, LPCCH fallback, LPBOOL used) {
  if ((page == CP_UTF8 || page == 54936) && (flags & WC_NO_BEST_FIT_CHARS) != 0) {
    SetLastError(ERROR_INVALID_FLAGS);
    return 0;
  }
  return reinterpret_cast<decltype(&WideCharToMultiByte)>(wideToMultiByte)(page, flags, text, length, out, room,
                                                                           fallback, used);
}

// UTF-8, which a system may have as its ANSI code page: every character the wide text
// holds comes through and back whole.
TEST(MultiByteText, Utf8TextConvertsWhole) {
  const TAnsiCodePageScope page(65001);
  const testsupport::TImportHook platform("kernel32.dll", "WideCharToMultiByte",
                                          reinterpret_cast<void*>(&RefusingNoBestFitWhereThePlatformDoes));
  ASSERT_TRUE(platform.Hooked());
  wideToMultiByte = platform.Original();
  const TAnsiCodePage& current = TAnsiCodePage::Current();
  const struct {
    const wchar_t* wide;
    const char* bytes;
  } cases[] = {
      {L"\x30DD\x30B1\x30E2\x30F3\x8868.mp4", "\xE3\x83\x9D\xE3\x82\xB1\xE3\x83\xA2\xE3\x83\xB3" HYO_UTF8 ".mp4"},
      {L"clip \x0101\xD83C\xDFAC.avi", "clip \xC4\x81\xF0\x9F\x8E\xAC.avi"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    bool lost = true;
    EXPECT_EQ(c.bytes, current.FromWide(c.wide, &lost));
    EXPECT_FALSE(lost);
    EXPECT_EQ(c.wide, current.ToWide(c.bytes));
  }
}

// UTF-8 and GB18030 text is read by its sequences of one to four bytes; a sequence cut
// short is read a byte at a time.
TEST(MultiByteText, Utf8AndGb18030TextIsReadBySequences) {
  const struct {
    unsigned codePage;
    const char* bytes;
    size_t characters;
  } cases[] = {
      {65001, "\xE3\x83\x9D\xE3\x82\xB1" HYO_UTF8 ".mp4", 7},
      {65001, "clip \xC4\x81\xF0\x9F\x8E\xAC.avi", 11},
      {65001, "a\xE8\xA1", 3},
      // Bytes no well-formed sequence holds each stand alone: a continuation byte with no
      // lead; an overlong form ("/" as C0 AF, E0 80 AF, F0 80 80 AF); a surrogate (ED A0 80,
      // beside ED 9F BF, U+D7FF); a form past U+10FFFF (F4 90 80 80, beside F4 8F BF BF).
      {65001, "a\x80" "b\xBF\xBF", 5},
      {65001, "\xC0\xAF" "x" "\xE0\x80\xAF" "\xF0\x80\x80\xAF", 10},
      {65001, "\xED\xA0\x80" "\xED\x9F\xBF", 4},
      {65001, "\xF4\x90\x80\x80" "\xF4\x8F\xBF\xBF", 5},
      // "表" B1 ED; "¥" 81 30 84 36, four bytes; a four-byte start cut short goes byte by byte.
      {54936, "\xB1\xED\x81\x30\x84\x36\\x.avi", 8},
      {54936, "\x81\x30x\xB1", 4},
      // Letters and "\" alone, and between two-byte characters.
      {54936, "C:\\clips\\abc.avi", 16},
      {54936, "\xB1\xED\\ab\\\xB1\xED.avi", 10},
      // A four-byte start whose fourth byte is no digit: its lead stands alone, and its third
      // byte leads a two-byte character.
      {54936, "\x81\x30\x81\x41", 3},
      {54936, "\x81\x30\x81\xB1z", 4},
  };
  for (const auto& c : cases) {
    const TAnsiCodePageScope page(c.codePage);
    SCOPED_TRACE(std::to_string(c.codePage) + " " + c.bytes);
    const TAnsiCodePage& current = TAnsiCodePage::Current();
    EXPECT_EQ(c.characters, current.CharCount(c.bytes));
    // Every byte belongs to the character whose start is the last start before it.
    const std::string_view text = c.bytes;
    const std::vector<size_t> starts = current.CharStarts(text);
    EXPECT_EQ(c.characters, starts.size());
    for (size_t at = 0; at < text.size(); ++at)
      EXPECT_EQ(*(std::upper_bound(starts.begin(), starts.end(), at) - 1), current.CharStart(text, at)) << at;
  }
}

// The guarded first page of a text: a read of it is counted (the guard then lifts and the
// read goes on).
std::atomic<const char*> g_guardedFrom{nullptr};
std::atomic<const char*> g_guardedTo{nullptr};
std::atomic<int> g_guardedReads{0};

LONG WINAPI CountGuardedReads(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD& record = *info->ExceptionRecord;
  if (record.ExceptionCode != STATUS_GUARD_PAGE_VIOLATION || record.NumberParameters < 2)
    return EXCEPTION_CONTINUE_SEARCH;
  const auto* address = reinterpret_cast<const char*>(record.ExceptionInformation[1]);
  if (address < g_guardedFrom.load() || address >= g_guardedTo.load()) return EXCEPTION_CONTINUE_SEARCH;
  ++g_guardedReads;
  return EXCEPTION_CONTINUE_EXECUTION;
}

// Finding the start of the character at each byte of a long text, as a cut or a mask that
// steps by index does, reads back only a few bytes, never to the text's start (which made
// such a walk take time by the square of the text's length): the text's first page is
// guarded, and no step from a byte past it reads that page. The texts are a long path of
// letters, "\" and multi-byte characters, and (UTF-8) continuation bytes with no lead.
TEST(MultiByteText, ACharactersStartIsFoundWithoutReadingBackToTheTextsStart) {
  const struct {
    unsigned codePage;
    std::vector<std::string> pieces;  // repeated in turn to fill the text
  } cases[] = {
      {54936, {"clip", "\\", "\xB1\xED", "a", "\x81\x30\x84\x36", "\\", "b\x80", "1"}},
      {65001, {"clip", "\\", HYO_UTF8, "\xF0\x9F\x8E\xAC", "\xC4\x81", "\x80\xBF\xA1\x80\x80"}},
      {65001, {"\x80", "\xBF", "\xA1"}},
      {932, {"clip", "\\", HYO, POKEMON, "a", SO}},
  };
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  const size_t page = system.dwPageSize;
  const PVOID handler = AddVectoredExceptionHandler(1, &CountGuardedReads);
  for (const auto& c : cases) {
    const TAnsiCodePageScope codePage(c.codePage);
    SCOPED_TRACE(std::to_string(c.codePage) + " " + c.pieces.front() + c.pieces.back());
    const TAnsiCodePage& current = TAnsiCodePage::Current();
    std::string filled;
    for (size_t i = 0; filled.size() < 3 * page; ++i) filled += c.pieces[i % c.pieces.size()];
    filled.resize(3 * page);
    const std::vector<size_t> starts = current.CharStarts(filled);
    auto* memory = static_cast<char*>(VirtualAlloc(nullptr, 3 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(nullptr, memory);
    std::copy(filled.begin(), filled.end(), memory);
    DWORD before = 0;
    ASSERT_TRUE(VirtualProtect(memory, page, PAGE_READWRITE | PAGE_GUARD, &before));
    g_guardedFrom = memory;
    g_guardedTo = memory + page;
    g_guardedReads = 0;
    const std::string_view text(memory, 3 * page);
    std::vector<size_t> wrong;
    for (size_t at = page + 8; at < text.size(); ++at)
      if (current.CharStart(text, at) != *(std::upper_bound(starts.begin(), starts.end(), at) - 1)) wrong.push_back(at);
    EXPECT_EQ(std::vector<size_t>{}, wrong) << "bytes whose character's start was found wrong";
    EXPECT_EQ(0, g_guardedReads.load()) << "the first page was read";
    // The guard is live: a read of the first page is seen.
    EXPECT_EQ(filled[5], *static_cast<volatile char*>(memory + 5));
    EXPECT_EQ(1, g_guardedReads.load());
    VirtualFree(memory, 0, MEM_RELEASE);
  }
  RemoveVectoredExceptionHandler(handler);
}

TEST(MultiByteText, Utf8TextIsSearchedAndSplitByWholeCharacters) {
  const TAnsiCodePageScope page(65001);
  const AnsiString text = "a" HYO_UTF8 "\\";
  EXPECT_EQ(mbLeadByte, text.ByteType(2));
  EXPECT_EQ(mbTrailByte, text.ByteType(3));
  EXPECT_EQ(mbTrailByte, text.ByteType(4));
  EXPECT_EQ(mbSingleByte, text.ByteType(5));
  EXPECT_EQ(0, text.Pos("\xA1\xA8"));
  EXPECT_EQ(2, text.Pos(HYO_UTF8));
  EXPECT_EQ(HYO_UTF8 ".avi", ExtractFileName("C:\\" HYO_UTF8 "\\" HYO_UTF8 ".avi"));
  EXPECT_TRUE(MatchesMask(HYO_UTF8 ".avi", "?.avi"));
  // A character the code page lacks: UTF-8 has every one, so only broken text is lost.
  bool lost = false;
  TAnsiCodePage::Current().FromWide(L"a\xD800", &lost);
  EXPECT_TRUE(lost);
}

}  // namespace
