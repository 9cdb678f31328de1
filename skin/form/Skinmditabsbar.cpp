#include "skin/form/Skinmditabsbar.h"

#include <algorithm>

#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "skin/controls/Skinctrls_MenuSpeedButton.h"
#include "skin/controls/Skinctrls_ResizeButton.h"
#include "skin/controls/Skinmenus.h"
#include "skin/data/Skindata_Buttons.h"
#include "skin/data/Skindata_Strings.h"
#include "skin/data/Skindata_Views.h"
#include "skin/data/Sputils_Compose.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/data/Sputils_Glyphs.h"
#include "skin/data/Sputils_ParentImage.h"
#include "skin/data/Sputils_Text.h"
#include "skin/form/Formskinner.h"
#include "skin/form/Formskinner_TextObjects.h"

namespace {

constexpr int kListButtonWidth = 15;
constexpr TColor kHotTabColor = 0xD2BDB6;
constexpr TColor kActiveTabColor = 0xB59385;
const char kListItemSuffix[] = "_DSFCHILDITEMBAR";
const char kHideListItemSuffix[] = "_DSFCHILDITEMBARHIDE";

// `face` turned upside down.
void FlipVertically(TBitmap* face) {
  TBitmap copy;
  copy.Assign(face);
  const int w = face->Width();
  const int h = face->Height();
  StretchBlt(face->Canvas()->Handle(), 0, h - 1, w, -h, copy.Canvas()->Handle(), 0, 0, w, h, SRCCOPY);
}

TRect SubstituteIfNull(const TRect& r, const TRect& substitute) { return IsNullRect(r) ? substitute : r; }

// Whether the point is on the tab's close button.
bool OnCloseButton(const TspMDITab* tab, int x, int y) {
  const TRect r = MovedRect(tab->CloseButtonRect, tab->ObjectRect.Left, tab->ObjectRect.Top);
  return !IsNullRect(r) && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

}  // namespace

// ---- The tabs -----------------------------------------------------------------------

void TspMDITab::Draw(TCanvas* canvas) {
  if (RectWidth(ObjectRect) <= 0) return;
  TBitmap face;
  face.SetSize(RectWidth(ObjectRect), RectHeight(ObjectRect));
  TColor textColor = clBtnText;
  DrawFace(&face, textColor);
  canvas->Draw(ObjectRect.Left, ObjectRect.Top, &face);
}

// The face by kind and look, then the caption and the close button.
void TspMDITab::DrawFace(TBitmap* face, TColor& textColor) {
  TspDataSkinTabControl* look = TabsBar->TabLook();
  TCanvas* c = face->Canvas();
  const int w = face->Width();
  const int h = face->Height();
  const bool closes = TabsBar->ShowCloseButtons();
  const int closeSize = TabsBar->GetCloseSize();
  c->SetFont(TabsBar->DefaultFont());
  if (look != nullptr && TabsBar->TabKind() == sptkButton) {
    ButtonDraw(face, textColor);
    return;
  }
  TRect text = Rect(2, 0, w - 2, h);
  if (look == nullptr) {
    c->Brush()->SetColor(Active ? kActiveTabColor : MouseIn ? kHotTabColor : clBtnFace);
    c->FillRect(Rect(0, 0, w, h));
  } else {
    const TRect source = Active    ? SubstituteIfNull(look->ActiveTabRect, look->TabRect)
                         : MouseIn ? SubstituteIfNull(look->MouseInTabRect, look->TabRect)
                                   : look->TabRect;
    textColor = Active ? look->FocusFontColor : MouseIn ? look->MouseInFontColor : look->FontColor;
    if (TabsBar->UseSkinFont) {
      c->Font()->SetName(look->FontName);
      c->Font()->SetStyle(look->FontStyle);
      c->Font()->SetHeight(look->FontHeight);
    }
    if (TabsBar->UseSkinSize) {
      CreateHSkinImage(look->TabLeftOffset, look->TabRightOffset, face, TabsBar->Picture(), source, w, h,
                       look->TabStretchEffect);
      if (TabsBar->Align() == alBottom) FlipVertically(face);
      text = Rect(look->TabLeftOffset, 0, w - look->TabRightOffset, h);
    } else {
      ResizeDraw(face, source);
    }
  }
  if (TspSkinData* skin = TabsBar->SkinData(); skin != nullptr && skin->ResourceStrData() != nullptr) {
    c->Font()->SetCharset(skin->ResourceStrData()->CharSet());
  }
  if (closes) text = Rect(2, 0, w - closeSize - 5, h);
  DrawText(c, text, textColor);
  if (closes) DrawCloseButton(c, Rect(text.Right, 0, w, h));
}

// The state's picture stretched with its ends and a quarter of its height kept.
void TspMDITab::ResizeDraw(TBitmap* face, const TRect& source) {
  const TspDataSkinTabControl* look = TabsBar->TabLook();
  const int margin = RectHeight(look->TabRect) / 4;
  const TRect client =
      Rect(look->TabLeftOffset, margin, RectWidth(source) - look->TabRightOffset, RectHeight(source) - margin);
  CreateStretchImage(face, TabsBar->Picture(), source, client, true);
}

// The skin's "resizebutton" look: pressed for the active tab, hot under the mouse.
void TspMDITab::ButtonDraw(TBitmap* face, TColor& textColor) {
  TspSkinData* skin = TabsBar->SkinData();
  const TspDataSkinButtonControl* look = FindSkinButtonLook(skin, "resizebutton");
  if (look == nullptr) return;
  TCanvas* c = face->Canvas();
  const int w = face->Width();
  const int h = face->Height();
  const TspButtonState state{MouseIn, Active};
  DrawSkinButton(skin, "resizebutton", c, Rect(0, 0, w, h), state, kNoArrow);
  textColor = Active ? look->DownFontColor : MouseIn ? look->ActiveFontColor : look->FontColor;
  if (TabsBar->UseSkinFont) {
    c->Font()->SetName(look->FontName);
    c->Font()->SetStyle(look->FontStyle);
    c->Font()->SetHeight(look->FontHeight);
  }
  TRect text = Rect(look->ClientRect.Left, look->ClientRect.Top, w - (RectWidth(look->SkinRect) - look->ClientRect.Right),
                    h - (RectHeight(look->SkinRect) - look->ClientRect.Bottom));
  const int closeSize = TabsBar->GetCloseSize();
  if (TabsBar->ShowCloseButtons()) text.Right -= closeSize + 3;
  const int textHeight = c->TextHeight("Wg");
  if (RectHeight(text) < textHeight) text = Rect(text.Left, h / 2 - textHeight / 2, text.Right, h / 2 - textHeight / 2 + textHeight);
  DrawText(c, text, textColor);
  if (TabsBar->ShowCloseButtons()) DrawCloseButton(c, Rect(text.Right, 0, text.Right + closeSize + 3, h));
}

void TspMDITab::DrawText(TCanvas* canvas, TRect textRect, TColor color) {
  std::wstring caption = CaptionWideText(Child->Caption());
  CorrectTextbyWidthW(canvas, caption, RectWidth(textRect));
  canvas->Font()->SetColor(color);
  canvas->Brush()->SetStyle(bsClear);
  SPDrawSkinText(canvas, caption, textRect,
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TspMDITab::DrawCloseButton(TCanvas* canvas, const TRect& area) {
  const TspDataSkinTabControl* look = TabsBar->TabLook();
  const int size = TabsBar->GetCloseSize();
  const int top = area.Top + RectHeight(area) / 2 - size / 2;
  CloseButtonRect = Rect(area.Left, top, area.Left + size, top + size);
  if (look == nullptr) {
    DrawCloseImage(canvas, area.Left + 2, top + 2, CloseMouseIn ? clWhite : clBlack);
    return;
  }
  if (IsNullRect(look->CloseButtonRect)) {
    TspSkinData* skin = TabsBar->SkinData();
    const TspDataSkinButtonControl* tool = FindSkinButtonLook(skin, "resizetoolbutton");
    if (tool == nullptr) return;
    const TspButtonState state{CloseMouseIn, CloseDown && CloseMouseIn};
    DrawSkinButton(skin, "resizetoolbutton", canvas, CloseButtonRect, state, kNoArrow);
    const TColor color = state.Pressed ? tool->DownFontColor : state.Hot ? tool->ActiveFontColor : tool->FontColor;
    DrawCloseImage(canvas, CloseButtonRect.Left + size / 2 - 5, CloseButtonRect.Top + size / 2 - 5, color);
    return;
  }
  const TRect source = CloseDown && CloseMouseIn ? look->CloseButtonDownRect
                       : CloseMouseIn          ? look->CloseButtonActiveRect
                                               : look->CloseButtonRect;
  TBitmap button;
  button.SetSize(RectWidth(source), RectHeight(source));
  button.Canvas()->CopyRect(Rect(0, 0, button.Width(), button.Height()), TabsBar->Picture()->Canvas(), source);
  if (look->ButtonTransparent) {
    button.SetTransparentColor(look->ButtonTransparentColor);
    button.SetTransparent(true);
  }
  canvas->Draw(CloseButtonRect.Left, CloseButtonRect.Top, &button);
}

// ---- The bar: tabs and layout ---------------------------------------------------------

TspSkinMDITabsBar::TspSkinMDITabsBar(TComponent* owner)
    : TspSkinControl(owner), defaultFont_(std::make_unique<TFont>()) {
  defaultFont_->SetName("Arial");
  defaultFont_->SetHeight(14);
  defaultFont_->SetStyle({});
  listMenu_ = new TspSkinPopupMenu(this);
  hideListMenu_ = new TspSkinPopupMenu(this);
  SetBounds(Left(), Top(), 150, 21);
  SetSkinDataName("tab");
}

TspSkinMDITabsBar::~TspSkinMDITabsBar() { ClearObjects(); }

void TspSkinMDITabsBar::SetShowCloseButtons(bool value) {
  showCloseButtons_ = value;
  Repaint();
}

void TspSkinMDITabsBar::SetTabKind(TspSkinMDITabKind value) {
  tabKind_ = value;
  if (look_ != nullptr) Repaint();
}

void TspSkinMDITabsBar::SetFormSkinner(TspFormSkinner* value) {
  if (formSkinner_ != nullptr) RemoveFreeNotification(formSkinner_);
  formSkinner_ = value;
  if (value != nullptr) FreeNotification(value);
}

void TspSkinMDITabsBar::SetDefaultHeight(int value) {
  defaultHeight_ = value;
  if (look_ == nullptr && value > 0) SetHeight(value);
}

void TspSkinMDITabsBar::SetDefaultFont(TFont* value) { defaultFont_->Assign(value); }

void TspSkinMDITabsBar::Notification(TComponent* component, TOperation operation) {
  TspSkinControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == formSkinner_) formSkinner_ = nullptr;
  if (component == listButton_) listButton_ = nullptr;
  if (component == hideListButton_) hideListButton_ = nullptr;
}

void TspSkinMDITabsBar::AddTab(TCustomForm* child) {
  tabs_.push_back(std::make_unique<TspMDITab>(this, child));
  ShowListButton();
  Repaint();
}

void TspSkinMDITabsBar::DeleteTab(TCustomForm* child) {
  auto it = std::find_if(tabs_.begin(), tabs_.end(), [child](const auto& tab) { return tab->Child == child; });
  if (it == tabs_.end()) return;
  const int index = static_cast<int>(it - tabs_.begin());
  if (activeIndex_ == index) {
    OnTabMouseLeave(Tabs(activeIndex_));
    activeIndex_ = oldActiveIndex_ = -1;
  } else if (activeIndex_ > index) {
    --activeIndex_;  // the tab under the mouse moved up the list
  }
  tabs_.erase(it);
  if (tabs_.empty()) {
    HideListButtonNow();
    HideHideListButton();
  }
  Repaint();
}

void TspSkinMDITabsBar::CheckActive() {
  TCustomForm* main = Application->MainForm();
  TCustomForm* active = main != nullptr ? main->ActiveMDIChild() : nullptr;
  if (active == nullptr) return;
  for (const auto& tab : tabs_) tab->Active = tab->Child == active;
  Repaint();
}

void TspSkinMDITabsBar::ClearObjects() { tabs_.clear(); }

void TspSkinMDITabsBar::RedrawTabsOf(TCustomForm* child) {
  for (const auto& tab : tabs_) {
    if (tab->Child == child) RedrawTab(tab.get());
  }
}

void TspSkinMDITabsBar::RedrawTab(TspMDITab* tab) {
  if (HandleAllocated()) tab->Draw(Canvas());
}

int TspSkinMDITabsBar::GetCloseSize() const {
  if (look_ == nullptr || IsNullRect(look_->CloseButtonRect)) return 14;
  return RectWidth(look_->CloseButtonRect);
}

int TspSkinMDITabsBar::GetTabIndex(int x, int y) const {
  for (int i = 0; i < TabCount(); ++i) {
    const TspMDITab* tab = Tabs(i);
    const TRect& r = tab->ObjectRect;
    if (tab->Visible && x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom) return i;
  }
  return -1;
}

TspMDITab* TspSkinMDITabsBar::GetTab(int x, int y) const {
  const int index = GetTabIndex(x, y);
  return index == -1 ? nullptr : Tabs(index);
}

void TspSkinMDITabsBar::CalcObjectRects() {
  const int n = TabCount();
  hiddenCount_ = 0;
  if (n == 0) return;
  const int width = Width();
  const int height = Height();
  const int w = std::min((width - kListButtonWidth) / n, DefaultTabWidth);
  const bool squeezed = MinTabWidth != 0 && w < MinTabWidth;
  const int fit = squeezed ? (width - 2 * kListButtonWidth) / MinTabWidth : n;
  const int step = squeezed ? MinTabWidth : w;
  dragLimit_ = squeezed ? width - kListButtonWidth : width;
  for (int i = 0; i < n; ++i) {
    TspMDITab* tab = Tabs(i);
    tab->Visible = i < fit;
    tab->ObjectRect = tab->Visible ? Rect(kListButtonWidth + i * step, 0, kListButtonWidth + (i + 1) * step, height)
                                   : NullRect();
    if (!tab->Visible) ++hiddenCount_;
  }
  if (!squeezed && w < DefaultTabWidth) Tabs(n - 1)->ObjectRect.Right = width;
  if (!dragging_ || moveIndex_ < 0 || moveIndex_ >= n) return;
  // The dragged tab follows the pointer, inside the bar.
  TRect& r = Tabs(moveIndex_)->ObjectRect;
  r = MovedRect(r, dragOffset_, 0);
  if (r.Right > dragLimit_) r = MovedRect(r, dragLimit_ - r.Right, 0);
  if (r.Left < 0) r = MovedRect(r, -r.Left, 0);
}

int TspSkinMDITabsBar::GetMoveIndex() const {
  if (tabs_.empty() || dragOffset_ == 0 || moveIndex_ < 0 || moveIndex_ >= TabCount()) return -1;
  const TRect& dragged = Tabs(moveIndex_)->ObjectRect;
  auto middle = [](const TspMDITab* tab) { return tab->ObjectRect.Left + RectWidth(tab->ObjectRect) / 2; };
  int target = -1;
  if (dragOffset_ > 0) {
    for (int i = moveIndex_ + 1; i < TabCount(); ++i) {
      if (Tabs(i)->Visible && middle(Tabs(i)) < dragged.Right) target = i;
    }
    return target;
  }
  for (int i = 0; i < moveIndex_; ++i) {
    if (Tabs(i)->Visible && middle(Tabs(i)) > dragged.Left) return i;
  }
  return -1;
}

// ---- The bar: painting --------------------------------------------------------------

void TspSkinMDITabsBar::GetSkinData() {
  TspSkinControl::GetSkinData();
  look_ = lookIndex_ == -1 ? nullptr
                           : dynamic_cast<TspDataSkinTabControl*>(skinData_->CtrlList[static_cast<size_t>(lookIndex_)].get());
  picture_ = look_ != nullptr ? SkinPictureAt(*skinData_, look_->PictureIndex) : nullptr;
  if (look_ == nullptr || picture_ == nullptr) {
    look_ = nullptr;
    lookIndex_ = -1;
    return;
  }
  // The close button's missing state pictures are written into the skin's entry.
  look_->CloseButtonActiveRect = SubstituteIfNull(look_->CloseButtonActiveRect, look_->CloseButtonRect);
  look_->CloseButtonDownRect = SubstituteIfNull(look_->CloseButtonDownRect, look_->CloseButtonActiveRect);
}

void TspSkinMDITabsBar::ChangeSkinData() {
  TspSkinControl::ChangeSkinData();
  closeSize_ = GetCloseSize();
  if (look_ != nullptr && UseSkinSize) {
    SetHeight(RectHeight(look_->TabRect));
  } else if (defaultHeight_ > 0) {
    SetHeight(defaultHeight_);
  }
  if (listButton_ != nullptr) listButton_->SetSkinData(skinData_);
  if (showCloseButtons_) Repaint();
}

bool TspSkinMDITabsBar::TransparentTabs() const {
  return look_ != nullptr && skinData_ != nullptr && skinData_->MDITabsTransparent;
}

void TspSkinMDITabsBar::Paint() {
  CalcObjectRects();
  if (hiddenCount_ > 0) {
    ShowHideListButton();
  } else {
    HideHideListButton();
  }
  TspSkinControl::Paint();
}

void TspSkinMDITabsBar::CreateControlDefaultImage(TBitmap* bitmap) {
  bitmap->Canvas()->Brush()->SetColor(clBtnFace);
  bitmap->Canvas()->FillRect(Rect(0, 0, bitmap->Width(), bitmap->Height()));
  PaintTabs(bitmap);
}

void TspSkinMDITabsBar::CreateControlSkinImage(TBitmap* bitmap) {
  TCanvas* c = bitmap->Canvas();
  const TRect& bg = look_->TabsBGRect;
  const int w = RectWidth(bg);
  const int h = RectHeight(bg);
  if (TransparentTabs()) {
    GetParentImage(this, c);
  } else if (w > 0 && h > 0) {
    // Copies from the left, cut at the bar's right edge; a lower picture is stretched.
    const int barHeight = Height();
    for (int j = 0; j <= Width() / w; ++j) {
      const int copyWidth = std::min(w, Width() - j * w);
      if (copyWidth <= 0) break;
      const int sourceHeight = std::min(h, barHeight);
      c->CopyRect(Rect(j * w, 0, j * w + copyWidth, barHeight), picture_->Canvas(),
                  Rect(bg.Left, bg.Top, bg.Left + copyWidth, bg.Top + sourceHeight));
    }
  }
  PaintTabs(bitmap);
}

// Every fitting tab; a dragged one last, with the marker where it would go.
void TspSkinMDITabsBar::PaintTabs(TBitmap* bitmap) {
  TCanvas* c = bitmap->Canvas();
  for (int i = 0; i < TabCount(); ++i) {
    if (Tabs(i)->Visible && !(dragging_ && i == moveIndex_)) Tabs(i)->Draw(c);
  }
  if (!dragging_ || moveIndex_ < 0 || moveIndex_ >= TabCount()) return;
  Tabs(moveIndex_)->Draw(c);
  DrawMoveMarker(c);
}

void TspSkinMDITabsBar::DrawMoveMarker(TCanvas* canvas) {
  const int target = GetMoveIndex();
  if (target == -1) return;
  const TRect& r = Tabs(target)->ObjectRect;
  const int x = dragOffset_ <= 0 ? r.Left : r.Right;
  const int h = Height() / 2;
  canvas->Pen()->SetMode(pmNot);
  for (int dx = -1; dx <= 1; ++dx) {
    canvas->MoveTo(x + dx, 0);
    canvas->LineTo(x + dx, Height());
  }
  for (int side : {1, -1}) {
    canvas->MoveTo(x + 2 * side, h);
    canvas->LineTo(x + 5 * side, h - 3);
    canvas->LineTo(x + 5 * side, h + 3);
    canvas->LineTo(x + 2 * side, h);
  }
  canvas->Pen()->SetMode(pmCopy);
}

void TspSkinMDITabsBar::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_MOUSELEAVE:
      TspSkinControl::Dispatch(message);
      TestActive(-1, -1);
      return;
    case WM_MOVE:
      TspSkinControl::Dispatch(message);
      if (TransparentTabs() && Align() == alNone) Repaint();
      return;
    case WM_CHECKPARENTBG:
      if (TransparentTabs()) Repaint();
      return;
    default:
      TspSkinControl::Dispatch(message);
  }
}

