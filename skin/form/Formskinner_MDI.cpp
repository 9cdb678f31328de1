// MDI frames and children: the children's entries in the frame's window menu and on its
// tab bar, the frame's main-menu bar following the active child, arranging the children
// (tile, cascade, minimise, maximise, restore and close all), the work area they fill
// and the frame's MDI client window, whose procedure the component takes over to paint
// the skin's background and keep the client frameless.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "classlib/runtime/SysUtils.h"
#include "classlib/windowing/Application.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/form/Formskinner.h"
#include "skin/form/Skinmainmenubar.h"
#include "skin/form/Skinmditabsbar.h"
#include "skin/form/Spwindowproclink.h"

namespace {

const char kChildItemSuffix[] = "_DSFCHILDITEM";

TCustomForm* MainForm() { return Application != nullptr ? Application->MainForm() : nullptr; }

TspFormSkinner* MainFormSkinner() { return GetFormSkinnerComponent(MainForm()); }

// The children of the application's main form (none when it is not an MDI frame).
std::vector<TCustomForm*> MainFormChildren() {
  std::vector<TCustomForm*> children;
  TCustomForm* main = MainForm();
  if (main == nullptr) return children;
  for (int i = 0; i < main->MDIChildCount(); ++i) children.push_back(main->MDIChildren(i));
  return children;
}

TspWindowState ChildState(TCustomForm* child) {
  const TspFormSkinner* skinner = GetFormSkinnerComponent(child);
  return skinner != nullptr ? skinner->WindowState : spwsNormal;
}

TMenuItem* FindChildItem(TMenuItem* menu, const AnsiString& childName) {
  for (int i = 0; menu != nullptr && i < menu->Count(); ++i) {
    TMenuItem* item = menu->Items(i);
    if (IsChildItemName(item->Name()) && ChildNameOfItem(item->Name(), kChildItemSuffix) == childName) return item;
  }
  return nullptr;
}

TMenuItem* FirstChildItem(TMenuItem* menu) {
  for (int i = 0; menu != nullptr && i < menu->Count(); ++i) {
    if (IsChildItemName(menu->Items(i)->Name())) return menu->Items(i);
  }
  return nullptr;
}

TMenuItem* MainWindowMenu() {
  TCustomForm* main = MainForm();
  return main != nullptr && MainFormSkinner() != nullptr ? main->WindowMenu() : nullptr;
}

TspSkinMDITabsBar* MainTabsBar() {
  TspFormSkinner* skinner = MainFormSkinner();
  return skinner != nullptr ? skinner->MDITabsBar() : nullptr;
}

}  // namespace

bool IsChildItemName(const AnsiString& name) { return name.Pos(kChildItemSuffix) > 0; }

AnsiString ChildNameOfItem(const AnsiString& itemName, const char* suffix) {
  const int at = itemName.Pos(suffix);
  if (at == 0) return itemName;
  AnsiString name = itemName;
  name.Delete(at, static_cast<int>(std::strlen(suffix)));
  return name;
}

void ShowMDIChildNamed(const AnsiString& name) {
  for (TCustomForm* child : MainFormChildren()) {
    if (child->Name() != name) continue;
    TspFormSkinner* skinner = GetFormSkinnerComponent(child);
    if (skinner != nullptr && skinner->WindowState == spwsMinimized) skinner->SetWindowState(spwsNormal);
    child->Show();
  }
}

// ---- The component's MDI members ---------------------------------------------------

void TspFormSkinner::SetMDITabsBar(TspSkinMDITabsBar* value) {
  if (mdiTabsBar_ != nullptr) RemoveFreeNotification(mdiTabsBar_);
  mdiTabsBar_ = value;
  if (value != nullptr) FreeNotification(value);
}

TspFormSkinner* TspFormSkinner::GetMDIChildFormSkinnerComponent() {
  for (TCustomForm* child : MainFormChildren()) {
    TspFormSkinner* skinner = GetFormSkinnerComponent(child);
    if (skinner != nullptr && skinner->WindowState == spwsMaximized) return skinner;
  }
  return nullptr;
}

TspFormSkinner* TspFormSkinner::GetMDIChildFormSkinnerComponent2() {
  TCustomForm* main = MainForm();
  return main != nullptr ? GetFormSkinnerComponent(main->ActiveMDIChild()) : nullptr;
}

void TspFormSkinner::SetFormStyle(TFormStyle value) {
  if (value != fsNormal && value != fsStayOnTop) return;
  OwnerForm->SetFormStyle(value);
  if (alphaBlend_) UpDateSkinControls(nullptr, OwnerForm);
}

// ---- Window menu ----------------------------------------------------------------------

