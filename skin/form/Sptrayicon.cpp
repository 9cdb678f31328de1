#include "skin/form/Sptrayicon.h"

#include <algorithm>
#include <cstring>

#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/AnsiCodePage.h"
#include "classlib/runtime/UtilityWindow.h"
#include "classlib/windowing/Forms.h"
#include "classlib/windowing/Screen.h"
#include "skin/controls/Skinmenus_Popup.h"
#include "skin/form/Spwindowproclink.h"

namespace {

std::unique_ptr<TTimer> MakeIconTimer(TspTrayIcon* icon, unsigned interval, void (TspTrayIcon::*handler)(TObject*)) {
  auto timer = std::make_unique<TTimer>(nullptr);
  timer->SetEnabled(false);
  timer->SetInterval(interval);
  timer->OnTimer = TNotifyEvent(icon, handler);
  return timer;
}

// Copies the whole characters of `text` that fit in `length` bytes into a fixed field.
template <size_t N>
void CopyField(char (&field)[N], const AnsiString& text, int length) {
  const size_t count = TAnsiCodePage::Current().FitBytes(text.view(), std::min(static_cast<size_t>(length), N - 1));
  std::memcpy(field, text.c_str(), count);
  field[count] = '\0';
}

TShiftState KeyShiftState() {
  TShiftState shift;
  if (GetAsyncKeyState(VK_SHIFT) < 0) shift.Include(ssShift);
  if (GetAsyncKeyState(VK_MENU) < 0) shift.Include(ssAlt);
  if (GetAsyncKeyState(VK_CONTROL) < 0) shift.Include(ssCtrl);
  return shift;
}

}  // namespace

TspNotifyIconFunction& NotifyIconCall() {
  static TspNotifyIconFunction call = &Shell_NotifyIconA;
  return call;
}

UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}

TspTrayIcon::TspTrayIcon(TComponent* owner)
    : TComponent(owner),
      icon_(std::make_unique<TIcon>()),
      window_(std::make_unique<TUtilityWindow>(TWndMethod(this, &TspTrayIcon::HandleIconMessage))),
      cycleTimer_(MakeIconTimer(this, 0, &TspTrayIcon::TimerCycle)),
      clickTimer_(MakeIconTimer(this, GetDoubleClickTime(), &TspTrayIcon::TimerClick)) {
  TaskbarCreatedMessage();
  iconData_.cbSize = NOTIFYICONDATAA_V2_SIZE;
  iconData_.hWnd = window_->Handle();
  iconData_.uID = 1;
  iconData_.uFlags = kTrayIconFlags;
  iconData_.uCallbackMessage = WM_TRAYICONNOTIFY;
  if (Designing()) return;
  HICON appIcon = Application->Icon()->Handle();
  if (icon_->Empty() && LoadDefaultIcon() && appIcon != nullptr) icon_->SetHandle(CopyIcon(appIcon));
  Application->HookMainWindow(TWindowHook(this, &TspTrayIcon::HookAppProc));
  appHooked_ = true;
  if (TWinControl* control = OwnerControl()) {
    formLink_ = std::make_unique<TspWindowProcLink>(control, TWndMethod(this, &TspTrayIcon::HookFormProc), &oldFormProc_);
  }
}

TspTrayIcon::~TspTrayIcon() {
  SetIconVisible(false);
  SetDesignPreview(false);
  formLink_.reset();
  if (appHooked_) Application->UnhookMainWindow(TWindowHook(this, &TspTrayIcon::HookAppProc));
}

TWinControl* TspTrayIcon::OwnerControl() const { return dynamic_cast<TWinControl*>(Owner()); }

HWND TspTrayIcon::Handle() const { return window_->Handle(); }

void TspTrayIcon::Loaded() {
  TComponent::Loaded();
  if (OwnerControl() != nullptr && MinimizedOnStart && !Designing()) {
    iconVisible_ = true;
    MinimizeToTray = true;
    Application->ShowMainForm = false;
    ShowWindow(Application->Handle(), SW_HIDE);
  }
  ModifyIcon();
  SetIconVisible(iconVisible_);
}

