// The main-menu bar: building its objects from the menu (merged with a child menu by
// GroupIndex), the system buttons, layout, painting into one bitmap in the erase handler,
// the overflow marker, hit testing with the three timers, main-menu mode and the keys
// the form component hands over.
#include "skin/form/Skinmainmenubar.h"

#include <algorithm>

#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "skin/controls/Skinmenus.h"
#include "skin/data/Skindata_Views.h"
#include "skin/data/Sputils_Compose.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/data/Sputils_Glyphs.h"
#include "skin/data/Sputils_ParentImage.h"
#include "skin/form/Formskinner_DC.h"
#include "skin/form/Formskinner_MenuKeys.h"

namespace {

constexpr int kMarkerWidth = 5;
constexpr int kArrowRight = 2;

bool Contains(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

TspSkinMainMenuBarItem* AsItem(const std::unique_ptr<TspMenuBarObject>& object) {
  return dynamic_cast<TspSkinMainMenuBarItem*>(object.get());
}

bool IsItem(const TspMenuBarObject* object) { return dynamic_cast<const TspSkinMainMenuBarItem*>(object) != nullptr; }

std::unique_ptr<TTimer> MakeTimer(unsigned interval, TNotifyEvent handler) {
  auto timer = std::make_unique<TTimer>(nullptr);
  timer->SetEnabled(false);
  timer->SetInterval(interval);
  timer->OnTimer = handler;
  return timer;
}

}  // namespace

TspSkinMainMenuBar::TspSkinMainMenuBar(TComponent* owner)
    : TspSkinControl(owner),
      defItemFont_(std::make_unique<TFont>()),
      mouseTimer_(MakeTimer(50, TNotifyEvent(this, &TspSkinMainMenuBar::TestMouse))),
      morphTimer_(MakeTimer(25, TNotifyEvent(this, &TspSkinMainMenuBar::TestMorph))),
      animateTimer_(MakeTimer(25, TNotifyEvent(this, &TspSkinMainMenuBar::TestAnimate))) {
  defItemFont_->SetName("Arial");
  defItemFont_->SetHeight(14);
  defItemFont_->SetStyle(TFontStyles());
  defItemFont_->SetColor(clBtnText);
  skinDataName_ = "mainmenubar";
  SetAlign(alTop);
  SetHeight(defaultHeight_);
}

TspSkinMainMenuBar::~TspSkinMainMenuBar() {
  mouseTimer_->SetEnabled(false);
  morphTimer_->SetEnabled(false);
  animateTimer_->SetEnabled(false);
  ClearObjects();
}

// ---- Properties ------------------------------------------------------------------

void TspSkinMainMenuBar::SetMainMenu(TMainMenu* value) {
  if (mainMenu_ != nullptr && mainMenu_ != mergedMenu_) RemoveFreeNotification(mainMenu_);
  mainMenu_ = value;
  if (value != nullptr) FreeNotification(value);
  CreateMenu();
  Repaint();
}

void TspSkinMainMenuBar::SetFormSkinner(TspFormSkinner* value) {
  if (formSkinner_ != nullptr) RemoveFreeNotification(formSkinner_);
  formSkinner_ = value;
  if (value != nullptr) FreeNotification(value);
}

void TspSkinMainMenuBar::SetDefItemFont(TFont* value) {
  defItemFont_->Assign(value);
  if (lookIndex_ == -1) Repaint();
}

void TspSkinMainMenuBar::SetDefaultWidth(int value) {
  defaultWidth_ = value;
  if (lookIndex_ == -1 && value > 0) SetWidth(value);
}

void TspSkinMainMenuBar::SetDefaultHeight(int value) {
  defaultHeight_ = value;
  if (lookIndex_ == -1 && value > 0) SetHeight(value);
}

// A freed menu or skin takes the objects standing for its items or faces with it.
void TspSkinMainMenuBar::Notification(TComponent* component, TOperation operation) {
  const bool skinGone = operation == opRemove && component != nullptr && component == skinData_;
  TspSkinControl::Notification(component, operation);
  if (operation != opRemove) return;
  bool rebuild = skinGone;
  if (component == mainMenu_) {
    mainMenu_ = nullptr;
    rebuild = true;
  }
  if (component == mergedMenu_) {
    mergedMenu_ = nullptr;
    rebuild = true;
  }
  if (component == formSkinner_) formSkinner_ = nullptr;
  if (!rebuild) return;
  if (skinGone) lookIndex_ = -1;
  CreateMenu();
  if (!ComponentState().Contains(csDestroying)) Invalidate();
}

// ---- Objects ---------------------------------------------------------------------

void TspSkinMainMenuBar::ClearObjects() {
  objects_.clear();
  buttonCount_ = 0;
  activeIndex_ = oldActiveIndex_ = pressedIndex_ = -1;
}

TspDataSkinObject* TspSkinMainMenuBar::SkinObject(const AnsiString& name) const {
  if (skinData_ == nullptr || skinData_->Empty || name.IsEmpty()) return nullptr;
  const int index = skinData_->GetIndex(name);
  return index < 0 ? nullptr : skinData_->ObjectList[static_cast<size_t>(index)].get();
}

// Without a child menu, the menu's top-level items in order. With one, the menu's items
// of a GroupIndex the child has none of, then the child's, ordered by GroupIndex; items of
// one GroupIndex keep that order.
std::vector<TMenuItem*> TspSkinMainMenuBar::BarMenuItems(TMainMenu* child) {
  std::vector<TMenuItem*> items;
  TMenuItem* top = mainMenu_->Items();
  if (child == nullptr) {
    for (int i = 0; i < top->Count(); ++i) items.push_back(top->Items(i));
    return items;
  }
  TMenuItem* childTop = child->Items();
  auto childHasGroup = [childTop](BYTE group) {
    for (int i = 0; i < childTop->Count(); ++i) {
      if (childTop->Items(i)->GroupIndex() == group) return true;
    }
    return false;
  };
  for (int i = 0; i < top->Count(); ++i) {
    if (!childHasGroup(top->Items(i)->GroupIndex())) items.push_back(top->Items(i));
  }
  for (int i = 0; i < childTop->Count(); ++i) items.push_back(childTop->Items(i));
  std::stable_sort(items.begin(), items.end(),
                   [](const TMenuItem* a, const TMenuItem* b) { return a->GroupIndex() < b->GroupIndex(); });
  return items;
}

void TspSkinMainMenuBar::CreateMenu() {
  ClearObjects();
  const bool childMenus = formSkinner_ != nullptr &&
                          (formSkinner_->OwnerForm->FormStyle() == fsMDIForm || mergedMenu_ != nullptr);
  TMainMenu* child = childMenus ? GetChildMainMenu() : nullptr;
  childItems_ = false;
  if (mainMenu_ == nullptr) return;
  childItems_ = child != nullptr;
  auto* look = dynamic_cast<TspDataSkinMainMenuItem*>(SkinObject(itemLookName_));
  if (child != nullptr) ScrollMenu = false;
  for (TMenuItem* item : BarMenuItems(child)) {
    if (item->Visible()) objects_.push_back(std::make_unique<TspSkinMainMenuBarItem>(this, look, item));
  }
  if (sysButtonsShown_) {
    AddButtons();
    CheckMaximizedChildButtons();
  }
}

void TspSkinMainMenuBar::UpDateItems() {
  CreateMenu();
  Repaint();
  activeIndex_ = oldActiveIndex_ = -1;
  mouseTimer_->SetEnabled(true);
}

void TspSkinMainMenuBar::UpDateEnabledItems() {
  for (const auto& object : objects_) {
    if (TspSkinMainMenuBarItem* item = AsItem(object)) item->Enabled = item->MenuItem->Enabled();
  }
  Repaint();
}

void TspSkinMainMenuBar::Merge(TMainMenu* menu) {
  if (mergedMenu_ != nullptr && mergedMenu_ != mainMenu_) RemoveFreeNotification(mergedMenu_);
  mergedMenu_ = menu;
  if (menu != nullptr) FreeNotification(menu);
  UpDateItems();
}

void TspSkinMainMenuBar::UnMerge() { Merge(nullptr); }

TMainMenu* TspSkinMainMenuBar::GetChildMainMenu() const {
  if (mergedMenu_ != nullptr) return mergedMenu_;
  TCustomForm* main = Application->MainForm();
  TCustomForm* active = main != nullptr ? main->ActiveMDIChild() : nullptr;
  for (int i = 0; active != nullptr && i < active->ComponentCount(); ++i) {
    if (auto* menu = dynamic_cast<TMainMenu*>(active->Components(i))) return menu;
  }
  return nullptr;
}

// ---- System buttons --------------------------------------------------------------

// Each button goes to the front: the list then starts with the system-menu button,
// then close, restore and minimise.
void TspSkinMainMenuBar::AddButtons() {
  struct TButtonKind {
    const char* defaultName;
    const AnsiString* skinName;
    TStdCommand command;
  };
  const TButtonKind kinds[] = {{"MinButton", &minButtonName_, cmMinimize},
                               {"MaxButton", &maxButtonName_, cmMaximize},
                               {"CloseButton", &closeButtonName_, cmClose},
                               {"SysMenuButton", &sysMenuButtonName_, cmSysMenu}};
  buttonCount_ = 0;
  const bool skinBar = lookIndex_ != -1;
  for (const TButtonKind& kind : kinds) {
    const AnsiString name = skinBar ? *kind.skinName : AnsiString(kind.defaultName);
    TspDataSkinObject* data = SkinObject(name);
    auto button = std::make_unique<TspSkinMainMenuBarButton>(this, data);
    button->IDName = name;
    // A button without a look of its own keeps its place's command.
    if (!skinBar || data == nullptr) button->Command = kind.command;
    objects_.insert(objects_.begin(), std::move(button));
    ++buttonCount_;
  }
}

void TspSkinMainMenuBar::DeleteButtons() {
  objects_.erase(objects_.begin(), objects_.begin() + buttonCount_);
  activeIndex_ = pressedIndex_ = -1;
  buttonCount_ = 0;
}

void TspSkinMainMenuBar::CheckButtons(const TspBorderIcons& icons) {
  for (int i = 0; i < buttonCount_; ++i) {
    auto* button = static_cast<TspSkinMainMenuBarButton*>(objects_[static_cast<size_t>(i)].get());
    button->Enabled = !(button->Command == cmMinimize && !icons.Contains(TspBorderIcon::biMinimize)) &&
                      !(button->Command == cmSysMenu && !icons.Contains(TspBorderIcon::biSystemMenu));
  }
}

void TspSkinMainMenuBar::CheckMaximizedChildButtons() {
  if (TspFormSkinner* child = TspFormSkinner::GetMDIChildFormSkinnerComponent()) CheckButtons(child->BorderIcons);
}

void TspSkinMainMenuBar::MDIChildMaximize() {
  if (sysButtonsShown_) return;
  sysButtonsShown_ = true;
  activeIndex_ = oldActiveIndex_ = pressedIndex_ = -1;
  AddButtons();
  CheckMaximizedChildButtons();
  Repaint();
}

void TspSkinMainMenuBar::MDIChildRestore() {
  if (TspFormSkinner::GetMDIChildFormSkinnerComponent() != nullptr) {
    CheckMaximizedChildButtons();
    return;
  }
  if (!sysButtonsShown_) return;
  sysButtonsShown_ = false;
  DeleteButtons();
  Repaint();
}

void TspSkinMainMenuBar::CloseSysMenu() {
  for (size_t i = 0; i < objects_.size(); ++i) {
    auto* button = dynamic_cast<TspSkinMainMenuBarButton*>(objects_[i].get());
    if (button == nullptr || button->Command != cmSysMenu || !button->Down) continue;
    button->Down = false;
    if (static_cast<int>(i) != activeIndex_) button->Active = button->MouseIn = false;
    button->Redraw();
  }
}

// ---- Layout and painting ---------------------------------------------------------

void TspSkinMainMenuBar::CalcRects() {
  if (lookIndex_ != -1) {
    itemsArea_ = Rect(itemsRect_.Left, itemsRect_.Top, Width() + itemsRect_.Right - RectWidth(skinRect_), itemsRect_.Bottom);
  } else {
    itemsArea_ = Rect(2, 2, Width() - 2, Height() - 2);
  }
  if (!sysButtonsShown_ || buttonCount_ != 4) return;
  const int areaHeight = RectHeight(itemsArea_);
  // Skinned buttons keep their face's size, centred; the others are squares of the area.
  auto place = [&](TspMenuBarObject* object, bool atLeft) {
    auto* button = static_cast<TspSkinMainMenuBarButton*>(object);
    const bool skin = button->SkinSupport;
    const int w = skin ? RectWidth(button->SkinRect) : areaHeight;
    const int h = skin ? RectHeight(button->SkinRect) : areaHeight;
    const int top = skin ? itemsArea_.Top + areaHeight / 2 - h / 2 : itemsArea_.Top;
    const int left = atLeft ? itemsArea_.Left : itemsArea_.Right - w;
    button->ObjectRect = Rect(left, top, left + w, top + h);
    if (atLeft) {
      itemsArea_.Left += w + 2;
    } else {
      itemsArea_.Right -= w + 2;
    }
  };
  place(objects_[0].get(), true);
  for (int i = 1; i < 4; ++i) place(objects_[static_cast<size_t>(i)].get(), false);
}

void TspSkinMainMenuBar::PaintBackground(TBitmap* face) {
  TCanvas* canvas = face->Canvas();
  if (lookIndex_ == -1) {
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(Rect(0, 0, face->Width(), face->Height()));
  } else if (skinData_->MainMenuBarTransparent) {
    GetParentImage(this, canvas);
  } else {
    // A middle that cannot be tiled leaves the ends alone.
    CreateHSkinImage(itemsRect_.Left, RectWidth(skinRect_) - itemsRect_.Right, face, picture_, skinRect_, Width(),
                     Height(), stretchEffect_);
  }
}

void TspSkinMainMenuBar::PaintMenuBar(TCanvas* canvas) {
  GetSkinData();
  if (Width() <= 0 || Height() <= 0) return;
  TBitmap face;
  face.SetPixelFormat(pf24bit);
  face.SetSize(Width(), Height());
  PaintBackground(&face);
  CalcRects();
  itemsHidden_ = false;
  for (const auto& object : objects_) object->Draw(face.Canvas());
  if (itemsHidden_ && ScrollMenu) DrawMarker(face.Canvas());
  canvas->Draw(0, 0, &face);
}

void TspSkinMainMenuBar::DrawSkinObject(TspMenuBarObject* object) {
  if (IsItem(object) && skinned_ && itemTransparent_) {
    Repaint();
    return;
  }
  if (!HandleAllocated()) return;
  TWindowDC dc(Handle());
  TDCCanvas canvas(dc.Handle());
  object->Draw(canvas.Get());
}

TRect TspSkinMainMenuBar::GetMarkerRect() const {
  return Rect(itemsArea_.Right - kMarkerWidth, itemsArea_.Top, itemsArea_.Right, itemsArea_.Bottom);
}

void TspSkinMainMenuBar::DrawMarker(TCanvas* canvas) {
  TColor color = markerHot_ ? clBtnText : clBtnShadow;
  if (lookIndex_ != -1) color = markerHot_ ? trackMarkActiveColor_ : trackMarkColor_;
  DrawArrowImage(canvas, GetMarkerRect(), color, kArrowRight);
}

// The items that are not on the bar, in a menu beside the marker.
void TspSkinMainMenuBar::TrackScrollMenu() {
  if (formSkinner_ == nullptr || mainMenu_ == nullptr) return;
  int shown = 0;
  for (const auto& object : objects_) {
    if (const TspSkinMainMenuBarItem* item = AsItem(object); item != nullptr && item->Shown) ++shown;
  }
  const TPoint origin = ClientOrigin();
  const TRect r = MovedRect(GetMarkerRect(), origin.X, origin.Y);
  formSkinner_->SkinMenuOpen();
  TMainMenu* child = GetChildMainMenu();
  if (child != nullptr) {
    formSkinner_->SkinMenu()->Popup2(nullptr, skinData_, shown, r, mainMenu_->Items(), child->Items(), false);
  } else {
    formSkinner_->SkinMenu()->Popup(nullptr, skinData_, shown, r, mainMenu_->Items(), false);
  }
}

// ---- Pointer ---------------------------------------------------------------------

TspMenuBarObject* TspSkinMainMenuBar::ObjectAt(int index) const {
  return index >= 0 && index < static_cast<int>(objects_.size()) ? objects_[static_cast<size_t>(index)].get() : nullptr;
}

void TspSkinMainMenuBar::TestActive(int x, int y) {
  if (objects_.empty()) return;
  oldActiveIndex_ = activeIndex_;
  int next = -1;
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (objects_[i]->Enabled && Contains(objects_[i]->ObjectRect, x, y)) {
      next = static_cast<int>(i);
      break;
    }
  }
  // While a sub-menu is open the item keeps its highlight when the pointer is elsewhere.
  if (next == -1 && menuMode_ && IsItem(ObjectAt(oldActiveIndex_))) next = oldActiveIndex_;
  if (pressedIndex_ != -1 && next != pressedIndex_) next = -1;
  if (ObjectAt(next) == nullptr) next = -1;
  activeIndex_ = next;
  if (activeIndex_ != oldActiveIndex_) {
    if (TspMenuBarObject* old = ObjectAt(oldActiveIndex_); old != nullptr && old->Enabled) old->MouseLeave();
    if (TspMenuBarObject* now = ObjectAt(activeIndex_); now != nullptr && now->Enabled) now->MouseEnter();
  }
  if (!itemsHidden_ || !ScrollMenu) return;
  const bool overMarker = Contains(GetMarkerRect(), x, y);
  if (overMarker == markerHot_ || !HandleAllocated()) return;
  markerHot_ = overMarker;
  TWindowDC dc(Handle());
  TDCCanvas canvas(dc.Handle());
  DrawMarker(canvas.Get());
}

