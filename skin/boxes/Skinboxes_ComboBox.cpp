#include "skin/boxes/Skinboxes_ComboBox.h"

#include <algorithm>
#include <utility>

#include "classlib/windowing/ControlMessages.h"
#include "skin/boxes/Skinboxes_ItemLook.h"
#include "skin/data/Skindata_Lists.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/data/Sputils_Regions.h"
#include "skin/data/Sputils_System.h"

namespace {

// The fade-in: the opacity grows by kFadeStep each tick of the list's window timer.
constexpr UINT_PTR kFadeTimer = 1;
constexpr UINT kFadeTickMs = 5;
constexpr int kFadeStep = 10;

}  // namespace

// The drop-down list window

TspPopupListBox::TspPopupListBox(TComponent* owner) : TspSkinListBox(owner) {
  TControlStyle style = ControlStyle();
  style << csAcceptsControls;
  SetControlStyle(style);
  SetVisible(false);
}

TspSkinCustomComboBox* TspPopupListBox::Combo() const { return dynamic_cast<TspSkinCustomComboBox*>(Owner()); }

void TspPopupListBox::CreateParams(TCreateParams& params) {
  TspSkinListBox::CreateParams(params);
  params.Style = WS_POPUP | WS_CLIPCHILDREN;
  params.ExStyle = WS_EX_TOOLWINDOW;
  params.WindowClass.style |= CS_SAVEBITS;
  if (CheckWXP()) params.WindowClass.style |= CS_DROPSHADOW;
}

void TspPopupListBox::Dispatch(TMessage& message) {
  if (message.Msg == WM_MOUSEACTIVATE) {
    message.Result = MA_NOACTIVATE;
    return;
  }
  if (message.Msg == WM_TIMER && message.WParam == kFadeTimer) {
    FadeStep();
    return;
  }
  TspSkinListBox::Dispatch(message);
}

