// The dialog tests' main: the class registrations and the shell controls' unit started
// as the program's start-up does them.
#include <gtest/gtest.h>

#include "case_guard.h"
#include "classlib/formres/ControlClasses.h"
#include "classlib/graphics/Graphics.h"
#include "imaging/Imaging.h"
#include "skin/controls/Skinctrls_Classes.h"
#include "skin/data/Skindata.h"
#include "skin/shell/Spskinshellctrls.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testsupport::InstallCaseGuards();
  InitializeGraphics();
  InitializeControlClasses();
  imaging::InitializeImaging();
  InitializeSkinData();
  InitializeSkinControls();
  InitializeShellControls();
  const int result = RUN_ALL_TESTS();
  testsupport::GuardExit();
  FinalizeShellControls();
  imaging::FinalizeImaging();
  return result;
}