void TspSkinMainMenuBar::TestMouse(TObject*) {
  if (!HandleAllocated()) return;
  POINT p{};
  GetCursorPos(&p);
  ::ScreenToClient(Handle(), &p);
  if (p.x < 0 || p.y < 0 || p.x > Width() || p.y > Height()) {
    mouseTimer_->SetEnabled(false);
    TestActive(-1, -1);
  } else {
    TestActive(p.x, p.y);
  }
}

void TspSkinMainMenuBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TspSkinControl::MouseDown(button, shift, x, y);
  TestActive(x, y);
  if (TspMenuBarObject* object = ObjectAt(activeIndex_)) {
    pressedIndex_ = activeIndex_;
    object->MouseDown(x, y, button);
    // The command the press ran may have rebuilt the objects.
    if (TspMenuBarObject* pressed = ObjectAt(pressedIndex_); pressed != nullptr && shift.Contains(ssDouble)) {
      pressed->DblClick();
    }
  } else if (itemsHidden_ && ScrollMenu && Contains(GetMarkerRect(), x, y)) {
    TrackScrollMenu();
  }
}

void TspSkinMainMenuBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (TspMenuBarObject* object = ObjectAt(pressedIndex_)) object->MouseUp(x, y, button);
  pressedIndex_ = -1;
  TspSkinControl::MouseUp(button, shift, x, y);
}

