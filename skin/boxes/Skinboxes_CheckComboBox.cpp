#include "skin/boxes/Skinboxes_CheckComboBox.h"

#include <algorithm>
#include <utility>

#include "classlib/windowing/ControlMessages.h"
#include "skin/data/Sputils_Text.h"

// Construction

TspSkinCustomCheckComboBox::TspSkinCustomCheckComboBox(TComponent* owner) : TspSkinDropDownControl(owner) {
  SetUpFace();
  listBox_ = new TspPopupCheckListBox(this);
  AdoptDropList(listBox_);
  // The check button of the list's caption ticks too: the text follows.
  listBox_->OnClickCheck = TNotifyEvent(this, &TspSkinCustomCheckComboBox::TickChanged);
  CalcRects();
  skinDataName_ = "combobox";
}

TspSkinCustomCheckComboBox::~TspSkinCustomCheckComboBox() {
  StopTimer();
  // Messages of the window's destruction find no list any more.
  dropList_ = nullptr;
  delete std::exchange(listBox_, nullptr);
}

// Properties

void TspSkinCustomCheckComboBox::SetDefaultColor(TColor value) {
  defaultColor_ = value;
  if (LookIndex() == -1) Repaint();
}

TspDropDownBlend TspSkinCustomCheckComboBox::ListBlend() const {
  return TspDropDownBlend{alphaBlend_, alphaAnimation_, alphaValue_};
}

// The ticks and the text

void TspSkinCustomCheckComboBox::CheckText() {
  AnsiString text;
  for (int i = 0; i < Items()->Count(); ++i) {
    if (!listBox_->Checked(i)) continue;
    if (!text.IsEmpty()) text += ",";
    text += Items()->Strings(i);
  }
  SetText(text);
}

void TspSkinCustomCheckComboBox::SetChecked(int index, bool value) {
  listBox_->SetChecked(index, value);
  CheckText();
  Repaint();
}

void TspSkinCustomCheckComboBox::ToggleCurrent() {
  const int index = listBox_->ItemIndex();
  // Space before any item was highlighted has nothing to tick.
  if (index < 0 || index >= Items()->Count()) return;
  listBox_->SetChecked(index, !GetChecked(index));
  TickChanged(listBox_);
}

void TspSkinCustomCheckComboBox::TickChanged(TObject*) {
  CheckText();
  Repaint();
  Change();
  OnClick(this);
}

void TspSkinCustomCheckComboBox::Highlight(int index) { listBox_->SetItemIndex(index); }

// Opening and closing

void TspSkinCustomCheckComboBox::DropDown() {
  if (Items()->Count() == 0) return;
  OnDropDown(this);
  const int width = listBoxWidth_ == 0 ? Width() : listBoxWidth_;
  listBox_->SetRowCount(std::min(Items()->Count(), dropDownCount_));
  const TPoint P = DropDownPoint(width, listBox_->Height());
  listBox_->SetBounds(P.X, P.Y, width, listBox_->Height());
  if (listBox_->ItemIndex() == 0 && Items()->Count() > 1) {
    listBox_->SetItemIndex(1);
    listBox_->SetItemIndex(0);
  }
  listBox_->SetTopIndex(listBox_->ItemIndex());
  listBox_->Show(P);
}

void TspSkinCustomCheckComboBox::CloseUp(bool accept) {
  StopTimer();
  if (!IsPopupVisible()) return;
  listBox_->Hide();
  if (!accept) return;
  Repaint();
  OnCloseUp(this);
  OnClick(this);
}

// Input

void TspSkinCustomCheckComboBox::ListBoxWindowProcHook(TMessage& message, bool& passOn) {
  if (message.Msg == WM_LBUTTONDBLCLK) {
    passOn = false;
    return;
  }
  TspSkinDropDownControl::ListBoxWindowProcHook(message, passOn);
}

void TspSkinCustomCheckComboBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TspSkinDropDownControl::MouseUp(button, shift, x, y);
  const bool tick = tracking_ && enteredList_ && ReleasedOverList();
  if (tracking_) {
    ReleaseCapture();
    // Any release ends the scrolling above or below the list, not only one over it.
    StopTimer();
  }
  tracking_ = false;
  if (buttonPressed_) {
    buttonPressed_ = false;
    Repaint();
  }
  if (tick) ToggleCurrent();
}

