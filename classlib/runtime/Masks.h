#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "classlib/runtime/AnsiString.h"
#include "classlib/runtime/Object.h"

// A file-name pattern: "*" matches any run of characters, "?" any one character,
// "[abc]", "[a-z]" a character of the set and "[!a-z]" one outside it; letters match
// without regard to case. Names and masks are read by characters of the ANSI code page
// (a character of several bytes is one character, in a set too, where ranges join
// single-byte ones). A malformed
// set raises EMaskException
// "'%s' is an invalid mask at (%d)".
class TMask : public TObject {
  CLASSLIB_CLASS(TMask, TObject)
 public:
  explicit TMask(const AnsiString& mask);
  bool Matches(const AnsiString& fileName) const;

 private:
  struct Element {
    enum Kind { Literal, AnyChar, AnyRun, Set } kind = Literal;
    std::string literal;  // one character: its bytes
    bool negated = false;
    std::vector<std::pair<unsigned char, unsigned char>> ranges;
    std::vector<std::string> characters;  // a set's characters of several bytes
  };
  bool MatchFrom(size_t element, const char* name, const char* end) const;
  static bool InSet(const Element& e, std::string_view character);

  std::vector<Element> elements_;
};

// True when `fileName` matches `mask` (see TMask).
bool MatchesMask(const AnsiString& fileName, const AnsiString& mask);