void TspSkinMainMenuBar::MouseMove(TShiftState shift, int x, int y) {
  TspSkinControl::MouseMove(shift, x, y);
  if (!mouseTimer_->Enabled()) mouseTimer_->SetEnabled(true);
}

// ---- Timers ----------------------------------------------------------------------

void TspSkinMainMenuBar::StartAnimateTimer(int interval) {
  if (interval > 0 && static_cast<unsigned>(interval) != animateTimer_->Interval()) {
    animateTimer_->SetInterval(static_cast<unsigned>(interval));
  }
  animateTimer_->SetEnabled(true);
}

void TspSkinMainMenuBar::TestMorph(TObject*) {
  bool stepped = false;
  for (size_t i = 0; i < objects_.size(); ++i) {
    TspMenuBarObject* object = objects_[i].get();
    if (!object->EnableMorphing() || !object->CanMorphing()) continue;
    object->DoMorphing();
    stepped = true;
  }
  if (!stepped) morphTimer_->SetEnabled(false);
}

// An active item runs its frames up to the active face (FrameCount + 1), an inactive one
// back down to its normal face.
void TspSkinMainMenuBar::TestAnimate(TObject*) {
  bool stepped = false;
  for (size_t i = 0; i < objects_.size(); ++i) {
    TspSkinMainMenuBarItem* item = AsItem(objects_[i]);
    if (item == nullptr || !item->EnableAnimation()) continue;
    if (item->Active && item->CurrentFrame <= item->FrameCount) {
      ++item->CurrentFrame;
    } else if (!item->Active && item->CurrentFrame > 0) {
      --item->CurrentFrame;
    } else {
      continue;
    }
    DrawSkinObject(item);
    stepped = true;
  }
  if (!stepped) animateTimer_->SetEnabled(false);
}

