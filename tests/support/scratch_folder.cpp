#include "scratch_folder.h"

#include <windows.h>

#include "test_support.h"

namespace testsupport {

TScratchFolder::TScratchFolder(const std::string& name)
    : folder_(FreshTempFolder(name + "-" + std::to_string(GetCurrentProcessId()))) {}

TScratchFolder::~TScratchFolder() { DeleteTree(folder_); }

}  // namespace testsupport
