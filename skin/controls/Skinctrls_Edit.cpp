#include "skin/controls/Skinctrls_Edit.h"

#include "classlib/stdctrls/Clipboard.h"
#include "classlib/windowing/ControlMessages.h"
#include "skin/controls/Skinmenus_Host.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Skindata_Strings.h"

namespace {

// The skin's string table of the form's skinning component, if it has one.
TspResourceStrData* FormStrings(TCustomForm* form) {
  IspSkinMenuHost* host = form != nullptr ? FindSkinMenuHost(form) : nullptr;
  TspSkinData* skin = host != nullptr ? host->SkinData() : nullptr;
  return skin != nullptr ? skin->ResourceStrData() : nullptr;
}

// Ctrl+C: copying changes nothing, so a read-only edit still takes it.
constexpr WPARAM kCopyChar = 3;

}  // namespace

AnsiString FirstLineOf(const AnsiString& text) {
  const std::string_view s = text.view();
  const size_t end = s.find_first_of("\r\n");
  return end == std::string_view::npos ? text : AnsiString(s.substr(0, end));
}

int TextHeightOf(TFont* font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font->Handle());
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen, &metrics);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return metrics.tmHeight;
}

TspCustomEdit::TspCustomEdit(TComponent* owner) : TCustomMaskEdit(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
}

TspCustomEdit::~TspCustomEdit() = default;

void TspCustomEdit::SetEditTransparent(bool value) {
  editTransparent_ = value;
  RecreateWnd();
}

void TspCustomEdit::CreateParams(TCreateParams& params) {
  TCustomMaskEdit::CreateParams(params);
  params.Style &= ~WS_BORDER;
  params.ExStyle &= ~WS_EX_CLIENTEDGE;
  if (editTransparent_) params.ExStyle |= WS_EX_TRANSPARENT;
  params.Style |= PasswordChar() != 0 ? ES_PASSWORD : ES_MULTILINE;
}

void TspCustomEdit::Invalidate() {
  if (!editTransparent_) {
    TCustomMaskEdit::Invalidate();
    return;
  }
  if (Parent() == nullptr || !HandleAllocated()) return;
  RECT area;
  GetClientRect(Handle(), &area);
  MapWindowPoints(Handle(), Parent()->Handle(), reinterpret_cast<POINT*>(&area), 2);
  InvalidateRect(Parent()->Handle(), &area, TRUE);
  RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

void TspCustomEdit::RedrawWhenTransparent() {
  if (editTransparent_) Invalidate();
}

void TspCustomEdit::Change() {
  TCustomMaskEdit::Change();
  RedrawWhenTransparent();
}

// Enter and Escape serve the dialog: the form's key preview sees them first, then the
// edit's own handler; a key either of them takes goes no further.
void TspCustomEdit::ForwardDialogKey(TMessage& message) {
  char key = static_cast<char>(message.WParam);
  TCustomForm* form = GetParentForm(this);
  if (form != nullptr && form->KeyPreview()) form->KeyPress(key);
  if (key != 0) OnKeyPress(this, key);
  if (key != 0 && form != nullptr) form->Perform(CM_DIALOGKEY, message.WParam, message.LParam);
  message.Result = 0;
}

void TspCustomEdit::Paste(TMessage& message) {
  const AnsiString text = Clipboard()->AsText();
  const AnsiString line = FirstLineOf(text);
  if (line.Length() == text.Length() || IsMasked()) {
    TCustomMaskEdit::Dispatch(message);
    return;
  }
  // A one-line value keeps only the first line of what is pasted.
  SetSelText(line);
  message.Result = 0;
}

bool TspCustomEdit::HandleInput(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // The window is a multi-line one only to place its line; like any one-line edit it
      // leaves Tab to the dialog. Enter and Escape it takes itself (CM_WANTSPECIALKEY)
      // and hands on to the dialog after its own key handlers. The system's edit is not told
      // the key asked about: told, it takes itself to be in a dialog, and a multi-line one
      // then closes its parent window at Escape (the main window too).
      message.LParam = 0;
      TCustomMaskEdit::Dispatch(message);
      message.Result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
      return true;
    case CM_WANTSPECIALKEY:
      message.Result = message.WParam == VK_RETURN || message.WParam == VK_ESCAPE ? 1 : 0;
      return true;
    case WM_CHAR:
      if (message.WParam == VK_RETURN || message.WParam == VK_ESCAPE) ForwardDialogKey(message);
      else if (!readOnly_ || message.WParam == kCopyChar) TCustomMaskEdit::Dispatch(message);
      return true;
    case WM_KEYDOWN:
      if (readOnly_ && message.WParam == VK_DELETE) return true;
      TCustomMaskEdit::Dispatch(message);
      RedrawWhenTransparent();
      return true;
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
      if (readOnly_) return true;
      TCustomMaskEdit::Dispatch(message);
      RedrawWhenTransparent();
      return true;
    case WM_PASTE:
      if (readOnly_) return true;
      Paste(message);
      RedrawWhenTransparent();
      return true;
    default:
      return false;
  }
}