void TspFormSkinner::AddChildToMenu(TCustomForm* child) {
  TMenuItem* windowMenu = MainWindowMenu();
  if (windowMenu == nullptr || FindChildItem(windowMenu, child->Name()) != nullptr) return;
  auto* item = new TMenuItem(this);
  item->SetName(child->Name() + kChildItemSuffix);
  item->SetCaption(child->Caption());
  item->OnClick = TNotifyEvent(this, &TspFormSkinner::MDIItemClick);
  windowMenu->Add(item);
}

void TspFormSkinner::DeleteChildFromMenu(TCustomForm* child) {
  TMenuItem* windowMenu = MainWindowMenu();
  if (windowMenu == nullptr) return;
  delete FindChildItem(windowMenu, child->Name());
  // The last child gone: no entry may stay behind.
  if (MainForm()->MDIChildCount() == 0) delete FirstChildItem(windowMenu);
}

void TspFormSkinner::UpDateChildCaptionInMenu(TCustomForm* child) {
  if (TMenuItem* item = FindChildItem(MainWindowMenu(), child->Name())) item->SetCaption(child->Caption());
}

void TspFormSkinner::UpDateChildActiveInMenu() {
  TMenuItem* windowMenu = MainWindowMenu();
  if (windowMenu == nullptr) return;
  TCustomForm* active = MainForm()->ActiveMDIChild();
  for (int i = 0; i < windowMenu->Count(); ++i) {
    TMenuItem* item = windowMenu->Items(i);
    if (!IsChildItemName(item->Name())) continue;
    item->SetChecked(active != nullptr && ChildNameOfItem(item->Name(), kChildItemSuffix) == active->Name());
  }
}

void TspFormSkinner::MDIItemClick(TObject* sender) {
  ShowMDIChildNamed(ChildNameOfItem(static_cast<TMenuItem*>(sender)->Name(), kChildItemSuffix));
}

// ---- Tab bar and menu bar -----------------------------------------------------------

void TspFormSkinner::AddChildToBar(TCustomForm* child) {
  if (TspSkinMDITabsBar* bar = MainTabsBar()) bar->AddTab(child);
}

void TspFormSkinner::DeleteChildFromBar(TCustomForm* child) {
  if (TspSkinMDITabsBar* bar = MainTabsBar()) bar->DeleteTab(child);
}

void TspFormSkinner::RefreshMDIBarTab(TCustomForm* child) {
  if (TspSkinMDITabsBar* bar = MainTabsBar()) bar->RedrawTabsOf(child);
}

void TspFormSkinner::CheckMDIBar() {
  if (TspSkinMDITabsBar* bar = MainTabsBar()) bar->CheckActive();
}

void TspFormSkinner::CheckMDIMainMenu() {
  TspFormSkinner* main = MainFormSkinner();
  if (main == nullptr || main->MainMenuBar() == nullptr) return;
  TspSkinMainMenuBar* bar = main->MainMenuBar();
  TCustomForm* active = MainForm()->ActiveMDIChild();
  bool childMenu = false;
  for (int i = 0; active != nullptr && i < active->ComponentCount() && !childMenu; ++i) {
    childMenu = dynamic_cast<TMainMenu*>(active->Components(i)) != nullptr;
  }
  if (childMenu || bar->ShowsChildItems()) bar->UpDateItems();
}

// ---- Arranging the children -----------------------------------------------------------

TRect TspFormSkinner::GetMDIWorkArea() {
  TCustomForm* main = MainForm();
  if (main == nullptr) return NullRect();
  const TRect client = main->ClientRect();
  TRect r = Rect(0, 0, client.Width(), client.Height());
  for (int i = 0; i < main->ControlCount(); ++i) {
    const TControl* c = main->Controls(i);
    if (!c->Visible()) continue;
    switch (c->Align()) {
      case alLeft: r.Left = std::max<LONG>(r.Left, c->Left() + c->Width()); break;
      case alTop: r.Top = std::max<LONG>(r.Top, c->Top() + c->Height()); break;
      case alRight: r.Right = std::min<LONG>(r.Right, c->Left()); break;
      case alBottom: r.Bottom = std::min<LONG>(r.Bottom, c->Top()); break;
      default: break;
    }
  }
  return r;
}

void TspFormSkinner::Tile() {
  if (!IsMDIForm()) return;
  RestoreAll();
  const int n = OwnerForm->MDIChildCount();
  if (n == 0) return;
  const TRect area = GetMDIWorkArea();
  const int w = area.Width();
  const int h = area.Height();
  int columns = static_cast<int>(std::sqrt(static_cast<double>(n)));
  int rows = n / columns + (n > (n / columns) * columns ? 1 : 0);
  const int columnWidth = w / columns;
  int rowHeight = h / rows;
  int right = w;
  int bottom = h;
  for (int i = n - 1; i >= 0; --i) {
    OwnerForm->MDIChildren(i)->SetBounds(std::max(0, right - columnWidth), std::max(0, bottom - rowHeight), columnWidth,
                                         rowHeight);
    bottom -= rowHeight;
    if (bottom - rowHeight >= 0) continue;
    // No room for another row: the next column to the left, its rows for what is left.
    bottom = h;
    right -= columnWidth;
    columns = std::max(1, columns - 1);
    rows = std::max(1, (i + columns - 1) / columns);
    rowHeight = h / rows;
  }
}

