#pragma once
// The skinned main-menu bar: a control at the top of a form that shows the top-level
// items of a main menu as a row of skinned items, opens their sub-menus through the menu
// controller of a form-skinning component, takes part in that component's main-menu mode,
// folds the items that do not fit behind an overflow marker, merges a child menu into its
// row and shows the system buttons of a maximised child. Skinmainmenubar.cpp holds the
// bar, Skinmainmenubar_Objects.cpp its items and buttons.
#include <memory>
#include <vector>

#include "classlib/windowing/Menus.h"
#include "classlib/windowing/Timer.h"
#include "skin/controls/Skinctrls_Bases.h"
#include "skin/data/Skindata_Enums.h"
#include "skin/data/Sputils_Values.h"
#include "skin/form/Formskinner.h"

class TspDataSkinObject;
class TspSkinMainMenuBar;

using TMainMenuItemClick = TEvent<const AnsiString&>;
using TspItemEnterEvent = TEvent<TMenuItem*>;
using TspItemLeaveEvent = TEvent<TMenuItem*>;

// One object of the bar (an item or a system button): its faces from a skin object, or
// the built-in look without one, and the fade between its normal and active faces.
class TspMenuBarObject : public TObject {
  CLASSLIB_CLASS(TspMenuBarObject, TObject)
 public:
  // `data` may be null: the object then draws its built-in look.
  TspMenuBarObject(TspSkinMainMenuBar* bar, TspDataSkinObject* data);

  virtual void Redraw();
  virtual void Draw(TCanvas* canvas) { (void)canvas; }
  virtual void DblClick() {}
  virtual void MouseDown(int x, int y, TMouseButton button) { (void)x, (void)y, (void)button; }
  virtual void MouseUp(int x, int y, TMouseButton button) { (void)x, (void)y, (void)button; }
  virtual void MouseEnter();
  virtual void MouseLeave();
  // The fade toward the present state is unfinished.
  virtual bool CanMorphing() const;

  bool EnableMorphing() const;
  // One fade step of 0.2 toward the active (or the normal) face, then a draw.
  void DoMorphing();
  double MorphKf() const { return morphKf_; }
  void SetMorphKf(double value);

  TspSkinMainMenuBar* Parent;
  bool MouseIn = false;
  TBitmap* Picture = nullptr;  // the skin's picture of the faces (not owned), or null
  bool Down = false;
  AnsiString IDName;
  TRect SkinRect, ActiveSkinRect, DownRect;
  bool Morphing = false;
  TMorphKind MorphKind = mkDefault;
  TRect ObjectRect;
  bool Active = false;
  bool Enabled = true;

 protected:
  // The normal and active faces of `picture` blended at MorphKf and drawn at ObjectRect.
  void DrawMorph(TCanvas* canvas, TBitmap* normal, TBitmap* active) const;

 private:
  double morphKf_ = 0;
};

// A system button of a maximised MDI child: system menu, close, restore or minimise,
// acting on the main form's first maximised child. It is pressed and released like a
// caption button; the system-menu button acts on the press and drops the child's system
// menu, a double click on it closes the child.
class TspSkinMainMenuBarButton : public TspMenuBarObject {
  CLASSLIB_CLASS(TspSkinMainMenuBarButton, TspMenuBarObject)
 public:
  TspSkinMainMenuBarButton(TspSkinMainMenuBar* bar, TspDataSkinObject* data);

  void Draw(TCanvas* canvas) override;
  void MouseDown(int x, int y, TMouseButton button) override;
  void MouseUp(int x, int y, TMouseButton button) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void DefaultDraw(TCanvas* canvas);
  void DoCommand();

  bool SkinSupport = false;
  TStdCommand Command = cmClose;
};

// One top-level menu item on the bar.
class TspSkinMainMenuBarItem : public TspMenuBarObject {
  CLASSLIB_CLASS(TspSkinMainMenuBarItem, TspMenuBarObject)
 public:
  // `item` is the top-level menu item (not owned).
  TspSkinMainMenuBarItem(TspSkinMainMenuBar* bar, TspDataSkinObject* data, TMenuItem* item);

