#pragma once
// The MDI tab bar: one tab for each MDI child of the main form, drawn from the skin's
// tab pictures (or the built-in look), with optional close buttons, reordering by
// dragging (an inverting marker shows where the tab goes), a list button at the left
// whose menu offers every child and an overflow button at the right whose menu offers
// the tabs that do not fit. The main form's form component adds and removes the tabs and
// marks the active one (Formskinner_MDI.cpp).
#include <memory>
#include <vector>

#include "skin/controls/Skinctrls_Bases.h"

class TspFormSkinner;
class TspSkinMenuSpeedButton;
class TspSkinMDITabsBar;
class TspSkinPopupMenu;
class TspDataSkinTabControl;

// sptkTab: the skin's tab pictures; sptkButton: the skin's "resizebutton" look.
enum TspSkinMDITabKind { sptkTab, sptkButton };

class TspMDITab;
using TspMDITabMouseEnterEvent = TEvent<TspMDITab*>;
using TspMDITabMouseLeaveEvent = TEvent<TspMDITab*>;
using TspMDITabMouseDownEvent = TEvent<TMouseButton, TShiftState, TspMDITab*>;
using TspMDITabMouseUpEvent = TEvent<TMouseButton, TShiftState, TspMDITab*>;

// One tab, standing for a child form; owned by its bar.
class TspMDITab : public TObject {
  CLASSLIB_CLASS(TspMDITab, TObject)
 public:
  TspMDITab(TspSkinMDITabsBar* bar, TCustomForm* child) : TabsBar(bar), Child(child) {}

  // Draws the tab at its place on `canvas` (nothing while it has no width).
  void Draw(TCanvas* canvas);

  TspSkinMDITabsBar* TabsBar;
  bool Active = false;
  bool MouseIn = false;
  TRect ObjectRect;  // in the bar's coordinates; empty while the tab does not fit
  TCustomForm* Child;
  bool Visible = false;
  TRect CloseButtonRect;  // relative to ObjectRect
  bool CloseMouseIn = false;
  bool CloseDown = false;

 private:
  void DrawFace(TBitmap* face, TColor& textColor);
  void ButtonDraw(TBitmap* face, TColor& textColor);
  void ResizeDraw(TBitmap* face, const TRect& source);
  void DrawText(TCanvas* canvas, TRect textRect, TColor color);
  void DrawCloseButton(TCanvas* canvas, const TRect& area);
};

class TspSkinMDITabsBar : public TspSkinControl {
  CLASSLIB_CLASS(TspSkinMDITabsBar, TspSkinControl)
 public:
  explicit TspSkinMDITabsBar(TComponent* owner);
  ~TspSkinMDITabsBar() override;

  bool ShowCloseButtons() const { return showCloseButtons_; }
  void SetShowCloseButtons(bool value);
  TspSkinMDITabKind TabKind() const { return tabKind_; }
  void SetTabKind(TspSkinMDITabKind value);
  TspFormSkinner* FormSkinner() const { return formSkinner_; }
  void SetFormSkinner(TspFormSkinner* value);
  bool SupportChildMenus = true;
  bool UseSkinSize = true;
  bool UseSkinFont = true;
  bool MoveTabs = true;
  int DefaultHeight() const { return defaultHeight_; }
  void SetDefaultHeight(int value);
  TFont* DefaultFont() const { return defaultFont_.get(); }
  void SetDefaultFont(TFont* value);
  int DefaultTabWidth = 100;
  int MinTabWidth = 0;
  TspMDITabMouseEnterEvent OnTabMouseEnter;
  TspMDITabMouseLeaveEvent OnTabMouseLeave;
  TspMDITabMouseDownEvent OnTabMouseDown;
  TspMDITabMouseUpEvent OnTabMouseUp;

  void AddTab(TCustomForm* child);
  void DeleteTab(TCustomForm* child);
  // Marks the tab of the main form's active child.
  void CheckActive();
  void ClearObjects();
  // Redraws every tab of `child` (its caption changed).
  void RedrawTabsOf(TCustomForm* child);
  int GetCloseSize() const;
  // The first fitting tab whose rectangle holds the point (edges included), or -1.
  int GetTabIndex(int x, int y) const;
  TspMDITab* GetTab(int x, int y) const;
  void TestActive(int x, int y);
  // Where a dragged tab goes, or -1.
  int GetMoveIndex() const;
  void CalcObjectRects();
  void DoClose(TspMDITab* tab);

  int TabCount() const { return static_cast<int>(tabs_.size()); }
  TspMDITab* Tabs(int index) const { return tabs_.at(static_cast<size_t>(index)).get(); }
  int HiddenCount() const { return hiddenCount_; }
  TspSkinMenuSpeedButton* ListButton() const { return listButton_; }
  TspSkinMenuSpeedButton* HideListButton() const { return hideListButton_; }
  TspSkinPopupMenu* ListMenu() const { return listMenu_; }
  TspSkinPopupMenu* HideListMenu() const { return hideListMenu_; }
  // The menus rebuilt as their buttons open them.
  void UpdateListMenu();
  void UpdateHideListMenu();

  // What the tabs use of the skin: the look (null without one) and its values.
  TspDataSkinTabControl* TabLook() const { return look_; }
  TBitmap* Picture() const { return picture_; }

  void GetSkinData() override;
  void ChangeSkinData() override;
  void Dispatch(TMessage& message) override;

 protected:
  void Paint() override;
  void Notification(TComponent* component, TOperation operation) override;
  void CreateControlDefaultImage(TBitmap* bitmap) override;
  void CreateControlSkinImage(TBitmap* bitmap) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;

 private:
  void PaintTabs(TBitmap* bitmap);
  void DrawMoveMarker(TCanvas* canvas);
  void ShowListButton();
  void HideListButtonNow();
  void ShowHideListButton();
  void HideHideListButton();
  TspSkinMenuSpeedButton* MakeMenuButton(TAlign align, int arrowCode, TspSkinPopupMenu* menu,
                                         void (TspSkinMDITabsBar::*onShow)(TObject*));
  void OnShowListMenu(TObject* sender);
  void OnShowHideListMenu(TObject* sender);
  void MDIItemClick(TObject* sender);
  void HideMDIItemClick(TObject* sender);
  void FillMenu(TspSkinPopupMenu* menu, const char* suffix, bool hiddenOnly, void (TspSkinMDITabsBar::*click)(TObject*));
  void RedrawTab(TspMDITab* tab);
  void ShowChildMenu(TspMDITab* tab);
  bool TransparentTabs() const;

  std::vector<std::unique_ptr<TspMDITab>> tabs_;
  bool showCloseButtons_ = false;
  TspSkinMDITabKind tabKind_ = sptkTab;
  TspFormSkinner* formSkinner_ = nullptr;
  int defaultHeight_ = 21;
  std::unique_ptr<TFont> defaultFont_;
  int closeSize_ = 14;
  int hiddenCount_ = 0;
  int activeIndex_ = -1, oldActiveIndex_ = -1;
  int moveIndex_ = -1, pressedX_ = 0, dragOffset_ = 0;
  bool pressed_ = false, dragging_ = false;
  int dragLimit_ = 0;
  TspSkinMenuSpeedButton* listButton_ = nullptr;
  TspSkinMenuSpeedButton* hideListButton_ = nullptr;
  TspSkinPopupMenu* listMenu_ = nullptr;
  TspSkinPopupMenu* hideListMenu_ = nullptr;
  TspDataSkinTabControl* look_ = nullptr;
  TBitmap* picture_ = nullptr;
};

// Registers TspSkinMDITabsBar for form resources.
void RegisterMDITabsBar();
