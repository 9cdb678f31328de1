// Clicking the push button with the real mouse: once on release, repeating while held,
// nothing when released outside, and the pressed state of groups.
#include "ButtonFixture.h"
#include "wait_limits.h"
#include "window_support.h"

using namespace skinbuttons;
using testsupport::ServeApplication;

TEST_F(ButtonTest, AShortClickClicksOnceOnRelease) {
  auto* button = Place(10, 10);
  button->SetRepeatMode(true);
  PressAt(button, 20, 10);
  EXPECT_EQ(0, button->clicks);
  EXPECT_TRUE(button->Down());
  ReleaseButton();
  EXPECT_EQ(1, button->clicks);
  EXPECT_FALSE(button->Down());
  EXPECT_FALSE(button->RepeatTimer()->Enabled());
}

TEST_F(ButtonTest, AHeldButtonRepeatsAfterHalfASecondAtItsInterval) {
  auto* button = Place(10, 10);
  button->SetRepeatMode(true);
  button->SetRepeatInterval(100);
  const ULONGLONG pressed = GetTickCount64();  // before the press: the timer starts after it
  PressAt(button, 20, 10);
  ASSERT_TRUE(button->RepeatTimer() != nullptr);
  EXPECT_EQ(500u, button->RepeatTimer()->Interval());
  // Timers never come early and may come late on a busy machine: the clicks are awaited
  // with a hang limit, and each comes no sooner than its time (600, 700, 800 ms).
  ASSERT_TRUE(testsupport::ServeUntil([&] { return button->clicks >= 3; }, testsupport::kHangLimitMs));
  const int held = button->clicks;
  EXPECT_EQ(100u, button->RepeatTimer()->Interval());
  ReleaseButton();
  for (size_t i = 0; i < 3; ++i) EXPECT_GE(button->clickTimes[i] - pressed, 590u + 100u * i) << i;
  EXPECT_EQ(held + 1, button->clicks);
  EXPECT_FALSE(button->RepeatTimer()->Enabled());
}

TEST_F(ButtonTest, DraggingOutAndReleasingDoesNotClickAndComingBackRestartsTheDelay) {
  TspSkinData* skin = ButtonSkin();
  auto* button = Place(10, 10, skin);
  button->SetCaption("");
  button->SetRepeatMode(true);
  PressAt(button, 8, 6);
  testsupport::MoveMouse(form, 200, 150);
  EXPECT_FALSE(button->MouseIn());
  EXPECT_FALSE(button->RepeatTimer()->Enabled());
  EXPECT_NE(PicturePart(*skin, kDown), FaceOf(button));

  testsupport::MoveMouse(button, 8, 6);
  EXPECT_TRUE(button->Down());
  EXPECT_EQ(PicturePart(*skin, kDown), FaceOf(button));
  ASSERT_TRUE(button->RepeatTimer()->Enabled());
  EXPECT_EQ(500u, button->RepeatTimer()->Interval());

  testsupport::MoveMouse(form, 200, 150);
  ReleaseButton();
  EXPECT_EQ(0, button->clicks);
  EXPECT_FALSE(button->Down());
  EXPECT_FALSE(button->RepeatTimer()->Enabled());
}

// A quick hand: the move off the button comes with the release, and the pointer may be
// back on the button before either is served.
TEST_F(ButtonTest, AReleaseOffTheButtonDoesNotClickWhateverMovesAreServedBeforeIt) {
  auto* button = Place(10, 10);
  for (const std::optional<TPoint> pointerAfter : {std::optional<TPoint>{}, std::optional<TPoint>{Point(20, 10)}}) {
    SCOPED_TRACE(pointerAfter ? "the pointer back on the button" : "the pointer left off the button");
    PressAt(button, 20, 10);
    testsupport::ReleaseMouseAt(button, 200, 150, pointerAfter);
    EXPECT_EQ(0, button->clicks);
    EXPECT_FALSE(button->Down());
  }
}

