#include <gtest/gtest.h>

#include "MemosFixture.h"
#include "TestSkin.h"
#include "classlib/stdctrls/Clipboard.h"
#include "skin/controls/Skinctrls_Edit.h"
#include "skin/controls/Skinctrls_FrameMessages.h"

namespace memotest {
namespace {

// The first line the system shows.
int FirstVisibleLine(TCustomMemo* memo) {
  return static_cast<int>(SendMessageA(memo->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
}

// How many whole lines fit the system's formatting rectangle.
int VisibleLines(TCustomMemo* memo) {
  RECT r{};
  SendMessageA(memo->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
  return (r.bottom - r.top) / TextHeightOf(memo->Font());
}

void Wheel(TCustomMemo* memo, int delta) {
  SendMessageA(memo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
}

// Both memo classes behave alike towards their bars; the test runs for each.
struct TMemoKind {
  const char* name;
  bool plain;
};

class MemoBarsTest : public MemosTest, public testing::WithParamInterface<TMemoKind> {
 protected:
  TspCustomSkinMemo* Make() {
    if (GetParam().plain) return AddMemo<TspSkinMemo2>(true);
    return AddMemo<TspSkinMemo>(true);
  }
};

TEST_P(MemoBarsTest, TheVerticalBarFollowsTheLinesAndDrivesTheText) {
  TspCustomSkinMemo* memo = Make();
  TspSkinScrollBar* bar = AddBar(sbVertical);
  memo->SetVScrollBar(bar);
  FillLines(memo, 3);
  EXPECT_FALSE(bar->Enabled());
  EXPECT_EQ(0, bar->Min());
  EXPECT_EQ(0, bar->Max());

  FillLines(memo, 100);
  EXPECT_TRUE(bar->Enabled());
  EXPECT_EQ(99, bar->Max());
  EXPECT_EQ(VisibleLines(memo), bar->PageSize());
  EXPECT_GT(bar->PageSize(), 1);

  bar->SetPosition(40);
  EXPECT_EQ(40, FirstVisibleLine(memo));
  EXPECT_EQ(40, bar->Position());

  // One notch towards the user scrolls one line down, one away one line up; the bar follows.
  Wheel(memo, -WHEEL_DELTA);
  EXPECT_EQ(41, FirstVisibleLine(memo));
  EXPECT_EQ(41, bar->Position());
  Wheel(memo, WHEEL_DELTA);
  EXPECT_EQ(40, FirstVisibleLine(memo));
}

TEST_P(MemoBarsTest, DisablingAScrolledMemoScrollsBackToTheLeftAndDisablesBothBars) {
  TspCustomSkinMemo* memo = Make();
  memo->SetWordWrap(false);
  TspSkinScrollBar* vbar = AddBar(sbVertical);
  TspSkinScrollBar* hbar = AddBar(sbHorizontal);
  memo->SetVScrollBar(vbar);
  memo->SetHScrollBar(hbar);
  FillLines(memo, 100);
  memo->Lines()->Add(AnsiString(std::string(300, 'x').c_str()));
  ASSERT_TRUE(hbar->Enabled());
  hbar->SetPosition(hbar->Max() / 2);
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS};
  GetScrollInfo(memo->Handle(), SB_HORZ, &info);
  ASSERT_GT(info.nPos, 0);

  memo->SetEnabled(false);
  GetScrollInfo(memo->Handle(), SB_HORZ, &info);
  EXPECT_EQ(0, info.nPos);
  EXPECT_FALSE(vbar->Enabled());
  EXPECT_FALSE(hbar->Enabled());
}

TEST_P(MemoBarsTest, AFreedBarIsForgottenAndTheMemoKeepsWorking) {
  TspCustomSkinMemo* memo = Make();
  TspSkinScrollBar* bar = AddBar(sbVertical);
  memo->SetVScrollBar(bar);
  delete bar;
  EXPECT_EQ(nullptr, memo->VScrollBar());
  FillLines(memo, 100);
  Wheel(memo, -WHEEL_DELTA);
  EXPECT_EQ(1, FirstVisibleLine(memo));
}

TEST_P(MemoBarsTest, AFreedMemoLeavesItsBarWorking) {
  TspCustomSkinMemo* memo = Make();
  TspSkinScrollBar* bar = AddBar(sbVertical);
  memo->SetVScrollBar(bar);
  FillLines(memo, 100);
  delete memo;
  bar->SetRange(0, 50, 0, 10);
  bar->SetPosition(7);
  EXPECT_EQ(7, bar->Position());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MemoBarsTest, testing::Values(TMemoKind{"Framed", false}, TMemoKind{"Plain", true}),
                         [](const testing::TestParamInfo<TMemoKind>& info) { return std::string(info.param.name); });

using MemoTest = MemosTest;

TEST_F(MemoTest, OnlyThePlainMemoMirrorsABarAsSoonAsItIsAttached) {
  auto* framed = AddMemo<TspSkinMemo>(true);
  auto* plain = AddMemo<TspSkinMemo2>(true);
  FillLines(framed, 100);
  FillLines(plain, 100);
  TspSkinScrollBar* framedBar = AddBar(sbVertical);
  TspSkinScrollBar* plainBar = AddBar(sbVertical);
  framed->SetVScrollBar(framedBar);
  plain->SetVScrollBar(plainBar);
  EXPECT_EQ(0, framedBar->Max());
  EXPECT_EQ(99, plainBar->Max());
  EXPECT_TRUE(plainBar->Enabled());
}

TEST_F(MemoTest, AReadOnlyMemoIgnoresEveryChangeButCopies) {
  auto* memo = AddMemo<TspSkinMemo>(true);
  memo->SetText("alpha beta");
  memo->SetReadOnly(true);
  memo->SetFocus();
  SendMessageA(memo->Handle(), EM_SETSEL, 0, 5);
  Clipboard()->SetAsText("pasted");
  HWND h = memo->Handle();
  SendMessageA(h, WM_CHAR, 'z', 0);
  SendMessageA(h, WM_CHAR, VK_BACK, 0);
  memo->Perform(WM_KEYDOWN, VK_DELETE, 0);
  SendMessageA(h, WM_CUT, 0, 0);
  SendMessageA(h, WM_PASTE, 0, 0);
  SendMessageA(h, WM_CLEAR, 0, 0);
  SendMessageA(h, WM_UNDO, 0, 0);
  EXPECT_EQ("alpha beta", memo->Text().str());
  // Ctrl+C still copies.
  SendMessageA(h, WM_CHAR, 3, 0);
  EXPECT_EQ("alpha", Clipboard()->AsText().str());

  memo->CreateSysPopupMenu();
  TMenuItem* items = memo->SysPopupMenu()->Items();
  std::string states;
  for (int i = 0; i < items->Count(); ++i) states += items->Items(i)->Enabled() ? '+' : '-';
  // Undo - Cut Copy Paste Delete - SelectAll
  EXPECT_EQ("-+-+--++", states);
}

TEST_F(MemoTest, AWritableMemoTakesTheSameInput) {
  auto* memo = AddMemo<TspSkinMemo>(true);
  memo->SetText("alpha");
  SendMessageA(memo->Handle(), EM_SETSEL, 5, 5);
  SendMessageA(memo->Handle(), WM_CHAR, 'z', 0);
  EXPECT_EQ("alphaz", memo->Text().str());
  memo->CreateSysPopupMenu();
  EXPECT_EQ(8, memo->SysPopupMenu()->Items()->Count());
}

struct TTextRectCase {
  bool bitMapBG;
  int left;
};

class MemoTextRectTest : public MemosTest, public testing::WithParamInterface<TTextRectCase> {};

TEST_P(MemoTextRectTest, WithoutSkinTheTextLiesInsideTheDefaultFrame) {
  auto* memo = AddMemo<TspSkinMemo>(false, 180, 90);
  memo->SetBitMapBG(GetParam().bitMapBG);
  memo->Repaint();
  testsupport::ServeApplication(20);
  const TRect expected = Rect(GetParam().left, 2, 180 - 4, 90 - 2);
  EXPECT_EQ(expected, memo->TextRect());
  // The system formats inside it, within its own left margin.
  RECT system{};
  SendMessageA(memo->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&system));
  const int margin = LOWORD(SendMessageA(memo->Handle(), EM_GETMARGINS, 0, 0));
  EXPECT_EQ(expected.Left + margin, system.left);
  EXPECT_EQ(expected.Top, system.top);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, MemoTextRectTest,
                         testing::Values(TTextRectCase{true, 3}, TTextRectCase{false, 6}));

TEST_F(MemoTest, WithALookTheTextLiesInsideTheLooksClientPart) {
  auto* memo = AddMemo<TspSkinMemo>(true, 180, 90);
  memo->AdjustTextBorders();
  // left 6 + 1, top 6 + 1, right 180 - (100 - 94 + 3), bottom 90 - (40 - 34 + 2)
  EXPECT_EQ(Rect(7, 7, 171, 82), memo->TextRect());
}

TEST_F(MemoTest, ALookOfAnotherKindOrWithoutItsPictureGivesTheDefaultLook) {
  auto broken = std::make_unique<TspSkinData>(nullptr);
  std::map<std::string, std::string> values = MemoLookValues();
  values["memo/pictureindex"] = "9";
  menutest::LoadMenuSkin(broken.get(), "memobadpicture", values);
  const struct {
    TspSkinData* skin;
    const char* lookName;
  } cases[] = {{SharedMemosSkin(), "edit"}, {broken.get(), "memo"}};
  for (const auto& c : cases) {
    auto* memo = AddMemo<TspSkinMemo>(false, 180, 90);
    memo->SetSkinDataName(c.lookName);
    memo->SetSkinData(c.skin);
    EXPECT_NE(-1, memo->SkinIndex()) << c.lookName;
    EXPECT_FALSE(memo->Look().has_value()) << c.lookName;
    memo->AdjustTextBorders();
    EXPECT_EQ(Rect(3, 2, 176, 88), memo->TextRect()) << c.lookName;
  }
}

// The memo's background painted through the frame-paint request into a bitmap.
std::unique_ptr<TBitmap> PaintedBackground(TspSkinMemo* memo) {
  auto bitmap = FilledBitmap(memo->Width(), memo->Height(), clBlack);
  EXPECT_EQ(kFramePaintAnswer, memo->Perform(CM_SENCPAINT, reinterpret_cast<WPARAM>(bitmap->Canvas()->Handle()), 0));
  return bitmap;
}

TEST_F(MemoTest, TheBackgroundIsTheLooksClientPartTiledWithTheFrameAround) {
  auto* memo = AddMemo<TspSkinMemo>(true, 180, 90);
  auto bitmap = PaintedBackground(memo);
  // Inside: the client part (6..94 x 6..34) tiled from the memo's origin.
  for (TPoint p : {Point(20, 20), Point(100, 50), Point(150, 70)}) {
    const int x = kMemoClientRect.Left + p.X % kMemoClientRect.Width();
    const int y = kMemoClientRect.Top + p.Y % kMemoClientRect.Height();
    EXPECT_EQ(ColorToRGB(skintest::PictureColour(skintest::piForm, x, y)), Pixel(*bitmap, p.X, p.Y))
        << p.X << "," << p.Y;
  }
  // The top-left corner of the frame.
  EXPECT_EQ(ColorToRGB(skintest::PictureColour(skintest::piForm, 1, 1)), Pixel(*bitmap, 1, 1));
  EXPECT_EQ(0, memo->Perform(CM_SENCPAINT, 0, 0));
}

TEST_F(MemoTest, TheBlendMixesTheSkinBackgroundWithTheParentsPicture) {
  form_->SetColor(static_cast<TColor>(RGB(200, 40, 100)));
  auto* memo = AddMemo<TspSkinMemo>(true, 180, 90);
  const COLORREF parent = RGB(200, 40, 100);
  const COLORREF skin = Pixel(*PaintedBackground(memo), 60, 40);
  memo->SetAlphaBlend(true);
  const struct {
    BYTE value;
    double share;  // of the skin's background
  } cases[] = {{0, 0.0}, {128, 128 / 255.0}, {255, 1.0}};
  for (const auto& c : cases) {
    memo->SetAlphaBlendValue(c.value);
    const COLORREF got = Pixel(*PaintedBackground(memo), 60, 40);
    auto expected = [&](int s, int p) { return s * c.share + p * (1 - c.share); };
    EXPECT_NEAR(expected(GetRValue(skin), GetRValue(parent)), GetRValue(got), 2) << int(c.value);
    EXPECT_NEAR(expected(GetGValue(skin), GetGValue(parent)), GetGValue(got), 2) << int(c.value);
    EXPECT_NEAR(expected(GetBValue(skin), GetBValue(parent)), GetBValue(got), 2) << int(c.value);
  }
}

TEST_F(MemoTest, ADisabledMemoDrawsItsLinesInTheEditLooksDisabledColour) {
  auto* memo = AddMemo<TspSkinMemo>(true, 180, 90);
  memo->SetText("WWWWWWWW");
  memo->SetEnabled(false);
  EXPECT_EQ(kDisabledTextColour, memo->GetDisabledFontColor());
  auto bitmap = FilledBitmap(180, 90, clWhite);
  memo->Perform(WM_PAINT, reinterpret_cast<WPARAM>(bitmap->Canvas()->Handle()), 0);
  int red = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x) red += Pixel(*bitmap, x, y) == ColorToRGB(kDisabledTextColour);
  EXPECT_GT(red, 20);

  auto* bare = AddMemo<TspSkinMemo>(false);
  EXPECT_EQ(clGrayText, bare->GetDisabledFontColor());
}

TEST_F(MemoTest, FocusAndHoverTakeTheLooksActiveColoursAndLeavingThemRestoresThem) {
  auto* memo = AddMemo<TspSkinMemo2>(true);
  EXPECT_EQ(static_cast<TColor>(0), memo->Font()->Color());
  memo->SetFocus();
  testsupport::ServeApplication(20);
  EXPECT_EQ(static_cast<TColor>(8388608), memo->Font()->Color());
  // Under the mouse while focused: leaving changes nothing; losing the focus restores.
  memo->Perform(CM_MOUSEENTER, 0, 0);
  memo->Perform(CM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(static_cast<TColor>(8388608), memo->Font()->Color());
  AddMemo<TspSkinMemo2>(false)->SetFocus();
  testsupport::ServeApplication(20);
  EXPECT_EQ(static_cast<TColor>(0), memo->Font()->Color());
  EXPECT_EQ(static_cast<TColor>(16777215), memo->Color());
}

}  // namespace
}  // namespace memotest
