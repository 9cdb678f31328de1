// The objects of the main-menu bar: the base with its fade between faces, the system
// buttons of a maximised child and the items with their layout, faces, frame animation,
// pointer handling and drop-down menus.
#include <algorithm>

#include "skin/controls/Skinmenus.h"
#include "skin/data/Skindata_Objects.h"
#include "skin/data/Speffbmp.h"
#include "skin/data/Sputils_Compose.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/data/Sputils_Glyphs.h"
#include "skin/data/Sputils_Text.h"
#include "skin/form/Formskinner_MainMenuLook.h"
#include "skin/form/Formskinner_MenuKeys.h"
#include "skin/form/Formskinner_TextObjects.h"
#include "skin/form/Skinmainmenubar.h"

namespace {

constexpr TColor kPressedFill = 0xB59385;
constexpr TColor kHotFill = 0xD2BDB6;

// The built-in background of an object: a navy frame round the pressed or hot fill, else
// the button face.
void DrawDefaultBackground(TCanvas* canvas, const TRect& r, bool pressed, bool hot) {
  if (!pressed && !hot) {
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    return;
  }
  canvas->Brush()->SetColor(clNavy);
  canvas->FrameRect(r);
  canvas->Brush()->SetColor(pressed ? kPressedFill : kHotFill);
  canvas->FillRect(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
}

std::unique_ptr<TBitmap> ObjectBitmap(const TRect& r) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetPixelFormat(pf24bit);
  bitmap->SetSize(RectWidth(r), RectHeight(r));
  return bitmap;
}

TspSkinMainMenuBarItem* AsItem(const std::unique_ptr<TspMenuBarObject>& object) {
  return dynamic_cast<TspSkinMainMenuBarItem*>(object.get());
}

}  // namespace

// ---- The base --------------------------------------------------------------------

TspMenuBarObject::TspMenuBarObject(TspSkinMainMenuBar* bar, TspDataSkinObject* data) : Parent(bar) {
  if (data == nullptr) return;
  TspSkinData* skin = bar->SkinData();
  if (skin != nullptr && data->ActivePictureIndex >= 0 &&
      data->ActivePictureIndex < static_cast<int>(skin->ActivePictures.size())) {
    Picture = skin->ActivePictures[static_cast<size_t>(data->ActivePictureIndex)].get();
  }
  IDName = data->IDName;
  SkinRect = data->SkinRect;
  ActiveSkinRect = data->ActiveSkinRect;
  DownRect = data->ActiveSkinRect;
  Morphing = data->Morphing;
  MorphKind = data->MorphKind;
  ObjectRect = data->SkinRect;
}

void TspMenuBarObject::Redraw() {
  if (EnableMorphing()) {
    Parent->StartMorphTimer();
  } else {
    Parent->DrawSkinObject(this);
  }
}

void TspMenuBarObject::MouseEnter() {
  MouseIn = Active = true;
  Redraw();
}

void TspMenuBarObject::MouseLeave() {
  MouseIn = Active = false;
  Redraw();
}

bool TspMenuBarObject::CanMorphing() const {
  if (Down && !IsNullRect(DownRect)) return false;
  return Active ? morphKf_ < 1 : morphKf_ > 0;
}

bool TspMenuBarObject::EnableMorphing() const {
  return Morphing && Parent->SkinData() != nullptr && Parent->SkinData()->EnableSkinEffects();
}

void TspMenuBarObject::DoMorphing() {
  SetMorphKf(Active ? morphKf_ + 0.2 : morphKf_ - 0.2);
  Parent->DrawSkinObject(this);
}

void TspMenuBarObject::SetMorphKf(double value) { morphKf_ = std::clamp(value, 0.0, 1.0); }

void TspMenuBarObject::DrawMorph(TCanvas* canvas, TBitmap* normal, TBitmap* active) const {
  normal->FreeContext();
  active->FreeContext();
  TspEffectBmp blend(normal->Handle());
  const TspEffectBmp target(active->Handle());
  blend.MorphByKind(MorphKind, &target, morphKf_);
  blend.Draw(canvas->Handle(), ObjectRect.Left, ObjectRect.Top);
}

// ---- The system buttons ----------------------------------------------------------

