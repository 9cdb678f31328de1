// The form's main menu in its skinned caption: the item objects (layout, faces, pointer,
// their drop-down menus) and the component's operations on them (creating them from the
// skin's "MAINMENUITEM" look, hot keys, Return and the arrow keys of main-menu mode),
// and LinkMenu, which gives a button object a menu to drop.
#include "skin/form/Formskinner_MainMenu.h"

#include <algorithm>

#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/windowing/Button.h"
#include "skin/controls/Skinmenus.h"
#include "skin/data/Speffbmp.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/data/Sputils_Text.h"
#include "skin/form/Formskinner.h"
#include "skin/form/Formskinner_MainMenuLook.h"
#include "skin/form/Formskinner_AnimateObject.h"
#include "skin/form/Formskinner_MenuKeys.h"
#include "skin/form/Formskinner_TextObjects.h"
#include "skin/form/Skinmainmenubar.h"

namespace {

const char kMainMenuItemLook[] = "MAINMENUITEM";

TspSkinMainMenuItem* AsMainMenuItem(const std::unique_ptr<TspActiveSkinObject>& object) {
  return dynamic_cast<TspSkinMainMenuItem*>(object.get());
}

// A main-menu item that keys and hot keys may reach: enabled and fitting into the menu rectangle.
bool IsCandidate(const TspSkinMainMenuItem* item) { return item != nullptr && item->Enabled && item->Shown; }

// Copies the columns [sourceLeft, sourceLeft + width) of `source` in `picture` to column x of `face`.
void CopyColumns(TBitmap* face, int x, TBitmap* picture, const TRect& source, int sourceLeft, int width) {
  if (width <= 0) return;
  face->Canvas()->CopyRect(Rect(x, 0, x + width, face->Height()), picture->Canvas(),
                           Rect(sourceLeft, source.Top, sourceLeft + width, source.Bottom));
}

void PutFace(HDC dc, TBitmap* face, const TRect& at) {
  BitBlt(dc, at.Left, at.Top, face->Width(), face->Height(), face->Canvas()->Handle(), 0, 0, SRCCOPY);
}

}  // namespace

// ---- The skinned main menu -------------------------------------------------------

void TspSkinMainMenu::SetSkinData(TspSkinData* value) {
  if (skinData_ != nullptr) RemoveFreeNotification(skinData_);
  skinData_ = value;
  if (value != nullptr) FreeNotification(value);
}

void TspSkinMainMenu::Notification(TComponent* component, TOperation operation) {
  TMainMenu::Notification(component, operation);
  if (operation == opRemove && component == skinData_) skinData_ = nullptr;
}

void RegisterMainMenuClasses() {
  using M = TspSkinMainMenu;
  RegisterClassProperties(M::StaticClass(), {ReferenceProperty<M, TspSkinData>("SkinData", &M::SetSkinData)});
}

// ---- The item object -------------------------------------------------------------

TspSkinMainMenuItem::TspSkinMainMenuItem(TspFormSkinner* form, TspDataSkinObject* data, TMenuItem* item)
    : TspActiveSkinObject(form, data), MenuItem(item) {
  IDName = item->Name();
  Enabled = item->Enabled();
  if (auto* look = dynamic_cast<TspDataSkinMainMenuItem*>(data)) TakeMainMenuItemLook(*this, *look);
  if (IsNullRect(DownRect)) DownRect = IsNullRect(ActiveSkinRect) ? SkinRect : ActiveSkinRect;
  if (IsNullRect(ActiveSkinRect)) Morphing = false;
  PrevEnabled = Enabled;
  // Laid out at the first paint; until then it lies in the top band at the left.
  ObjectRect = NullRect();
}

template <class Visit>
void TspSkinMainMenuItem::ForOthers(Visit visit) {
  for (const auto& object : Parent->ObjectList) {
    TspSkinMainMenuItem* item = AsMainMenuItem(object);
    if (item != nullptr && item != this && visit(item)) return;
  }
}

void TspSkinMainMenuItem::SearchActive() {
  menukeys::LeaveOtherActive<TspSkinMainMenuItem>([this](auto visit) { ForOthers(visit); });
}

bool TspSkinMainMenuItem::SearchDown() {
  return menukeys::ReleaseOtherDown<TspSkinMainMenuItem>([this](auto visit) { ForOthers(visit); });
}

