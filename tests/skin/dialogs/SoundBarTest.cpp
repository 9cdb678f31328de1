// The sound dialogs' bar: play and stop side by side at the bottom of the window, each
// raising only its own application event with the button as Sender.
#include <memory>

#include "DialogsFixture.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/windowing/Forms.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/controls/Skinctrls_ToolBar.h"
#include "skin/shell/Spskindialogs_SoundBar.h"
#include "window_support.h"

using namespace dialogtest;

namespace {

class SoundBar : public testing::Test {
 protected:
  void SetUp() override { window_.reset(testsupport::ShowTestForm(450, 330)); }
  std::unique_ptr<TForm> window_;
};

// The number of the glyph's pixels in the colour it is drawn in.
int PixelsOf(TspSkinSpeedButton* button, TColor colour) {
  int count = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) count += button->Glyph()->Canvas()->Pixels(x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST(SoundBarLayout, PlayAndStopLieSideBySideAtTheBottomWithTheirGlyphs) {
  for (const bool transparent : {false, true}) {
    std::unique_ptr<TForm> window(testsupport::ShowTestForm(450, 330));
    TspSoundBar bar(window.get(), transparent);
    testsupport::ServeApplication(30);
    EXPECT_EQ(alBottom, bar.Bar()->Align());
    EXPECT_EQ(25, bar.Bar()->Height());
    EXPECT_EQ(window->ClientHeight(), bar.Bar()->Top() + bar.Bar()->Height());
    EXPECT_LT(bar.PlayButton()->Left(), bar.StopButton()->Left());
    EXPECT_EQ(25, bar.PlayButton()->Width());
    EXPECT_EQ(25, bar.StopButton()->Width());
    EXPECT_GT(PixelsOf(bar.PlayButton(), RGB(0, 160, 0)), 8);
    EXPECT_GT(PixelsOf(bar.StopButton(), RGB(192, 0, 0)), 8);
    EXPECT_EQ("", bar.PlayButton()->Hint().str());
    EXPECT_EQ(transparent, bar.PlayButton()->Flat());
    EXPECT_EQ(transparent, bar.StopButton()->Flat());
  }
}

TEST_F(SoundBar, EachButtonRaisesOnlyItsOwnEventAndPlayWithoutOneDoesNothing) {
  TspSoundBar bar(window_.get(), false);
  TNotifyCount stops;
  bar.SetEvents(TNotifyEvent(), stops.Event());
  testsupport::ServeApplication(30);
  testsupport::Click(bar.PlayButton(), 12, 12);
  EXPECT_EQ(0, stops.count);
  TNotifyCount plays;
  bar.SetEvents(plays.Event(), stops.Event());
  testsupport::Click(bar.PlayButton(), 12, 12);
  EXPECT_EQ(1, plays.count);
  EXPECT_EQ(bar.PlayButton(), plays.sender);
  EXPECT_EQ(0, stops.count);
  testsupport::Click(bar.StopButton(), 12, 12);
  EXPECT_EQ(1, plays.count);
  EXPECT_EQ(1, stops.count);
  EXPECT_EQ(bar.StopButton(), stops.sender);
}

}  // namespace