TspSkinMainMenuBarButton::TspSkinMainMenuBarButton(TspSkinMainMenuBar* bar, TspDataSkinObject* data)
    : TspMenuBarObject(bar, data), SkinSupport(data != nullptr) {
  if (auto* look = dynamic_cast<TspDataSkinStdButton*>(data)) {
    Command = look->Command;
    DownRect = look->DownRect;
  }
}

void TspSkinMainMenuBarButton::Draw(TCanvas* canvas) {
  if (!SkinSupport || Picture == nullptr) {
    DefaultDraw(canvas);
    return;
  }
  auto copyFace = [&](const TRect& face) { canvas->CopyRect(ObjectRect, Picture->Canvas(), face); };
  if (Down && MouseIn && !IsNullRect(DownRect)) {
    copyFace(DownRect);
  } else if (EnableMorphing() && CanMorphing()) {
    std::unique_ptr<TBitmap> normal = ObjectBitmap(ObjectRect);
    std::unique_ptr<TBitmap> active = ObjectBitmap(ObjectRect);
    normal->Canvas()->CopyRect(Rect(0, 0, normal->Width(), normal->Height()), Picture->Canvas(), SkinRect);
    active->Canvas()->CopyRect(Rect(0, 0, active->Width(), active->Height()), Picture->Canvas(), ActiveSkinRect);
    DrawMorph(canvas, normal.get(), active.get());
  } else if (Active && !IsNullRect(ActiveSkinRect)) {
    copyFace(ActiveSkinRect);
  } else {
    copyFace(SkinRect);
  }
}

void TspSkinMainMenuBarButton::DefaultDraw(TCanvas* canvas) {
  std::unique_ptr<TBitmap> face = ObjectBitmap(ObjectRect);
  TCanvas* c = face->Canvas();
  const bool pressed = Down && MouseIn;
  DrawDefaultBackground(c, Rect(0, 0, face->Width(), face->Height()), pressed, MouseIn);
  const TColor color = Enabled ? clBtnText : clBtnShadow;
  const int x = face->Width() / 2 - (pressed ? 4 : 5);
  const int y = face->Height() / 2 - (pressed ? 3 : 4);
  switch (Command) {
    case cmClose:
      DrawCloseImage(c, x, y, color);
      break;
    case cmMaximize:
      DrawRestoreImage(c, x, y, color);
      break;
    case cmMinimize:
      DrawMinimizeImage(c, x, y, color);
      break;
    case cmSysMenu:
      DrawSysMenuImage(c, x, y, color);
      break;
    default:
      break;
  }
  canvas->Draw(ObjectRect.Left, ObjectRect.Top, face.get());
}

// The system-menu button stays down while its menu is open: the pointer only marks it.
void TspSkinMainMenuBarButton::MouseEnter() {
  if (Command == cmSysMenu && Down) {
    MouseIn = Active = true;
    return;
  }
  TspMenuBarObject::MouseEnter();
}

void TspSkinMainMenuBarButton::MouseLeave() {
  if (Command == cmSysMenu && Down) {
    MouseIn = Active = false;
    if (EnableMorphing()) SetMorphKf(1);
    return;
  }
  TspMenuBarObject::MouseLeave();
}

void TspSkinMainMenuBarButton::MouseDown(int, int, TMouseButton button) {
  if (!Enabled || button != mbLeft || Down) return;
  Down = true;
  if (EnableMorphing() && !IsNullRect(DownRect)) SetMorphKf(1);
  Parent->DrawSkinObject(this);
  if (Command == cmSysMenu) DoCommand();
}

void TspSkinMainMenuBarButton::MouseUp(int, int, TMouseButton button) {
  if (!Enabled || button != mbLeft || Command == cmSysMenu) return;
  Down = false;
  Parent->DrawSkinObject(this);
  if (EnableMorphing()) Redraw();
  if (Active) DoCommand();
}

void TspSkinMainMenuBarButton::DblClick() {
  TspFormSkinner* child = TspFormSkinner::GetMDIChildFormSkinnerComponent();
  TspFormSkinner* form = Parent->FormSkinner();
  if (Command != cmSysMenu || child == nullptr || form == nullptr) return;
  form->SkinMenu()->Hide();
  form->SkinMenuClose();
  child->OwnerForm->Close();
}