  void Redraw() override;
  void Draw(TCanvas* canvas) override;
  void MouseDown(int x, int y, TMouseButton button) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DefaultDraw(TCanvas* canvas);
  bool EnableAnimation() const;
  // The first other highlighted item loses the highlight.
  void SearchActive();
  // The first other item whose menu is open comes up; whether there was one.
  bool SearchDown();
  void SetDown(bool value);
  // Drops the menu item's sub-menu below the item through the form component's controller.
  void TrackMenu();

  bool SkinSupport = false;
  TMenuItem* MenuItem;
  AnsiString FontName;
  int FontHeight = 0;
  TFontStyles FontStyle;
  TColor FontColor = 0, ActiveFontColor = 0, DownFontColor = 0, UnEnabledFontColor = 0;
  TRect TextRect;
  int ItemLeftOffset = 0, ItemRightOffset = 0;
  bool StretchEffect = false;
  TRect AnimateSkinRect;
  int FrameCount = 0;
  int AnimateInterval = 25;
  bool InActiveAnimation = false;
  int CurrentFrame = 0;
  bool SavedEnabled = true;  // Enabled before the item was hidden for lack of room
  bool Shown = true;         // the item fits into the items area

 private:
  // Lays the item out after the one before it; false when it does not fit (then hidden).
  bool LayOut();
  void SetItemFont(TCanvas* canvas) const;
  int CaptionWidth() const;
  TColor CaptionColor(bool active) const;
  TRect AnimationFrame(int frame) const;
  // A face of ObjectRect's size from `source` of the picture, with the caption.
  std::unique_ptr<TBitmap> BuildFace(TCanvas* target, const TRect& source, bool active) const;
  void PutCaption(TCanvas* canvas, bool active) const;
  // The other items of the bar, in list order, until `visit` answers true.
  template <class Visit>
  void ForOthers(Visit visit);
};

class TspSkinMainMenuBar : public TspSkinControl {
  CLASSLIB_CLASS(TspSkinMainMenuBar, TspSkinControl)
 public:
  explicit TspSkinMainMenuBar(TComponent* owner);
  ~TspSkinMainMenuBar() override;

  // Published properties.
  TMainMenu* MainMenu() const { return mainMenu_; }
  void SetMainMenu(TMainMenu* value);
  TspFormSkinner* FormSkinner() const { return formSkinner_; }
  void SetFormSkinner(TspFormSkinner* value);
  bool UseSkinFont = true;
  bool ScrollMenu = true;
  TFont* DefItemFont() const { return defItemFont_.get(); }
  void SetDefItemFont(TFont* value);
  int DefaultWidth() const { return defaultWidth_; }
  void SetDefaultWidth(int value);
  int DefaultHeight() const { return defaultHeight_; }
  void SetDefaultHeight(int value);
  bool PopupToUp = false;
  TMainMenuItemClick OnMainMenuItemClick;
  TspItemEnterEvent OnItemMouseEnter;
  TspItemLeaveEvent OnItemMouseLeave;

  void CreateMenu();
  void UpDateItems();
  void UpDateEnabledItems();
  void Merge(TMainMenu* menu);
  void UnMerge();
  // The menu merged in by Merge; else the main menu of the main form's active MDI child.
  TMainMenu* GetChildMainMenu() const;
  // Whether the row holds a child menu's items.
  bool ShowsChildItems() const { return childItems_; }
  void MDIChildMaximize();
  void MDIChildRestore();
  // Enables the system buttons a child with these border icons has.
  void CheckButtons(const TspBorderIcons& icons);
  bool FindHotKeyItem(int key);
  bool CheckReturnKey();
  void NextMainMenuItem();
  void PriorMainMenuItem();
  void MenuEnter();
  void MenuClose();
  void MenuExit();
  void ClearObjects();

