#include "skin/controls/Skinctrls_Memo.h"

#include "classlib/windowing/ControlMessages.h"
#include "skin/controls/Skinctrls_Edit.h"
#include "skin/controls/Skinctrls_EditMenu.h"
#include "skin/controls/Skinctrls_FrameMessages.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/controls/Skinmenus_Host.h"
#include "skin/data/Skindata_Lists.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Skindata_Strings.h"

namespace {

TspMemoLook CopyLook(const TspDataSkinMemoControl& d, const TspSkinData& skin) {
  TspMemoLook look;
  look.LeftTopPoint = d.LeftTopPoint;
  look.RightTopPoint = d.RightTopPoint;
  look.LeftBottomPoint = d.LeftBottomPoint;
  look.RightBottomPoint = d.RightBottomPoint;
  look.ClientRect = d.ClientRect;
  look.SkinRect = d.SkinRect;
  look.ActiveSkinRect = d.ActiveSkinRect.Width() <= 0 || d.ActiveSkinRect.Height() <= 0 ? d.SkinRect : d.ActiveSkinRect;
  look.FontName = d.FontName;
  look.FontStyle = d.FontStyle;
  look.FontHeight = d.FontHeight;
  look.FontColor = d.FontColor;
  look.ActiveFontColor = d.ActiveFontColor;
  look.BGColor = d.BGColor;
  look.ActiveBGColor = d.ActiveBGColor;
  look.LeftStretch = d.LeftStretch;
  look.TopStretch = d.TopStretch;
  look.RightStretch = d.RightStretch;
  look.BottomStretch = d.BottomStretch;
  look.StretchEffect = d.StretchEffect;
  look.StretchType = d.StretchType;
  if (d.PictureIndex >= 0 && d.PictureIndex < static_cast<int>(skin.ActivePictures.size()))
    look.Picture = skin.ActivePictures[static_cast<size_t>(d.PictureIndex)].get();
  return look;
}

// The alignment flag DrawText takes for the memo's alignment.
UINT AlignmentFlag(TAlignment alignment) {
  if (alignment == taRightJustify) return DT_RIGHT;
  return alignment == taCenter ? DT_CENTER : DT_LEFT;
}

}  // namespace

TspCustomSkinMemo::TspCustomSkinMemo(TComponent* owner) : TMemo(owner), defaultFont_(std::make_unique<TFont>()) {
  Font()->SetName("Arial");
  Font()->SetHeight(14);
  Font()->SetColor(0);
  SetScrollBars(ssBoth);
  defaultFont_->Assign(Font());
  defaultFont_->OnChange = TNotifyEvent(this, &TspCustomSkinMemo::DefaultFontChanged);
}

TspCustomSkinMemo::~TspCustomSkinMemo() {
  defaultFont_->OnChange = nullptr;
  // The bars outlive the memo: they must not call it any more.
  for (TspSkinScrollBar* bar : {vScrollBar_, hScrollBar_})
    if (bar != nullptr) bar->OnChange = nullptr;
  sysPopupMenu_.reset();
}

void TspCustomSkinMemo::DefaultFontChanged(TObject*) {
  if (skinIndex_ == -1) Font()->Assign(defaultFont_.get());
}

void TspCustomSkinMemo::Notification(TComponent* component, TOperation operation) {
  TMemo::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == skinData_) skinData_ = nullptr;
  if (component == vScrollBar_) vScrollBar_ = nullptr;
  if (component == hScrollBar_) hScrollBar_ = nullptr;
}

void TspCustomSkinMemo::SetSkinData(TspSkinData* value) {
  if (skinData_ != nullptr && skinData_ != value) RemoveFreeNotification(skinData_);
  skinData_ = value;
  if (value == nullptr) return;
  FreeNotification(value);
  if (!value->Empty && !Designing()) ChangeSkinData();
}

void TspCustomSkinMemo::GetSkinData() {
  if (skinData_ == nullptr) {
    skinIndex_ = -1;
    look_.reset();
    return;
  }
  skinIndex_ = skinData_->Empty ? -1 : skinData_->GetControlIndex(skinDataName_);
  look_.reset();
  if (skinIndex_ == -1) return;
  auto* memoLook = dynamic_cast<TspDataSkinMemoControl*>(skinData_->CtrlList[static_cast<size_t>(skinIndex_)].get());
  if (memoLook == nullptr) return;
  TspMemoLook copied = CopyLook(*memoLook, *skinData_);
  if (NeedsPicture() && copied.Picture == nullptr) return;
  look_ = copied;
}

void TspCustomSkinMemo::ApplyLookFont() {
  if (look_ && useSkinFont_) {
    Font()->SetName(look_->FontName);
    Font()->SetStyle(look_->FontStyle);
    Font()->SetHeight(look_->FontHeight);
  } else {
    Font()->Assign(defaultFont_.get());
  }
  TspResourceStrData* strings = skinData_ != nullptr ? skinData_->ResourceStrData() : nullptr;
  Font()->SetCharset(strings != nullptr ? strings->CharSet() : defaultFont_->Charset());
}