void TspSkinMainMenuBarButton::DoCommand() {
  TspFormSkinner* child = TspFormSkinner::GetMDIChildFormSkinnerComponent();
  if (child == nullptr) return;
  switch (Command) {
    case cmClose:
      child->OwnerForm->Close();
      break;
    case cmMaximize:
      child->SetWindowState(spwsNormal);
      break;
    case cmMinimize:
      child->SetWindowState(spwsMinimized);
      break;
    case cmSysMenu: {
      TspFormSkinner* form = Parent->FormSkinner();
      Parent->Repaint();
      if (form == nullptr) return;
      const TPoint origin = Parent->ClientOrigin();
      const TRect r = MovedRect(ObjectRect, origin.X, origin.Y);
      TMenuItem* menu = child->GetSystemMenu();
      form->SkinMenuOpen();
      form->SkinMenu()->Popup(Parent, form->MenusSkinData() != nullptr ? form->MenusSkinData() : form->SkinData(), 0, r,
                              menu, Parent->PopupToUp);
      break;
    }
    default:
      break;
  }
}

// ---- The items -------------------------------------------------------------------

TspSkinMainMenuBarItem::TspSkinMainMenuBarItem(TspSkinMainMenuBar* bar, TspDataSkinObject* data, TMenuItem* item)
    : TspMenuBarObject(bar, data), SkinSupport(data != nullptr), MenuItem(item) {
  IDName = item->Name();
  Enabled = item->Enabled();
  if (auto* look = dynamic_cast<TspDataSkinMainMenuItem*>(data)) {
    TakeMainMenuItemLook(*this, *look);
    StretchEffect = look->StretchEffect;
    AnimateSkinRect = look->AnimateSkinRect;
    FrameCount = look->FrameCount;
    AnimateInterval = look->AnimateInterval;
    InActiveAnimation = look->InActiveAnimation;
  }
  if (IsNullRect(DownRect)) DownRect = IsNullRect(ActiveSkinRect) ? SkinRect : ActiveSkinRect;
  if (IsNullRect(ActiveSkinRect)) Morphing = false;
  SavedEnabled = Enabled;
}

template <class Visit>
void TspSkinMainMenuBarItem::ForOthers(Visit visit) {
  for (const auto& object : Parent->Objects()) {
    TspSkinMainMenuBarItem* item = AsItem(object);
    if (item != nullptr && item->IDName != IDName && visit(item)) return;
  }
}

void TspSkinMainMenuBarItem::SearchActive() {
  menukeys::LeaveOtherActive<TspSkinMainMenuBarItem>([this](auto visit) { ForOthers(visit); });
}

bool TspSkinMainMenuBarItem::SearchDown() {
  return menukeys::ReleaseOtherDown<TspSkinMainMenuBarItem>([this](auto visit) { ForOthers(visit); });
}

bool TspSkinMainMenuBarItem::EnableAnimation() const {
  const TspSkinData* skin = Parent->SkinData();
  return !IsNullRect(AnimateSkinRect) && FrameCount > 0 && skin != nullptr && !skin->Empty &&
         skin->EnableSkinEffects();
}

void TspSkinMainMenuBarItem::SetItemFont(TCanvas* canvas) const {
  TFont* font = canvas->Font();
  if (SkinSupport && Parent->UseSkinFont) {
    font->SetName(FontName);
    font->SetStyle(FontStyle);
    font->SetHeight(FontHeight);
  } else {
    font->Assign(Parent->DefItemFont());
  }
  canvas->Brush()->SetStyle(bsClear);
}

int TspSkinMainMenuBarItem::CaptionWidth() const {
  TBitmap measure;
  measure.SetSize(1, 1);
  SetItemFont(measure.Canvas());
  TRect r = NullRect();
  SPDrawSkinText(measure.Canvas(), CaptionWideText(MenuItem->Caption()), r, DT_CALCRECT | DT_CENTER | DT_SINGLELINE);
  return RectWidth(r);
}

