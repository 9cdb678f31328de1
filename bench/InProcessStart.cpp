#include "InProcessStart.h"

#include <cstdio>

#include "app/Resourcefrm.h"
#include "app/Startup.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"

namespace benchsupport {

bool StartInProcess() {
  Application->Initialize();
  InitializeLibraries();
  if (!EnvLoader.LoadFromFile(ExecutableFolder() + "ZediruVeze.EDF")) {
    std::fprintf(stderr, "the environment file could not be read\n");
    return false;
  }
  ResourceForm = NewForm<TResourceForm>(Application);
  return true;
}

}  // namespace benchsupport