// ---- The bar: the pointer ----------------------------------------------------------

void TspSkinMDITabsBar::TestActive(int x, int y) {
  const int index = GetTabIndex(x, y);
  oldActiveIndex_ = activeIndex_;
  activeIndex_ = index;
  const bool changed = activeIndex_ != oldActiveIndex_;
  if (changed && oldActiveIndex_ >= 0 && oldActiveIndex_ < TabCount() && Tabs(oldActiveIndex_)->Visible) {
    TspMDITab* old = Tabs(oldActiveIndex_);
    old->MouseIn = false;
    RedrawTab(old);
    OnTabMouseLeave(old);
  }
  if (changed && activeIndex_ >= 0 && Tabs(activeIndex_)->Visible) {
    TspMDITab* tab = Tabs(activeIndex_);
    tab->MouseIn = true;
    RedrawTab(tab);
    OnTabMouseEnter(tab);
  }
  if (!showCloseButtons_) return;
  if (activeIndex_ >= 0) {
    TspMDITab* tab = Tabs(activeIndex_);
    const bool over = OnCloseButton(tab, x, y);
    if (over != tab->CloseMouseIn) {
      tab->CloseMouseIn = over;
      if (!over) tab->CloseDown = false;
      RedrawTab(tab);
    }
  }
  if (!changed) return;
  bool cleared = false;
  for (int i = 0; i < TabCount(); ++i) {
    if (i == activeIndex_ || !Tabs(i)->CloseMouseIn) continue;
    Tabs(i)->CloseMouseIn = Tabs(i)->CloseDown = false;
    cleared = true;
  }
  if (cleared) Repaint();
}

void TspSkinMDITabsBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TspSkinControl::MouseDown(button, shift, x, y);
  const int index = GetTabIndex(x, y);
  if (index == -1) return;
  TspMDITab* tab = Tabs(index);
  if (button == mbRight) {
    if (SupportChildMenus) ShowChildMenu(tab);
    OnTabMouseDown(button, shift, tab);
    return;
  }
  if (button != mbLeft) return;
  TCustomForm* child = tab->Child;
  child->Show();
  TspFormSkinner* skinner = GetFormSkinnerComponent(child);
  if (skinner != nullptr && skinner->WindowState == spwsMinimized) skinner->SetWindowState(spwsNormal);
  pressed_ = true;
  if (MoveTabs) moveIndex_ = index;
  pressedX_ = x;
  dragOffset_ = 0;
  OnTabMouseDown(button, shift, tab);
  if (!showCloseButtons_) return;
  const bool onClose = OnCloseButton(tab, x, y);
  if (onClose) pressed_ = false;
  tab->CloseMouseIn = tab->CloseDown = onClose;
  RedrawTab(tab);
}

void TspSkinMDITabsBar::MouseMove(TShiftState shift, int x, int y) {
  TspSkinControl::MouseMove(shift, x, y);
  if (pressed_ && moveIndex_ != -1 && !dragging_ && x != pressedX_) dragging_ = true;
  if (!dragging_) {
    TestActive(x, y);
    return;
  }
  dragOffset_ = x - pressedX_;
  Repaint();
}

void TspSkinMDITabsBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TspSkinControl::MouseUp(button, shift, x, y);
  pressed_ = false;
  if (dragging_) {
    dragging_ = false;
    const int target = GetMoveIndex();
    if (target != -1 && target != moveIndex_) {
      auto moved = std::move(tabs_[static_cast<size_t>(moveIndex_)]);
      tabs_.erase(tabs_.begin() + moveIndex_);
      tabs_.insert(tabs_.begin() + target, std::move(moved));
    }
    moveIndex_ = -1;
    pressedX_ = dragOffset_ = 0;
    Repaint();
  } else if (TspMDITab* tab = GetTab(x, y)) {
    OnTabMouseUp(button, shift, tab);
  }
  moveIndex_ = -1;
  TspMDITab* tab = GetTab(x, y);
  if (!showCloseButtons_ || button != mbLeft || tab == nullptr) return;
  const bool onClose = OnCloseButton(tab, x, y);
  if (!onClose) {
    tab->CloseMouseIn = tab->CloseDown = false;
    return;
  }
  tab->CloseMouseIn = true;
  tab->CloseDown = false;
  RedrawTab(tab);
  DoClose(tab);
}

void TspSkinMDITabsBar::DoClose(TspMDITab* tab) { tab->Child->Close(); }

