// Another system's ANSI code page for a test: the program's own calls to GetACP answer it
// through the program's import table, so TAnsiCodePage::Current() reads text by it.
#pragma once

#include "tests/support/import_hook.h"

namespace testsupport {

// Reads text by code page `id` for the scope's life, then by the one before. Scopes may
// nest; the code page holds for every thread of the program meanwhile.
class TAnsiCodePageScope {
 public:
  explicit TAnsiCodePageScope(unsigned id);
  ~TAnsiCodePageScope();
  TAnsiCodePageScope(const TAnsiCodePageScope&) = delete;
  TAnsiCodePageScope& operator=(const TAnsiCodePageScope&) = delete;

 private:
  unsigned before_;
  TImportHook hook_;
};

}  // namespace testsupport
