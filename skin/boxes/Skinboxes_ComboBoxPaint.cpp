// The combo box's layout and faces: the built-in look, the skin look at its own size and
// stretched, the tool-button look, the drop-down button and the selected item.
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_ButtonLook.h"
#include "skin/controls/Skinctrls_Faces.h"
#include "skin/controls/Skinctrls_ResizeButton.h"
#include "skin/data/Skindata_Buttons.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Sputils_Compose.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/data/Sputils_Glyphs.h"
#include "skin/data/Sputils_Text.h"

namespace {

// The built-in tool-button colours: the pressed and the hot fill under a navy frame.
constexpr TColor kHotFrame = static_cast<TColor>(0x800000);
constexpr TColor kPressedFill = static_cast<TColor>(0xB59385);
constexpr TColor kHotFill = static_cast<TColor>(0xD2BDB6);
constexpr int kDownArrow = 4;
// The tool-button look keeps this many pixels on the right for its arrow.
constexpr int kToolArrowWidth = 15;

// The first button look of `names` the skin has, with its name; null when none.
std::pair<const TspDataSkinButtonControl*, const char*> FirstButtonLook(TspSkinData* skin,
                                                                        std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (const TspDataSkinButtonControl* look = FindSkinButtonLook(skin, name)) return {look, name};
  return {nullptr, nullptr};
}

// The drop-down marker of a button look for its state: the pressed picture when the look
// has one (else the hot one), the hot picture while hot, otherwise the normal one.
TRect MarkerRect(const TspDataSkinButtonControl& look, bool active, bool down) {
  if (down && !look.MenuMarkerDownRect.IsEmpty()) return look.MenuMarkerDownRect;
  if ((down || active) && !look.MenuMarkerActiveRect.IsEmpty()) return look.MenuMarkerActiveRect;
  return look.MenuMarkerRect;
}

}  // namespace

// Layout

void TspSkinCustomComboBox::CalcRects() {
  PlaceFace(LookIndex() == -1 || toolButtonStyle_, !useSkinSize_);
  if (editor_ == nullptr) return;
  const int editorHeight = TextHeightOf(editor_->Font());
  editor_->SetBounds(itemRect_.Left, itemRect_.Top + itemRect_.Height() / 2 - editorHeight / 2, itemRect_.Width(),
                     editorHeight);
}

void TspSkinCustomComboBox::CalcSize(int& W, int& H) {
  if (useSkinSize_ || LookIndex() == -1) {
    TspSkinCustomControl::CalcSize(W, H);
    return;
  }
  // Any size goes: only the corner points and the client area follow the width asked for.
  NLT = LT;
  NRT = Point(W + RT.X - SR.Width(), RT.Y);
  NCR = CR;
  NCR.Right += W - SR.Width();
}

void TspSkinCustomComboBox::SetControlRegion() {
  if (useSkinSize_) TspSkinCustomControl::SetControlRegion();
  else if (region_ != nullptr) HandOverRegion(nullptr);
}

// Faces

bool TspSkinCustomComboBox::FaceActive() {
  return hot_ || Focused() || (editor_ != nullptr && editor_->Focused());
}

void TspSkinCustomComboBox::CreateControlDefaultImage(TBitmap* bitmap) {
  CalcRects();
  if (toolButtonStyle_) {
    CreateControlToolDefaultImage(bitmap);
    return;
  }
  TCanvas* canvas = bitmap->Canvas();
  const TRect client = Rect(0, 0, Width(), Height());
  FrameAndFill(canvas, client, clBtnShadow, clBtnFace);
  canvas->Brush()->SetColor(defaultColor_);
  canvas->FillRect(Rect(2, 2, Width() - 2, Height() - 2));
  DrawButton(canvas);
  if (style_ == spcbFixedStyle) DrawDefaultItem(canvas);
}

void TspSkinCustomComboBox::CreateControlSkinImage(TBitmap* bitmap) {
  CalcRects();
  if (toolButtonStyle_) {
    CreateControlToolSkinImage(bitmap);
    return;
  }
  if (!useSkinSize_) {
    const bool active = !IsNullRect(look_.ActiveSkinRect) && FaceActive();
    if (Picture != nullptr) CreateStretchImage(bitmap, Picture, active ? look_.ActiveSkinRect : SR, CR, true);
  } else {
    DrawFixedSizeFace(bitmap);
  }
  TCanvas* canvas = bitmap->Canvas();
  if (useSkinSize_) DrawButton(canvas);
  else DrawResizeButton(canvas);
  if (style_ != spcbFixedStyle) return;
  if (useSkinSize_) DrawSkinItem(canvas);
  else DrawResizeSkinItem(canvas);
}

// The drop-down button

void TspSkinCustomComboBox::DrawResizeButton(TCanvas* canvas) {
  const auto [look, name] = FirstButtonLook(skinData_, {"combobutton", "editbutton", "resizebutton"});
  if (look == nullptr) return;
  TspButtonState state;
  state.Hot = buttonHot_;
  state.Pressed = buttonPressed_;
  // A look with a drop-down marker shows the marker instead of the arrow.
  const bool marker = !look->MenuMarkerRect.IsEmpty();
  DrawSkinButton(skinData_, name, canvas, buttonRect_, state, marker || !Enabled() ? kNoArrow : kDownArrow);
  if (!marker) return;
  const bool down = buttonPressed_ && buttonHot_;
  TRect place = buttonRect_;
  if (down) OffsetRect(place.AsRECT(), 0, 1);
  DrawButtonMarker(canvas, Picture, MarkerRect(*look, buttonHot_, down), look->MenuMarkerTransparentColor, place);
}

// The item on the face

