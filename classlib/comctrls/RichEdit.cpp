#include "classlib/comctrls/RichEdit.h"

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/SystemLibrary.h"

#include <richedit.h>

namespace {
// The rich edit library, loaded on first use and kept for the life of the process.
void LoadRichEditLibrary() {
  static const TSystemLibrary library("riched20.dll");
  if (!library.Loaded()) throw EOSError("The rich edit library could not be loaded");
}
}  // namespace

TCustomRichEdit::TCustomRichEdit(TComponent* owner) : TCustomMemo(owner) {}

void TCustomRichEdit::CreateParams(TCreateParams& params) {
  LoadRichEditLibrary();
  TCustomMemo::CreateParams(params);
  CreateSubClass(params, "RichEdit20A");
}

void TCustomRichEdit::CreateHandleState() {
  TCustomMemo::CreateHandleState();
  SendMessageA(Handle(), EM_SETEVENTMASK, 0, ENM_CHANGE | ENM_SELCHANGE);
  ApplyColors();
}

void TCustomRichEdit::ApplyColors() {
  if (!HandleAllocated()) return;
  SendMessageA(Handle(), EM_SETBKGNDCOLOR, 0, ColorToRGB(Color()));
  CHARFORMAT2A format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_COLOR;
  format.crTextColor = ColorToRGB(Font()->Color());
  SendMessageA(Handle(), EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

void TCustomRichEdit::Dispatch(TMessage& message) {
  if (message.Msg == CM_COLORCHANGED || message.Msg == CM_FONTCHANGED) {
    TCustomMemo::Dispatch(message);
    ApplyColors();
    return;
  }
  if (message.Msg == CN_NOTIFY && reinterpret_cast<NMHDR*>(message.LParam)->code == EN_SELCHANGE) {
    SelectionChange();
    message.Result = 0;
    return;
  }
  TCustomMemo::Dispatch(message);
}
