// A line that names a file fitted to its room: the name gives way before what follows it.
#include <gtest/gtest.h>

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
    const std::string shown = FitToWidth(canvas, c.text, room).c_str();
    EXPECT_LE(canvas->TextWidth(shown.c_str()), room) << shown;
    if (c.shown.ends_with(" full")) {
      EXPECT_EQ(c.shown, shown);
    } else {
      EXPECT_EQ(0u, shown.find(c.shown)) << shown;
      EXPECT_EQ("...", shown.substr(shown.size() - 3)) << shown;
    }
  }
}