void TspTrayIcon::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == iconList_) {
    iconList_ = nullptr;
  } else if (component == popupMenu_) {
    popupMenu_ = nullptr;
  }
}

// At design time the shell is called only for the designer's preview.
bool TspTrayIcon::InitIcon() {
  if (Designing() && !preview_ && !designPreview_) return false;
  iconData_.hIcon = icon_->Handle();
  CopyField(iconData_.szTip, showHint_ ? hint_ : AnsiString(), kTrayTipLength);
  return true;
}

bool TspTrayIcon::Notify(DWORD message) { return InitIcon() && NotifyIconCall()(message, &iconData_) != FALSE; }

bool TspTrayIcon::ShowIcon() {
  if (!preview_) iconVisible_ = true;
  return (!Designing() || preview_) && Notify(NIM_ADD);
}

bool TspTrayIcon::HideIcon() {
  if (!preview_) iconVisible_ = false;
  return (!Designing() || preview_) && Notify(NIM_DELETE);
}

bool TspTrayIcon::ModifyIcon() { return Notify(NIM_MODIFY); }

void TspTrayIcon::SetIconVisible(bool value) {
  if (value) {
    ShowIcon();
  } else {
    HideIcon();
  }
}

void TspTrayIcon::SetDesignPreview(bool value) {
  designPreview_ = value;
  preview_ = true;
  SetIconVisible(value);
  preview_ = false;
}

void TspTrayIcon::SetIcon(TIcon* value) {
  icon_->Assign(value);
  ModifyIcon();
}

void TspTrayIcon::SetHint(const AnsiString& value) {
  hint_ = value;
  ModifyIcon();
}

void TspTrayIcon::SetShowHint(bool value) {
  showHint_ = value;
  ModifyIcon();
}

void TspTrayIcon::SetCycleIcons(bool value) {
  cycleIcons_ = value;
  if (value) SetIconIndex(0);
  cycleTimer_->SetEnabled(value);
}

void TspTrayIcon::SetIconList(TCustomImageList* value) {
  if (iconList_ != nullptr) RemoveFreeNotification(iconList_);
  iconList_ = value;
  if (value != nullptr) FreeNotification(value);
  SetIconIndex(0);
}

void TspTrayIcon::SetPopupMenu(TspSkinPopupMenu* value) {
  if (popupMenu_ != nullptr) RemoveFreeNotification(popupMenu_);
  popupMenu_ = value;
  if (value != nullptr) FreeNotification(value);
}

// A list without images leaves the icon empty.
void TspTrayIcon::SetIconIndex(int value) {
  if (iconList_ == nullptr) {
    iconIndex_ = 0;
  } else {
    const int count = iconList_->Count();
    iconIndex_ = value >= count ? count - 1 : value;
    if (iconIndex_ >= 0) {
      iconList_->GetIcon(iconIndex_, icon_.get());
    } else {
      icon_->SetHandle(nullptr);
    }
  }
  ModifyIcon();
}

int TspTrayIcon::NextIndex() const { return iconIndex_ >= iconList_->Count() - 1 ? 0 : iconIndex_ + 1; }

void TspTrayIcon::CycleIcon() { OnCycle(this, NextIndex()); }

void TspTrayIcon::TimerCycle(TObject* sender) {
  (void)sender;
  if (iconList_ == nullptr || iconList_->Count() == 0) return;
  iconList_->GetIcon(std::max(iconIndex_, 0), icon_.get());
  CycleIcon();
  ModifyIcon();
  SetIconIndex(NextIndex());
}

void TspTrayIcon::ShowBalloonHint(const AnsiString& title, const AnsiString& text, TspBalloonHintIcon icon) {
  HideBalloonHint();
  CopyField(iconData_.szInfo, text, kTrayBalloonLength);
  CopyField(iconData_.szInfoTitle, title, kTrayBalloonTitleLength);
  iconData_.dwInfoFlags = static_cast<DWORD>(icon);
  iconData_.uFlags |= NIF_INFO;
  ModifyIcon();
  iconData_.uFlags = kTrayIconFlags;
}