// The child's system menu at the cursor, through the frame's menu controller.
void TspSkinMDITabsBar::ShowChildMenu(TspMDITab* tab) {
  TspFormSkinner* child = GetFormSkinnerComponent(tab->Child);
  if (child == nullptr || formSkinner_ == nullptr) return;
  POINT p{};
  GetCursorPos(&p);
  TMenuItem* menu = child->GetSystemMenu();
  formSkinner_->SkinMenuOpen();
  TspSkinData* skin = formSkinner_->MenusSkinData() != nullptr ? formSkinner_->MenusSkinData() : formSkinner_->SkinData();
  formSkinner_->SkinMenu()->Popup(nullptr, skin, 0, Rect(p.x, p.y, p.x, p.y), menu, false);
}

// ---- The list and overflow buttons -------------------------------------------------

TspSkinMenuSpeedButton* TspSkinMDITabsBar::MakeMenuButton(TAlign align, int arrowCode, TspSkinPopupMenu* menu,
                                                          void (TspSkinMDITabsBar::*onShow)(TObject*)) {
  auto* button = new TspSkinMenuSpeedButton(this);
  button->FreeNotification(this);
  button->SetSkinDataName("resizetoolbutton");
  button->SetSkinData(skinData_);
  button->SetWidth(kListButtonWidth);
  button->SetAlign(align);
  TBitmap glyph;
  glyph.SetSize(9, 9);
  glyph.Canvas()->Brush()->SetColor(clFuchsia);
  glyph.Canvas()->FillRect(Rect(0, 0, 9, 9));
  DrawArrowImage(glyph.Canvas(), Rect(0, 0, 9, 9), clBlack, arrowCode);
  glyph.SetTransparentColor(clFuchsia);
  glyph.SetTransparent(true);
  button->SetGlyph(&glyph);
  button->SetSkinPopupMenu(menu);
  button->OnShowTrackMenu = TNotifyEvent(this, onShow);
  button->SetParent(this);
  return button;
}

