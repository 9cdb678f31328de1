#include "skin/boxes/Skinboxes_DropDown.h"

#include <algorithm>

#include "classlib/windowing/ControlMessages.h"
#include "skin/boxes/Skinboxes_CheckListBox.h"
#include "skin/boxes/Skinboxes_ItemLook.h"
#include "skin/controls/Skinctrls_Faces.h"
#include "skin/data/Skindata_Lists.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Sputils_Compose.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/data/Sputils_Glyphs.h"
#include "skin/data/Sputils_Regions.h"
#include "skin/data/Sputils_System.h"
#include "skin/data/Sputils_Text.h"

namespace {

// The fade-in: the opacity grows by kFadeStep each tick of the list's window timer.
constexpr UINT_PTR kFadeTimer = 1;
constexpr UINT kFadeTickMs = 5;
constexpr int kFadeStep = 10;

constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollTickMs = 25;

// The built-in button colours: the pressed and the hot fill under a navy frame.
constexpr TColor kHotFrame = static_cast<TColor>(0x800000);
constexpr TColor kPressedFill = static_cast<TColor>(0xB59385);
constexpr TColor kHotFill = static_cast<TColor>(0xD2BDB6);
constexpr int kDownArrow = 4;

}  // namespace

std::unique_ptr<TBitmap> NewItemImage(int W, int H) {
  auto image = std::make_unique<TBitmap>();
  image->SetPixelFormat(pf24bit);
  image->SetSize(W, H);
  return image;
}

void FrameAndFill(TCanvas* canvas, const TRect& rect, TColor frame, TColor fill) {
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(fill);
  canvas->FillRect(rect);
  canvas->Brush()->SetColor(frame);
  canvas->FrameRect(rect);
}

// The drop-down list window

template <class List>
TspDropDownList<List>::TspDropDownList(TComponent* owner) : List(owner) {
  TControlStyle style = this->ControlStyle();
  style << csAcceptsControls;
  this->SetControlStyle(style);
  this->SetVisible(false);
}

template <class List>
TspSkinDropDownControl* TspDropDownList<List>::DropDownOwner() const {
  return dynamic_cast<TspSkinDropDownControl*>(this->Owner());
}

template <class List>
void TspDropDownList<List>::CreateParams(TCreateParams& params) {
  List::CreateParams(params);
  params.Style = WS_POPUP | WS_CLIPCHILDREN;
  params.ExStyle = WS_EX_TOOLWINDOW;
  params.WindowClass.style |= CS_SAVEBITS;
  if (CheckWXP()) params.WindowClass.style |= CS_DROPSHADOW;
}

template <class List>
void TspDropDownList<List>::Dispatch(TMessage& message) {
  if (message.Msg == WM_MOUSEACTIVATE) {
    message.Result = MA_NOACTIVATE;
    return;
  }
  if (message.Msg == WM_TIMER && message.WParam == kFadeTimer) {
    FadeStep();
    return;
  }
  List::Dispatch(message);
}

