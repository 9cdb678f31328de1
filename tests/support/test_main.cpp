#include <gtest/gtest.h>

#include "case_guard.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testsupport::InstallCaseGuards();
  const int result = RUN_ALL_TESTS();
  testsupport::GuardExit();
  return result;
}
