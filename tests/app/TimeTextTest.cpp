// Lengths as the job list shows them: whole seconds, under a second never as none, and a
// length the source does not tell as unknown.
#include <gtest/gtest.h>

#include <string>

#include "app/Mainfrm.h"

TEST(TimeText, ALengthUnderASecondIsShownInHundredthsNeverAsNone) {
  const struct {
    double seconds;
    const char* shown;
  } cases[] = {{0.0, "Unknown"},   {0.5, "00:00:00.50 "}, {0.004, "00:00:00.01 "}, {0.999, "00:00:00.99 "},
               {1.0, "00:00:01 "}, {3.7, "00:00:03 "},    {3600.0, "01:00:00 "},   {-1.0, "Unknown"}};
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(c.shown), TMainForm::FormatDuration(c.seconds).c_str()) << c.seconds;
  }
}