// ---- Main-menu mode and keys -----------------------------------------------------

std::vector<TspSkinMainMenuBarItem*> TspSkinMainMenuBar::Items() const {
  std::vector<TspSkinMainMenuBarItem*> items;
  for (const auto& object : objects_) {
    if (TspSkinMainMenuBarItem* item = AsItem(object)) items.push_back(item);
  }
  return items;
}

std::vector<TspSkinMainMenuBarItem*> TspSkinMainMenuBar::Candidates() const {
  std::vector<TspSkinMainMenuBarItem*> items = Items();
  std::erase_if(items, [](const TspSkinMainMenuBarItem* item) { return !item->Enabled || !item->Shown; });
  return items;
}

TspSkinMainMenuBarItem* TspSkinMainMenuBar::FirstItem(bool (*test)(const TspSkinMainMenuBarItem&)) const {
  for (TspSkinMainMenuBarItem* item : Items()) {
    if (test(*item)) return item;
  }
  return nullptr;
}

bool TspSkinMainMenuBar::FormVisible() const {
  return formSkinner_ != nullptr && formSkinner_->OwnerForm != nullptr && formSkinner_->OwnerForm->Visible();
}

void TspSkinMainMenuBar::MenuEnter() {
  menuMode_ = true;
  TspSkinMainMenuBarItem* item = FirstItem([](const TspSkinMainMenuBarItem& i) { return i.Active; });
  if (item == nullptr) item = FirstItem([](const TspSkinMainMenuBarItem&) { return true; });
  if (item == nullptr) return;
  item->MouseEnter();
  if (formSkinner_ == nullptr) return;
  formSkinner_->HookApp();
  formSkinner_->MainMenuActive = true;
  formSkinner_->OnMainMenuEnter(this);
}