template <class List>
void TspDropDownList<List>::Show(const TPoint& P) {
  TspSkinDropDownControl* owner = DropDownOwner();
  const bool layering = CheckW2KWXP() && owner != nullptr;
  const TspDropDownBlend blend = owner != nullptr ? owner->ListBlend() : TspDropDownBlend{};
  const HWND window = this->Handle();
  if (layering) {
    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    if (blend.AlphaBlend && !layered_) SetWindowLongA(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    if (!blend.AlphaBlend && layered_) SetWindowLongA(window, GWL_EXSTYLE, exStyle & ~WS_EX_LAYERED);
    layered_ = blend.AlphaBlend;
    if (blend.AlphaBlend && appliedOpacity_ != blend.Value) {
      appliedOpacity_ = blend.Animation ? 0 : blend.Value;
      SetAlphaBlendTransparent(window, appliedOpacity_);
    }
  }
  SetWindowPos(window, HWND_TOP, P.X, P.Y, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
  this->SetVisible(true);
  if (layering && blend.AlphaBlend && blend.Animation) {
    fadeOpacity_ = 0;
    fadeTarget_ = blend.Value;
    FadeStep();
    if (Fading()) SetTimer(window, kFadeTimer, kFadeTickMs, nullptr);
  }
}

template <class List>
void TspDropDownList<List>::FadeStep() {
  if (!Fading() || !this->HandleAllocated()) return;
  fadeOpacity_ = std::min(fadeOpacity_ + kFadeStep, fadeTarget_);
  SetAlphaBlendTransparent(this->Handle(), fadeOpacity_);
  if (fadeOpacity_ >= fadeTarget_) StopFade();
}

template <class List>
void TspDropDownList<List>::StopFade() {
  if (fadeTarget_ < 0) return;
  fadeTarget_ = -1;
  if (this->HandleAllocated()) KillTimer(this->Handle(), kFadeTimer);
}

template <class List>
void TspDropDownList<List>::Hide() {
  StopFade();
  if (this->HandleAllocated())
    SetWindowPos(this->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  this->SetVisible(false);
}

template <class List>
void TspDropDownList<List>::ListBoxMouseMove(TShiftState shift, int x, int y) {
  List::ListBoxMouseMove(shift, x, y);
  if (TspSkinDropDownControl* owner = DropDownOwner()) owner->ListBoxMouseMove(x, y);
}

template <class List>
void TspDropDownList<List>::ListBoxWProc(TMessage& message, bool& passOn) {
  List::ListBoxWProc(message, passOn);
  if (!passOn) return;
  if (TspSkinDropDownControl* owner = DropDownOwner()) owner->ListBoxWindowProcHook(message, passOn);
}

template class TspDropDownList<TspSkinListBox>;
template class TspDropDownList<TspSkinCheckListBox>;

// The look's values

void TspComboBoxLook::CopyFrom(const TspDataSkinComboBox& look) {
  ActiveSkinRect = look.ActiveSkinRect;
  ItemRect = look.ItemRect;
  ActiveItemRect = look.ActiveItemRect;
  FocusItemRect = look.FocusItemRect;
  CopyItemTextLook(*this, look);
  ButtonRect = look.ButtonRect;
  ActiveButtonRect = look.ActiveButtonRect;
  DownButtonRect = look.DownButtonRect;
  UnEnabledButtonRect = look.UnEnabledButtonRect;
  ListBoxName = look.ListBoxName;
  ItemStretchEffect = look.ItemStretchEffect;
  FocusItemStretchEffect = look.FocusItemStretchEffect;
  ShowFocus = look.ShowFocus;
}

// The drop-down control

TspSkinDropDownControl::TspSkinDropDownControl(TComponent* owner) : TspSkinCustomControl(owner) {}

void TspSkinDropDownControl::SetUpFace() {
  // Exactly these: a click on the face is no OnClick, and the text never follows the name.
  SetControlStyle(TControlStyle{csAcceptsControls, csCaptureMouse, csOpaque, csDoubleClicks});
  SetTabStop(true);
  Font()->SetName("Arial");
  Font()->SetColor(clWindowText);
  Font()->SetStyle({});
  Font()->SetHeight(14);
  SetBounds(Left(), Top(), 120, 20);
}

void TspSkinDropDownControl::AdoptDropList(TspSkinListBoxBase* list) {
  dropList_ = list;
  if (!ComponentState().Contains(csDesigning)) list->SetParent(this);
  list->SetTabStop(false);
  list->ListBox()->SetTabStop(false);
}

void TspSkinDropDownControl::Notification(TComponent* component, TOperation operation) {
  TspSkinCustomControl::Notification(component, operation);
  if (operation == opRemove && dropList_ != nullptr && component == dropList_->Images()) SetImages(nullptr);
}

// The list's properties

void TspSkinDropDownControl::SetImages(TCustomImageList* value) {
  if (Images() != nullptr) Images()->RemoveFreeNotification(this);
  dropList_->SetImages(value);
  if (value != nullptr) value->FreeNotification(this);
  Repaint();
}

void TspSkinDropDownControl::SetImageIndex(int value) {
  dropList_->SetImageIndex(value);
  Repaint();
}

void TspSkinDropDownControl::SetListBoxDrawItem(const TspDrawSkinItemEvent& value) {
  onListBoxDrawItem_ = value;
  dropList_->OnDrawItem = value;
}

bool TspSkinDropDownControl::CanCancelDropDown() {
  if (!IsPopupVisible()) return false;
  POINT p;
  GetCursorPos(&p);
  const TPoint local = ScreenToClient(Point(p.x, p.y));
  return !PtInRect(ClientRect().AsRECT(), POINT{local.X, local.Y});
}

bool TspSkinDropDownControl::IsListPart(TControl* control) const {
  return control == this || control == dropList_ || control == dropList_->ListBox() ||
         (control != nullptr && (control == dropList_->ScrollBar() || control == dropList_->HScrollBar()));
}

TPoint TspSkinDropDownControl::DropDownPoint(int width, int height) {
  TPoint P = Parent() != nullptr ? Parent()->ClientToScreen(Point(Left(), Top() + Height())) : Point(Left(), Top() + Height());
  // Kept inside the work area of the control's monitor on every side: opened above the
  // control when there is no room below, shifted left or right to stay on screen.
  const TRect work = GetMonitorWorkArea(Handle(), true);
  if (P.Y + height > work.Bottom) P.Y = P.Y - Height() - height;
  P.Y = std::max<LONG>(P.Y, work.Top);
  if (P.X + width > work.Right) P.X = work.Right - width;
  P.X = std::max<LONG>(P.X, work.Left);
  return P;
}

void TspSkinDropDownControl::GetSkinData() {
  TspSkinCustomControl::GetSkinData();
  if (LookIndex() == -1) return;
  if (const auto* look = dynamic_cast<const TspDataSkinComboBox*>(skinData_->CtrlList[LookIndex()].get()))
    look_.CopyFrom(*look);
}

void TspSkinDropDownControl::Dispatch(TMessage& message) {
  if (dropList_ == nullptr) {
    TspSkinCustomControl::Dispatch(message);
    return;
  }
  if (CloseByKey(message)) return;
  switch (message.Msg) {
    case WM_TIMER:
      TspSkinCustomControl::Dispatch(message);
      if (message.WParam == kScrollTimer) ScrollTick();
      return;
    case CM_MOUSEENTER:
      TspSkinCustomControl::Dispatch(message);
      HotChanged(true);
      return;
    case CM_MOUSELEAVE:
      TspSkinCustomControl::Dispatch(message);
      HotChanged(false);
      return;
    case CM_WANTSPECIALKEY:
      TspSkinCustomControl::Dispatch(message);
      if (message.WParam >= VK_LEFT && message.WParam <= VK_DOWN) message.Result = 1;
      // Enter and Escape close an open list rather than pressing the form's buttons.
      if ((message.WParam == VK_RETURN || message.WParam == VK_ESCAPE) && IsPopupVisible()) message.Result = 1;
      return;
    case CM_CANCELMODE:
      if (message.LParam == 0 || !IsListPart(reinterpret_cast<TControl*>(message.LParam))) CloseUp(false);
      return;
    default:
      TspSkinCustomControl::Dispatch(message);
  }
}

bool TspSkinDropDownControl::CloseByKey(TMessage& message) {
  switch (message.Msg) {
    case WM_KEYDOWN:
      if ((message.WParam != VK_RETURN && message.WParam != VK_ESCAPE) || !IsPopupVisible()) return false;
      closingKey_ = static_cast<WORD>(message.WParam);
      CloseUp(message.WParam == VK_RETURN);
      break;
    case WM_CHAR: {
      const bool closing = closingKey_ != 0 && message.WParam == closingKey_;
      closingKey_ = 0;
      if (!closing) return false;
      break;
    }
    default:
      return false;
  }
  message.Result = 0;
  return true;
}

void TspSkinDropDownControl::HotChanged(bool hot) {
  hot_ = hot;
  if (!hot && buttonHot_) {
    buttonHot_ = false;
    Repaint();
  }
  if (HasActiveSkin()) Invalidate();
}

bool TspSkinDropDownControl::FaceActive() { return hot_ || Focused(); }

bool TspSkinDropDownControl::HasActiveSkin() const { return LookIndex() != -1 && !IsNullRect(look_.ActiveSkinRect); }

TColor TspSkinDropDownControl::DisabledFontColor() const {
  if (LookIndex() != -1 && skinData_ != nullptr) {
    const int index = skinData_->GetControlIndex("edit");
    if (index != -1)
      if (const auto* edit = dynamic_cast<const TspDataSkinEditControl*>(skinData_->CtrlList[index].get()))
        return edit->DisabledFontColor;
  }
  return clGrayText;
}

void TspSkinDropDownControl::SetItemFont(TFont* font) const {
  font->SetName(look_.FontName);
  font->SetStyle(look_.FontStyle);
  font->SetHeight(look_.FontHeight);
}

// Tracking a press into the list

void TspSkinDropDownControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TspSkinCustomControl::MouseDown(button, shift, x, y);
  if (FocusOnPress() && !Focused() && CanFocus()) SetFocus();
  if (button != mbLeft) return;
  if (PressHits(x, y)) {
    buttonPressed_ = true;
    Repaint();
    if (!IsPopupVisible()) {
      enteredList_ = false;
      tracking_ = true;
      DropDown();
      return;
    }
  }
  if (IsPopupVisible()) CloseUp(false);
}

bool TspSkinDropDownControl::PressHits(int x, int y) {
  return buttonHot_ || PtInRect(itemRect_.AsRECT(), POINT{x, y});
}

bool TspSkinDropDownControl::ReleasedOverList() {
  TspListBox* inner = dropList_->ListBox();
  POINT p;
  GetCursorPos(&p);
  return inner->HandleAllocated() && WindowFromPoint(p) == inner->Handle();
}

void TspSkinDropDownControl::MouseMove(TShiftState shift, int x, int y) {
  TspSkinCustomControl::MouseMove(shift, x, y);
  if (tracking_) {
    ProcessListBox();
    return;
  }
  const bool inButton = PtInRect(buttonRect_.AsRECT(), POINT{x, y});
  if (inButton != buttonHot_) {
    buttonHot_ = inButton;
    Repaint();
  }
}

void TspSkinDropDownControl::ListBoxMouseMove(int x, int y) {
  const int index = dropList_->ItemAtPos(Point(x, y), true);
  if (index >= 0 && index < dropList_->Items()->Count()) dropList_->SetItemIndex(index);
}

void TspSkinDropDownControl::ListBoxWindowProcHook(TMessage& message, bool& passOn) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      tracking_ = true;
      enteredList_ = true;
      SetCapture(Handle());
      passOn = false;
      return;
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      passOn = false;
      return;
    case WM_MOUSEACTIVATE:
      message.Result = MA_NOACTIVATE;
      return;
    default:
      return;
  }
}

