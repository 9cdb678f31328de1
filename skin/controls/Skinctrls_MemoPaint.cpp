// The framed memo: its frame and background inside the client area, the text rectangle
// inside the frame, its read-only filter and its repaints after the text moved.
#include <algorithm>

#include "classlib/windowing/ControlMessages.h"
#include "skin/controls/Skinctrls_FrameMessages.h"
#include "skin/controls/Skinctrls_Memo.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/data/Speffbmp.h"
#include "skin/data/Sputils_Compose.h"
#include "skin/data/Sputils_ParentImage.h"

namespace {

// Ctrl+C: copying changes nothing, so a read-only memo still takes it.
constexpr WPARAM kCopyChar = 3;

TPoint Moved(const TPoint& p, int dx, int dy) { return Point(p.X + dx, p.Y + dy); }

}  // namespace

TspSkinMemo::TspSkinMemo(TComponent* owner) : TspCustomSkinMemo(owner) {}

void TspSkinMemo::SetBitMapBG(bool value) {
  bitMapBG_ = value;
  RecreateWnd();
}

void TspSkinMemo::SetAlphaBlend(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  Invalidate();
}

void TspSkinMemo::SetAlphaBlendValue(BYTE value) {
  if (alphaBlendValue_ == value) return;
  alphaBlendValue_ = value;
  if (transparent_) Invalidate();
}

void TspSkinMemo::CreateParams(TCreateParams& params) {
  TspCustomSkinMemo::CreateParams(params);
  params.ExStyle &= ~WS_EX_TRANSPARENT;
  params.Style |= ES_MULTILINE;
}

void TspSkinMemo::ChangeSkinData() {
  GetSkinData();
  ApplyLookFont();
  if (Look()) SetColor(Look()->BGColor);
  UpDateScrollRange();
  if (VScrollBar() != nullptr) VScrollBar()->SetAlign(VScrollBar()->Align());
  if (!Enabled()) Font()->SetColor(clGrayText);
  else if (Look() && UseSkinFontColor()) Font()->SetColor(Look()->FontColor);
  else Font()->SetColor(DefaultFont()->Color());
  AdjustTextBorders();
}

void TspSkinMemo::ApplyStateColors(bool active) {
  if (UseSkinFontColor()) Font()->SetColor(active ? Look()->ActiveFontColor : Look()->FontColor);
  if (!bitMapBG_) SetColor(active ? Look()->ActiveBGColor : Look()->BGColor);
  Invalidate();
}

void TspSkinMemo::TextMoved() {
  if (bitMapBG_) Invalidate();
}

void TspSkinMemo::Invalidate() {
  if (!bitMapBG_) {
    TspCustomSkinMemo::Invalidate();
    return;
  }
  if (Parent() != nullptr && HandleAllocated())
    RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
}

TRect TspSkinMemo::SourceRect() {
  const bool active = MouseIn() || (HandleAllocated() && Focused());
  return active ? Look()->ActiveSkinRect : Look()->SkinRect;
}

void TspSkinMemo::AdjustTextBorders() {
  if (BorderStyle() == bsNone || !HandleAllocated()) return;
  GetSkinData();
  TRect r = ClientRect();
  if (!Look()) {
    r.Left += bitMapBG_ ? 3 : 6;
    r.Top += 2;
    r.Right -= 4;
    r.Bottom -= 2;
  } else {
    const TRect& client = Look()->ClientRect;
    const TRect& skin = Look()->SkinRect;
    r.Left += client.Left + (bitMapBG_ ? 1 : 3);
    r.Top += client.Top + (bitMapBG_ ? 1 : 2);
    r.Right -= skin.Width() - client.Right + 3;
    r.Bottom -= skin.Height() - client.Bottom + 2;
    r.Right = std::max(r.Right, r.Left);
    r.Bottom = std::max(r.Bottom, r.Top);
  }
  textRect_ = r;
  RECT area{r.Left, r.Top, r.Right, r.Bottom};
  SendMessageA(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&area));
}

void TspSkinMemo::SkinFramePaint(TCanvas* canvas) {
  GetSkinData();
  const int w = Width(), h = Height();
  if (!Look()) {
    canvas->Brush()->SetStyle(bsClear);
    const TColor rings[] = {clBtnShadow, clBtnFace};
    for (int i = 0; i < 2; ++i) {
      canvas->Pen()->SetColor(rings[i]);
      canvas->Rectangle(i, i, w - i, h - i);
    }
    return;
  }
  const TspMemoLook& look = *Look();
  const int dW = w - look.SkinRect.Width(), dH = h - look.SkinRect.Height();
  const TRect client = Rect(look.ClientRect.Left, look.ClientRect.Top, look.ClientRect.Right + dW,
                            look.ClientRect.Bottom + dH);
  TBitmap left, top, right, bottom;
  CreateSkinBorderImages(look.LeftTopPoint, look.RightTopPoint, look.LeftBottomPoint, look.RightBottomPoint,
                         look.ClientRect, look.LeftTopPoint, Moved(look.RightTopPoint, dW, 0),
                         Moved(look.LeftBottomPoint, 0, dH), Moved(look.RightBottomPoint, dW, dH), client, &left, &top,
                         &right, &bottom, look.Picture, SourceRect(), w, h, look.LeftStretch, look.TopStretch,
                         look.RightStretch, look.BottomStretch);
  canvas->Draw(0, 0, &top);
  canvas->Draw(0, top.Height(), &left);
  canvas->Draw(w - right.Width(), top.Height(), &right);
  canvas->Draw(0, h - bottom.Height(), &bottom);
}