TColor TspCustomSkinMemo::GetDisabledFontColor() const {
  if (!look_ || skinData_ == nullptr) return clGrayText;
  const int index = skinData_->GetControlIndex("edit");
  if (index == -1) return clGrayText;
  auto* edit = dynamic_cast<TspDataSkinEditControl*>(skinData_->CtrlList[static_cast<size_t>(index)].get());
  return edit != nullptr ? edit->DisabledFontColor : clGrayText;
}

void TspCustomSkinMemo::MirrorBar(TspSkinScrollBar* bar, int kind) {
  if (bar == nullptr) return;
  if (!Enabled()) {
    bar->SetEnabled(false);
    return;
  }
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
  if (HandleAllocated()) GetScrollInfo(Handle(), kind, &info);
  const int page = static_cast<int>(info.nPage);
  // A vertical range needs scrolling when its page shows fewer lines than there are; a
  // horizontal one when the page is narrower than the range.
  const bool scrolls = kind == SB_VERT ? page < info.nMax + 1 : page < info.nMax;
  if (scrolls) {
    bar->SetRange(0, info.nMax, info.nPos, page);
    if (!bar->Enabled()) bar->SetEnabled(true);
  } else {
    bar->SetRange(0, 0, 0, 0);
    if (bar->Enabled()) bar->SetEnabled(false);
  }
}

void TspCustomSkinMemo::UpDateScrollRange() {
  MirrorBar(vScrollBar_, SB_VERT);
  MirrorBar(hScrollBar_, SB_HORZ);
}

void TspCustomSkinMemo::AttachBar(TspSkinScrollBar*& slot, TspSkinScrollBar* value,
                                  void (TspCustomSkinMemo::*handler)(TObject*)) {
  if (slot != nullptr && slot != value) {
    slot->OnChange = nullptr;
    RemoveFreeNotification(slot);
  }
  slot = value;
  if (value == nullptr) return;
  FreeNotification(value);
  value->SetMin(0);
  value->SetMax(0);
  value->SetPosition(0);
  value->OnChange = TNotifyEvent(this, handler);
  BarAttached();
}

void TspCustomSkinMemo::SetVScrollBar(TspSkinScrollBar* value) {
  AttachBar(vScrollBar_, value, &TspCustomSkinMemo::OnVScrollBarChange);
}

void TspCustomSkinMemo::SetHScrollBar(TspSkinScrollBar* value) {
  AttachBar(hScrollBar_, value, &TspCustomSkinMemo::OnHScrollBarChange);
}

void TspCustomSkinMemo::OnVScrollBarChange(TObject*) {
  SendMessageA(Handle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, LOWORD(vScrollBar_->Position())), 0);
  Invalidate();
}

void TspCustomSkinMemo::OnHScrollBarChange(TObject*) {
  SendMessageA(Handle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, LOWORD(hScrollBar_->Position())), 0);
  Invalidate();
}