void TspSkinDropDownControl::ProcessListBox() {
  TspListBox* inner = dropList_->ListBox();
  if (!inner->HandleAllocated()) return;
  POINT p;
  GetCursorPos(&p);
  ::ScreenToClient(inner->Handle(), &p);
  const bool scrolls = dropList_->ScrollBar() != nullptr && enteredList_;
  int mode = 0;
  if (p.y < 0 && scrolls) mode = 1;
  else if (p.y > inner->Height() && scrolls) mode = 2;
  else if (p.y < 0 || p.y > inner->Height()) return;
  if (mode == 0) {
    StopTimer();
    inner->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(1, p.y));
    enteredList_ = true;
    return;
  }
  if (scrollMode_ == mode) return;
  scrollMode_ = mode;
  StartTimer();
}

void TspSkinDropDownControl::StartTimer() {
  KillTimer(Handle(), kScrollTimer);
  SetTimer(Handle(), kScrollTimer, kScrollTickMs, nullptr);
}

void TspSkinDropDownControl::StopTimer() {
  if (HandleAllocated()) KillTimer(Handle(), kScrollTimer);
  scrollMode_ = 0;
}

void TspSkinDropDownControl::ScrollTick() {
  const int index = dropList_->ItemIndex();
  if (scrollMode_ == 1 && index >= 1) dropList_->SetItemIndex(index - 1);
  if (scrollMode_ == 2 && index < dropList_->Items()->Count() - 1) dropList_->SetItemIndex(index + 1);
}