void TspSkinCustomCheckComboBox::KeyDown(WORD& key, TShiftState shift) {
  TspSkinDropDownControl::KeyDown(key, shift);
  const bool alt = shift.Contains(ssAlt);
  const int index = listBox_->ItemIndex();
  switch (key) {
    case VK_SPACE:
      ToggleCurrent();
      return;
    case VK_PRIOR:
      Highlight(std::max(0, index - dropDownCount_ - 1));
      return;
    case VK_NEXT:
      Highlight(std::min(Items()->Count() - 1, index + dropDownCount_ - 1));
      return;
    case VK_UP:
    case VK_LEFT:
      if (alt) CloseUp(false);
      else if (index > 0) Highlight(index - 1);
      return;
    case VK_DOWN:
    case VK_RIGHT:
      if (!alt) {
        if (index < Items()->Count() - 1) Highlight(index + 1);
      } else if (!IsPopupVisible()) {
        DropDown();
      }
      return;
    default:
      return;
  }
}

void TspSkinCustomCheckComboBox::Wheel(const TMessage& message) {
  const int index = listBox_->ItemIndex();
  const auto delta = static_cast<int32_t>(static_cast<DWORD>(message.WParam));
  if (delta <= 0 && index < Items()->Count() - 1) Highlight(index + 1);
  if (delta > 0 && index > 0) Highlight(index - 1);
}

// Messages

void TspSkinCustomCheckComboBox::Dispatch(TMessage& message) {
  if (listBox_ == nullptr) {
    TspSkinDropDownControl::Dispatch(message);
    return;
  }
  switch (message.Msg) {
    case WM_SETFOCUS:
      TspSkinDropDownControl::Dispatch(message);
      Repaint();
      return;
    case WM_KILLFOCUS:
      TspSkinDropDownControl::Dispatch(message);
      if (IsPopupVisible()) CloseUp(false);
      Repaint();
      return;
    case WM_SIZE:
      TspSkinDropDownControl::Dispatch(message);
      CalcRects();
      return;
    case WM_MOUSEWHEEL:
      Wheel(message);
      return;
    case WM_ERASEBKGND:
      EraseBackground(message);
      return;
    case CM_ENABLEDCHANGED:
      TspSkinDropDownControl::Dispatch(message);
      Repaint();
      Change();
      return;
    default:
      TspSkinDropDownControl::Dispatch(message);
  }
}

void TspSkinCustomCheckComboBox::EraseBackground(TMessage& message) {
  if (!InPaint()) PaintWindow(reinterpret_cast<HDC>(message.WParam));
  message.Result = 1;
}

// Skin change and painting

void TspSkinCustomCheckComboBox::ChangeSkinData() {
  TspSkinDropDownControl::ChangeSkinData();
  CalcRects();
  Repaint();
  AnsiString listLook;
  if (LookIndex() != -1) listLook = ListBoxCaptionMode() ? "captionchecklistbox" : "checklistbox";
  listBox_->SetSkinDataName(listLook);
  listBox_->SetSkinData(skinData_);
  listBox_->UpDateScrollBar();
}

void TspSkinCustomCheckComboBox::DefaultFontChange() { Font()->Assign(DefaultFont()); }

void TspSkinCustomCheckComboBox::CalcRects() { PlaceFace(LookIndex() == -1, false); }

void TspSkinCustomCheckComboBox::CreateControlDefaultImage(TBitmap* bitmap) {
  CalcRects();
  FrameAndFill(bitmap->Canvas(), Rect(0, 0, Width(), Height()), clBtnShadow, clBtnFace);
  DrawButton(bitmap->Canvas());
  DrawDefaultItem(bitmap->Canvas());
}

void TspSkinCustomCheckComboBox::CreateControlSkinImage(TBitmap* bitmap) {
  CalcRects();
  DrawFixedSizeFace(bitmap);
  DrawButton(bitmap->Canvas());
  DrawSkinItem(bitmap->Canvas());
}

void TspSkinCustomCheckComboBox::DrawItemContent(TCanvas* canvas, int, int, TRect textRect) {
  if (!Enabled()) canvas->Font()->SetColor(DisabledFontColor());
  SPDrawText2(canvas, Text(), textRect);
}
