#pragma once
// Text and system helpers the file boxes share (file-name case and comparison, backslash
// scans over double-byte text, quiet volume queries).
#include <windows.h>

#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/SysUtils.h"

namespace filectrl {

// 1-based position of the first backslash at or after `from`, stepping over double-byte
// characters; 0 when there is none.
int NextBackslash(const AnsiString& text, int from);
AnsiString LowerFileName(const AnsiString& name);
AnsiString UpperFileName(const AnsiString& name);
// `text` lower-cased for a lower-case `letter`, else upper-cased.
AnsiString InLetterCase(char letter, const AnsiString& text);
// Comparison by file-name rules (case ignored).
bool SameFileName(const AnsiString& a, const AnsiString& b);
char UpperLetter(char letter);
char LowerLetter(char letter);
bool SameLetter(char a, char b);
bool HasWildcards(const AnsiString& name);

// Critical errors (an empty drive) fail without a system dialog while this lives.
class TErrorModeScope {
 public:
  TErrorModeScope();
  ~TErrorModeScope();
  TErrorModeScope(const TErrorModeScope&) = delete;
  TErrorModeScope& operator=(const TErrorModeScope&) = delete;

 private:
  UINT saved_;
};

}  // namespace filectrl
