#pragma once
#include <string>

namespace testsupport {

// A folder of this process's own for a test's scratch files, made empty below the system
// temporary folder and removed with the object. Its name holds the process id, so that
// copies of one test program run side by side never share one (the shared test media stay
// as they were made).
class TScratchFolder {
 public:
  explicit TScratchFolder(const std::string& name);

  // The path of `file` in the folder.
  std::string Path(const std::string& file) const { return folder_ + "\\" + file; }

  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

 private:
  std::string folder_;
};

}  // namespace testsupport
