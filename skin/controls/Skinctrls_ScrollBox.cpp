#include "skin/controls/Skinctrls_ScrollBox.h"

#include <algorithm>

#include "classlib/windowing/ControlMessages.h"
#include "skin/controls/Skinctrls_FrameMessages.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/data/Skindata_Panels.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Sputils_Compose.h"

namespace {

TPoint Moved(const TPoint& p, int dx, int dy) { return Point(p.X + dx, p.Y + dy); }

// One-pixel outline of (0, 0, w, h): `topLeft` on the top and left edges, `bottomRight`
// on the bottom and right ones.
void Outline(TCanvas* canvas, int w, int h, TColor topLeft, TColor bottomRight) {
  canvas->Pen()->SetColor(topLeft);
  canvas->MoveTo(0, h - 1);
  canvas->LineTo(0, 0);
  canvas->LineTo(w - 1, 0);
  canvas->Pen()->SetColor(bottomRight);
  canvas->LineTo(w - 1, h - 1);
  canvas->LineTo(-1, h - 1);
}

}  // namespace

TspSkinScrollBox::TspSkinScrollBox(TComponent* owner) : TspSkinCustomControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  skinDataName_ = "scrollbox";
  SetColor(clWindow);
  SetTabStop(false);
  SetBounds(Left(), Top(), 150, 150);
}

TspSkinScrollBox::~TspSkinScrollBox() {
  // The bars outlive the box: they must not call it any more.
  for (TspSkinScrollBar* bar : {v_.Bar, h_.Bar}) {
    if (bar == nullptr) continue;
    bar->OnChange = nullptr;
    bar->OnLastChange = nullptr;
  }
}

void TspSkinScrollBox::Notification(TComponent* component, TOperation operation) {
  TspSkinCustomControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == v_.Bar) v_.Bar = nullptr;
  if (component == h_.Bar) h_.Bar = nullptr;
}

void TspSkinScrollBox::SetBorderStyle(TspSkinBorderStyle value) {
  borderStyle_ = value;
  RecreateWnd();
}

void TspSkinScrollBox::GetSkinData() {
  TspSkinCustomControl::GetSkinData();
  bgPictureIndex_ = -1;
  if (lookIndex_ == -1) return;
  const auto& look = skinData_->CtrlList[static_cast<size_t>(lookIndex_)];
  if (auto* box = dynamic_cast<TspDataSkinScrollBoxControl*>(look.get())) bgPictureIndex_ = box->BGPictureIndex;
}

void TspSkinScrollBox::ChangeSkinData() {
  TspSkinCustomControl::ChangeSkinData();
  RecreateWnd();
  if (v_.Bar != nullptr) v_.Bar->SetAlign(v_.Bar->Align());
  if (h_.Bar != nullptr) h_.Bar->SetAlign(h_.Bar->Align());
}

