// The font, font-size and colour boxes on a shown form: the font lists against what the
// system enumerates, their filters and devices, choosing a face by name, the TrueType mark,
// the sizes of a face; the colour lists by group, their names, the custom entry and its
// colour dialog.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ListBoxFixtures.h"
#include "classlib/runtime/SysUtils.h"
#include "skin/boxes/Skinboxes_ColorBox.h"
#include "skin/boxes/Skinboxes_FontBox.h"
#include "skin/boxes/Spcolorctrls_Grid.h"
#include "skin/controls/Skinctrls_Button.h"
#include "window_support.h"

using namespace boxtest;

namespace {

class BoxesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { form = testsupport::ShowTestForm(400, 300); }
  static void TearDownTestSuite() {
    delete form;
    form = nullptr;
  }
  void SetUp() override { SetCursorPos(0, 0); }

  template <class C>
  std::unique_ptr<C> Place(int width = 150, int height = 200) {
    auto control = std::make_unique<C>(nullptr);
    control->SetParent(form);
    control->SetBounds(10, 10, width, height);
    testsupport::ServeApplication(20);
    return control;
  }

  static std::vector<std::string> Lines(TStrings* items) {
    std::vector<std::string> lines;
    for (int i = 0; i < items->Count(); ++i) lines.push_back(items->Strings(i).c_str());
    return lines;
  }
  static int Bits(TStrings* items, int i) { return static_cast<int>(reinterpret_cast<intptr_t>(items->Objects(i))); }

  static TForm* form;
};

TForm* BoxesTest::form = nullptr;

int CALLBACK CollectFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
  reinterpret_cast<std::set<std::string>*>(data)->insert(font->lfFaceName);
  return 1;
}

// The families the screen reports.
std::set<std::string> ScreenFaces() {
  std::set<std::string> faces;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesA(dc, nullptr, CollectFace, reinterpret_cast<LPARAM>(&faces));
  ReleaseDC(nullptr, dc);
  return faces;
}

struct TEventLog {
  std::vector<std::string> events;
  TspSkinCustomComboBox* combo = nullptr;
  void Change(TObject*) { events.push_back("change " + std::to_string(combo->ItemIndex())); }
  void Click(TObject*) { events.push_back("click"); }
};

}  // namespace

// Fonts

TEST_F(BoxesTest, TheScreenFontListHoldsEachReportedFaceOnceSortedWithTheTrueTypeMarkBit) {
  auto list = Place<TspSkinFontListBox>();
  const std::vector<std::string> lines = Lines(list->Items());
  const std::set<std::string> faces = ScreenFaces();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(faces, std::set<std::string>(lines.begin(), lines.end()));
  EXPECT_EQ(faces.size(), lines.size());  // each once
  for (size_t i = 1; i < lines.size(); ++i)
    EXPECT_LE(AnsiCompareText(lines[i - 1].c_str(), lines[i].c_str()), 0) << lines[i];
  const int sans = list->Items()->IndexOf("Liberation Sans");
  ASSERT_GE(sans, 0);
  EXPECT_EQ(TRUETYPE_FONTTYPE | kNotSymbolFont, Bits(list->Items(), sans));
}

TEST_F(BoxesTest, ASkinnedFontListMadeInCodeListsTheFontsOnce) {
  auto list = std::make_unique<TspSkinFontListBox>(nullptr);
  list->SetSkinData(SharedListBoxSkin());
  list->SetParent(form);
  list->SetBounds(10, 10, 150, 200);
  testsupport::ServeApplication(20);
  EXPECT_EQ(ScreenFaces().size(), static_cast<size_t>(list->Items()->Count()));
  // A new inner window keeps the list it has.
  list->Items()->Delete(0);
  list->ListBox()->RecreateWnd();
  testsupport::ServeApplication(20);
  EXPECT_EQ(ScreenFaces().size() - 1, static_cast<size_t>(list->Items()->Count()));
}

TEST_F(BoxesTest, FiltersAndDevicesChooseTheFaces) {
  auto list = Place<TspSkinFontListBox>();
  const int all = list->Items()->Count();
  list->SetOptions({foTrueTypeOnly, foNoSymbolFonts});
  ASSERT_GT(list->Items()->Count(), 0);
  for (int i = 0; i < list->Items()->Count(); ++i) {
    SCOPED_TRACE(list->Items()->Strings(i).c_str());
    EXPECT_EQ(TRUETYPE_FONTTYPE | kNotSymbolFont, Bits(list->Items(), i) & (TRUETYPE_FONTTYPE | kNotSymbolFont));
  }
  list->SetOptions({});
  // There is no printer here: both devices give the screen's fonts, the printer none.
  EXPECT_NO_THROW(list->SetDevice(fdBoth));
  EXPECT_EQ(all, list->Items()->Count());
  EXPECT_NO_THROW(list->SetDevice(fdPrinter));
  EXPECT_EQ(0, list->Items()->Count());
}

