// Minimising to the notification area through the component's tray icon, which takes
// the tray menu and restores the form on a double click unless given its own.
#include "skin/controls/Skinmenus_Popup.h"
#include "skin/form/Formskinner.h"
#include "skin/form/Sptrayicon.h"

void TspFormSkinner::SetTrayIcon(TspTrayIcon* value) {
  if (trayIcon_ != nullptr) RemoveFreeNotification(trayIcon_);
  trayIcon_ = value;
  if (value == nullptr) {
    if (Designing() && !ComponentState().Contains(csLoading)) BorderIcons.Exclude(TspBorderIcon::biMinimizeToTray);
    return;
  }
  FreeNotification(value);
  if (!AlwaysShowInTray) value->SetIconVisible(false);
  const TComponentState& state = value->ComponentState();
  if (state.Contains(csDesigning) && !state.Contains(csLoading)) BorderIcons.Include(TspBorderIcon::biMinimizeToTray);
  if (state.Contains(csDesigning) || value->PopupMenu() != nullptr) return;
  value->SetPopupMenu(TrayMenu);
  if (!value->OnDblClick) value->OnDblClick = TNotifyEvent(this, &TspFormSkinner::TrayIconDBLCLK);
}

// The icon may outlive the component: it keeps nothing of it.
void TspFormSkinner::DetachTrayIcon() {
  if (trayIcon_ == nullptr) return;
  if (trayIcon_->OnDblClick == TNotifyEvent(this, &TspFormSkinner::TrayIconDBLCLK)) trayIcon_->OnDblClick = nullptr;
  if (trayIcon_->PopupMenu() == TrayMenu) trayIcon_->SetPopupMenu(nullptr);
}

void TspFormSkinner::TrayIconDBLCLK(TObject* sender) {
  (void)sender;
  RestoreFromTray();
}

void TspFormSkinner::MinimizeToTray() {
  if (trayIcon_ == nullptr) return;
  trayIcon_->MinimizeToTray = true;
  Application->Minimize();
  OnMinimizeToTray(this);
}

void TspFormSkinner::RestoreFromTray() {
  if (trayIcon_ == nullptr) return;
  trayIcon_->MinimizeToTray = false;
  trayIcon_->ShowMainForm();
  Application->Restore();
  if (!AlwaysShowInTray) trayIcon_->SetIconVisible(false);
  OnRestoreFromTray(this);
}