void TspSkinMainMenuBar::MenuClose() {
  TspSkinMainMenuBarItem* item = FirstItem([](const TspSkinMainMenuBarItem& i) { return i.Down; });
  if (item == nullptr) return;
  item->Down = false;
  item->Active = true;
  if (item->EnableMorphing()) item->SetMorphKf(1);
  item->Redraw();
}

void TspSkinMainMenuBar::MenuExit() {
  menuMode_ = false;
  TspSkinMainMenuBarItem* item = FirstItem([](const TspSkinMainMenuBarItem& i) { return i.Down || i.Active; });
  if (item != nullptr) {
    item->Down = item->Active = item->MouseIn = false;
    if (item->EnableMorphing()) item->SetMorphKf(1);
    if (item->EnableAnimation() && !item->InActiveAnimation) {
      item->CurrentFrame = 0;
      DrawSkinObject(item);
    } else {
      item->Redraw();
    }
  }
  activeIndex_ = oldActiveIndex_ = -1;
}

bool TspSkinMainMenuBar::FindHotKeyItem(int key) {
  if (formSkinner_ == nullptr || objects_.empty() || !FormVisible()) return false;
  return menukeys::PressHotKeyItem(Candidates(), key, formSkinner_->SkinMenuOpened);
}

bool TspSkinMainMenuBar::CheckReturnKey() {
  if (formSkinner_ == nullptr) return false;
  return menukeys::PressReturnItem(Items(), formSkinner_->SkinMenuOpened);
}

