#pragma once
// What the main-menu tests share: the open menu and its highlighted entry as text, the
// width of a caption in the items' default font, and a log of main-menu events and clicks.
#include <string>
#include <vector>

#include "classlib/windowing/Application.h"
#include "skin/controls/Skinmenus.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/data/Sputils_Text.h"
#include "skin/form/Formskinner.h"
#include "skin/form/Formskinner_TextObjects.h"

namespace mainmenutest {

// The items of the menu's first window, or "closed".
inline std::string OpenMenuText(TspFormSkinner* skinner) {
  TspSkinMenu* menu = skinner->SkinMenu();
  if (!menu->Visible() || menu->WindowCount() == 0) return "closed";
  TspSkinPopupWindow* window = menu->Windows(0);
  std::string text;
  for (int i = 0; i < window->ItemCount(); ++i) {
    if (!text.empty()) text += "|";
    text += window->Items(i)->MenuItem()->Caption().c_str();
  }
  return text;
}

inline std::string ActiveCaption(TspFormSkinner* skinner) {
  TspSkinPopupWindow* window = skinner->SkinMenu()->LastWindow();
  if (window == nullptr || window->ActiveIndex() < 0) return "";
  return window->Items(window->ActiveIndex())->MenuItem()->Caption().c_str();
}

// The width of a caption in the items' font.
inline int MeasuredCaption(const char* caption) {
  TBitmap bitmap;
  bitmap.SetSize(1, 1);
  bitmap.Canvas()->Font()->SetName("Arial");
  bitmap.Canvas()->Font()->SetHeight(14);
  TRect r = NullRect();
  SPDrawSkinText(bitmap.Canvas(), CaptionWideText(caption), r, DT_CALCRECT | DT_CENTER | DT_SINGLELINE);
  return RectWidth(r);
}

// Main-menu events and item clicks in order.
class TMainMenuLog : public TObject {
 public:
  void Watch(TspFormSkinner* skinner) {
    skinner->OnMainMenuEnter = TNotifyEvent(this, &TMainMenuLog::Enter);
    skinner->OnMainMenuExit = TNotifyEvent(this, &TMainMenuLog::Exit);
  }
  void Enter(TObject*) { lines.push_back("enter"); }
  void Exit(TObject*) { lines.push_back("exit"); }
  void Clicked(TObject* sender) {
    lines.push_back(std::string("click ") + static_cast<TMenuItem*>(sender)->Caption().c_str());
  }
  std::vector<std::string> lines;
};

class TAppHandler : public TObject {
 public:
  void Message(MSG&, bool&) {}
};

}  // namespace mainmenutest