void TspSkinMDITabsBar::ShowListButton() {
  if (listButton_ == nullptr) listButton_ = MakeMenuButton(alLeft, 4, listMenu_, &TspSkinMDITabsBar::OnShowListMenu);
}

void TspSkinMDITabsBar::HideListButtonNow() {
  delete listButton_;
  listButton_ = nullptr;
}

void TspSkinMDITabsBar::ShowHideListButton() {
  if (hideListButton_ == nullptr)
    hideListButton_ = MakeMenuButton(alRight, 2, hideListMenu_, &TspSkinMDITabsBar::OnShowHideListMenu);
}

void TspSkinMDITabsBar::HideHideListButton() {
  delete hideListButton_;
  hideListButton_ = nullptr;
}

void TspSkinMDITabsBar::OnShowListMenu(TObject*) { UpdateListMenu(); }

void TspSkinMDITabsBar::OnShowHideListMenu(TObject*) { UpdateHideListMenu(); }

void TspSkinMDITabsBar::UpdateListMenu() {
  FillMenu(listMenu_, kListItemSuffix, false, &TspSkinMDITabsBar::MDIItemClick);
}

void TspSkinMDITabsBar::UpdateHideListMenu() {
  FillMenu(hideListMenu_, kHideListItemSuffix, true, &TspSkinMDITabsBar::HideMDIItemClick);
}