TEST_F(ButtonTest, AGroupKeepsTheLastPressedButtonDownAndClicksOnPress) {
  TTestButton* buttons[3];
  for (int i = 0; i < 3; ++i) {
    buttons[i] = Place(10 + 70 * i, 10);
    buttons[i]->SetGroupIndex(1);
  }
  auto* a = buttons[0];
  auto* b = buttons[1];
  testsupport::Click(a, 20, 10);
  PressAt(b, 20, 10);
  EXPECT_EQ(1, b->clicks);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  ReleaseButton();
  EXPECT_EQ(1, b->clicks);

  testsupport::Click(b, 20, 10);
  EXPECT_EQ(1, b->clicks);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(buttons[2]->Down());
}

TEST_F(ButtonTest, AGroupThatAllowsAllUpKeepsSeveralDownAndASecondClickReleases) {
  auto* a = Place(10, 10);
  auto* b = Place(80, 10);
  for (TTestButton* button : {a, b}) {
    button->SetGroupIndex(1);
    button->SetAllowAllUp(true);
  }
  testsupport::Click(a, 20, 10);
  testsupport::Click(b, 20, 10);
  EXPECT_TRUE(a->Down());
  EXPECT_TRUE(b->Down());
  testsupport::Click(b, 20, 10);
  EXPECT_FALSE(b->Down());
  EXPECT_TRUE(a->Down());
  EXPECT_EQ(2, b->clicks);
}

TEST_F(ButtonTest, AGroupButtonIsNoTabStopAndIgnoresTheKeys) {
  auto* button = Place(10, 10);
  button->SetCancel(true);
  button->SetModalResult(mrOk);
  button->SetFocus();
  ASSERT_TRUE(button->Focused());
  button->SetGroupIndex(2);
  EXPECT_FALSE(button->CanFocused());
  EXPECT_FALSE(button->TabStop());
  for (WORD key : {VK_RETURN, VK_ESCAPE, VK_SPACE}) testsupport::PressKey(key);
  ServeApplication(50);
  EXPECT_EQ(0, button->clicks);
  EXPECT_FALSE(button->Down());
  EXPECT_EQ(mrNone, form->ModalResult());
}

// CanFocused set again after the index: a tab stop that Space (at its release) and Enter
// toggle as a click does; in a group that keeps one down, a down member stays down.
TEST_F(ButtonTest, AGroupButtonMadeFocusableAgainTogglesBySpaceAndEnter) {
  auto* toggle = Place(10, 10);
  toggle->SetGroupIndex(3);
  toggle->SetAllowAllUp(true);
  toggle->SetCanFocused(true);
  EXPECT_TRUE(toggle->TabStop());
  toggle->SetFocus();
  struct Step {
    WORD key;
    bool down;
    int clicks;
  };
  for (const Step& step : {Step{VK_SPACE, true, 1}, Step{VK_RETURN, false, 2}, Step{VK_RETURN, true, 3},
                           Step{VK_SPACE, false, 4}}) {
    testsupport::PressKey(step.key);
    ServeApplication(30);
    EXPECT_EQ(step.down, toggle->Down()) << "key " << step.key;
    EXPECT_EQ(step.clicks, toggle->clicks) << "key " << step.key;
  }
  auto* kept = Place(80, 10);
  kept->SetGroupIndex(4);
  kept->SetCanFocused(true);
  kept->SetFocus();
  testsupport::PressKey(VK_SPACE);
  testsupport::PressKey(VK_SPACE);
  ServeApplication(30);
  EXPECT_TRUE(kept->Down());
  EXPECT_EQ(1, kept->clicks);
  EXPECT_EQ(mrNone, form->ModalResult());
}

TEST_F(ButtonTest, SpaceOnAFocusedButtonPressesAndClicksOnRelease) {
  auto* button = Place(10, 10);
  button->SetFocus();
  testsupport::PressKey(VK_SPACE);
  ServeApplication(30);
  EXPECT_EQ(1, button->clicks);
  EXPECT_FALSE(button->Down());
}

TEST_F(ButtonTest, ALeftPressFocusesTheButton) {
  auto* other = Place(80, 10);
  auto* button = Place(10, 10);
  other->SetFocus();
  testsupport::Click(button, 20, 10);
  EXPECT_TRUE(button->Focused());
  EXPECT_EQ(1, button->clicks);
}
