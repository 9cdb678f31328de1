#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "app/Resourcefrm.h"
#include "app/Startup.h"
#include "classlib/formres/ControlClasses.h"
#include "classlib/graphics/Graphics.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"
#include "imaging/Imaging.h"
#include "framed/FrCommon.h"
#include "skin/boxes/Skinboxes_ListBox.h"
#include "skin/controls/Skinctrls_Classes.h"
#include "skin/data/Skindata.h"
#include "skin/form/Formskinner.h"
#include "skin/shell/Spskinshellctrls.h"

// The converter's windows in a test program: the libraries and form classes registered
// once, the environment of the build's program folder loaded, and every change a case
// makes to the environment undone after it. The test programs share the build's program
// folder and run side by side, so each keeps its remembered settings in a file named
// after itself, not in the program's settings file that another would write meanwhile.
class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool started = false;
    if (!started) {
      started = true;
      InitializeGraphics();
      InitializeControlClasses();
      imaging::InitializeImaging();
      InitializeSkinData();
      InitializeSkinControls();
      InitializeSkinBoxes();
      InitializeFormSkinner();
      InitializeShellControls();
      InitializeFramed();
      RegisterConverterForms();
      ASSERT_TRUE(EnvLoader.LoadFromFile(ExecutableFolder() + "ZediruVeze.EDF"));
      EnvLoader.ConfigFile = ProgramSettingsName();
    }
    saved_ = EnvLoader;
  }
  void TearDown() override { EnvLoader = saved_; }

  // "<program>.ini" for the running program "<program>.exe".
  static AnsiString ProgramSettingsName() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return ChangeFileExt(ExtractFileName(path), ".ini");
  }

 private:
  QuorinVCEnvLoader saved_;
};

// Makes the suite's resource holder with the shipped profiles on first use, and makes it
// the program's.
inline void UseProfileHolder(std::unique_ptr<TResourceForm>& holder) {
  if (holder == nullptr) {
    holder.reset(NewForm<TResourceForm>(Application));
    ResourceForm = holder.get();
    holder->LoadProfiles();
  }
  ResourceForm = holder.get();
}