void TspSkinCustomComboBox::DrawItemContent(TCanvas* canvas, int W, int H, TRect textRect) {
  const int index = FaceIndex();
  if (index < 0 || index >= Items()->Count()) return;
  if (OnComboBoxDrawItem) {
    OnComboBoxDrawItem(canvas, index, W, H, textRect, drawState_);
    return;
  }
  if (TCustomImageList* images = Images()) {
    const int image = ImageIndex() >= 0 ? ImageIndex() : index;
    if (image < images->Count())
      images->Draw(canvas, textRect.Left, textRect.Top + textRect.Height() / 2 - images->Height() / 2, image, true);
    textRect.Left += images->Width() + 2;
  }
  const AnsiString text = Items()->Strings(index);
  if (TabWidths()->Count() > 0) listBox_->ListBox()->DrawTabbedString(text, TabWidths(), canvas, textRect, 0);
  else SPDrawText2(canvas, text, textRect);
}

void TspSkinCustomComboBox::DrawResizeSkinItem(TCanvas* canvas) {
  const int W = itemRect_.Width(), H = itemRect_.Height();
  if (W <= 0 || H <= 0) return;
  auto image = NewItemImage(W, H);
  const bool focused = Focused();
  const bool activeItem = !focused && hot_ && !IsNullRect(look_.ActiveItemRect) && !IsNullRect(look_.ActiveSkinRect);
  const TRect source = focused ? look_.FocusItemRect : activeItem ? look_.ActiveItemRect : look_.ItemRect;
  if (IsNullRect(source) || Picture == nullptr) {
    image->Canvas()->CopyRect(Rect(0, 0, W, H), canvas, itemRect_);
  } else {
    TRect cut = look_.ItemTextRect;
    if (focused) InflateRect(cut.AsRECT(), -1, -1);
    if (focused || activeItem) {
      const int dw = look_.ItemRect.Width() - source.Width(), dh = look_.ItemRect.Height() - source.Height();
      if (dw > 0) cut.Right -= dw;
      if (dh > 0) cut.Top -= dh;
    }
    CreateStretchImage(image.get(), Picture, source, cut, true);
  }
  TRect textRect = look_.ItemTextRect;
  textRect.Right += W - (IsNullRect(look_.ItemRect) ? CR.Width() : look_.ItemRect.Width());
  textRect.Bottom += Height() - SR.Height();
  TCanvas* c = image->Canvas();
  if (UseSkinFont()) SetItemFont(c->Font());
  else c->Font()->Assign(DefaultFont());
  SetCaptionCharset(c, skinData_, DefaultFont());
  c->Font()->SetColor(focused ? look_.FocusFontColor
                              : (!hot_ || IsNullRect(look_.ActiveSkinRect)) ? look_.FontColor : look_.ActiveFontColor);
  c->Brush()->SetStyle(bsClear);
  DrawItemContent(c, W, H, textRect);
  canvas->Draw(itemRect_.Left, itemRect_.Top, image.get());
}

// The tool-button look: the whole control is one button with the item and an arrow.

void TspSkinCustomComboBox::DrawToolItem(TCanvas* canvas, TColor color, const TspDataSkinButtonControl* look) {
  const int W = Width(), H = Height();
  TRect textRect = Rect(2, 2, W - kToolArrowWidth - 2, H - 2);
  TRect arrowRect = Rect(W - kToolArrowWidth, 0, W, H);
  if (dropped_) {
    OffsetRect(textRect.AsRECT(), 2, 2);
    OffsetRect(arrowRect.AsRECT(), 2, 2);
  }
  canvas->Font()->SetColor(color);
  canvas->Brush()->SetStyle(bsClear);
  DrawItemContent(canvas, W, H, textRect);
  if (look != nullptr && !look->MenuMarkerRect.IsEmpty())
    DrawButtonMarker(canvas, Picture, MarkerRect(*look, hot_, dropped_), look->MenuMarkerTransparentColor, arrowRect);
  else DrawTrackArrowImage(canvas, arrowRect, color);
}

void TspSkinCustomComboBox::CreateControlToolDefaultImage(TBitmap* bitmap) {
  TCanvas* canvas = bitmap->Canvas();
  const TRect client = Rect(0, 0, Width(), Height());
  if (dropped_) FrameAndFill(canvas, client, kHotFrame, kPressedFill);
  else if (hot_ || Focused()) FrameAndFill(canvas, client, kHotFrame, kHotFill);
  else FrameAndFill(canvas, client, clBtnShadow, clBtnFace);
  canvas->Font()->Assign(DefaultFont());
  DrawToolItem(canvas, DefaultFont()->Color(), nullptr);
}

void TspSkinCustomComboBox::CreateControlToolSkinImage(TBitmap* bitmap) {
  TspButtonState state;
  state.Hot = hot_ || Focused();
  state.Pressed = dropped_;
  if (dropped_) state.Hot = true;
  const auto [look, name] = FirstButtonLook(skinData_, {"resizetoolbutton", "resizebutton"});
  if (look == nullptr) return;
  TCanvas* canvas = bitmap->Canvas();
  DrawSkinButton(skinData_, name, canvas, Rect(0, 0, Width(), Height()), state, kNoArrow);
  TFont* font = canvas->Font();
  if (UseSkinFont()) {
    font->SetName(look->FontName);
    font->SetStyle(look->FontStyle);
    font->SetHeight(look->FontHeight);
  } else {
    font->Assign(DefaultFont());
  }
  SetCaptionCharset(canvas, skinData_, DefaultFont());
  const TColor color = dropped_            ? look->DownFontColor
                       : hot_ || Focused() ? look->ActiveFontColor
                       : Enabled()         ? look->FontColor
                                           : look->DisabledFontColor;
  DrawToolItem(canvas, color, look);
}
