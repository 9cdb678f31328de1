#include "skin/controls/Skinctrls_NumEdit.h"

#include "classlib/runtime/SystemActions.h"
#include "classlib/stdctrls/Clipboard.h"
#include "classlib/windowing/ControlMessages.h"
#include "skin/controls/Skinctrls_NumberText.h"

TspSkinNumEdit::TspSkinNumEdit(TComponent* owner) : TspCustomEdit(owner) {}

bool TspSkinNumEdit::IsValidChar(char c) const {
  return IsValidNumberChar(c, Text(), float_, editorEnabled_) && (c != '-' || negatives_);
}

bool TspSkinNumEdit::TakesPaste() {
  if (!editorEnabled_) return false;
  const AnsiString text = Text();
  const int start = SelStart();
  const AnsiString pasted = text.SubString(1, start) + FirstLineOf(Clipboard()->AsText()) +
                            text.SubString(start + SelLength() + 1, text.Length());
  return IsNumberBeingTyped(pasted, float_, negatives_);
}

void TspSkinNumEdit::KeyPress(char& key) {
  if (!IsValidChar(key)) {
    key = 0;
    SystemBeep(0);
    return;
  }
  TspCustomEdit::KeyPress(key);
}

void TspSkinNumEdit::KeyDown(WORD& key, TShiftState shift) {
  if (key == VK_UP || key == VK_DOWN) {
    if (key == VK_UP) OnUpClick(this);
    else OnDownClick(this);
    key = 0;
    return;
  }
  // The system window pastes on Shift+Insert without the message: it goes by WM_PASTE,
  // which is checked.
  if (key == VK_INSERT && shift == TShiftState{ssShift}) {
    SendMessageA(Handle(), WM_PASTE, 0, 0);
    key = 0;
    return;
  }
  TspCustomEdit::KeyDown(key, shift);
}

void TspSkinNumEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_PASTE:
      if (ReadOnly() || TakesPaste()) {
        TspCustomEdit::Dispatch(message);
        return;
      }
      SystemBeep(0);
      message.Result = 0;
      return;
    case WM_MOUSEWHEEL:
      // Turned away from the user: down.
      if (static_cast<int>(static_cast<DWORD>(message.WParam)) > 0) OnDownClick(this);
      else OnUpClick(this);
      message.Result = 0;
      return;
    case CM_MOUSEENTER:
      TspCustomEdit::Dispatch(message);
      OnEditMouseEnter(this);
      return;
    case CM_MOUSELEAVE:
      TspCustomEdit::Dispatch(message);
      OnEditMouseLeave(this);
      return;
    default:
      TspCustomEdit::Dispatch(message);
  }
}