void TspSkinScrollBox::CreateParams(TCreateParams& params) {
  TspSkinCustomControl::CreateParams(params);
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TspSkinScrollBox::Attach(TAxisState& axis, TspSkinScrollBar* value, bool vertical) {
  if (axis.Bar != nullptr && axis.Bar != value) {
    axis.Bar->OnChange = nullptr;
    axis.Bar->OnLastChange = nullptr;
    RemoveFreeNotification(axis.Bar);
  }
  axis.Bar = value;
  if (value != nullptr) {
    FreeNotification(value);
    value->SetCanFocused(false);
    value->OnChange = vertical ? TNotifyEvent(this, &TspSkinScrollBox::OnVScrollBarChange)
                               : TNotifyEvent(this, &TspSkinScrollBox::OnHScrollBarChange);
    value->OnLastChange = TNotifyEvent(this, &TspSkinScrollBox::OnBarLastChange);
    value->SetEnabled(true);
    value->SetVisible(false);
  }
  GetRange(axis, vertical);
}

void TspSkinScrollBox::SetVScrollBar(TspSkinScrollBar* value) { Attach(v_, value, true); }
void TspSkinScrollBox::SetHScrollBar(TspSkinScrollBar* value) { Attach(h_, value, false); }

void TspSkinScrollBox::UpdateScrollRange() {
  GetHRange();
  GetVRange();
}

void TspSkinScrollBox::GetVRange() { GetRange(v_, true); }
void TspSkinScrollBox::GetHRange() { GetRange(h_, false); }

void TspSkinScrollBox::GetRange(TAxisState& axis, bool vertical) {
  TspSkinScrollBar* bar = axis.Bar;
  if (bar == nullptr || updatingRange_ || Parent() == nullptr) return;
  const int clientSize = vertical ? ClientHeight() : ClientWidth();
  int extent = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    if (!child->Visible()) continue;
    extent = std::max(extent, vertical ? child->Top() + child->Height() : child->Left() + child->Width());
  }
  const int position = bar->Position();
  const int whole = position + extent;
  int showChange = -1;  // -1: none, 0: hide, 1: show
  if (whole > clientSize) {
    if (!bar->Visible()) showChange = 1;
    if (position > 0 && extent < clientSize && axis.SizeDelta > 0) {
      // The box grew while scrolled and its content now ends above the far edge.
      axis.SizeDelta = std::min(axis.SizeDelta, position);
      bar->SetRange(0, whole - 1, position - axis.SizeDelta, clientSize);
      ScrollControls(-axis.SizeDelta, vertical);
    } else if (axis.SizeDelta == 0 && whole - 1 < bar->Max() && position > 0 && extent < clientSize) {
      // The content shrank while scrolled.
      const int back = std::min(clientSize - extent, position);
      ScrollControls(-back, vertical);
      bar->SetRange(0, whole - 1, position - back, clientSize);
    } else {
      bar->SetRange(0, whole - 1, position, clientSize);
    }
    axis.SizeDelta = 0;
    axis.LastPosition = bar->Position();
  } else {
    if (position > 0) ScrollControls(-position, vertical);
    axis.SizeDelta = 0;
    axis.LastPosition = 0;
    bar->SetRange(0, 0, 0, 0);
    if (bar->Visible()) showChange = 0;
  }
  if (v_.Bar != nullptr && h_.Bar != nullptr) {
    // The corner square follows the vertical bar's visibility as this update leaves it.
    const bool vShown = (vertical && showChange != -1) ? showChange == 1 : v_.Bar->Visible();
    if (!vShown && h_.Bar->Both()) h_.Bar->SetBoth(false);
    else if (vShown && !h_.Bar->Both()) h_.Bar->SetBoth(true);
  }
  if (showChange == -1) return;
  updatingRange_ = true;
  bar->SetVisible(showChange == 1);
  if (Align() != alNone) {
    Parent()->Realign();
    Realign();
  }
  updatingRange_ = false;
}

void TspSkinScrollBox::ScrollControls(int delta, bool vertical) {
  if (vertical) ScrollBy(0, -delta);
  else ScrollBy(-delta, 0);
  // A stretched background does not move with the children.
  if (lookIndex_ != -1 && ClientStretch) Repaint();
}

void TspSkinScrollBox::VScrollControls(int delta) { ScrollControls(delta, true); }
void TspSkinScrollBox::HScrollControls(int delta) { ScrollControls(delta, false); }

void TspSkinScrollBox::BarChanged(TAxisState& axis, bool vertical) {
  ScrollControls(axis.Bar->Position() - axis.LastPosition, vertical);
  axis.LastPosition = axis.Bar->Position();
}

void TspSkinScrollBox::VScroll(int position) {
  if (v_.Bar == nullptr || v_.Bar->PageSize() == 0) return;
  v_.Bar->SetPosition(std::min(position, v_.Bar->Max() - v_.Bar->PageSize()));
  // The bar's change moved the children already unless the position stayed.
  BarChanged(v_, true);
}

