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

// Construction

TspSkinCustomComboBox::TspSkinCustomComboBox(TComponent* owner) : TspSkinDropDownControl(owner) {
  SetUpFace();
  listBox_ = new TspPopupListBox(this);
  AdoptDropList(listBox_);
  listBox_->OnCheckButtonClick = TNotifyEvent(this, &TspSkinCustomComboBox::CheckButtonClick);
  CalcRects();
  skinDataName_ = "combobox";
}

TspSkinCustomComboBox::~TspSkinCustomComboBox() {
  StopTimer();
  HideEditor();
  // Messages of the window's destruction find no list any more.
  dropList_ = nullptr;
  delete std::exchange(listBox_, nullptr);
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
  TspSkinDropDownControl::Dispatch(message);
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
  const TPoint P = DropDownPoint(width, height);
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

void TspSkinCustomComboBox::CheckButtonClick(TObject*) { CloseUp(true); }

TspDropDownBlend TspSkinCustomComboBox::ListBlend() const {
  return TspDropDownBlend{listAlphaBlend_, listAlphaAnimation_, listAlphaValue_};
}

// Skin change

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

// Messages

void TspSkinCustomComboBox::Dispatch(TMessage& message) {
  if (listBox_ == nullptr) {
    TspSkinDropDownControl::Dispatch(message);
    return;
  }
  switch (message.Msg) {
    case WM_SETFOCUS:
      TspSkinDropDownControl::Dispatch(message);
      FocusChanged(true);
      return;
    case WM_KILLFOCUS:
      TspSkinDropDownControl::Dispatch(message);
      FocusChanged(false);
      return;
    case WM_SIZE:
      TspSkinDropDownControl::Dispatch(message);
      CalcRects();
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
    case CM_ENABLEDCHANGED:
      TspSkinDropDownControl::Dispatch(message);
      EnabledChanged();
      return;
    default:
      TspSkinDropDownControl::Dispatch(message);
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
  TspSkinDropDownControl::HotChanged(hot);
  if (HasActiveSkin() && editor_ != nullptr && !editor_->Focused())
    SetEditorFontColor(hot ? look_.ActiveFontColor : look_.FontColor);
  // The tool-button face follows the hot state even without an active look.
  if (toolButtonStyle_ && !HasActiveSkin()) Invalidate();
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