// Layout and painting

void TspSkinDropDownControl::PlaceFace(bool builtIn, bool stretched) {
  const int W = Width(), H = Height();
  if (builtIn) {
    buttonRect_ = Rect(W - 19, 2, W - 2, H - 2);
    itemRect_ = Rect(2, 2, buttonRect_.Left - 1, H - 2);
    return;
  }
  buttonRect_ = look_.ButtonRect;
  if (buttonRect_.Left >= SR.Width() - RT.X) OffsetRect(buttonRect_.AsRECT(), W - SR.Width(), 0);
  itemRect_ = CR;
  itemRect_.Right += W - SR.Width();
  if (stretched) {
    buttonRect_.Bottom += H - SR.Height();
    itemRect_.Bottom += H - SR.Height();
  }
}

void TspSkinDropDownControl::DrawButton(TCanvas* canvas) {
  const bool pressed = buttonPressed_ && buttonHot_;
  if (LookIndex() == -1) {
    if (pressed) FrameAndFill(canvas, buttonRect_, kHotFrame, kPressedFill);
    else if (buttonHot_) FrameAndFill(canvas, buttonRect_, kHotFrame, kHotFill);
    else FrameAndFill(canvas, buttonRect_, clBtnShadow, clBtnFace);
    DrawArrowImage(canvas, buttonRect_, Enabled() ? clBlack : clBtnShadow, kDownArrow);
    return;
  }
  TRect source;
  if (!Enabled() && !IsNullRect(look_.UnEnabledButtonRect)) source = look_.UnEnabledButtonRect;
  else if (pressed) source = look_.DownButtonRect;
  else if (buttonHot_) source = look_.ActiveButtonRect;
  if (IsNullRect(source) || Picture == nullptr) return;
  canvas->CopyRect(buttonRect_, Picture->Canvas(), source);
}

