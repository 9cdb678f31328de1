// A line that names a file fitted to its room: the name gives way before what follows it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/Labelroom.h"
#include "classlib/graphics/Bitmap.h"

TEST(LabelRoom, ANameGivesWayToTheReasonThatFollowsIt) {
  TBitmap surface;
  surface.SetSize(1, 1);
  TCanvas* canvas = surface.Canvas();
  const std::string longName = std::string(180, 'L') + ".avi";
  const int room = canvas->TextWidth("2 jobs failed. LLLLLLLLLLLLLLLLLLLLLLLLLLLLLL...: Failed: The disk is full");
  const struct {
    TNamedText text;
    std::string shown;  // all of it where the reason shows whole, else how it begins
  } cases[] = {
      // Whole when it fits.
      {{"2 jobs failed. ", "clip.avi", ": Failed: The disk is full"}, "2 jobs failed. clip.avi: Failed: The disk is full"},
      // The name cut as far as needed; the reason whole.
      {{"2 jobs failed. ", longName.c_str(), ": Failed: The disk is full"},
       "2 jobs failed. " + std::string(30, 'L') + "...: Failed: The disk is full"},
      // A reason too long even beside "...": the name keeps its first 24 characters and the
      // reason is cut at its end.
      {{"", longName.c_str(), ": Failed: " + AnsiString(std::string(200, 'r').c_str())},
       std::string(24, 'L') + "...: Failed: "},
      // A short name stays whole before a reason cut at its end.
      {{"", "gone.avi", ": Failed: " + AnsiString(std::string(200, 'r').c_str())}, "gone.avi: Failed: "},
      // Without a name: cut at its end.
      {{std::string(200, 'x').c_str(), "", ""}, "xxxx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const std::string shown = FitToRoom(canvas, c.text, {room, 1}).c_str();
    EXPECT_LE(canvas->TextWidth(shown.c_str()), room) << shown;
    if (c.shown.ends_with(" full")) {
      EXPECT_EQ(c.shown, shown);
    } else {
      EXPECT_EQ(0u, shown.find(c.shown)) << shown;
      EXPECT_EQ("...", shown.substr(shown.size() - 3)) << shown;
    }
  }
}

// The lines the text takes, broken between words as a label that wraps its words breaks
// it, and its widest line.
SIZE Wrapped(TCanvas* canvas, const std::string& text, int width) {
  canvas->TextHeight("Wg");
  RECT box{0, 0, width, 0};
  DrawTextA(canvas->Handle(), text.c_str(), static_cast<int>(text.size()), &box,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  return SIZE{box.right, box.bottom / canvas->TextHeight("Wg")};
}

// A room of three lines: a reason that needs two of them is shown whole, however short the
// name before it; a name without a blank gives way to the reason after it; only a reason
// longer than all three lines is cut, at its end.
TEST(LabelRoom, ATextTakesTheLinesOfItsRoomBeforeAnythingIsCut) {
  TBitmap surface;
  surface.SetSize(1, 1);
  TCanvas* canvas = surface.Canvas();
  const int width = canvas->TextWidth("2 jobs failed. gone.mp4: Failed: The source file is gone");
  const AnsiString reason = ": Failed: The disk of the output folder C:\\users\\me\\videos\\converted is full (0 bytes free)";
  const std::string longName = std::string(169, 'L') + ".mp4";
  const struct {
    TNamedText text;
    std::string shown;  // whole, or how it begins when cut
    bool whole;
  } cases[] = {
      {{"2 jobs failed. ", "gone.mp4", reason}, std::string("2 jobs failed. gone.mp4") + reason.c_str(), true},
      {{"", longName.c_str(), reason}, "LLLL", false},
      {{"", "gone.mp4", ": Failed: " + AnsiString(std::string(60, 'r').c_str()) + " " + std::string(60, 'r').c_str() +
                            " " + std::string(60, 'r').c_str() + " " + std::string(60, 'r').c_str()},
       "gone.mp4: Failed: rrrr", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const std::string shown = FitToRoom(canvas, c.text, {width, 3}).c_str();
    const SIZE taken = Wrapped(canvas, shown, width);
    EXPECT_LE(taken.cx, width) << shown;
    EXPECT_LE(taken.cy, 3) << shown;
    if (c.whole) {
      EXPECT_EQ(c.shown, shown);
      EXPECT_GT(taken.cy, 1) << "the text needs more than one line";
    } else {
      EXPECT_EQ(0u, shown.find(c.shown)) << shown;
    }
  }
  // The long name is cut and the reason follows it whole.
  const std::string cutName = FitToRoom(canvas, {"", longName.c_str(), reason}, {width, 3}).c_str();
  EXPECT_NE(std::string::npos, cutName.find(std::string("L...") + reason.c_str())) << cutName;
  const std::string cutReason =
      FitToRoom(canvas, cases[2].text, {width, 3}).c_str();
  EXPECT_EQ("...", cutReason.substr(cutReason.size() - 3)) << cutReason;
}