void TspCustomSkinMemo::CreateParams(TCreateParams& params) {
  TMemo::CreateParams(params);
  params.ExStyle &= ~WS_EX_CLIENTEDGE;
  params.Style &= ~WS_BORDER;
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TspCustomSkinMemo::Change() {
  TMemo::Change();
  UpDateScrollRange();
}

void TspCustomSkinMemo::ApplyStateColors(bool active) {
  if (useSkinFontColor_) Font()->SetColor(active ? look_->ActiveFontColor : look_->FontColor);
  SetColor(active ? look_->ActiveBGColor : look_->BGColor);
}

void TspCustomSkinMemo::CreateSysPopupMenu() {
  sysPopupMenu_.reset();
  TCustomForm* form = GetParentForm(this);
  TspResourceStrData* strings = skinData_ != nullptr ? skinData_->ResourceStrData() : nullptr;
  sysPopupMenu_ = CreateEditMenu(this, MenuReadOnly(), strings, form);
}

void TspCustomSkinMemo::ShowContextMenu(TMessage& message) {
  if (PopupMenu() != nullptr) {
    TMemo::Dispatch(message);
    return;
  }
  CreateSysPopupMenu();
  const TPoint at = EditMenuPoint(this, message.LParam);
  sysPopupMenu_->Popup2(this, at.X, at.Y);
  message.Result = 1;
}

TRect TspCustomSkinMemo::DisabledTextRect() {
  RECT r{};
  SendMessageA(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
  return Rect(r.left, r.top, r.right, r.bottom);
}

void TspCustomSkinMemo::PaintDisabled(TMessage& message) {
  HDC given = reinterpret_cast<HDC>(message.WParam);
  PAINTSTRUCT ps{};
  HDC dc = given != nullptr ? given : BeginPaint(Handle(), &ps);
  TCanvas canvas;
  canvas.SetHandle(dc);
  const bool skinFont = look_ && useSkinFont_;
  if (skinFont) {
    canvas.Font()->SetName(look_->FontName);
    canvas.Font()->SetHeight(look_->FontHeight);
    canvas.Font()->SetStyle(look_->FontStyle);
  } else {
    canvas.Font()->Assign(defaultFont_.get());
  }
  const TColor color = look_ ? GetDisabledFontColor() : clGrayText;
  canvas.Font()->SetColor(color);
  TspResourceStrData* strings = skinData_ != nullptr ? skinData_->ResourceStrData() : nullptr;
  canvas.Font()->SetCharset(strings != nullptr ? strings->CharSet() : defaultFont_->Charset());
  canvas.Brush()->SetStyle(bsClear);
  canvas.TextExtent(AnsiString());  // selects the font into the context
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(color)));
  const int lineHeight = TextHeightOf(Font());
  const int lines = lineHeight == 0 ? 1 : ClientHeight() / lineHeight;
  const int first = static_cast<int>(SendMessageA(Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
  TRect r = DisabledTextRect();
  const UINT flags = AlignmentFlag(Alignment());
  for (int i = first; i <= first + lines - 2; ++i) {
    if (i >= Lines()->Count()) continue;
    const AnsiString line = Lines()->Strings(i);
    RECT area{r.Left, r.Top, r.Right, r.Bottom};
    DrawTextA(dc, line.c_str(), line.Length(), &area, flags);
    r.Top += lineHeight;
  }
  canvas.SetHandle(nullptr);
  if (given == nullptr) EndPaint(Handle(), &ps);
  message.Result = 0;
}

bool TspCustomSkinMemo::HandleScrolling(TMessage& message) {
  switch (message.Msg) {
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_SIZE:
      TMemo::Dispatch(message);
      UpDateScrollRange();
      TextMoved();
      return true;
    case WM_LBUTTONDOWN:
      leftButtonDown_ = true;
      TMemo::Dispatch(message);
      return true;
    case WM_LBUTTONUP:
      TMemo::Dispatch(message);
      if (leftButtonDown_) {
        leftButtonDown_ = false;
        UpDateScrollRange();
      }
      return true;
    case WM_MOUSEMOVE:
      TMemo::Dispatch(message);
      if (leftButtonDown_) {
        UpDateScrollRange();
        TextMoved();
      }
      return true;
    case WM_MOUSEWHEEL:
      // The wheel's direction is the sign of its delta alone (the rest of wParam holds
      // the key states).
      SendMessageA(Handle(), WM_VSCROLL, GET_WHEEL_DELTA_WPARAM(message.WParam) > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
      TextMoved();
      message.Result = 0;
      return true;
    case CM_ENABLEDCHANGED:
      SendMessageA(Handle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
      TMemo::Dispatch(message);
      UpDateScrollRange();
      return true;
    default:
      return false;
  }
}

bool TspCustomSkinMemo::HandleStates(TMessage& message) {
  switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TMemo::Dispatch(message);
      if (look_ && !mouseIn_) ApplyStateColors(message.Msg == WM_SETFOCUS);
      return true;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE: {
      TMemo::Dispatch(message);
      mouseIn_ = message.Msg == CM_MOUSEENTER;
      const bool focused = HandleAllocated() && Focused();
      if (look_ && !focused) ApplyStateColors(mouseIn_);
      const TNotifyEvent& event = mouseIn_ ? OnMouseEnter : OnMouseLeave;
      event(this);
      return true;
    }
    default:
      return false;
  }
}

void TspCustomSkinMemo::Dispatch(TMessage& message) {
  if (HandleScrolling(message) || HandleStates(message)) return;
  switch (message.Msg) {
    case WM_PAINT:
      if (Enabled()) TMemo::Dispatch(message);
      else PaintDisabled(message);
      return;
    case WM_NCCALCSIZE:
      message.Result = 0;
      return;
    case WM_CONTEXTMENU:
      ShowContextMenu(message);
      return;
    case WM_AFTERDISPATCH:
      sysPopupMenu_.reset();
      return;
    case WM_CHAR:
    case WM_KEYDOWN:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case WM_SETTEXT:
      TMemo::Dispatch(message);
      UpDateScrollRange();
      TextMoved();
      return;
    default:
      TMemo::Dispatch(message);
  }
}

void TspSkinMemo2::ChangeSkinData() {
  GetSkinData();
  ApplyLookFont();
  if (Look() && UseSkinFontColor()) {
    const bool focused = HandleAllocated() && Focused();
    Font()->SetColor(focused ? Look()->ActiveFontColor : Look()->FontColor);
  }
  if (Look()) SetColor(Look()->BGColor);
  if (VScrollBar() != nullptr) VScrollBar()->SetAlign(VScrollBar()->Align());
  if (HScrollBar() != nullptr) HScrollBar()->SetAlign(HScrollBar()->Align());
  UpDateScrollRange();
}

void TspSkinMemo2::Dispatch(TMessage& message) {
  if (message.Msg == CM_SENCPAINT) {
    // Nothing of the plain memo lies outside its text.
    message.Result = kFramePaintAnswer;
    return;
  }
  TspCustomSkinMemo::Dispatch(message);
}