void TspSkinMemo::FillBackground(TCanvas* canvas, int width, int height) {
  if (!Look()) {
    canvas->Brush()->SetColor(clWindow);
    canvas->FillRect(Rect(0, 0, width, height));
    return;
  }
  const TspMemoLook& look = *Look();
  TBitmap piece;
  CreateSkinBG(look.ClientRect, Rect(0, 0, width, height), &piece, look.Picture, SourceRect(), width, height,
               look.StretchEffect, look.StretchType);
  canvas->Draw(0, 0, &piece);
}

void TspSkinMemo::Blend(TCanvas* canvas, TBitmap& face) {
  // 255 is opaque, consistent with every other value of the blend.
  TBitmap parent;
  parent.SetSize(face.Width(), face.Height());
  GetParentImage(this, parent.Canvas());
  TspEffectBmp mine(face.Handle());
  TspEffectBmp under(parent.Handle());
  mine.Morph(&under, 1.0 - alphaBlendValue_ / 255.0);
  mine.Draw(canvas->Handle(), 0, 0);
}

void TspSkinMemo::DrawMemoBackGround(TCanvas* canvas) {
  const int cw = ClientWidth(), ch = ClientHeight();
  if (cw < 1 || ch < 1) return;
  GetSkinData();
  const bool framed = BorderStyle() == bsSingle;
  if (!bitMapBG_) {
    canvas->Brush()->SetColor(Look() ? Color() : clWindow);
    if (Look()) {
      const TspMemoLook& look = *Look();
      TRect r = Rect(look.ClientRect.Left, look.ClientRect.Top,
                     cw + look.ClientRect.Right - look.SkinRect.Width(),
                     ch + look.ClientRect.Bottom - look.SkinRect.Height());
      r.Right = std::max(r.Right, r.Left);
      r.Bottom = std::max(r.Bottom, r.Top);
      canvas->FillRect(r);
    } else {
      canvas->FillRect(Rect(2, 2, Width() - 2, Height() - 2));
    }
    if (framed) SkinFramePaint(canvas);
  } else {
    TBitmap face;
    face.SetSize(cw, ch);
    FillBackground(face.Canvas(), cw, ch);
    if (framed) SkinFramePaint(face.Canvas());
    if (transparent_) Blend(canvas, face);
    else canvas->Draw(0, 0, &face);
  }
  AdjustTextBorders();
}

void TspSkinMemo::EraseBackground(TMessage& message) {
  if (!bitMapBG_ && BorderStyle() != bsSingle) {
    TspCustomSkinMemo::Dispatch(message);
    return;
  }
  HDC dc = reinterpret_cast<HDC>(message.WParam);
  TCanvas canvas;
  canvas.SetHandle(dc);
  DrawMemoBackGround(&canvas);
  canvas.SetHandle(nullptr);
  // The system draws the text over the fresh background at once.
  SendMessageA(Handle(), WM_PAINT, message.WParam, 0);
  message.Result = 1;
}

bool TspSkinMemo::FilterInput(TMessage& message) {
  if (!readOnly_) return false;
  switch (message.Msg) {
    case WM_CHAR:
      if (message.WParam == kCopyChar) return false;
      UpDateScrollRange();
      TextMoved();
      return true;
    case WM_KEYDOWN:
      return message.WParam == VK_DELETE;
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
      return true;
    default:
      return false;
  }
}

void TspSkinMemo::Dispatch(TMessage& message) {
  if (FilterInput(message)) return;
  switch (message.Msg) {
    case WM_ERASEBKGND:
      EraseBackground(message);
      return;
    case WM_NCPAINT:
      message.Result = 0;
      return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC: {
      if (!bitMapBG_) break;
      HDC dc = reinterpret_cast<HDC>(message.WParam);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, ColorToRGB(Font()->Color()));
      message.Result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
      return;
    }
    case CM_SENCPAINT: {
      if (message.WParam == 0) return;
      TCanvas canvas;
      canvas.SetHandle(reinterpret_cast<HDC>(message.WParam));
      DrawMemoBackGround(&canvas);
      canvas.SetHandle(nullptr);
      message.Result = kFramePaintAnswer;
      return;
    }
    case WM_MOVE:
      TspCustomSkinMemo::Dispatch(message);
      if (transparent_ && Look()) Invalidate();
      return;
    default:
      break;
  }
  TspCustomSkinMemo::Dispatch(message);
}