void TspSkinMainMenuBar::NextMainMenuItem() { menukeys::StepHighlight(Candidates(), true); }
void TspSkinMainMenuBar::PriorMainMenuItem() { menukeys::StepHighlight(Candidates(), false); }

// ---- Skin ------------------------------------------------------------------------

void TspSkinMainMenuBar::GetSkinData() {
  TspSkinControl::GetSkinData();
  const TspDataSkinMainMenuBar* look =
      lookIndex_ == -1 ? nullptr
                       : dynamic_cast<const TspDataSkinMainMenuBar*>(skinData_->CtrlList[static_cast<size_t>(lookIndex_)].get());
  if (look == nullptr) {
    lookIndex_ = -1;
    picture_ = nullptr;
    return;
  }
  const int index = look->PictureIndex;
  picture_ = index >= 0 && index < static_cast<int>(skinData_->ActivePictures.size())
                 ? skinData_->ActivePictures[static_cast<size_t>(index)].get()
                 : nullptr;
  skinRect_ = look->SkinRect;
  itemsRect_ = look->ItemsRect;
  itemLookName_ = look->MenuBarItem;
  closeButtonName_ = look->CloseButton;
  maxButtonName_ = look->MaxButton;
  minButtonName_ = look->MinButton;
  sysMenuButtonName_ = look->SysMenuButton;
  trackMarkColor_ = look->TrackMarkColor;
  trackMarkActiveColor_ = look->TrackMarkActiveColor;
  stretchEffect_ = look->StretchEffect;
  itemTransparent_ = look->ItemTransparent;
}