void TspSkinMainMenuItem::SetItemFont(TCanvas* canvas, TColor color) const {
  TFont* font = canvas->Font();
  font->SetName(FontName);
  font->SetStyle(FontStyle);
  font->SetHeight(FontHeight);
  font->SetColor(color);
  canvas->Brush()->SetStyle(bsClear);
}

int TspSkinMainMenuItem::CaptionWidth() const {
  TBitmap measure;
  measure.SetSize(1, 1);
  SetItemFont(measure.Canvas(), FontColor);
  TRect r = NullRect();
  SPDrawSkinText(measure.Canvas(), CaptionWideText(MenuItem->Caption()), r,
                 DT_CALCRECT | DT_CENTER | DT_SINGLELINE | RightToLeftFlags(Parent->OwnerForm, false));
  return RectWidth(r);
}

TRect TspSkinMainMenuItem::LayOut() const {
  int left = 0;
  for (const auto& object : Parent->ObjectList) {
    if (object.get() == this) break;
    if (const TspSkinMainMenuItem* item = AsMainMenuItem(object)) left = item->ObjectRect.Right;
  }
  const TRect& area = Parent->MainMenuRect;
  if (left == 0) left = area.Left;
  const int right = left + RectWidth(SkinRect) - RectWidth(TextRect) + CaptionWidth() + 2;
  return Rect(left, area.Top, right, area.Top + RectHeight(SkinRect));
}

TColor TspSkinMainMenuItem::CaptionColor() const { return MenuItem->Enabled() ? FontColor : UnEnabledFontColor; }

// The ends keep their columns; the middle is repeated from column ItemLeftOffset, the last
// copy cut at the right end. A face without a middle gets its ends only.
std::unique_ptr<TBitmap> TspSkinMainMenuItem::BuildFace(const TRect& source, TColor color) const {
  auto face = std::make_unique<TBitmap>();
  face->SetPixelFormat(pf24bit);
  const int width = RectWidth(ObjectRect);
  face->SetSize(width, RectHeight(ObjectRect));
  const int leftEnd = std::clamp(ItemLeftOffset, 0, width);
  const int rightEnd = std::clamp(ItemRightOffset, 0, width - leftEnd);
  CopyColumns(face.get(), 0, ActivePicture, source, source.Left, leftEnd);
  CopyColumns(face.get(), width - rightEnd, ActivePicture, source, source.Right - ItemRightOffset, rightEnd);
  const int tile = RectWidth(source) - ItemLeftOffset - ItemRightOffset;
  if (tile > 0) {
    for (int x = leftEnd; x < width - rightEnd; x += tile) {
      CopyColumns(face.get(), x, ActivePicture, source, source.Left + ItemLeftOffset,
                  std::min(tile, width - rightEnd - x));
    }
  }
  TCanvas* canvas = face->Canvas();
  SetItemFont(canvas, color);
  const std::wstring text = CaptionWideText(MenuItem->Caption());
  const UINT rtl = RightToLeftFlags(Parent->OwnerForm, false);
  TRect r = TextRect;
  SPDrawSkinText(canvas, text, r, DT_CALCRECT | DT_CENTER | DT_SINGLELINE | rtl);
  r.Right += 2;
  SPDrawSkinText(canvas, text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | rtl);
  return face;
}

void TspSkinMainMenuItem::Draw(TCanvas* canvas, bool alone) {
  if (IsNullRect(SkinRect) || IsNullRect(TextRect)) return;
  const TRect placed = LayOut();
  SavedObjectRect = NullRect();
  ObjectRect = placed;
  if (Parent->SupportNCArea() && !alone && placed.Top >= Parent->CurClRect.Bottom) {
    SavedObjectRect = placed;
    ObjectRect = MovedRect(placed, 0, -Parent->CurClRect.Bottom);
  }
  if (placed.Right > Parent->MainMenuRect.Right) {
    if (Shown) {
      PrevEnabled = Enabled;
      Enabled = false;
      Shown = false;
    }
  } else {
    if (!Shown) {
      Shown = true;
      Enabled = PrevEnabled;
    }
    if (ActivePicture != nullptr) {
      HDC dc = canvas->Handle();
      if (Down) {
        PutFace(dc, BuildFace(DownRect, DownFontColor).get(), ObjectRect);
      } else if (!BetweenMorphEnds()) {
        const bool active = Active;
        const TRect& face = active && !IsNullRect(ActiveSkinRect) ? ActiveSkinRect : SkinRect;
        PutFace(dc, BuildFace(face, active ? ActiveFontColor : CaptionColor()).get(), ObjectRect);
      } else {
        std::unique_ptr<TBitmap> normal = BuildFace(SkinRect, CaptionColor());
        std::unique_ptr<TBitmap> active = BuildFace(ActiveSkinRect, ActiveFontColor);
        normal->FreeContext();
        active->FreeContext();
        TspEffectBmp blend(normal->Handle());
        const TspEffectBmp target(active->Handle());
        blend.MorphByKind(MorphKind, &target, MorphKf());
        blend.Draw(dc, ObjectRect.Left, ObjectRect.Top);
      }
    }
  }
  if (!IsNullRect(SavedObjectRect)) ObjectRect = SavedObjectRect;
}