void TspTrayIcon::HideBalloonHint() {
  iconData_.uFlags |= NIF_INFO;
  iconData_.szInfo[0] = '\0';
  ModifyIcon();
  iconData_.uFlags = kTrayIconFlags;
}

void TspTrayIcon::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}

void TspTrayIcon::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseUp(this, button, shift, x, y);
}

void TspTrayIcon::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }

void TspTrayIcon::DoMinimizeToTray() {
  HideMainForm();
  SetIconVisible(true);
}

void TspTrayIcon::HideMainForm() {
  TCustomForm* mainForm = Application->MainForm();
  if (OwnerControl() == nullptr || mainForm == nullptr) return;
  mainForm->SetVisible(false);
  ShowWindow(Application->Handle(), SW_HIDE);
}

// The application window of this class library stays hidden while the application is
// not minimised: restoring it is the application's Restore.
void TspTrayIcon::ShowMainForm() {
  TCustomForm* mainForm = Application->MainForm();
  if (OwnerControl() == nullptr || mainForm == nullptr) return;
  Application->Restore();
  mainForm->SetVisible(true);
  if (IsIconic(mainForm->Handle())) ShowWindow(mainForm->Handle(), SW_RESTORE);
}

void TspTrayIcon::PopupAtCursor() {
  POINT p{};
  if (popupMenu_ == nullptr || !popupMenu_->AutoPopup() || !GetCursorPos(&p)) return;
  Application->ProcessMessages();
  TWinControl* owner = OwnerControl();
  SetForegroundWindow(Handle());
  if (owner != nullptr) SetForegroundWindow(owner->Handle());
  popupMenu_->SetPopupComponent(this);
  popupMenu_->Popup(p.x, p.y);
  if (owner != nullptr) PostMessageA(owner->Handle(), WM_NULL, 0, 0);
}

void TspTrayIcon::HandleIconMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_TRAYICONNOTIFY:
      if (Enabled) IconNotification(message.LParam);
      break;
    case WM_DESTROY:
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
    case WM_QUIT:
    case WM_USERCHANGED:
    case WM_NCDESTROY: message.Result = 1; break;
    default: message.Result = DefWindowProcA(Handle(), message.Msg, message.WParam, message.LParam);
  }
}

void TspTrayIcon::IconNotification(LPARAM event) {
  POINT p{};
  GetCursorPos(&p);
  const TShiftState shift = KeyShiftState();
  switch (event) {
    case WM_MOUSEMOVE: MouseMove(shift, p.x, p.y); break;
    case WM_LBUTTONDOWN:
      clickTimer_->SetEnabled(true);
      MouseDown(mbLeft, TShiftState(shift).Include(ssLeft), p.x, p.y);
      pressed_ = true;
      if (PopupByLeftButton) PopupAtCursor();
      break;
    case WM_LBUTTONUP:
      if (pressed_) released_ = true;
      // Held past the double-click time: the click timer is gone already.
      if (pressed_ && !clickTimer_->Enabled()) {
        pressed_ = released_ = false;
        Click();
      }
      pressed_ = false;
      MouseUp(mbLeft, TShiftState(shift).Include(ssLeft), p.x, p.y);
      break;
    case WM_LBUTTONDBLCLK:
      released_ = false;
      doubleClicked_ = true;
      DblClick();
      if (popupMenu_ != nullptr && popupMenu_->AutoPopup() && !PopupByLeftButton) ClickDefaultItem();
      break;
    case WM_RBUTTONDOWN:
      MouseDown(mbRight, TShiftState(shift).Include(ssRight), p.x, p.y);
      PopupAtCursor();
      break;
    case WM_RBUTTONUP: MouseUp(mbRight, TShiftState(shift).Include(ssRight), p.x, p.y); break;
    case WM_MBUTTONDOWN: MouseDown(mbMiddle, TShiftState(shift).Include(ssMiddle), p.x, p.y); break;
    case WM_MBUTTONUP: MouseUp(mbMiddle, TShiftState(shift).Include(ssMiddle), p.x, p.y); break;
    case NIN_BALLOONUSERCLICK: OnBalloonHintClick(this); break;
    default: break;
  }
}