void TspFormSkinner::Cascade() {
  if (!IsMDIForm()) return;
  RestoreAll();
  const int n = OwnerForm->MDIChildCount();
  const TRect area = GetMDIWorkArea();
  const int w = area.Width();
  const int h = area.Height();
  const int step = SkinUsable ? CurClRect.Top : GetDefCaptionHeight() + 3;
  if (n == 0 || step <= 0) return;
  const int k = (w - static_cast<int>(Round(w * 0.8))) / step;
  const int steps = k > n ? n - 1 : k;
  const int childWidth = std::max(w - steps * step, GetMinWidth());
  const int childHeight = std::max(h - steps * step, GetMinHeight());
  int offset = 0;
  for (int i = n - 1; i >= 0; --i) {
    TCustomForm* child = OwnerForm->MDIChildren(i);
    const bool keepsSize = child->BorderStyle() == bsSingle;
    const int cw = keepsSize ? child->Width() : childWidth;
    const int ch = keepsSize ? child->Height() : childHeight;
    if (offset + cw > w || offset + ch > h) offset = 0;
    child->SetBounds(offset, offset, cw, ch);
    offset += step;
  }
}

void TspFormSkinner::MinimizeAll() {
  if (!IsMDIForm()) return;
  for (int i = 0; i < OwnerForm->MDIChildCount(); ++i) {
    if (TspFormSkinner* skinner = GetFormSkinnerComponent(OwnerForm->MDIChildren(i)))
      skinner->SetWindowState(spwsMinimized);
  }
}

void TspFormSkinner::MaximizeAll() {
  if (!IsMDIForm()) return;
  for (int i = 0; i < OwnerForm->MDIChildCount(); ++i) {
    if (TspFormSkinner* skinner = GetFormSkinnerComponent(OwnerForm->MDIChildren(i)))
      skinner->SetWindowState(spwsMaximized);
  }
}

void TspFormSkinner::RestoreAll() {
  if (!IsMDIForm()) return;
  for (int i = 0; i < OwnerForm->MDIChildCount(); ++i) {
    TspFormSkinner* skinner = GetFormSkinnerComponent(OwnerForm->MDIChildren(i));
    if (skinner == nullptr) continue;
    if (skinner->WindowState != spwsNormal) skinner->SetWindowState(spwsNormal);
    if (skinner->RollUpState && skinner->WindowState == spwsNormal) skinner->SetRollUpState(false);
  }
}

void TspFormSkinner::CloseAll() {
  if (!IsMDIForm()) return;
  for (int i = OwnerForm->MDIChildCount() - 1; i >= 0; --i) OwnerForm->MDIChildren(i)->Close();
}

void TspFormSkinner::ResizeMDIChilds() {
  for (TCustomForm* child : MainFormChildren()) {
    if (child->HandleAllocated()) SendMessageA(child->Handle(), WM_MDICHILD_FITWORKAREA, 0, 0);
  }
  ArangeMinimizedChilds();
}

void TspFormSkinner::ArangeMinimizedChilds() {
  for (TCustomForm* child : MainFormChildren()) {
    TspFormSkinner* skinner = GetFormSkinnerComponent(child);
    if (skinner == nullptr || skinner->WindowState != spwsMinimized) continue;
    const TPoint p = skinner->GetMinimizeCoord();
    child->SetBounds(p.X, p.Y, child->Width(), child->Height());
  }
}

TCustomForm* TspFormSkinner::GetMaximizeMDIChild() const {
  TCustomForm* main = MainForm();
  if (main == nullptr) return nullptr;
  TCustomForm* active = main->ActiveMDIChild();
  if (active != nullptr && ChildState(active) == spwsMaximized) return active;
  for (TCustomForm* child : MainFormChildren()) {
    if (ChildState(child) == spwsMaximized) return child;
  }
  return nullptr;
}

TPoint TspFormSkinner::WindowScreenOrigin(bool skinned) const {
  if (!IsMDIChild()) return Point(OwnerForm->Left(), OwnerForm->Top());
  const TPoint frame = skinned ? Point(CurClRect.Left, CurClRect.Top) : Point(3, GetDefCaptionHeight() + 3);
  return OwnerForm->ClientToScreen(Point(-frame.X, -frame.Y));
}