bool TspSkinMainMenuBarItem::LayOut() {
  int left = 0;
  for (const auto& object : Parent->Objects()) {
    if (object.get() == this) break;
    if (const TspSkinMainMenuBarItem* item = AsItem(object)) left = item->ObjectRect.Right;
  }
  const TRect area = Parent->ItemsArea();
  if (left == 0) left = area.Left;
  const int width = CaptionWidth();
  if (SkinSupport) {
    ObjectRect = Rect(left, area.Top, left + RectWidth(SkinRect) - RectWidth(TextRect) + width + 2,
                      area.Top + RectHeight(SkinRect));
  } else {
    ObjectRect = Rect(left, area.Top, left + width + 12, area.Bottom);
  }
  const int limit = Parent->ScrollMenu ? area.Right - 5 : area.Right;
  if (ObjectRect.Right > limit) {
    Parent->SetItemsHidden();
    if (Shown) {
      SavedEnabled = Enabled;
      Enabled = false;
      Shown = false;
    }
    return false;
  }
  if (!Shown) {
    Shown = true;
    Enabled = SavedEnabled;
  }
  return true;
}

TColor TspSkinMainMenuBarItem::CaptionColor(bool active) const {
  if (Down) return DownFontColor;
  if (active) return ActiveFontColor;
  return MenuItem->Enabled() ? FontColor : UnEnabledFontColor;
}

TRect TspSkinMainMenuBarItem::AnimationFrame(int frame) const {
  const TRect& strip = AnimateSkinRect;
  if (RectHeight(strip) > RectHeight(SkinRect)) {
    const int h = RectHeight(strip) / FrameCount;
    return Rect(strip.Left, strip.Top + (frame - 1) * h, strip.Right, strip.Top + frame * h);
  }
  const int w = RectWidth(strip) / FrameCount;
  return Rect(strip.Left + (frame - 1) * w, strip.Top, strip.Left + frame * w, strip.Bottom);
}

