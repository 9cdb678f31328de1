#pragma once
// The form's main menu in its skinned caption: a main menu that carries its own skin data
// for its drop-down menus, and the item objects that show the menu's top-level items in
// the skin's main-menu rectangle (one after the other, each as wide as its caption plus
// the margins of the skin's "MAINMENUITEM" face). The component's side (creating the
// items, the hot keys and the arrow keys of main-menu mode) is in Formskinner_MainMenu.cpp.
#include <memory>

#include "classlib/windowing/Menus.h"
#include "skin/form/Formskinner_Objects.h"

class TspSkinData;

// A main menu whose drop-down menus are drawn from its own SkinData when it has one.
class TspSkinMainMenu : public TMainMenu {
  CLASSLIB_CLASS(TspSkinMainMenu, TMainMenu)
 public:
  using TMainMenu::TMainMenu;
  TspSkinData* SkinData() const { return skinData_; }
  void SetSkinData(TspSkinData* value);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TspSkinData* skinData_ = nullptr;
};

// One top-level item of the form's main menu. Its face is cut from the skin's active
// picture: fixed columns at both ends, the middle tiled to the caption's width. It is
// highlighted under the pointer, drops its sub-menu when pressed (Down), and takes the
// open menu over when the pointer comes onto it while another item's menu is open. An
// item that does not fit into the main-menu rectangle is hidden and disabled until it
// fits again.
class TspSkinMainMenuItem : public TspActiveSkinObject {
  CLASSLIB_CLASS(TspSkinMainMenuItem, TspActiveSkinObject)
 public:
  // `data` is the skin's main-menu item look; `item` the top-level menu item (not owned).
  TspSkinMainMenuItem(TspFormSkinner* form, TspDataSkinObject* data, TMenuItem* item);

  TRect SavedObjectRect;  // the laid-out rectangle while drawn into the lower band
  bool Down = false;
  bool PrevEnabled = true;
  bool Shown = true;
  TMenuItem* MenuItem;
  AnsiString FontName;
  int FontHeight = 0;
  TFontStyles FontStyle;
  TColor UnEnabledFontColor = 0;
  TColor FontColor = 0, ActiveFontColor = 0, DownFontColor = 0;
  TRect TextRect, DownRect;
  int ItemLeftOffset = 0, ItemRightOffset = 0;

  void SetDown(bool value);
  // Drops the menu item's sub-menu below the item through the form's menu controller.
  void TrackMenu();
  // The first other highlighted item loses the highlight.
  void SearchActive();
  // The first other item whose menu is open comes up; whether there was one.
  bool SearchDown();

  void Draw(TCanvas* canvas, bool alone) override;
  void MouseDown(int x, int y, TMouseButton button) override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  // The item's place for the present caption, after the item before it (window coordinates).
  TRect LayOut() const;
  int CaptionWidth() const;
  void SetItemFont(TCanvas* canvas, TColor color) const;
  TColor CaptionColor() const;
  // A face of ObjectRect's size from `source` of the active picture, with the caption.
  std::unique_ptr<TBitmap> BuildFace(const TRect& source, TColor color) const;
  // The other main-menu items of the form, in list order.
  template <class Visit>
  void ForOthers(Visit visit);
};

// Registers TspSkinMainMenu for form resources.
void RegisterMainMenuClasses();