void TspPopupListBox::Show(const TPoint& P) {
  TspSkinCustomComboBox* combo = Combo();
  const bool layering = CheckW2KWXP() && combo != nullptr;
  const HWND window = Handle();
  if (layering) {
    const bool blend = combo->ListBoxAlphaBlend();
    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    if (blend && !layered_) SetWindowLongA(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    if (!blend && layered_) SetWindowLongA(window, GWL_EXSTYLE, exStyle & ~WS_EX_LAYERED);
    layered_ = blend;
    if (blend && appliedOpacity_ != combo->ListBoxAlphaBlendValue()) {
      appliedOpacity_ = combo->ListBoxAlphaBlendAnimation() ? 0 : combo->ListBoxAlphaBlendValue();
      SetAlphaBlendTransparent(window, appliedOpacity_);
    }
  }
  SetWindowPos(window, HWND_TOP, P.X, P.Y, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
  SetVisible(true);
  if (layering && combo->ListBoxAlphaBlend() && combo->ListBoxAlphaBlendAnimation()) {
    fadeOpacity_ = 0;
    fadeTarget_ = combo->ListBoxAlphaBlendValue();
    FadeStep();
    if (Fading()) SetTimer(window, kFadeTimer, kFadeTickMs, nullptr);
  }
}

void TspPopupListBox::FadeStep() {
  if (!Fading() || !HandleAllocated()) return;
  fadeOpacity_ = std::min(fadeOpacity_ + kFadeStep, fadeTarget_);
  SetAlphaBlendTransparent(Handle(), fadeOpacity_);
  if (fadeOpacity_ >= fadeTarget_) StopFade();
}

void TspPopupListBox::StopFade() {
  if (fadeTarget_ < 0) return;
  fadeTarget_ = -1;
  if (HandleAllocated()) KillTimer(Handle(), kFadeTimer);
}

void TspPopupListBox::Hide() {
  StopFade();
  if (HandleAllocated())
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  SetVisible(false);
}

void TspPopupListBox::ListBoxMouseMove(TShiftState shift, int x, int y) {
  TspSkinListBox::ListBoxMouseMove(shift, x, y);
  if (TspSkinCustomComboBox* combo = Combo()) combo->ListBoxMouseMove(x, y);
}

void TspPopupListBox::ListBoxWProc(TMessage& message, bool& passOn) {
  TspSkinListBox::ListBoxWProc(message, passOn);
  if (!passOn) return;
  if (TspSkinCustomComboBox* combo = Combo()) combo->ListBoxWindowProcHook(message, passOn);
}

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

// Construction

TspSkinCustomComboBox::TspSkinCustomComboBox(TComponent* owner) : TspSkinCustomControl(owner) {
  // Exactly these: a click on the face is no OnClick, and the text never follows the name.
  SetControlStyle(TControlStyle{csAcceptsControls, csCaptureMouse, csOpaque, csDoubleClicks});
  SetTabStop(true);
  Font()->SetName("Arial");
  Font()->SetColor(clWindowText);
  Font()->SetStyle({});
  Font()->SetHeight(14);
  SetBounds(Left(), Top(), 120, 20);
  listBox_ = new TspPopupListBox(this);
  if (!ComponentState().Contains(csDesigning)) listBox_->SetParent(this);
  listBox_->SetTabStop(false);
  listBox_->ListBox()->SetTabStop(false);
  listBox_->OnCheckButtonClick = TNotifyEvent(this, &TspSkinCustomComboBox::CheckButtonClick);
  CalcRects();
  skinDataName_ = "combobox";
}

TspSkinCustomComboBox::~TspSkinCustomComboBox() {
  StopTimer();
  HideEditor();
  // Messages of the window's destruction find no list any more.
  delete std::exchange(listBox_, nullptr);
}

void TspSkinCustomComboBox::Notification(TComponent* component, TOperation operation) {
  TspSkinCustomControl::Notification(component, operation);
  if (operation == opRemove && listBox_ != nullptr && component == listBox_->Images()) SetImages(nullptr);
}

void TspSkinCustomComboBox::Loaded() {
  TspSkinCustomControl::Loaded();
  CalcRects();
}

// Properties

void TspSkinCustomComboBox::SetCharCase(TEditCharCase value) {
  charCase_ = value;
  if (editor_ != nullptr) editor_->SetCharCase(value);
}

void TspSkinCustomComboBox::SetDefaultColor(TColor value) {
  defaultColor_ = value;
  Repaint();
  if (editor_ != nullptr && LookIndex() == -1) editor_->SetColor(value);
}

void TspSkinCustomComboBox::SetUseSkinSize(bool value) {
  useSkinSize_ = value;
  if (LookIndex() != -1 && !ComponentState().Contains(csLoading)) ChangeSkinData();
}

void TspSkinCustomComboBox::SetToolButtonStyle(bool value) {
  toolButtonStyle_ = value;
  if (value) {
    SetStyle(spcbFixedStyle);
    SetUseSkinSize(false);
  }
  Repaint();
}

void TspSkinCustomComboBox::SetImages(TCustomImageList* value) {
  if (Images() != nullptr) Images()->RemoveFreeNotification(this);
  listBox_->SetImages(value);
  if (value != nullptr) value->FreeNotification(this);
  Repaint();
}

void TspSkinCustomComboBox::SetImageIndex(int value) {
  listBox_->SetImageIndex(value);
  Repaint();
}

void TspSkinCustomComboBox::SetListBoxDrawItem(const TspDrawSkinItemEvent& value) {
  onListBoxDrawItem_ = value;
  listBox_->OnDrawItem = value;
}

void TspSkinCustomComboBox::Invalidate() {
  TspSkinCustomControl::Invalidate();
  if (editor_ != nullptr && LookIndex() != -1) editor_->Invalidate();
}

int TspSkinCustomComboBox::SelStart() { return editor_ != nullptr ? editor_->SelStart() : 0; }
void TspSkinCustomComboBox::SetSelStart(int value) {
  if (editor_ != nullptr) editor_->SetSelStart(value);
}
int TspSkinCustomComboBox::SelLength() { return editor_ != nullptr ? editor_->SelLength() : 0; }
void TspSkinCustomComboBox::SetSelLength(int value) {
  if (editor_ != nullptr) editor_->SetSelLength(value);
}

// Selection and text

void TspSkinCustomComboBox::SetItemIndex(int value) {
  listBox_->SetItemIndex(value);
  const int index = listBox_->ItemIndex();
  if (Items()->Count() > 0 && index != -1) SetText(Items()->Strings(index));
  savedIndex_ = index;
  if (style_ == spcbFixedStyle) Repaint();
  if (ComponentState().Contains(csDesigning) || ComponentState().Contains(csLoading)) return;
  OnClick(this);
  Change();
}

void TspSkinCustomComboBox::TextChanged(TMessage& message) {
  TspSkinCustomControl::Dispatch(message);
  if (editor_ != nullptr && !editorChanging_) editor_->SetText(Text());
  OnChange(this);
  if (editorChanging_) Change();
}

// Opening and closing

void TspSkinCustomComboBox::DropDown() {
  if (Items()->Count() == 0) return;
  enteredList_ = false;
  StopTimer();
  OnDropDown(this);
  const int width = listBoxWidth_ == 0 ? Width() : listBoxWidth_;
  const int height = listBox_->CalcHeight(std::min(Items()->Count(), dropDownCount_));
  TPoint P = Parent() != nullptr ? Parent()->ClientToScreen(Point(Left(), Top() + Height())) : Point(Left(), Top() + Height());
  // Kept inside the work area of the control's monitor on every side: opened above the
  // control when there is no room below, shifted left or right to stay on screen.
  const TRect work = GetMonitorWorkArea(Handle(), true);
  if (P.Y + height > work.Bottom) P.Y = P.Y - Height() - height;
  P.Y = std::max<LONG>(P.Y, work.Top);
  if (P.X + width > work.Right) P.X = work.Right - width;
  P.X = std::max<LONG>(P.X, work.Left);
  listBox_->SetBounds(P.X, P.Y, width, height);
  if (style_ == spcbEditStyle && editor_ != nullptr && editor_->CanFocus()) editor_->SetFocus();
  savedIndex_ = listBox_->ItemIndex();
  if (listBox_->ItemIndex() == 0 && Items()->Count() > 1) {
    listBox_->SetItemIndex(1);
    listBox_->SetItemIndex(0);
  }
  dropped_ = true;
  if (toolButtonStyle_) Repaint();
  listBox_->SetTopIndex(listBox_->ItemIndex());
  listBox_->Show(P);
}

void TspSkinCustomComboBox::CloseUp(bool accept) {
  if (!IsPopupVisible()) return;
  // A scroll timer left running would go on moving the selection of the closed list.
  StopTimer();
  listBox_->Hide();
  const int index = listBox_->ItemIndex();
  bool taken = false;
  if (index < 0) {
    listBox_->SetItemIndex(savedIndex_);
  } else if (accept && index < Items()->Count()) {
    if (style_ == spcbEditStyle && editor_ != nullptr) {
      editor_->SetText(Items()->Strings(index));
      // The multi-line editor reports no change for text set by the program: hand the
      // text on as if typed, so OnChange and Change come as they do for typing.
      if (Text() != editor_->Text()) EditChange(editor_);
      editor_->SelectAll();
    } else {
      SetText(Items()->Strings(index));
      Repaint();
    }
    taken = true;
  } else {
    listBox_->SetItemIndex(savedIndex_);
  }
  dropped_ = false;
  if (taken) {
    OnClick(this);
    Change();
  }
  Repaint();
  if (accept) OnCloseUp(this);
}

bool TspSkinCustomComboBox::CanCancelDropDown() {
  if (!IsPopupVisible()) return false;
  POINT p;
  GetCursorPos(&p);
  const TPoint local = ScreenToClient(Point(p.x, p.y));
  return !PtInRect(ClientRect().AsRECT(), POINT{local.X, local.Y});
}

void TspSkinCustomComboBox::CheckButtonClick(TObject*) { CloseUp(true); }

bool TspSkinCustomComboBox::IsListPart(TControl* control) const {
  return control == this || control == listBox_ || control == listBox_->ListBox() ||
         (control != nullptr && (control == listBox_->ScrollBar() || control == listBox_->HScrollBar()));
}

// Skin change

void TspSkinCustomComboBox::GetSkinData() {
  TspSkinCustomControl::GetSkinData();
  if (LookIndex() == -1) return;
  if (const auto* look = dynamic_cast<const TspDataSkinComboBox*>(skinData_->CtrlList[LookIndex()].get()))
    look_.CopyFrom(*look);
}

void TspSkinCustomComboBox::ChangeSkinData() {
  TspSkinCustomControl::ChangeSkinData();
  CalcRects();
  if (editor_ != nullptr) {
    TFont* font = editor_->Font();
    if (LookIndex() != -1 && UseSkinFont()) {
      SetItemFont(font);
      font->SetColor(look_.FontColor);
    } else {
      font->Assign(DefaultFont());
      if (LookIndex() != -1) font->SetColor(look_.FontColor);
    }
    if (HasActiveSkin() && (editor_->Focused() || hot_)) font->SetColor(look_.ActiveFontColor);
    font->SetCharset(EditorCharset());
    editor_->SetEditTransparent(LookIndex() != -1);
    if (!Enabled()) font->SetColor(DisabledFontColor());
  }
  Repaint();
  listBox_->SetSkinDataName(LookIndex() != -1 ? look_.ListBoxName : AnsiString());
  listBox_->SetSkinData(skinData_);
  listBox_->UpDateScrollBar();
  CalcRects();
  if (editor_ != nullptr && LookIndex() != -1) {
    int W = Width(), H = Height();
    CalcSize(W, H);
    if (W != Width() || H != Height()) SetBounds(Left(), Top(), W, H);
  }
}

void TspSkinCustomComboBox::DefaultFontChange() { Font()->Assign(DefaultFont()); }

BYTE TspSkinCustomComboBox::EditorCharset() const {
  if (skinData_ != nullptr && skinData_->ResourceStrData() != nullptr) return skinData_->ResourceStrData()->CharSet();
  return DefaultFont()->Charset();
}

TColor TspSkinCustomComboBox::DisabledFontColor() const {
  if (LookIndex() != -1 && skinData_ != nullptr) {
    const int index = skinData_->GetControlIndex("edit");
    if (index != -1)
      if (const auto* edit = dynamic_cast<const TspDataSkinEditControl*>(skinData_->CtrlList[index].get()))
        return edit->DisabledFontColor;
  }
  return clGrayText;
}

// Messages

void TspSkinCustomComboBox::Dispatch(TMessage& message) {
  if (listBox_ == nullptr) {
    TspSkinCustomControl::Dispatch(message);
    return;
  }
  switch (message.Msg) {
    case WM_SETFOCUS:
      TspSkinCustomControl::Dispatch(message);
      FocusChanged(true);
      return;
    case WM_KILLFOCUS:
      TspSkinCustomControl::Dispatch(message);
      FocusChanged(false);
      return;
    case WM_SIZE:
      TspSkinCustomControl::Dispatch(message);
      CalcRects();
      return;
    case WM_TIMER:
      TspSkinCustomControl::Dispatch(message);
      if (message.WParam == 1) ScrollTick();
      return;
    case WM_MOUSEWHEEL:
      if (editor_ == nullptr) Wheel(message, false);
      return;
    case WM_ERASEBKGND:
      EraseBackground(message);
      return;
    case CM_TEXTCHANGED:
      TextChanged(message);
      return;
    case CM_MOUSEENTER:
      TspSkinCustomControl::Dispatch(message);
      HotChanged(true);
      return;
    case CM_MOUSELEAVE:
      TspSkinCustomControl::Dispatch(message);
      HotChanged(false);
      return;
    case CM_CANCELMODE:
      if (message.LParam == 0 || !IsListPart(reinterpret_cast<TControl*>(message.LParam))) CloseUp(false);
      return;
    case CM_ENABLEDCHANGED:
      TspSkinCustomControl::Dispatch(message);
      EnabledChanged();
      return;
    case CM_WANTSPECIALKEY:
      TspSkinCustomControl::Dispatch(message);
      if (message.WParam >= VK_LEFT && message.WParam <= VK_DOWN) message.Result = 1;
      // Enter and Escape close an open list rather than pressing the form's buttons.
      if ((message.WParam == VK_RETURN || message.WParam == VK_ESCAPE) && IsPopupVisible()) message.Result = 1;
      return;
    default:
      TspSkinCustomControl::Dispatch(message);
  }
}

void TspSkinCustomComboBox::EraseBackground(TMessage& message) {
  if (InPaint()) return;
  const HDC dc = reinterpret_cast<HDC>(message.WParam);
  PaintWindow(dc);
  if (editor_ != nullptr && editor_->HandleAllocated()) {
    const int saved = SaveDC(dc);
    SetViewportOrgEx(dc, editor_->Left(), editor_->Top(), nullptr);
    IntersectClipRect(dc, 0, 0, editor_->Width(), editor_->Height());
    editor_->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    RestoreDC(dc, saved);
  }
  message.Result = 1;
}

bool TspSkinCustomComboBox::HasActiveSkin() const { return LookIndex() != -1 && !IsNullRect(look_.ActiveSkinRect); }

void TspSkinCustomComboBox::SetEditorFontColor(TColor color) {
  if (editor_ != nullptr) editor_->Font()->SetColor(color);
}

void TspSkinCustomComboBox::FocusChanged(bool focused) {
  if (style_ == spcbEditStyle && editor_ != nullptr) {
    if (focused) {
      if (editor_->CanFocus()) editor_->SetFocus();
      if (HasActiveSkin()) {
        SetEditorFontColor(look_.ActiveFontColor);
        Invalidate();
      }
    } else if (HasActiveSkin()) {
      SetEditorFontColor(look_.FontColor);
      Invalidate();
    }
    return;
  }
  if (!focused && IsPopupVisible()) CloseUp(false);
  Repaint();
}

void TspSkinCustomComboBox::HotChanged(bool hot) {
  hot_ = hot;
  if (!hot && buttonHot_) {
    buttonHot_ = false;
    Repaint();
  }
  if (HasActiveSkin() && editor_ != nullptr && !editor_->Focused())
    SetEditorFontColor(hot ? look_.ActiveFontColor : look_.FontColor);
  if (HasActiveSkin() || toolButtonStyle_) Invalidate();
}

void TspSkinCustomComboBox::EnabledChanged() {
  if (editor_ != nullptr) {
    if (!Enabled()) SetEditorFontColor(DisabledFontColor());
    else SetEditorFontColor(LookIndex() == -1 ? DefaultFont()->Color() : look_.FontColor);
  }
  Repaint();
}

// The most-recently-used list

void TspSkinMRUComboBox::AddMRUItem(const AnsiString& S) {
  if (S.IsEmpty()) return;
  const int index = Items()->IndexOf(S);
  if (index == -1) Items()->Insert(0, S);
  else Items()->Move(index, 0);
}
