#include "app/Skinpieces.h"

#include <algorithm>
#include <utility>

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"

namespace {

std::vector<AnsiString>& Problems() {
  static std::vector<AnsiString> problems;
  return problems;
}

}  // namespace

AnsiString SkinFilePath(const AnsiString& name) { return ExecutableFolder() + EnvLoader.SkinPath + name; }

bool LoadSkinFile(const AnsiString& name, const std::function<void(const AnsiString& path)>& load) {
  const AnsiString path = SkinFilePath(name);
  if (name.IsEmpty() || !FileExists(path)) return false;
  try {
    load(path);
    return true;
  } catch (const Exception& e) {
    NoteSkinProblem("The skin file " + path + " cannot be read (" + e.Message() + ").");
    return false;
  }
}

void NoteSkinProblem(const AnsiString& note) {
  std::vector<AnsiString>& problems = Problems();
  if (std::find(problems.begin(), problems.end(), note) == problems.end()) problems.push_back(note);
}

std::vector<AnsiString> TakeSkinProblems() { return std::exchange(Problems(), {}); }