void TspSkinMainMenuItem::SetDown(bool value) {
  Down = value;
  if (value) {
    Parent->DrawSkinObject(this);
    TrackMenu();
    if (!Parent->MainMenuActive) {
      Parent->MainMenuActive = true;
      Parent->OnMainMenuEnter(Parent);
    }
    return;
  }
  Active = false;
  if (EnableMorphing()) SetMorphKf(1);
  Redraw();
}

void TspSkinMainMenuItem::TrackMenu() {
  TspFormSkinner* form = Parent;
  form->SkinMenuOpen();
  const TRect r = MovedRect(ObjectRect, form->OwnerForm->Left(), form->OwnerForm->Top());
  TspSkinData* skin = nullptr;
  bool popupUp = false;
  auto* menu = dynamic_cast<TspSkinMainMenu*>(MenuItem->GetParentMenu());
  if (menu != nullptr && menu->SkinData() != nullptr) {
    skin = menu->SkinData();
    popupUp = skin->MainMenuPopupUp;
  } else {
    skin = form->MenusSkinData() != nullptr ? form->MenusSkinData() : form->SkinData();
    popupUp = form->SkinData() != nullptr && form->SkinData()->MainMenuPopupUp;
  }
  form->SkinMenu()->Popup(nullptr, skin, 0, r, MenuItem, popupUp);
}

// A press opens the sub-menu; an item without one runs its command at once and leaves
// main-menu mode as it is.
void TspSkinMainMenuItem::MouseDown(int x, int y, TMouseButton button) {
  if (!Enabled) return;
  if (button == mbLeft) {
    if (MenuItem->Count() > 0) {
      SetDown(true);
    } else {
      SetDown(false);
      Parent->SkinMenuOpened = false;
      if (TMenu* menu = MenuItem->GetParentMenu()) menu->DispatchCommand(MenuItem->Command());
    }
  }
  TspActiveSkinObject::MouseDown(x, y, button);
}

// Coming onto an item while another one's menu is open moves the open menu here.
void TspSkinMainMenuItem::MouseEnter() {
  if (SearchDown()) {
    Active = MouseIn = true;
    if (EnableMorphing()) SetMorphKf(1);
    SetDown(true);
    return;
  }
  SearchActive();
  MouseIn = Active = true;
  Redraw();
}

void TspSkinMainMenuItem::MouseLeave() {
  Active = MouseIn = false;
  if (EnableMorphing() && Down) SetMorphKf(0);
  Redraw();
  Parent->MouseLeaveEvent(IDName);
}

// ---- The component's side --------------------------------------------------------

void TspFormSkinner::SetMainMenu(TMainMenu* value) {
  if (mainMenu_ != nullptr) RemoveFreeNotification(mainMenu_);
  mainMenu_ = value;
  if (value != nullptr) FreeNotification(value);
  if (!Designing() && skinData_ != nullptr && !skinData_->Empty) UpdateMainMenu(true);
}

void TspFormSkinner::SetMainMenuBar(TspSkinMainMenuBar* value) {
  if (mainMenuBar_ != nullptr) RemoveFreeNotification(mainMenuBar_);
  mainMenuBar_ = value;
  if (value != nullptr) FreeNotification(value);
}

void TspFormSkinner::CreateMainMenu() {
  if (mainMenu_ == nullptr || skinData_ == nullptr) return;
  const int index = skinData_->GetIndex(kMainMenuItemLook);
  if (index < 0) return;
  TspDataSkinObject* look = skinData_->ObjectList[static_cast<size_t>(index)].get();
  if (dynamic_cast<TspDataSkinMainMenuItem*>(look) == nullptr) return;
  TMenuItem* items = mainMenu_->Items();
  for (int i = 0; i < items->Count(); ++i) {
    TMenuItem* item = items->Items(i);
    if (item->Visible()) ObjectList.push_back(std::make_unique<TspSkinMainMenuItem>(this, look, item));
  }
}