TEST_F(BoxesTest, AFontNameInOtherLetterCaseSelectsTheFaceBeforeTheChangeEvent) {
  auto combo = Place<TspSkinFontComboBox>(150, 20);
  TEventLog log{{}, combo.get()};
  combo->OnChange = TNotifyEvent(&log, &TEventLog::Change);
  combo->SetFontName("liberation SANS");
  const int sans = combo->Items()->IndexOf("Liberation Sans");
  ASSERT_GE(sans, 0);
  EXPECT_EQ(sans, combo->ItemIndex());
  EXPECT_EQ(AnsiString("Liberation Sans"), combo->FontName());
  ASSERT_FALSE(log.events.empty());
  EXPECT_EQ("change " + std::to_string(sans), log.events.back());
}

TEST_F(BoxesTest, AnUnlistedFontNameClearsTheSelectionOfAFixedStyleBoxAndKeepsItsText) {
  auto combo = Place<TspSkinFontComboBox>(150, 20);
  combo->SetFontName("Liberation Serif");
  ASSERT_GE(combo->ItemIndex(), 0);
  combo->SetFontName("No Such Face");
  EXPECT_EQ(-1, combo->ItemIndex());
  EXPECT_EQ(AnsiString("Liberation Serif"), combo->Text());
}

TEST_F(BoxesTest, TrueTypeRowsShowTheMarkOthersNot) {
  auto list = Place<TspSkinFontListBox>();
  list->Items()->Clear();
  list->Items()->AddObject("Liberation Sans", reinterpret_cast<TObject*>(TRUETYPE_FONTTYPE | kNotSymbolFont));
  list->Items()->AddObject("System", reinterpret_cast<TObject*>(RASTER_FONTTYPE | kNotSymbolFont));
  list->ListBox()->Repaint();
  // Rows of 20 with the text from x = 2: the black T's stem at x 9 and 10, y 7 to 14 of
  // its row, its grey shadow's bar along y 3 from x 2 to 8.
  auto pixel = [&](int row, int x, int y) { return testsupport::ControlPixel(list->ListBox(), x, row * 20 + y); };
  for (int y = 7; y < 15; ++y) {
    EXPECT_EQ(ColorToRGB(clBlack), pixel(0, 9, y)) << y;
    EXPECT_EQ(ColorToRGB(clBlack), pixel(0, 10, y)) << y;
  }
  EXPECT_EQ(0x808080u, pixel(0, 2, 3));
  EXPECT_EQ(ColorToRGB(clWindow), pixel(1, 9, 10));
  EXPECT_EQ(ColorToRGB(clWindow), pixel(1, 2, 3));
}

TEST_F(BoxesTest, ATrueTypeFaceHasTheSixteenStandardSizes) {
  auto sizes = Place<TspSkinFontSizeComboBox>(80, 20);
  sizes->SetFontName("Liberation Sans");
  EXPECT_EQ((std::vector<std::string>{"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36",
                                      "48", "72"}),
            Lines(sizes->Items()));
}

TEST_F(BoxesTest, RasterSizesGoInOrderOnceEachRoundedToTheNearestPoint) {
  auto sizes = Place<TspSkinFontSizeComboBox>(80, 20);
  ASSERT_EQ(96, sizes->PixelsPerInch());
  struct TFace {
    int height, leading;
  };
  // 13 x 72 / 96 = 9.75 -> 10; 19 -> 14.25 -> 14; 11 -> 8.25 -> 8; 16 -> 12 (two faces).
  for (const TFace& f : {TFace{16, 3}, TFace{22, 3}, TFace{12, 1}, TFace{18, 2}, TFace{17, 1}}) {
    LOGFONTA font{};
    font.lfHeight = f.height;
    TEXTMETRICA metrics{};
    metrics.tmInternalLeading = f.leading;
    EXPECT_EQ(1, TspSkinFontSizeComboBox::SizeCallBack(&font, &metrics, RASTER_FONTTYPE,
                                                       reinterpret_cast<LPARAM>(sizes.get())));
  }
  EXPECT_EQ((std::vector<std::string>{"8", "10", "12", "14"}), Lines(sizes->Items()));
}

TEST_F(BoxesTest, TheSizeValueReadsOnlyWholeNumbers) {
  auto sizes = Place<TspSkinFontSizeComboBox>(80, 20);
  sizes->SetStyle(spcbEditStyle);
  struct TCase {
    const char* text;
    int value;
  };
  for (const TCase& c : {TCase{"12", 12}, TCase{"-3", -3}, TCase{"", 0}, TCase{"-", 0}, TCase{"1-2", 0},
                         TCase{"12pt", 0}}) {
    SCOPED_TRACE(c.text);
    sizes->SetText(c.text);
    EXPECT_EQ(c.value, sizes->SizeValue());
  }
  sizes->SetStyle(spcbFixedStyle);
  sizes->SetFontName("Liberation Sans");
  sizes->SetItemIndex(5);
  EXPECT_EQ(14, sizes->SizeValue());
}