void TspSkinScrollBox::HScroll(int position) {
  if (h_.Bar == nullptr || h_.Bar->PageSize() == 0) return;
  h_.Bar->SetPosition(position);
  BarChanged(h_, false);
}

void TspSkinScrollBox::AdjustClientRect(TRect& rect) {
  int top = 0, height = ClientHeight();
  if (v_.Bar != nullptr && v_.Bar->Visible()) {
    top = -v_.Bar->Position();
    height = std::max(v_.Bar->Max(), ClientHeight());
  }
  int left = 0, width = ClientWidth();
  if (h_.Bar != nullptr && h_.Bar->Visible()) {
    left = -h_.Bar->Position();
    width = std::max(h_.Bar->Max(), ClientWidth());
  }
  rect = Rect(left, top, left + width, top + height);
  TspSkinCustomControl::AdjustClientRect(rect);
}

void TspSkinScrollBox::SetBounds(int left, int top, int width, int height) {
  const int oldWidth = Width(), oldHeight = Height();
  TspSkinCustomControl::SetBounds(left, top, width, height);
  h_.SizeDelta = Width() > oldWidth && oldWidth != 0 ? Width() - oldWidth : 0;
  if (Align() != alNone) GetHRange();
  v_.SizeDelta = Height() > oldHeight && oldHeight != 0 ? Height() - oldHeight : 0;
  if (Align() != alNone) GetVRange();
}

void TspSkinScrollBox::CalcNonClient(TMessage& message) {
  GetSkinData();
  auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam);
  RECT& r = params->rgrc[0];
  message.Result = 0;
  if (!HasFrame()) return;
  if (lookIndex_ == -1) {
    InflateRect(&r, -1, -1);
    return;
  }
  r.left += CR.Left;
  r.top += CR.Top;
  r.right += CR.Right - SR.Width();
  r.bottom += CR.Bottom - SR.Height();
}

void TspSkinScrollBox::PaintFrame(TCanvas* canvas) {
  GetSkinData();
  const int w = Width(), h = Height();
  if (lookIndex_ == -1 || Picture == nullptr) {
    canvas->Brush()->SetStyle(bsClear);
    switch (borderStyle_) {
      case TspSkinBorderStyle::bvFrame: Outline(canvas, w, h, clBtnShadow, clBtnShadow); break;
      case TspSkinBorderStyle::bvRaised: Outline(canvas, w, h, clBtnShadow, clBtnHighlight); break;
      case TspSkinBorderStyle::bvLowered: Outline(canvas, w, h, clBtnHighlight, clBtnShadow); break;
      case TspSkinBorderStyle::bvNone: break;
    }
    return;
  }
  const int dW = w - SR.Width(), dH = h - SR.Height();
  const TRect client = Rect(CR.Left, CR.Top, CR.Right + dW, CR.Bottom + dH);
  TBitmap left, top, right, bottom;
  CreateSkinBorderImages(LT, RT, LB, RB, CR, LT, Moved(RT, dW, 0), Moved(LB, 0, dH), Moved(RB, dW, dH), client, &left,
                         &top, &right, &bottom, Picture, SR, w, h, LeftStretch, TopStretch, RightStretch,
                         BottomStretch);
  canvas->Draw(0, 0, &top);
  canvas->Draw(0, top.Height(), &left);
  canvas->Draw(w - right.Width(), top.Height(), &right);
  canvas->Draw(0, h - bottom.Height(), &bottom);
}

bool TspSkinScrollBox::PaintFrameInto(HDC dc) {
  GetSkinData();
  if (dc == nullptr || !HasFrame()) return false;
  TCanvas canvas;
  canvas.SetHandle(dc);
  PaintFrame(&canvas);
  canvas.SetHandle(nullptr);
  return true;
}