void TspSkinMDITabsBar::FillMenu(TspSkinPopupMenu* menu, const char* suffix, bool hiddenOnly,
                                 void (TspSkinMDITabsBar::*click)(TObject*)) {
  menu->Items()->Clear();
  for (const auto& tab : tabs_) {
    if (hiddenOnly && tab->Visible) continue;
    auto* item = new TMenuItem(menu);
    item->SetName(tab->Child->Name() + suffix);
    item->SetCaption(tab->Child->Caption());
    item->SetRadioItem(true);
    item->SetGroupIndex(0);
    item->SetChecked(tab->Active);
    item->OnClick = TNotifyEvent(this, click);
    menu->Items()->Add(item);
  }
}

void TspSkinMDITabsBar::MDIItemClick(TObject* sender) {
  if (formSkinner_ != nullptr) ShowMDIChildNamed(ChildNameOfItem(static_cast<TMenuItem*>(sender)->Name(), kListItemSuffix));
}

void TspSkinMDITabsBar::HideMDIItemClick(TObject* sender) {
  if (formSkinner_ != nullptr)
    ShowMDIChildNamed(ChildNameOfItem(static_cast<TMenuItem*>(sender)->Name(), kHideListItemSuffix));
}

void RegisterMDITabsBar() {
  using B = TspSkinMDITabsBar;
  static const TIdentTable kTabKinds("TspSkinMDITabKind", {{"sptkTab", sptkTab}, {"sptkButton", sptkButton}});
  RegisterClassProperties(
      B::StaticClass(),
      {BoolProperty<B>("ShowCloseButtons", &B::SetShowCloseButtons, false),
       EnumProperty<B, TspSkinMDITabKind>("TabKind", &B::SetTabKind, kTabKinds, "sptkTab"),
       ReferenceProperty<B, TspFormSkinner>("FormSkinner", &B::SetFormSkinner),
       BoolProperty<B>("SupportChildMenus", [](B* bar, bool value) { bar->SupportChildMenus = value; }, true),
       BoolProperty<B>("UseSkinSize", [](B* bar, bool value) { bar->UseSkinSize = value; }, true),
       BoolProperty<B>("UseSkinFont", [](B* bar, bool value) { bar->UseSkinFont = value; }, true),
       BoolProperty<B>("MoveTabs", [](B* bar, bool value) { bar->MoveTabs = value; }, true),
       IntegerProperty<B>("DefaultHeight", &B::SetDefaultHeight, 21),
       ObjectProperty<B>("DefaultFont", &B::DefaultFont),
       IntegerProperty<B>("DefaultTabWidth", [](B* bar, int value) { bar->DefaultTabWidth = value; }, 100),
       IntegerProperty<B>("MinTabWidth", [](B* bar, int value) { bar->MinTabWidth = value; }, 0)});
}