bool TspCustomEdit::AnswerColor(TMessage& message) {
  if (!editTransparent_) return false;
  HDC dc = reinterpret_cast<HDC>(message.WParam);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(Font()->Color()));
  message.Result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
  return true;
}

void TspCustomEdit::Dispatch(TMessage& message) {
  if (HandleInput(message)) return;
  switch (message.Msg) {
    case WM_CONTEXTMENU:
      ShowContextMenu(message);
      return;
    case WM_AFTERDISPATCH:
      sysPopupMenu_.reset();
      return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
      if (!AnswerColor(message)) TCustomMaskEdit::Dispatch(message);
      return;
    case WM_ERASEBKGND:
      if (!editTransparent_) {
        TCustomMaskEdit::Dispatch(message);
        return;
      }
      Invalidate();
      message.Result = 1;
      return;
    case WM_SETFOCUS:
      TCustomMaskEdit::Dispatch(message);
      if (AutoSelect()) SelectAll();
      RedrawWhenTransparent();
      return;
    case WM_SETFONT:
      TCustomMaskEdit::Dispatch(message);
      SendMessageA(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(2, 0));
      return;
    case WM_LBUTTONDOWN:
      leftButtonDown_ = true;
      TCustomMaskEdit::Dispatch(message);
      RedrawWhenTransparent();
      return;
    case WM_LBUTTONUP:
      leftButtonDown_ = false;
      TCustomMaskEdit::Dispatch(message);
      return;
    case WM_MOUSEMOVE:
      TCustomMaskEdit::Dispatch(message);
      if (leftButtonDown_) RedrawWhenTransparent();
      return;
    case WM_SETTEXT:
    case WM_MOVE:
    case WM_KILLFOCUS:
      TCustomMaskEdit::Dispatch(message);
      RedrawWhenTransparent();
      return;
    case CM_CANCELMODE:
      TCustomMaskEdit::Dispatch(message);
      OnEditCancelMode(reinterpret_cast<TControl*>(message.LParam));
      return;
    default:
      TCustomMaskEdit::Dispatch(message);
  }
}

void TspCustomEdit::ShowContextMenu(TMessage& message) {
  if (PopupMenu() != nullptr) {
    TCustomMaskEdit::Dispatch(message);
    return;
  }
  CreateSysPopupMenu();
  const TPoint at = EditMenuPoint(this, message.LParam);
  sysPopupMenu_->Popup2(this, at.X, at.Y);
  message.Result = 1;
}

void TspCustomEdit::CreateSysPopupMenu() {
  sysPopupMenu_.reset();
  TCustomForm* form = GetParentForm(this);
  sysPopupMenu_ = CreateEditMenu(this, readOnly_, FormStrings(form), form);
}