  // What the objects use of the bar.
  const std::vector<std::unique_ptr<TspMenuBarObject>>& Objects() const { return objects_; }
  TRect ItemsArea() const { return itemsArea_; }
  bool MenuMode() const { return menuMode_; }
  void SetMenuMode(bool value) { menuMode_ = value; }
  bool ItemsHidden() const { return itemsHidden_; }
  void SetItemsHidden() { itemsHidden_ = true; }
  bool Skinned() const { return skinned_; }
  bool ItemTransparent() const { return itemTransparent_; }
  bool SystemButtonsShown() const { return sysButtonsShown_; }
  TRect GetMarkerRect() const;
  bool MarkerHot() const { return markerHot_; }
  void DrawSkinObject(TspMenuBarObject* object);
  void StartMorphTimer() { morphTimer_->SetEnabled(true); }
  void StartAnimateTimer(int interval);
  // The bar's hit test at a point of the bar; (-1, -1) is outside.
  void TestActive(int x, int y);
  // The timers' steps, called by the timers.
  void TestMouse(TObject* sender);
  void TestMorph(TObject* sender);
  void TestAnimate(TObject* sender);

  // The skinned-control steps.
  void SetSkinData(TspSkinData* value) override;
  void GetSkinData() override;
  void BeforeChangeSkinData() override;
  void ChangeSkinData() override;
  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(TMessage& message) override;

 protected:
  void Paint() override {}
  void Notification(TComponent* component, TOperation operation) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;

 private:
  void AddButtons();
  void DeleteButtons();
  // CheckButtons with the icons of the first maximised child, when there is one.
  void CheckMaximizedChildButtons();
  void CalcRects();
  void DrawMarker(TCanvas* canvas);
  void TrackScrollMenu();
  void CloseSysMenu();
  void PaintMenuBar(TCanvas* canvas);
  void PaintBackground(TBitmap* face);
  // The items of the menu (and the child menu merged in, by GroupIndex) that go on the bar.
  std::vector<TMenuItem*> BarMenuItems(TMainMenu* child);
  // The skin object of that name, or null.
  TspDataSkinObject* SkinObject(const AnsiString& name) const;
  TspMenuBarObject* ObjectAt(int index) const;
  std::vector<TspSkinMainMenuBarItem*> Items() const;
  // Items that keys may reach (enabled and shown), in list order.
  std::vector<TspSkinMainMenuBarItem*> Candidates() const;
  TspSkinMainMenuBarItem* FirstItem(bool (*test)(const TspSkinMainMenuBarItem&)) const;
  void StepItem(bool forward);
  bool FormVisible() const;

  TMainMenu* mainMenu_ = nullptr;
  TspFormSkinner* formSkinner_ = nullptr;
  std::unique_ptr<TFont> defItemFont_;
  int defaultWidth_ = 0;
  int defaultHeight_ = 22;
  bool skinned_ = false;
  std::vector<std::unique_ptr<TspMenuBarObject>> objects_;
  int buttonCount_ = 0;
  bool sysButtonsShown_ = false;
  bool menuMode_ = false;
  bool itemsHidden_ = false;
  bool markerHot_ = false;
  int activeIndex_ = -1, oldActiveIndex_ = -1, pressedIndex_ = -1;
  TRect itemsArea_;
  TMainMenu* mergedMenu_ = nullptr;
  bool childItems_ = false;
  std::unique_ptr<TTimer> mouseTimer_, morphTimer_, animateTimer_;
  // The values of the bar's skin look.
  TBitmap* picture_ = nullptr;
  TRect skinRect_, itemsRect_;
  AnsiString itemLookName_, closeButtonName_, maxButtonName_, minButtonName_, sysMenuButtonName_;
  TColor trackMarkColor_ = 0, trackMarkActiveColor_ = 0;
  bool stretchEffect_ = false;
  bool itemTransparent_ = false;
};

// Registers TspSkinMainMenuBar for form resources.
void RegisterMainMenuBar();
