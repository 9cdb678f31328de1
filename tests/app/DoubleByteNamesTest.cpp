// The main window under a real double-byte code page: this program runs with
// LC_ALL=ja_JP.UTF-8, so the system's ANSI code page is 932 (Japanese). A one-second clip
// named in kana and kanji ("ポケモン表.mp4", made by the native ffmpeg in the fixture
// app.DoubleByteNameClip; 0x5C, the backslash, is the trail byte of the last kanji) is
// added by a drop and by Add Folder and converted: the job list names it as it is, the
// output is named after it, and the list draws the name in a font whose character set is
// the code page's, with the glyphs of its kana and kanji (not Western characters or
// boxes), and the window's English texts with their letters.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "DropFiles.h"
#include "MainWindowFixture.h"
#include "app/Addfolderfrm.h"
#include "app/Analysisvideoinfofrm.h"
#include "app/Lastsettings.h"
#include "app/Outputsettingsfrm.h"
#include "classlib/runtime/AnsiCodePage.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Convertjob.h"
#include "skin/shell/Spskinshellctrls.h"
#include "classlib/graphics/Bitmap.h"
#include "tests/support/text_draw_watch.h"
#include "window_support.h"

namespace {

using Sequence = TModalSequence;

constexpr wchar_t kStem[] = L"\u30DD\u30B1\u30E2\u30F3\u8868";
const std::wstring kName = std::wstring(kStem) + L".mp4";
constexpr int kAllVideoTypes = 0;
constexpr int kMP4Category = 3;

std::wstring Wide(const AnsiString& text) { return TAnsiCodePage::Current().ToWide(text.view()); }

// The clip the fixture made, beside the program.
std::wstring Clip() { return Wide(ExecutableFolder()) + L"doublebyte-media\\" + kName; }

// An empty folder of its own below the temporary folder, with a backslash at its end.
AnsiString CaseFolder(const std::string& name) {
  return (testsupport::FreshTempFolder("doublebyte-" + name) + "\\").c_str();
}

// The long form of a path as the system gives it (a short form's folders written out).
std::wstring LongForm(const std::wstring& path) {
  wchar_t buffer[MAX_PATH] = {};
  const DWORD length = GetLongPathNameW(path.c_str(), buffer, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(buffer) : path;
}

// A white 32-bit surface that draws one character at a time in a font.
class TGlyphSurface {
 public:
  explicit TGlyphSurface(const LOGFONTW& font) : font_(CreateFontIndirectW(&font)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kSide;
    info.bmiHeader.biHeight = -kSide;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
    oldBitmap_ = SelectObject(dc_, bitmap_);
    oldFont_ = SelectObject(dc_, font_);
  }
  ~TGlyphSurface() {
    SelectObject(dc_, oldFont_);
    SelectObject(dc_, oldBitmap_);
    DeleteObject(font_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  TGlyphSurface(const TGlyphSurface&) = delete;
  TGlyphSurface& operator=(const TGlyphSurface&) = delete;

  // The pixels of `character` drawn alone (white where nothing was drawn).
  std::vector<DWORD> Ink(wchar_t character) {
    const RECT all{0, 0, kSide, kSide};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    TextOutW(dc_, 4, 4, &character, 1);
    GdiFlush();
    std::vector<DWORD> ink(pixels_, pixels_ + kSide * kSide);
    for (DWORD& pixel : ink) pixel &= 0xFFFFFF;
    return ink;
  }

 private:
  static constexpr int kSide = 64;
  HDC dc_ = CreateCompatibleDC(nullptr);
  HFONT font_;
  HBITMAP bitmap_ = nullptr;
  DWORD* pixels_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
};

// Each character of `characters` drawn alone in `font` inks pixels, and no two alike: a
// font without their glyphs draws one box for them all (or nothing).
bool DrawsEachGlyph(const LOGFONTW& font, const std::wstring& characters) {
  TGlyphSurface surface(font);
  std::set<std::vector<DWORD>> inks;
  for (const wchar_t character : characters) {
    std::vector<DWORD> ink = surface.Ink(character);
    if (std::all_of(ink.begin(), ink.end(), [](DWORD pixel) { return pixel == 0xFFFFFF; })) return false;
    inks.insert(std::move(ink));
  }
  return inks.size() == characters.size();
}

std::string Describe(const testsupport::TTextDraw& draw) {
  return "\"" + testsupport::Narrow(draw.text) + "\" in " + draw.font + " read by code page " +
         std::to_string(draw.fontCodePage);
}

// Steps of the dialogs that follow new sources: the analysis closes by itself, then MP4.
std::vector<Sequence::TStep> AnalysisThenMP4() {
  return {Sequence::Step<TAnalysisVideoInfoForm>([](TAnalysisVideoInfoForm*) { return false; }, true),
          Sequence::Step<TOutputSettingsForm>([](TOutputSettingsForm* settings) {
            settings->CategoryRadio(kMP4Category)->SetChecked(true);
            settings->btnOk->ButtonClick();
            return true;
          })};
}

class DoubleByteNames : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    ASSERT_EQ(932u, GetACP()) << "the program must run with LC_ALL=ja_JP.UTF-8";
    WriteSetting(lastsettings::AutoCloseAnalysisForm, 1);
    WriteSetting(lastsettings::MultiStreamsMethod, 0);
    Form()->chkPreviewMovie->SetChecked(false);
    Form()->chkAutoShutdown->SetChecked(false);
    firstFolder_ = Form()->edtOutputFolder->Text();
  }
  void TearDown() override {
    // The window writes its output folder when it goes: the next case starts from the
    // folder this one found.
    if (Form() != nullptr) Form()->edtOutputFolder->SetText(firstFolder_);
    MainWindow::TearDown();
  }

  // A folder of the case holding the clip under its name; outputs go to another.
  AnsiString SourceFolder(const std::string& name) {
    const AnsiString folder = CaseFolder(name);
    EXPECT_TRUE(CopyFileW(Clip().c_str(), (Wide(folder) + kName).c_str(), FALSE)) << "no clip from the fixture";
    output_ = CaseFolder(name + "-out");
    Form()->edtOutputFolder->SetText(output_);
    return folder;
  }

  // The one job's source names the file in `folder`; the list draws its name readably;
  // converted, its output is named after it in the output folder.
  void ExpectListedDrawnAndConverted(const AnsiString& folder) {
    ASSERT_EQ(1, Form()->JobCount());
    TConvertJob* job = Form()->Job(0);
    const std::wstring listed = Wide(Form()->JobRowTexts(*job)[0]);
    EXPECT_EQ(Wide(folder) + kName, LongForm(listed)) << testsupport::Narrow(listed);
    ExpectTheNameDrawnReadably();
    {
      testsupport::TRecordedActions actions;
      Form()->actGoExecute(nullptr);
    }
    EXPECT_EQ(jsCompleted, job->State.load());
    const std::wstring output = Wide(output_) + kStem + L".mp4";
    EXPECT_EQ(output, Wide(job->OutputFile()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(output.c_str())) << testsupport::Narrow(output);
  }

  // The window drawn anew: every text holding the name is read by the code page and drawn
  // with the glyphs of its kana and kanji; every font of the English texts has its letters.
  void ExpectTheNameDrawnReadably() {
    testsupport::TTextDrawWatch watch;
    RedrawWindow(Form()->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    int named = 0;
    std::set<std::wstring> checkedFaces;
    for (const testsupport::TTextDraw& draw : watch.Take()) {
      const bool japanese = draw.text.find(kStem) != std::wstring::npos;
      const bool english = draw.logFont.lfCharSet != SYMBOL_CHARSET &&
                           std::all_of(draw.text.begin(), draw.text.end(), [](wchar_t c) { return c < 0x80; }) &&
                           std::any_of(draw.text.begin(), draw.text.end(), [](wchar_t c) { return std::iswalpha(c); });
      if (japanese) {
        ++named;
        EXPECT_EQ(932u, draw.fontCodePage) << Describe(draw);
        EXPECT_TRUE(DrawsEachGlyph(draw.logFont, kStem)) << Describe(draw);
      }
      const std::wstring face = std::wstring(draw.logFont.lfFaceName) + L"/" +
                                std::to_wstring(draw.logFont.lfHeight) + L"/" +
                                std::to_wstring(draw.logFont.lfWeight);
      if (english && checkedFaces.insert(face).second) {
        EXPECT_TRUE(DrawsEachGlyph(draw.logFont, L"Aeg")) << Describe(draw);
      }
    }
    EXPECT_GT(named, 0) << "the list drew no text holding the name";
  }

  AnsiString firstFolder_;
  AnsiString output_;
};

TEST_F(DoubleByteNames, ADroppedSourceIsListedByItsNameDrawnReadablyAndConvertedUnderIt) {
  const AnsiString folder = SourceFolder("drop");
  {
    Sequence answers(AnalysisThenMP4());
    HWND list = Form()->lvFileList->Handle();
    ASSERT_TRUE(PostMessageA(list, WM_DROPFILES,
                             reinterpret_cast<WPARAM>(DropBlock(std::vector<std::wstring>{Wide(folder) + kName})), 0));
    EXPECT_TRUE(testsupport::ServeUntil([this] { return Form()->JobCount() > 0; }, 60000));
  }
  ExpectListedDrawnAndConverted(folder);
}

TEST_F(DoubleByteNames, AFolderSearchedByAddFolderGivesTheSourceByItsNameAndItConvertsUnderIt) {
  const AnsiString folder = SourceFolder("folder");
  {
    std::vector<Sequence::TStep> steps = {Sequence::Step<TAddFolderForm>([folder](TAddFolderForm* dialog) {
      dialog->DirTreeView->SetPath(ExcludeTrailingPathDelimiter(folder));
      dialog->cbFileType->SetItemIndex(kAllVideoTypes);
      dialog->chkIncludedSubdir->SetChecked(false);
      dialog->btnAddFolder->ButtonClick();
      return true;
    })};
    for (Sequence::TStep& step : AnalysisThenMP4()) steps.push_back(std::move(step));
    Sequence answers(std::move(steps));
    Form()->actAddFolder->Execute();
  }
  ExpectListedDrawnAndConverted(folder);
}

// The output folder box, an edit the system draws, shows kana and kanji as the labels do:
// each character typed alone in it is drawn (read back from the window) as a glyph of its
// own, not one box for them all, in a font of the code page's character set.
TEST_F(DoubleByteNames, TheOutputFolderBoxDrawsKanaAndKanjiAsTheirGlyphs) {
  TspSkinEdit* edit = Form()->edtOutputFolder;
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(edit->Handle(), WM_GETFONT, 0, 0));
  ASSERT_NE(nullptr, font);
  {
    HDC dc = GetDC(edit->Handle());
    HGDIOBJ old = SelectObject(dc, font);
    CHARSETINFO info{};
    const int charset = GetTextCharset(dc);
    SelectObject(dc, old);
    ReleaseDC(edit->Handle(), dc);
    ASSERT_TRUE(TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<DWORD_PTR>(charset)), &info, TCI_SRCCHARSET));
    EXPECT_EQ(932u, info.ciACP) << "the edit's font reads its text by code page " << info.ciACP;
  }
  std::vector<std::unique_ptr<TBitmap>> drawn;
  for (const wchar_t character : std::wstring(kStem)) {
    edit->SetText(AnsiString(TAnsiCodePage::Current().FromWide(std::wstring(1, character))));
    RedrawWindow(edit->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    drawn.push_back(testsupport::CaptureWindow(edit->Handle()));
  }
  edit->SetText("");
  RedrawWindow(edit->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
  const std::unique_ptr<TBitmap> empty = testsupport::CaptureWindow(edit->Handle());
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_GT(testsupport::DifferingPixels(*drawn[i], *empty), 0) << "character " << i << " drew nothing";
    for (size_t j = 0; j < i; ++j)
      EXPECT_GT(testsupport::DifferingPixels(*drawn[i], *drawn[j]), 0) << "characters " << j << " and " << i << " look alike";
  }
}

}  // namespace
