// The drop-down list's translucency: a layered window at the chosen opacity, or a fade
// in steps of 10 driven by the list's own timer, which closing the list or freeing the
// combo box ends.
#include <gtest/gtest.h>

#include "ComboBoxFixtures.h"
#include "window_support.h"

using namespace combotest;

namespace {

class ComboBoxFade : public ComboBoxTest {
 protected:
  void SetUp() override {
    ComboBoxTest::SetUp();
    Fill(5);
    combo->SetListBoxAlphaBlend(true);
    combo->SetListBoxAlphaBlendValue(150);
  }
  HWND List() { return combo->ListBox()->Handle(); }
  int Opacity() {
    BYTE alpha = 0;
    DWORD flags = 0;
    if (!GetLayeredWindowAttributes(List(), nullptr, &alpha, &flags) || (flags & LWA_ALPHA) == 0) return -1;
    return alpha;
  }
};

}  // namespace

TEST_F(ComboBoxFade, ABlendedListIsLayeredAtItsOpacity) {
  combo->DropDown();
  EXPECT_NE(0, GetWindowLongA(List(), GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_EQ(150, Opacity());
  EXPECT_FALSE(combo->ListBox()->Fading());
  combo->CloseUp(false);
  combo->SetListBoxAlphaBlend(false);
  combo->DropDown();
  EXPECT_EQ(0, GetWindowLongA(List(), GWL_EXSTYLE) & WS_EX_LAYERED);
}

TEST_F(ComboBoxFade, TheFadeStepsByTenToTheOpacityAndStartsFromTransparentEachTime) {
  combo->SetListBoxAlphaBlendAnimation(true);
  for (int round = 0; round < 2; ++round) {
    combo->DropDown();
    ASSERT_TRUE(combo->ListBox()->Fading());
    EXPECT_EQ(10, Opacity());  // the first step at once
    combo->ListBox()->FadeStep();
    EXPECT_EQ(20, Opacity());
    while (combo->ListBox()->Fading()) combo->ListBox()->FadeStep();
    EXPECT_EQ(150, Opacity());
    EXPECT_EQ(150, combo->ListBox()->FadeOpacity());
    EXPECT_EQ(0, combo->ListBox()->AppliedOpacity());
    combo->CloseUp(false);
  }
}

TEST_F(ComboBoxFade, TheTimerFinishesTheFadeWithoutBlockingTheThread) {
  combo->SetListBoxAlphaBlendAnimation(true);
  combo->DropDown();
  EXPECT_TRUE(combo->ListBox()->Fading());  // DropDown returned with the fade running
  EXPECT_TRUE(testsupport::ServeUntil([this] { return !combo->ListBox()->Fading(); }, 3000));
  EXPECT_EQ(150, Opacity());
}

TEST_F(ComboBoxFade, ClosingOrFreeingDuringTheFadeEndsIt) {
  combo->SetListBoxAlphaBlendAnimation(true);
  combo->DropDown();
  combo->CloseUp(false);
  EXPECT_FALSE(combo->ListBox()->Fading());
  EXPECT_FALSE(IsWindowVisible(List()));
  combo->DropDown();
  const HWND list = List();
  combo.reset();
  testsupport::ServeApplication(60);
  EXPECT_FALSE(IsWindow(list));
}