// Colours

TEST_F(BoxesTest, TheGroupsChooseTheColoursAndPrettyNamesDropThePrefix) {
  auto list = Place<TspSkinColorListBox>();
  EXPECT_EQ(50, list->Items()->Count());  // the default groups, without clNone and clDefault
  list->SetExStyle({spcbStandardColors, spcbPrettyNames});
  const std::vector<std::string> standard = Lines(list->Items());
  ASSERT_EQ(16u, standard.size());
  EXPECT_EQ("Black", standard.front());
  EXPECT_EQ("White", standard.back());
  EXPECT_EQ(clRed, list->GetColor(9));
  list->SetExStyle({spcbSystemColors, spcbIncludeNone});
  ASSERT_EQ(31, list->Items()->Count());
  EXPECT_EQ(AnsiString("clActiveBorder"), list->GetColorName(0));
  EXPECT_GE(list->Items()->IndexOf("clNone"), 0);
  EXPECT_EQ(-1, list->Items()->IndexOf("clDefault"));
  EXPECT_EQ(AnsiString("3 D Dk Shadow"), TspColorBoxList::PrettyName("cl3DDkShadow"));
  EXPECT_EQ(AnsiString("Money Green"), TspColorBoxList::PrettyName("clMoneyGreen"));
  list->SetExStyle({spcbIncludeNone});
  EXPECT_EQ(0, list->Items()->Count());
  EXPECT_FALSE(list->Enabled());
}

TEST_F(BoxesTest, AnUnlistedSelectedColourFillsTheCustomEntryOrClearsTheSelection) {
  const TColor unlisted = static_cast<TColor>(0x123456);
  auto list = Place<TspSkinColorListBox>();
  list->SetSelected(clGreen);
  EXPECT_EQ(2, list->ItemIndex());
  list->SetSelected(unlisted);
  EXPECT_EQ(-1, list->ItemIndex());
  EXPECT_EQ(kNoColorSelected, list->Selected());

  auto combo = Place<TspSkinColorComboBox>(150, 20);
  combo->SetExStyle({spcbStandardColors, spcbCustomColor});
  EXPECT_EQ(17, combo->Items()->Count());
  EXPECT_EQ(AnsiString("Custom..."), combo->GetColorName(0));
  combo->SetSelected(unlisted);
  EXPECT_EQ(0, combo->ItemIndex());
  EXPECT_EQ(unlisted, combo->GetColor(0));
  EXPECT_EQ(unlisted, combo->Selected());
}

TEST_F(BoxesTest, EnterOnTheCustomEntryRunsTheDialogWithoutOpeningOrClosingTheList) {
  auto combo = Place<TspSkinColorComboBox>(150, 20);
  combo->SetExStyle({spcbStandardColors, spcbCustomColor});
  combo->SetSelected(static_cast<TColor>(0x123456));
  TEventLog log{{}, combo.get()};
  combo->OnChange = TNotifyEvent(&log, &TEventLog::Change);
  combo->OnClick = TNotifyEvent(&log, &TEventLog::Click);
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    bool shown = false, listShown = true;
    auto watch = testsupport::OnNextModal<TForm>([&](TForm* dialog) {
      shown = true;
      listShown = combo->IsPopupVisible();
      SetForegroundWindow(dialog->Handle());
      testsupport::ServeApplication(30);
      for (int i = 0; i < dialog->ComponentCount(); ++i) {
        if (auto* grid = dynamic_cast<TspSkinColorGrid*>(dialog->Components(i))) {
          const TRect cell = grid->CellRect(19);  // the grey 808080
          testsupport::Click(grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
        }
      }
      for (int i = 0; i < dialog->ComponentCount(); ++i) {
        auto* button = dynamic_cast<TspSkinButton*>(dialog->Components(i));
        if (button != nullptr && button->ModalResult() == (ok ? mrOk : mrCancel)) testsupport::Click(button, 10, 10);
      }
      if (dialog->ModalResult() == mrNone) dialog->SetModalResult(mrAbort);
    });
    combo->SetFocus();
    log.events.clear();
    testsupport::PressKey(VK_RETURN);
    testsupport::ServeUntil([&] { return shown; }, 3000);
    testsupport::ServeApplication(20);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(listShown);
    EXPECT_FALSE(combo->IsPopupVisible());
    if (ok) {
      EXPECT_EQ(static_cast<TColor>(0x808080), combo->GetColor(0));
      EXPECT_EQ((std::vector<std::string>{"click", "change 0"}), log.events);
    } else {
      EXPECT_EQ(static_cast<TColor>(0x123456), combo->GetColor(0));
      EXPECT_TRUE(log.events.empty());
    }
  }
}