void TspSkinScrollBox::PaintNonClient() {
  GetSkinData();
  if (!HasFrame() || !HandleAllocated()) return;
  HDC dc = GetWindowDC(Handle());
  PaintFrameInto(dc);
  ReleaseDC(Handle(), dc);
}

void TspSkinScrollBox::CreateControlDefaultImage(TBitmap* bitmap) {
  TCanvas* canvas = bitmap->Canvas();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(ClientRect());
}

void TspSkinScrollBox::DrawBackground(TCanvas* canvas) {
  TBitmap* picture = Picture;
  TRect piece = Rect(SR.Left + CR.Left, SR.Top + CR.Top, SR.Left + CR.Right, SR.Top + CR.Bottom);
  if (bgPictureIndex_ != -1) {
    const auto& pictures = skinData_->ActivePictures;
    const bool known = bgPictureIndex_ >= 0 && bgPictureIndex_ < static_cast<int>(pictures.size());
    picture = known ? pictures[static_cast<size_t>(bgPictureIndex_)].get() : nullptr;
    piece = picture != nullptr ? Rect(0, 0, picture->Width(), picture->Height()) : TRect{};
  }
  if (picture == nullptr || piece.Width() <= 0 || piece.Height() <= 0) {
    // Nothing to tile: a plain fill.
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(Rect(0, 0, ClientWidth(), ClientHeight()));
    return;
  }
  const TRect area = ClientStretch ? Rect(0, 0, Width(), Height()) : Rect(0, 0, ClientWidth(), ClientHeight());
  DrawClientPiece(canvas, area, picture, piece, ClientStretch, StretchType);
}

void TspSkinScrollBox::Paint() {
  GetSkinData();
  if (lookIndex_ == -1) {
    TspSkinCustomControl::Paint();
    return;
  }
  if (ClientWidth() < 1 || ClientHeight() < 1) return;
  TCanvas* canvas = Canvas();
  HDC dc = canvas->Handle();
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, 0, 0, ClientWidth(), ClientHeight());
  DrawBackground(canvas);
  RestoreDC(dc, saved);
  canvas->Refresh();  // the restore put back the objects selected before the clip
}

void TspSkinScrollBox::WndProc(TMessage& message) {
  const bool click = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK;
  if (click && canFocused_ && !ComponentState().Contains(csDesigning) && !Focused()) {
    focusing_ = true;
    ::SetFocus(Handle());
    focusing_ = false;
    if (!Focused()) return;  // a click that cannot focus the box is dropped
  }
  if (message.Msg == CN_COMMAND && focusing_) return;
  TspSkinCustomControl::WndProc(message);
}

void TspSkinScrollBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      CalcNonClient(message);
      return;
    case WM_NCPAINT:
      PaintNonClient();
      message.Result = 0;
      return;
    case WM_SIZE:
      TspSkinCustomControl::Dispatch(message);
      SendMessageA(Handle(), WM_NCPAINT, 0, 0);
      return;
    case WM_WINDOWPOSCHANGING:
      TspSkinCustomControl::Dispatch(message);
      if (HandleAllocated() && Align() == alNone) {
        GetVRange();
        GetHRange();
      }
      return;
    case CM_VISIBLECHANGED:
      TspSkinCustomControl::Dispatch(message);
      if (v_.Bar != nullptr) v_.Bar->SetVisible(Visible());
      if (h_.Bar != nullptr) h_.Bar->SetVisible(Visible());
      return;
    case CM_SENCPAINT:
      message.Result = PaintFrameInto(reinterpret_cast<HDC>(message.WParam)) ? kFramePaintAnswer : 0;
      return;
    case CM_BENCPAINT:
      if (message.LParam != kBackgroundFramePaint) break;
      PaintFrameInto(reinterpret_cast<HDC>(message.WParam));
      message.Result = kBackgroundFramePaint;
      return;
    default:
      break;
  }
  TspSkinCustomControl::Dispatch(message);
}