void TspFormSkinner::UpdateMainMenu(bool repaint) {
  ResetObjectTracking();
  std::erase_if(ObjectList, [](const std::unique_ptr<TspActiveSkinObject>& o) { return AsMainMenuItem(o) != nullptr; });
  CreateMainMenu();
  if (!repaint || !OwnerForm->HandleAllocated()) return;
  if (supportNCArea_) {
    SendMessage(OwnerForm->Handle(), WM_NCPAINT, 0, 0);
  } else {
    const RECT r{MainMenuRect.Left, MainMenuRect.Top, MainMenuRect.Right, MainMenuRect.Bottom};
    InvalidateRect(OwnerForm->Handle(), &r, TRUE);
  }
}

void TspFormSkinner::LinkMenu(const AnsiString& idName, TMenu* menu, bool popupUp) {
  TspActiveSkinObject* object = Object(GetIndex(idName));
  if (auto* button = dynamic_cast<TspSkinButtonObject*>(object)) {
    button->MenuItem = menu->Items();
    button->PopupUp = popupUp;
  } else if (auto* animation = dynamic_cast<TspSkinAnimateObject*>(object); animation != nullptr && animation->ButtonStyle) {
    animation->MenuItem = menu->Items();
    animation->PopupUp = popupUp;
  }
}

std::vector<TspSkinMainMenuItem*> TspFormSkinner::MainMenuCandidates() const {
  std::vector<TspSkinMainMenuItem*> candidates;
  for (const auto& object : ObjectList) {
    if (TspSkinMainMenuItem* item = AsMainMenuItem(object); IsCandidate(item)) candidates.push_back(item);
  }
  return candidates;
}

TspSkinMainMenuItem* TspFormSkinner::FirstMainMenuItem(bool (*test)(const TspSkinMainMenuItem&)) const {
  for (const auto& object : ObjectList) {
    if (TspSkinMainMenuItem* item = AsMainMenuItem(object); item != nullptr && test(*item)) return item;
  }
  return nullptr;
}

bool TspFormSkinner::FindHotKeyItem(int key) {
  if (mainMenuBar_ != nullptr) return mainMenuBar_->FindHotKeyItem(key);
  return menukeys::PressHotKeyItem(MainMenuCandidates(), key, SkinMenuOpened);
}

bool TspFormSkinner::CheckReturnKey() {
  if (mainMenuBar_ != nullptr) return mainMenuBar_->CheckReturnKey();
  std::vector<TspSkinMainMenuItem*> items;
  for (const auto& object : ObjectList) {
    if (TspSkinMainMenuItem* item = AsMainMenuItem(object)) items.push_back(item);
  }
  return menukeys::PressReturnItem(items, SkinMenuOpened);
}

// Right goes to the open popup instead when its selected entry has a sub-menu to enter.
bool TspFormSkinner::CanNextMainMenuItem() const {
  TspSkinPopupWindow* window = skinMenu_->LastWindow();
  if (window == nullptr || window->ActiveIndex() < 0) return true;
  return window->Items(window->ActiveIndex())->MenuItem()->Count() == 0;
}

// Left goes to the open popup instead while it shows a nested sub-menu.
bool TspFormSkinner::CanPriorMainMenuItem() const { return skinMenu_->WindowCount() <= 1; }

void TspFormSkinner::NextMainMenuItem() {
  if (mainMenuBar_ != nullptr) {
    mainMenuBar_->NextMainMenuItem();
  } else {
    menukeys::StepHighlight(MainMenuCandidates(), true);
  }
}

void TspFormSkinner::PriorMainMenuItem() {
  if (mainMenuBar_ != nullptr) {
    mainMenuBar_->PriorMainMenuItem();
  } else {
    menukeys::StepHighlight(MainMenuCandidates(), false);
  }
}

// The item to highlight is the one already active, else the first, enabled or not.
void TspFormSkinner::ActivateMenu() {
  TspSkinMainMenuItem* item = FirstMainMenuItem([](const TspSkinMainMenuItem& i) { return i.Active; });
  if (item == nullptr) item = FirstMainMenuItem([](const TspSkinMainMenuItem&) { return true; });
  if (item != nullptr) {
    item->MouseEnter();
    MainMenuActive = true;
    HookApp();
  }
  OnMainMenuEnter(this);
}
