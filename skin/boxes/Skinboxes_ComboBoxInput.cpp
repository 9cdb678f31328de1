// The combo box's input: the mouse with tracking into the drop-down list, the keys of the
// fixed style, type-ahead, the wheel, and the inner editor of the edit style with its
// completion.
#include <algorithm>

#include "classlib/windowing/ControlMessages.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_NumEdit.h"

namespace {

// Type-ahead keeps the typed letters while keys come sooner than this.
constexpr DWORD kSearchPauseMs = 499;
// Completion runs at most once in this time.
constexpr DWORD kCompletionPauseMs = 200;

bool IsDoubleByteCharset(BYTE charset) {
  return charset == SHIFTJIS_CHARSET || charset == GB2312_CHARSET || charset == CHINESEBIG5_CHARSET;
}

}  // namespace

// Mouse

bool TspSkinCustomComboBox::FocusOnPress() const { return style_ == spcbFixedStyle; }

bool TspSkinCustomComboBox::PressHits(int x, int y) {
  return buttonHot_ || (style_ == spcbFixedStyle && PtInRect(itemRect_.AsRECT(), POINT{x, y})) || toolButtonStyle_;
}

void TspSkinCustomComboBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (tracking_ && enteredList_) {
    ReleaseCapture();
    tracking_ = false;
    CloseUp(ReleasedOverList());
  } else {
    tracking_ = false;
  }
  TspSkinDropDownControl::MouseUp(button, shift, x, y);
  if (buttonPressed_) {
    buttonPressed_ = false;
    Repaint();
  }
}

// Keys of the fixed style

void TspSkinCustomComboBox::KeyDown(WORD& key, TShiftState shift) {
  TspSkinDropDownControl::KeyDown(key, shift);
  const bool alt = shift.Contains(ssAlt);
  switch (key) {
    case VK_PRIOR:
      EditPageUp1(true);
      return;
    case VK_NEXT:
      EditPageDown1(true);
      return;
    case VK_UP:
    case VK_LEFT:
      if (alt) CloseUp(false);
      else EditUp1(true);
      return;
    case VK_DOWN:
    case VK_RIGHT:
      if (!alt) EditDown1(true);
      else if (!IsPopupVisible()) DropDown();
      return;
    default:
      return;
  }
}

void TspSkinCustomComboBox::KeyPress(char& key) {
  TspSkinDropDownControl::KeyPress(key);
  if (key != 0) FindLBItem(AnsiString(key));
}

void TspSkinCustomComboBox::StepTo(int index, bool take) {
  if (take) SetItemIndex(index);
  else listBox_->SetItemIndex(index);
}

void TspSkinCustomComboBox::EditUp1(bool take) {
  if (ItemIndex() > 0) StepTo(ItemIndex() - 1, take);
}

void TspSkinCustomComboBox::EditDown1(bool take) {
  if (ItemIndex() < Items()->Count() - 1) StepTo(ItemIndex() + 1, take);
}

void TspSkinCustomComboBox::EditPageUp1(bool take) { StepTo(std::max(0, ItemIndex() - dropDownCount_ - 1), take); }

void TspSkinCustomComboBox::EditPageDown1(bool take) {
  StepTo(std::min(Items()->Count() - 1, ItemIndex() + dropDownCount_ - 1), take);
}

void TspSkinCustomComboBox::Wheel(TMessage& message, bool editor) {
  const bool take = !IsPopupVisible();
  const auto delta = static_cast<int32_t>(static_cast<DWORD>(message.WParam));
  if (editor) {
    if (delta < 1) EditDown(take);
    else EditUp(take);
    return;
  }
  if (delta <= 0) EditDown1(take);
  else EditUp1(take);
}

// Type-ahead and completion

int TspSkinCustomComboBox::FindString(const AnsiString& text, bool fromCurrent) {
  if (text.IsEmpty()) return -1;
  const WPARAM start = fromCurrent ? static_cast<WPARAM>(ItemIndex()) : static_cast<WPARAM>(-1);
  const LRESULT found = SendMessageA(listBox_->ListBox()->Handle(), LB_FINDSTRING, start,
                                     reinterpret_cast<LPARAM>(text.c_str()));
  return found == LB_ERR ? -1 : static_cast<int>(found);
}

void TspSkinCustomComboBox::FindLBItem(const AnsiString& text) {
  AnsiString search = text;
  if (autoComplete_) {
    const DWORD now = TickCount();
    if (now - lastSearchTick_ > kSearchPauseMs) searchBuffer_ = AnsiString();
    lastSearchTick_ = now;
    searchBuffer_ += text;
    search = searchBuffer_;
  }
  const int found = FindString(search, search.Length() == 1);
  if (found != -1) SetItemIndex(found);
}

void TspSkinCustomComboBox::FindLBItemFromEdit() {
  const DWORD now = TickCount();
  if (now - lastSearchTick_ <= kCompletionPauseMs) return;
  lastSearchTick_ = now;
  const AnsiString text = Text();
  const int found = FindString(text, text.Length() == 1);
  if (found == -1) return;
  const int typed = static_cast<int>(text.Length());
  SetItemIndex(found);
  SetSelStart(typed);
  SetSelLength(static_cast<int>(Text().Length()) - typed);
}

// The inner editor