void TspSkinDropDownControl::DrawFixedSizeFace(TBitmap* bitmap) {
  if (IsNullRect(look_.ActiveSkinRect) || !FaceActive()) {
    TspSkinCustomControl::CreateControlSkinImage(bitmap);
  } else if (Picture != nullptr) {
    CreateHSkinImage(LT.X, look_.ActiveSkinRect.Width() - RT.X, bitmap, Picture, look_.ActiveSkinRect, Width(),
                     Height(), ClientStretch);
  }
}

void TspSkinDropDownControl::DrawDefaultItem(TCanvas* canvas) {
  if (itemRect_.Width() <= 0) return;
  auto image = NewItemImage(itemRect_.Width(), itemRect_.Height());
  TCanvas* c = image->Canvas();
  c->Font()->SetName(Font()->Name());
  c->Font()->SetStyle(Font()->Style());
  c->Font()->SetHeight(Font()->Height());
  SetCaptionCharset(c, skinData_, DefaultFont());
  const bool focused = Focused();
  c->Brush()->SetColor(focused ? clHighlight : defaultColor_);
  c->FillRect(Rect(0, 0, image->Width(), image->Height()));
  c->Font()->SetColor(focused ? clHighlightText : DefaultFont()->Color());
  drawState_ = focused ? TOwnerDrawState{odFocused} : TOwnerDrawState{};
  c->Brush()->SetStyle(bsClear);
  DrawItemContent(c, image->Width(), image->Height(), Rect(2, 0, image->Width() - 2, image->Height()));
  if (focused) {
    c->Brush()->SetStyle(bsSolid);
    c->DrawFocusRect(Rect(0, 0, image->Width(), image->Height()));
  }
  canvas->Draw(itemRect_.Left, itemRect_.Top, image.get());
}

void TspSkinDropDownControl::DrawSkinItem(TCanvas* canvas) {
  const int W = itemRect_.Width();
  if (W <= 0) return;
  int H = look_.ItemRect.Height();
  if (H == 0) H = look_.FocusItemRect.Height();
  if (H == 0) H = itemRect_.Height();
  const bool focused = Focused();
  const bool activeItem = !focused && hot_ && !IsNullRect(look_.ActiveItemRect) && !IsNullRect(look_.ActiveSkinRect);
  const TRect source = focused ? look_.FocusItemRect : activeItem ? look_.ActiveItemRect : look_.ItemRect;
  const bool stretch = focused ? look_.FocusItemStretchEffect : look_.ItemStretchEffect;
  auto image = NewItemImage(W, IsNullRect(source) ? H : source.Height());
  if (IsNullRect(source) || Picture == nullptr) {
    image->Canvas()->CopyRect(Rect(0, 0, W, image->Height()), canvas,
                              Rect(itemRect_.Left, itemRect_.Top, itemRect_.Right, itemRect_.Top + image->Height()));
  } else {
    CreateHSkinImage(look_.ItemLeftOffset, look_.ItemRightOffset, image.get(), Picture, source, W, source.Height(),
                     stretch);
  }
  TRect textRect = look_.ItemTextRect;
  textRect.Right += W - (IsNullRect(look_.ItemRect) ? CR.Width() : look_.ItemRect.Width());
  TCanvas* c = image->Canvas();
  if (UseSkinFont()) SetItemFont(c->Font());
  else c->Font()->Assign(DefaultFont());
  SetCaptionCharset(c, skinData_, DefaultFont());
  TColor color = focused ? look_.FocusFontColor : (!hot_ || IsNullRect(look_.ActiveSkinRect)) ? look_.FontColor
                                                                                               : look_.ActiveFontColor;
  if (!Enabled()) color = DisabledFontColor();
  c->Font()->SetColor(color);
  c->Brush()->SetStyle(bsClear);
  if (focused && ItemFocusRect()) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(skinData_->SkinColors->BtnFace);
    c->DrawFocusRect(Rect(0, 0, W, image->Height()));
    c->Brush()->SetStyle(bsClear);
  }
  DrawItemContent(c, W, image->Height(), textRect);
  canvas->Draw(itemRect_.Left, itemRect_.Top, image.get());
}