void TspSkinMainMenuBarItem::PutCaption(TCanvas* canvas, bool active) const {
  SetItemFont(canvas);
  if (SkinSupport && Parent->UseSkinFont) canvas->Font()->SetColor(CaptionColor(active));
  const std::wstring text = CaptionWideText(MenuItem->Caption());
  TRect r = TextRect;
  SPDrawSkinText(canvas, text, r, DT_CALCRECT | DT_CENTER | DT_SINGLELINE);
  r.Right += 2;
  SPDrawSkinText(canvas, text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The ends of the face keep their columns; the middle is stretched (active faces with the
// stretch effect) or repeated. A transparent bar shows its own background under the normal face.
std::unique_ptr<TBitmap> TspSkinMainMenuBarItem::BuildFace(TCanvas* target, const TRect& source, bool active) const {
  std::unique_ptr<TBitmap> face = ObjectBitmap(ObjectRect);
  if (Parent->ItemTransparent() && source == SkinRect) {
    face->Canvas()->CopyRect(Rect(0, 0, face->Width(), face->Height()), target, ObjectRect);
  } else {
    CreateHSkinImage(ItemLeftOffset, ItemRightOffset, face.get(), Picture, source, face->Width(), face->Height(),
                     active && StretchEffect);
  }
  PutCaption(face->Canvas(), active);
  return face;
}

void TspSkinMainMenuBarItem::Draw(TCanvas* canvas) {
  if (!SkinSupport) {
    if (LayOut()) DefaultDraw(canvas);
    return;
  }
  if (IsNullRect(SkinRect) || IsNullRect(TextRect) || !LayOut() || Picture == nullptr) return;
  auto put = [&](const TRect& source, bool active) {
    canvas->Draw(ObjectRect.Left, ObjectRect.Top, BuildFace(canvas, source, active).get());
  };
  if (Down) {
    put(DownRect, true);
  } else if (EnableAnimation() && CurrentFrame >= 1 && CurrentFrame <= FrameCount) {
    put(AnimationFrame(CurrentFrame), true);
  } else if (EnableMorphing() && CanMorphing()) {
    DrawMorph(canvas, BuildFace(canvas, SkinRect, false).get(), BuildFace(canvas, ActiveSkinRect, true).get());
  } else if (Active) {
    put(IsNullRect(ActiveSkinRect) ? SkinRect : ActiveSkinRect, true);
  } else {
    put(SkinRect, false);
  }
}

void TspSkinMainMenuBarItem::DefaultDraw(TCanvas* canvas) {
  std::unique_ptr<TBitmap> face = ObjectBitmap(ObjectRect);
  TCanvas* c = face->Canvas();
  DrawDefaultBackground(c, Rect(0, 0, face->Width(), face->Height()), Down, MouseIn);
  c->Font()->Assign(Parent->DefItemFont());
  c->Brush()->SetStyle(bsClear);
  const std::wstring text = CaptionWideText(MenuItem->Caption());
  TRect r = NullRect();
  SPDrawSkinText(c, text, r, DT_CALCRECT | DT_SINGLELINE);
  const int shift = Down ? 1 : 0;
  const int x = face->Width() / 2 - RectWidth(r) / 2 + shift;
  const int y = face->Height() / 2 - RectHeight(r) / 2 + shift;
  r = Rect(x, y, x + RectWidth(r), y + RectHeight(r));
  SPDrawSkinText(c, text, r, DT_SINGLELINE);
  canvas->Draw(ObjectRect.Left, ObjectRect.Top, face.get());
}

void TspSkinMainMenuBarItem::Redraw() {
  if (EnableAnimation()) {
    Parent->StartAnimateTimer(AnimateInterval);
    return;
  }
  TspMenuBarObject::Redraw();
}

// Coming onto an item while another one's menu is open moves the open menu here.
void TspSkinMainMenuBarItem::MouseEnter() {
  if (SearchDown()) {
    Active = MouseIn = true;
    if (EnableMorphing()) SetMorphKf(1);
    SetDown(true);
    return;
  }
  SearchActive();
  MouseIn = Active = true;
  Redraw();
  Parent->OnItemMouseEnter(MenuItem);
  if (Parent->Hint() != MenuItem->Hint()) Parent->SetHint(MenuItem->Hint());
}

void TspSkinMainMenuBarItem::MouseLeave() {
  Active = MouseIn = false;
  if (EnableAnimation() && !InActiveAnimation) {
    CurrentFrame = 0;
    Parent->DrawSkinObject(this);
  }
  if (EnableMorphing() && Down) SetMorphKf(0);
  Redraw();
  Parent->OnItemMouseLeave(MenuItem);
}

// A press opens the sub-menu; an item without one leaves main-menu mode and runs its command.
void TspSkinMainMenuBarItem::MouseDown(int, int, TMouseButton button) {
  TspFormSkinner* form = Parent->FormSkinner();
  if (!Enabled || form == nullptr || button != mbLeft) return;
  Parent->OnMainMenuItemClick(IDName);
  if (MenuItem->Count() > 0) {
    Parent->SetMenuMode(true);
    SetDown(true);
    return;
  }
  if (form->MainMenuActive) form->SkinMainMenuClose();
  form->SkinMenuOpened = false;
  if (EnableMorphing()) {
    Redraw();
  } else {
    Parent->DrawSkinObject(this);
  }
  if (TMenu* menu = MenuItem->GetParentMenu()) menu->DispatchCommand(MenuItem->Command());
}

void TspSkinMainMenuBarItem::SetDown(bool value) {
  Down = value;
  if (value) {
    Parent->DrawSkinObject(this);
    TspFormSkinner* form = Parent->FormSkinner();
    if (form != nullptr && !form->MainMenuActive) form->OnMainMenuEnter(Parent);
    TrackMenu();
    return;
  }
  Active = false;
  if (EnableAnimation()) {
    if (InActiveAnimation) {
      CurrentFrame = FrameCount + 1;
      Redraw();
    } else {
      CurrentFrame = 0;
      Parent->DrawSkinObject(this);
    }
  } else if (EnableMorphing()) {
    SetMorphKf(1);
    Redraw();
  } else {
    Parent->DrawSkinObject(this);
  }
}

void TspSkinMainMenuBarItem::TrackMenu() {
  TspFormSkinner* form = Parent->FormSkinner();
  if (form == nullptr) return;
  const TPoint origin = Parent->ClientOrigin();
  const TRect r = MovedRect(ObjectRect, origin.X, origin.Y);
  form->SkinMenuOpen();
  form->MainMenuActive = true;
  form->SkinMenu()->Popup(nullptr, Parent->SkinData(), 0, r, MenuItem, Parent->PopupToUp);
}
