#pragma once
// What the memo, scroll box and frame tests share: the menu tests' form with its menu
// host, a skin with known "memo", "edit" and "scrollbox" looks, and pixels read from
// memory contexts.
#include <map>
#include <memory>
#include <string>

#include "MenuFixture.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/controls/Skinctrls_Memo.h"
#include "skin/controls/Skinctrls_ScrollBar.h"

namespace memotest {

// The "memo" look: the form picture (active picture 3), face (0,0,100,40), hot face
// (0,45,100,85), corners (6,6), (94,6), (6,34), (94,34), client (6,6,94,34); the
// "edit" look's disabled text is red.
constexpr TColor kDisabledTextColour = static_cast<TColor>(0x0000FF);
const TRect kMemoSkinRect{0, 0, 100, 40};
const TRect kMemoClientRect{6, 6, 94, 34};
std::map<std::string, std::string> MemoLookValues();
// The menu tests' skin with those looks, loaded once for the program.
TspSkinData* SharedMemosSkin();

// A bitmap of `w` x `h` pre-filled with `fill`.
std::unique_ptr<TBitmap> FilledBitmap(int w, int h, TColor fill);
inline COLORREF Pixel(TBitmap& bitmap, int x, int y) { return bitmap.Canvas()->Pixels(x, y) & 0xFFFFFF; }

class MemosTest : public menutest::MenuTest {
 protected:
  void SetUp() override;
  // A memo of class M on the form at (10, 40), `w` x `h`, skinned when `skinned`.
  template <class M>
  M* AddMemo(bool skinned, int w = 200, int h = 100) {
    auto* memo = new M(form_.get());
    memo->SetParent(form_.get());
    memo->SetBounds(10, 40, w, h);
    if (skinned) memo->SetSkinData(SharedMemosSkin());
    testsupport::ServeApplication(20);
    return memo;
  }
  // A skinned scroll bar of `kind` on the form (not attached to anything).
  TspSkinScrollBar* AddBar(TScrollBarKind kind);
  // The memo's lines "line 0" .. "line n-1".
  static void FillLines(TCustomMemo* memo, int count);
};

}  // namespace memotest
