// The form's keys: its shortcut handler (Alt+Space pops the system menu, Alt+letter the
// main menu's items), the keys that reach an open menu or main-menu mode through the
// application hook, and the menu key (F10 or Alt).
#include "skin/controls/Skinmenus.h"
#include "classlib/windowing/ShortCut.h"
#include "skin/form/Formskinner.h"
#include "skin/form/Skinmainmenubar.h"

namespace {

// Alt alone: Alt from the key data, neither Shift nor Ctrl held.
bool ExactlyAlt(const MSG& message) {
  const bool alt = (HIWORD(message.lParam) & KF_ALTDOWN) != 0;
  return alt && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0;
}

}  // namespace

// Alt+Space pops the system menu; an Alt+letter of a main-menu item opens it; the other
// keys are offered to the main menu's shortcuts. Alt+F4 is none of ours and goes on to
// the platform's close command (its key code is also the character code of "s").
void TspFormSkinner::FormShortCut(MSG& message, bool& handled) {
  OnShortCut(message, handled);
  if (handled) return;
  const bool alt = ExactlyAlt(message);
  const WORD key = static_cast<WORD>(message.wParam);
  if (alt && key == VK_SPACE) {
    PopupSystemMenu();
    MenuShortCutDone = false;
    handled = true;
    return;
  }
  if (MenuShortCutDone) {
    MenuShortCutDone = false;
    handled = false;
  }
  TMainMenu* menu = mainMenuBar_ != nullptr && mainMenuBar_->MainMenu() != nullptr ? mainMenuBar_->MainMenu() : mainMenu_;
  if (menu != nullptr && MenuShortCut(menu, message, handled)) return;
  // A key the form's menu did not take goes to the child menu merged into the bar.
  TMainMenu* child = mainMenuBar_ != nullptr && !MenuShortCutDone ? mainMenuBar_->GetChildMainMenu() : nullptr;
  if (child != nullptr) MenuShortCut(child, message, handled);
}

bool TspFormSkinner::MenuShortCut(TMainMenu* menu, const MSG& message, bool& handled) {
  const WORD key = static_cast<WORD>(message.wParam);
  if (ExactlyAlt(message) && key != VK_F4 && FindHotKeyItem(key)) {
    handled = true;
    return true;
  }
  MenuShortCutDone = menu->IsShortCut(ShortCutOfKey(key));
  handled = MenuShortCutDone;
  return false;
}

// In main-menu mode a plain letter picks an item, Escape leaves the mode, the arrows move
// along the main menu and Return or Down press the highlighted item; every other key (and
// an arrow the open popup needs) goes to the innermost popup window.
void TspFormSkinner::FormKeyDown(const MSG& message) {
  // An MDI child's keys go to the frame while the frame's menus are at work.
  TspFormSkinner* frame = IsMDIChild() ? MenuHostComponent() : nullptr;
  if (frame != nullptr && (frame->SkinMenuOpened || frame->MainMenuActive || frame->skinMenu_->Visible())) {
    frame->FormKeyDown(message);
    return;
  }
  const int key = LOWORD(message.wParam);
  if (MainMenuActive && FindHotKeyItem(key)) return;
  if (key == VK_ESCAPE && MainMenuActive && !SkinMenuOpened) {
    SkinMainMenuClose();
    return;
  }
  if (key == VK_LEFT && MainMenuActive && CanPriorMainMenuItem()) {
    PriorMainMenuItem();
    return;
  }
  if (key == VK_RIGHT && MainMenuActive && CanNextMainMenuItem()) {
    NextMainMenuItem();
    return;
  }
  const bool pressKey = key == VK_RETURN || key == VK_DOWN;
  if (pressKey && CheckReturnKey()) return;
  if (skinMenu_->Visible() && skinMenu_->LastWindow() != nullptr) skinMenu_->LastWindow()->PopupKeyDown(key);
  if (pressKey || key != VK_ESCAPE || skinMenu_->WindowCount() > 0) return;
  if (MainMenuActive) {
    SkinMenuClose2();
  } else {
    SkinMenuClose();
  }
}

// The menu key: an open menu closes (its closing message ends menu mode), then the main
// menu is entered, or left when it was active.
void TspFormSkinner::KeyMenu() {
  if (MainMenuActive) {
    SkinMainMenuClose();
    return;
  }
  if (skinMenu_->Visible()) skinMenu_->Hide();
  if (mainMenuBar_ != nullptr) {
    mainMenuBar_->MenuEnter();
  } else {
    ActivateMenu();
  }
}