void TspSkinCustomComboBox::SetStyle(TspSkinCustomComboBoxStyle value) {
  if (value == style_ && ComponentState().Contains(csDesigning)) return;
  style_ = value;
  if (value == spcbEditStyle) {
    ShowEditor();
    if (!ComponentState().Contains(csDesigning)) {
      if (TabStop()) {
        SetTabStop(false);
        editor_->SetTabStop(true);
      } else {
        editor_->SetTabStop(false);
      }
    }
    editor_->SetText(Text());
    if (Focused() && editor_->CanFocus()) editor_->SetFocus();
  } else if (editor_ != nullptr) {
    HideEditor();
  }
  CalcRects();
  if (HandleAllocated()) RecreateWnd();
  Repaint();
}

void TspSkinCustomComboBox::ShowEditor() {
  if (editor_ == nullptr) {
    editor_ = numEdit_ ? new TspSkinNumEdit(this) : new TspCustomEdit(this);
    editor_->SetParent(this);
    editor_->SetColor(defaultColor_);
    editor_->SetHideSelection(hideSelection_);
    editor_->SetVisible(true);
    editor_->SetEditTransparent(false);
    savedEditorProc_ = editor_->WindowProc;
    editor_->WindowProc = TWndMethod(this, &TspSkinCustomComboBox::EditWindowProcHook);
    editor_->OnEditCancelMode = TControlEvent(this, &TspSkinCustomComboBox::EditCancelMode);
    editor_->OnChange = TNotifyEvent(this, &TspSkinCustomComboBox::EditChange);
    editor_->OnKeyDown = TKeyEvent(this, &TspSkinCustomComboBox::EditKeyDown);
    editor_->OnKeyPress = TKeyPressEvent(this, &TspSkinCustomComboBox::EditKeyPress);
    editor_->OnKeyUp = TKeyEvent(this, &TspSkinCustomComboBox::EditKeyUpEvent);
  }
  editor_->SetCharCase(charCase_);
  TFont* font = editor_->Font();
  if (LookIndex() == -1) {
    font->Assign(Font());
  } else {
    SetItemFont(font);
    font->SetColor(look_.FontColor);
  }
  editor_->SetEditTransparent(LookIndex() != -1);
  CalcRects();
}

void TspSkinCustomComboBox::HideEditor() {
  if (editor_ == nullptr) return;
  TspCustomEdit* editor = editor_;
  editor_ = nullptr;
  editor->WindowProc = savedEditorProc_;
  editor->SetVisible(false);
  delete editor;
}

void TspSkinCustomComboBox::EditWindowProcHook(TMessage& message) {
  if (CloseByKey(message)) return;
  const bool shown = IsPopupVisible();
  switch (message.Msg) {
    case WM_SETFOCUS:
      if (HasActiveSkin()) {
        SetEditorFontColor(look_.ActiveFontColor);
        Invalidate();
      }
      break;
    case WM_KILLFOCUS:
      if (shown) CloseUp(false);
      if (HasActiveSkin()) {
        SetEditorFontColor(look_.FontColor);
        Invalidate();
      }
      break;
    case WM_KEYDOWN:
      textAtKeyDown_ = editor_->Text();
      switch (message.WParam) {
        case VK_PRIOR:
          if (shown) listBox_->SetItemIndex(std::max(0, ItemIndex() - dropDownCount_ - 1));
          break;
        case VK_NEXT:
          if (shown) listBox_->SetItemIndex(std::min(Items()->Count() - 1, ItemIndex() + dropDownCount_ - 1));
          break;
        case VK_UP:
          EditUp(true);
          return;
        case VK_DOWN:
          EditDown(true);
          return;
        default:
          break;
      }
      break;
    case WM_KEYUP:
      EditKeyUp(message);
      return;
    case WM_SYSKEYUP:
      if (IsDoubleByteCharset(EditorCharset())) {
        EditKeyUp(message);
        return;
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (shown) CloseUp(false);
      break;
    case WM_MOUSEWHEEL:
      Wheel(message, true);
      break;
    default:
      break;
  }
  savedEditorProc_(message);
}

void TspSkinCustomComboBox::EditKeyUp(TMessage& message) {
  const WPARAM key = message.WParam;
  if (IsDoubleByteCharset(EditorCharset())) {
    if (key == VK_DELETE || key == VK_BACK) {
      savedEditorProc_(message);
      return;
    }
    editor_->ClearSelection();
  } else if (key < '0') {
    savedEditorProc_(message);
    return;
  }
  savedEditorProc_(message);
  if (autoComplete_ && editor_ != nullptr && editor_->Text() != textAtKeyDown_) FindLBItemFromEdit();
}

void TspSkinCustomComboBox::EditChange(TObject*) {
  editorChanging_ = true;
  const AnsiString text = editor_->Text();
  const int found = FindString(text, false);
  if (found != -1) {
    const HWND list = listBox_->ListBox()->Handle();
    SendMessageA(list, autoComplete_ ? LB_SETCURSEL : LB_SETTOPINDEX, static_cast<WPARAM>(found), 0);
  }
  SetText(text);
  editorChanging_ = false;
}

void TspSkinCustomComboBox::EditStepTo(int index, bool take) {
  listBox_->SetItemIndex(index);
  if (!take) return;
  SetText(Items()->Strings(index));
  if (editor_ != nullptr) editor_->SelectAll();
  OnClick(this);
}

void TspSkinCustomComboBox::EditUp(bool take) {
  if (ItemIndex() > 0) EditStepTo(ItemIndex() - 1, take);
}

void TspSkinCustomComboBox::EditDown(bool take) {
  if (ItemIndex() < Items()->Count() - 1) EditStepTo(ItemIndex() + 1, take);
}

void TspSkinCustomComboBox::EditCancelMode(TControl* sender) {
  if (!IsListPart(sender)) CloseUp(false);
}