TspFormSkinner* TspFormSkinner::MenuHostComponent() { return IsMDIChild() ? MainFormSkinner() : this; }

AnsiString TspFormSkinner::FrameCaption() const {
  TCustomForm* child = IsMDIForm() && MDIChildMaximized ? GetMaximizeMDIChild() : nullptr;
  if (child == nullptr) return OwnerForm->Caption();
  return OwnerForm->Caption() + " - [" + child->Caption() + "]";
}

// ---- The window procedure's MDI rows ----------------------------------------------

bool TspFormSkinner::HandleMDIMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_MDICHILD_FITWORKAREA:
      if (IsMaximizedMDIChild()) {
        const TRect area = GetMDIWorkArea();
        OwnerForm->SetBounds(0, 0, area.Width(), area.Height());
      }
      break;
    case WM_MDICHILD_MAXIMIZED:
      if (!IsMDIForm()) return false;
      MDIChildMaximized = true;
      RepaintFrame();
      if (mainMenuBar_ != nullptr) mainMenuBar_->MDIChildMaximize();
      break;
    case WM_MDICHILD_RESTORED:
      if (!IsMDIForm()) return false;
      if (GetMaximizeMDIChild() == nullptr) MDIChildMaximized = false;
      RepaintFrame();
      if (mainMenuBar_ != nullptr) mainMenuBar_->MDIChildRestore();
      break;
    case WM_AFTERCHANGESKINDATA:
      if (!IsMDIForm() || reinterpret_cast<TspSkinData*>(message.WParam) != skinData_) return false;
      ResizeMDIChilds();
      break;
    case WM_MOUSEACTIVATE:
      if (!skinnableForm_ || !IsMDIChild() || NCActivated || MainForm() == nullptr ||
          MainForm()->ActiveMDIChild() != OwnerForm)
        return false;
      NCActivated = true;
      FormChangeActive(WindowState != spwsMaximized);
      break;
    default:
      return false;
  }
  OldWindowProc(message);
  return true;
}

void TspFormSkinner::MDIChildShown(bool shown) {
  if (!IsMDIChild()) return;
  if (shown) {
    AddChildToMenu(OwnerForm);
    AddChildToBar(OwnerForm);
  } else {
    DeleteChildFromMenu(OwnerForm);
    DeleteChildFromBar(OwnerForm);
  }
}

void TspFormSkinner::MDIChildDestroyed() {
  if (!IsMDIChild()) return;
  WindowState = spwsNormal;
  // A tab must not outlive its child, also when the window goes without being hidden.
  DeleteChildFromBar(OwnerForm);
  NotifyMDIFrame(WM_MDICHILD_RESTORED);
  CheckMDIMainMenu();
  CheckMDIBar();
}

void TspFormSkinner::MDIChildNCActivated() {
  if (!IsMDIChild()) return;
  if (IsMaximizedMDIChild()) NotifyMDIFrame(WM_NCPAINT);
  UpDateChildActiveInMenu();
  CheckMDIMainMenu();
  CheckMDIBar();
}

// ---- The MDI client window ---------------------------------------------------------

void TspFormSkinner::HookMDIClient() {
  HWND client = OwnerForm->ClientHandle();
  if (!IsMDIForm() || client == nullptr || (clientHook_ != nullptr && clientHook_->Window() == client)) return;
  clientHook_ = std::make_unique<TspWindowHook>(client, TWndMethod(this, &TspFormSkinner::FormClientWindowProcHook));
  // The client's frame and scroll bars go.
  SetWindowPos(client, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TspFormSkinner::FormClientWindowProcHook(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE: {
      clientHook_->CallOld(message);
      ResizeMDIChilds();
      const bool stretched = SkinUsable && ((skinData_->StretchEffect && skinData_->MDIBGPictureIndex == -1) ||
                                            (skinData_->MDIBGStretchEffect && skinData_->MDIBGPictureIndex != -1));
      if (!logoBitMap_->Empty() || stretched) RedrawWindow(clientHook_->Window(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
      return;
    }
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
      message.Result = 0;
      return;
    case WM_ERASEBKGND: {
      const auto dc = reinterpret_cast<HDC>(message.WParam);
      if (!SkinDataUsable()) {
        PaintMDIBGDefault(dc);
      } else if (skinData_->MDIBGPictureIndex != -1) {
        PaintBG3(dc);
      } else if (skinData_->BGPictureIndex == -1) {
        PaintBG(dc);
      } else {
        PaintBG2(dc);
      }
      message.Result = 1;
      return;
    }
    case WM_NCACTIVATE:
      message.Result = 1;
      return;
    default:
      clientHook_->CallOld(message);
      if (message.Msg == WM_NCDESTROY) clientHook_->Forget();
  }
}