void TspTrayIcon::ClickDefaultItem() {
  TMenuItem* items = popupMenu_->Items();
  for (int i = 0; i < items->Count(); ++i) {
    if (items->Items(i)->Default()) {
      items->Items(i)->Click();
      return;
    }
  }
}

void TspTrayIcon::TimerClick(TObject* sender) {
  (void)sender;
  clickTimer_->SetEnabled(false);
  if (!doubleClicked_ && released_) {
    released_ = false;
    Click();
  }
  doubleClicked_ = false;
}

void TspTrayIcon::HookAppProc(TMessage& message, bool& handled) {
  (void)handled;
  if (message.Msg == WM_SIZE && message.WParam == SIZE_MINIMIZED && MinimizeToTray) DoMinimizeToTray();
  if (message.Msg == TaskbarCreatedMessage() && iconVisible_) ShowIcon();
}

void TspTrayIcon::HookFormProc(TMessage& message) {
  if (message.Msg == WM_ACTIVATE && (LOWORD(message.WParam) == WA_ACTIVE || LOWORD(message.WParam) == WA_CLICKACTIVE)) {
    if (TWinControl* active = Screen->ActiveControl()) {
      TWinControl* compared = active->Parent() != nullptr ? active->Parent() : active;
      if (compared->Handle() != reinterpret_cast<HWND>(message.LParam)) SetFocus(active->Handle());
    }
  } else if (message.Msg == WM_SHOWWINDOW && message.WParam == 1 && message.LParam == 0) {
    Application->Restore();
    SetForegroundWindow(Application->Handle());
    SetForegroundWindow(OwnerControl()->Handle());
  }
  oldFormProc_(message);
}

bool TspTrayIcon::BitmapToIcon(TBitmap* bitmap, TIcon* icon, TColor maskColor) {
  TImageList list(nullptr);
  list.SetSize(16, 16);
  list.AddMasked(bitmap, maskColor);
  list.GetIcon(0, icon);
  return true;
}

void RegisterTrayIcon() {
  using T = TspTrayIcon;
  RegisterClassProperties(
      T::StaticClass(),
      {BoolProperty<T>("DesignPreview", &T::SetDesignPreview, false),
       ReferenceProperty<T, TCustomImageList>("IconList", &T::SetIconList),
       BoolProperty<T>("CycleIcons", &T::SetCycleIcons, false),
       IntegerProperty<T>("AnimateTimerInterval",
                          [](T* t, int v) { t->SetAnimateTimerInterval(static_cast<unsigned>(std::max(v, 0))); }),
       BoolProperty<T>("Enabled", [](T* t, bool v) { t->Enabled = v; }, true),
       StringProperty<T>("Hint", &T::SetHint, ""),
       BoolProperty<T>("ShowHint", &T::SetShowHint, true),
       ObjectProperty<T>("Icon", &T::Icon),
       BoolProperty<T>("IconVisible", [](T* t, bool v) { t->SetIconVisible(v); }, true),
       IntegerProperty<T>("IconIndex", &T::SetIconIndex),
       ReferenceProperty<T, TspSkinPopupMenu>("PopupMenu", &T::SetPopupMenu),
       BoolProperty<T>("PopupByLeftButton", [](T* t, bool v) { t->PopupByLeftButton = v; }, false),
       BoolProperty<T>("MinimizedOnStart", [](T* t, bool v) { t->MinimizedOnStart = v; }, false),
       BoolProperty<T>("MinimizeToTray", [](T* t, bool v) { t->MinimizeToTray = v; }, false),
       EventProperty("OnClick", &T::OnClick),
       EventProperty("OnDblClick", &T::OnDblClick),
       EventProperty("OnMouseDown", &T::OnMouseDown),
       EventProperty("OnMouseUp", &T::OnMouseUp),
       EventProperty("OnMouseMove", &T::OnMouseMove),
       EventProperty("OnCycle", &T::OnCycle),
       EventProperty("OnBalloonHintClick", &T::OnBalloonHintClick)});
}
