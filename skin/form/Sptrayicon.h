#pragma once
// An icon in the notification area: tip, balloons, mouse events with single and double
// clicks told apart by a timer, a skinned popup menu, cycling through an image list, and
// minimising the application into the notification area. Every call of the shell goes
// through NotifyIconCall(), which tests replace.
#include <memory>

#include "classlib/runtime/WinApi.h"
// (after the Windows headers)
#include <shellapi.h>

#include "classlib/graphics/Icon.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/Control.h"
#include "classlib/windowing/Timer.h"

class TspSkinPopupMenu;
class TspWindowProcLink;
class TUtilityWindow;

enum TspBalloonHintIcon { spbitNone, spbitInfo, spbitWarning, spbitError };
using TCycleEvent = TEvent<TObject*, int>;

// The message the shell sends the icon's window for mouse activity on the icon.
constexpr UINT WM_TRAYICONNOTIFY = WM_USER + 1024;
constexpr UINT kTrayIconFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
constexpr int kTrayTipLength = 127;
constexpr int kTrayBalloonLength = 255;
constexpr int kTrayBalloonTitleLength = 63;

using TspNotifyIconFunction = BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAA);
// The function the icon calls the shell through (Shell_NotifyIconA unless replaced).
TspNotifyIconFunction& NotifyIconCall();
// The message the shell broadcasts when its taskbar (re)starts.
UINT TaskbarCreatedMessage();

class TspTrayIcon : public TComponent {
  CLASSLIB_CLASS(TspTrayIcon, TComponent)
 public:
  explicit TspTrayIcon(TComponent* owner);
  ~TspTrayIcon() override;
  void Loaded() override;

  // True takes the application's icon at construction when the icon is empty.
  virtual bool LoadDefaultIcon() { return true; }
  // Add, remove and update the icon in the notification area; answer the shell's result.
  virtual bool ShowIcon();
  virtual bool HideIcon();
  virtual bool ModifyIcon();

  bool DesignPreview() const { return designPreview_; }
  void SetDesignPreview(bool value);
  TCustomImageList* IconList() const { return iconList_; }
  void SetIconList(TCustomImageList* value);
  bool CycleIcons() const { return cycleIcons_; }
  void SetCycleIcons(bool value);
  unsigned AnimateTimerInterval() const { return cycleTimer_->Interval(); }
  void SetAnimateTimerInterval(unsigned value) { cycleTimer_->SetInterval(value); }
  bool Enabled = true;  // False ignores the icon's mouse activity
  AnsiString Hint() const { return hint_; }
  void SetHint(const AnsiString& value);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  TIcon* Icon() const { return icon_.get(); }
  void SetIcon(TIcon* value);
  bool IconVisible() const { return iconVisible_; }
  void SetIconVisible(bool value);
  int IconIndex() const { return iconIndex_; }
  void SetIconIndex(int value);
  TspSkinPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TspSkinPopupMenu* value);
  bool PopupByLeftButton = false;
  bool MinimizedOnStart = false;
  bool MinimizeToTray = false;  // while set, minimising the application hides into the icon

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TCycleEvent OnCycle;
  TNotifyEvent OnBalloonHintClick;

  void ShowBalloonHint(const AnsiString& title, const AnsiString& text, TspBalloonHintIcon icon);
  void HideBalloonHint();
  void Refresh() { ModifyIcon(); }
  void ShowMainForm();
  void HideMainForm();
  void PopupAtCursor();
  // Copies a 16 x 16 bitmap into `icon`, `maskColor` transparent.
  static bool BitmapToIcon(TBitmap* bitmap, TIcon* icon, TColor maskColor);

  // The icon's hidden window (the shell's callbacks go there) and its record.
  HWND Handle() const;
  const NOTIFYICONDATAA& IconData() const { return iconData_; }
  // The timers' ticks, for whoever drives them.
  void TimerClick(TObject* sender);
  void TimerCycle(TObject* sender);
  TTimer* ClickTimer() const { return clickTimer_.get(); }
  TTimer* CycleTimer() const { return cycleTimer_.get(); }

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  virtual void Click() { OnClick(this); }
  virtual void DblClick() { OnDblClick(this); }
  virtual void CycleIcon();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void DoMinimizeToTray();

 private:
  bool Designing() const { return ComponentState().Contains(csDesigning); }
  TWinControl* OwnerControl() const;
  bool InitIcon();
  bool Notify(DWORD message);
  void HandleIconMessage(TMessage& message);
  void IconNotification(LPARAM event);
  void ClickDefaultItem();
  void HookAppProc(TMessage& message, bool& handled);
  void HookFormProc(TMessage& message);
  int NextIndex() const;

  std::unique_ptr<TIcon> icon_;
  std::unique_ptr<TUtilityWindow> window_;
  std::unique_ptr<TTimer> cycleTimer_;
  std::unique_ptr<TTimer> clickTimer_;
  std::unique_ptr<TspWindowProcLink> formLink_;
  TWndMethod oldFormProc_;
  NOTIFYICONDATAA iconData_{};
  TCustomImageList* iconList_ = nullptr;
  TspSkinPopupMenu* popupMenu_ = nullptr;
  AnsiString hint_;
  int iconIndex_ = 0;
  bool designPreview_ = false;
  bool preview_ = false;
  bool cycleIcons_ = false;
  bool showHint_ = true;
  bool iconVisible_ = true;
  bool appHooked_ = false;
  bool pressed_ = false;
  bool released_ = false;
  bool doubleClicked_ = false;
};

// Registers the icon for form resources.
void RegisterTrayIcon();
