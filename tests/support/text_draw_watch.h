// A test tool that sees every text the program writes through its own imports
// (DrawTextA/W, DrawTextExA, ExtTextOutA/W, TextOutA/W, TabbedTextOutA) while it lives: the
// text, the font really selected into the context, and whether the text, measured in that
// font, stays inside everything that clips it there.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/import_hook.h"

namespace testsupport {

struct TTextDraw {
  std::wstring text;
  HDC dc = nullptr;
  std::string font;        // "Arial 13 bold" as the context's font answers
  LOGFONTW logFont{};      // the description of the font selected at the call
  UINT fontCodePage = 0;   // the code page the system reads the context's ANSI text by
                           // (its font's realised character set)
  RECT box{};              // the text's extent where it is written, device coordinates
  RECT room{};             // where it may show: the clip box, the call's rectangle when it
                           // clips, the surface (device coordinates)
  RECT cell{};             // the call's own rectangle when it clips, else the surface's
  POINT viewportOrigin{};  // the context's viewport origin at the call
  bool shortened = false;  // the call itself shortens the text to its rectangle (ellipsis)
  bool Fits() const;
  // Fits the call's own rectangle, whatever the surface shows of it (a list scrolls to it).
  bool FitsCell() const;
};

// One watch at a time, on the window thread.
class TTextDrawWatch {
 public:
  TTextDrawWatch();
  ~TTextDrawWatch();
  TTextDrawWatch(const TTextDrawWatch&) = delete;
  TTextDrawWatch& operator=(const TTextDrawWatch&) = delete;
  // What was written since the last Take (and forgets it).
  std::vector<TTextDraw> Take();
  struct TLedger;

 private:
  std::unique_ptr<TLedger> ledger_;  // declared first: outlives the hooks that write to it
  std::vector<std::unique_ptr<TImportHook>> hooks_;
};

std::string Narrow(const std::wstring& text);

}  // namespace testsupport