// Without a skin (also when it is taken away) the bar builds its default objects at once.
void TspSkinMainMenuBar::SetSkinData(TspSkinData* value) {
  StoreSkinData(*this, value);
  if (!ComponentState().Contains(csDesigning)) ChangeSkinData();
}

void TspSkinMainMenuBar::BeforeChangeSkinData() {
  skinned_ = false;
  TspSkinControl::BeforeChangeSkinData();
  ClearObjects();
}

void TspSkinMainMenuBar::ChangeSkinData() {
  GetSkinData();
  skinned_ = lookIndex_ != -1;
  if (!skinned_) itemLookName_ = AnsiString();
  CreateMenu();
  if (skinned_) {
    SetHeight(RectHeight(skinRect_));
  } else if (defaultHeight_ > 0) {
    SetHeight(defaultHeight_);
  }
  ApplySkinCursor(*this);
  Repaint();
}

void TspSkinMainMenuBar::SetBounds(int left, int top, int width, int height) {
  GetSkinData();
  if (lookIndex_ != -1) height = RectHeight(skinRect_);
  TspSkinControl::SetBounds(left, top, width, height);
  Invalidate();
}

void TspSkinMainMenuBar::Dispatch(TMessage& message) {
  const bool designing = ComponentState().Contains(csDesigning);
  const bool transparent = skinned_ && skinData_ != nullptr && skinData_->MainMenuBarTransparent;
  switch (message.Msg) {
    case WM_ERASEBKGND: {
      TDCCanvas canvas(reinterpret_cast<HDC>(message.WParam));
      PaintMenuBar(canvas.Get());
      message.Result = 1;
      return;
    }
    case WM_SIZE:
      TspSkinControl::Dispatch(message);
      CalcRects();
      return;
    case WM_MOVE:
      TspSkinControl::Dispatch(message);
      if (transparent && Align() == alNone) Repaint();
      return;
    case WM_CHECKPARENTBG:
      if (transparent) Repaint();
      return;
    case WM_CLOSESKINMENU:
      CloseSysMenu();
      return;
    case CM_MOUSEENTER:
      TspSkinControl::Dispatch(message);
      if (!designing) mouseTimer_->SetEnabled(true);
      return;
    case CM_MOUSELEAVE:
      TspSkinControl::Dispatch(message);
      if (designing) return;
      mouseTimer_->SetEnabled(false);
      TestActive(-1, -1);
      return;
    default:
      TspSkinControl::Dispatch(message);
  }
}

void RegisterMainMenuBar() {
  using B = TspSkinMainMenuBar;
  RegisterClassProperties(B::StaticClass(),
                          {ReferenceProperty<B, TMainMenu>("MainMenu", &B::SetMainMenu),
                           ReferenceProperty<B, TspFormSkinner>("FormSkinner", &B::SetFormSkinner),
                           BoolProperty<B>("UseSkinFont", [](B* bar, bool value) { bar->UseSkinFont = value; }, true),
                           BoolProperty<B>("ScrollMenu", [](B* bar, bool value) { bar->ScrollMenu = value; }, true),
                           ObjectProperty<B>("DefItemFont", &B::DefItemFont),
                           IntegerProperty<B>("DefaultWidth", &B::SetDefaultWidth, 0),
                           IntegerProperty<B>("DefaultHeight", &B::SetDefaultHeight, 22),
                           BoolProperty<B>("PopupToUp", [](B* bar, bool value) { bar->PopupToUp = value; }, false)});
}
