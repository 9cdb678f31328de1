#include "skin/shell/Skingrids_Editor.h"

#include <climits>

#include "classlib/windowing/ControlMessages.h"
#include "skin/controls/Skinctrls_EditMenu.h"
#include "skin/controls/Skinmenus_Host.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/shell/Skingrids.h"

// ---- the transparent mask edit ----

TspSkinTransparentMaskEdit::TspSkinTransparentMaskEdit(TComponent* owner) : TCustomMaskEdit(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csOpaque);
  SetControlStyle(style);
}

void TspSkinTransparentMaskEdit::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  if (HandleAllocated()) RecreateWnd();
}

void TspSkinTransparentMaskEdit::CreateParams(TCreateParams& params) {
  TCustomMaskEdit::CreateParams(params);
  if (transparent_) params.ExStyle |= WS_EX_TRANSPARENT;
}

void TspSkinTransparentMaskEdit::Invalidate() {
  if (transparent_) {
    InvalidateEdit();
  } else {
    TCustomMaskEdit::Invalidate();
  }
}

void TspSkinTransparentMaskEdit::InvalidateParentArea() {
  if (!HandleAllocated() || Parent() == nullptr || !Parent()->HandleAllocated()) return;
  RECT r{};
  ::GetClientRect(Handle(), &r);
  ::MapWindowPoints(Handle(), Parent()->Handle(), reinterpret_cast<POINT*>(&r), 2);
  ::InvalidateRect(Parent()->Handle(), &r, TRUE);
}

void TspSkinTransparentMaskEdit::InvalidateEdit() {
  if (!HandleAllocated()) return;
  InvalidateParentArea();
  ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

void TspSkinTransparentMaskEdit::DoEnter() {
  TCustomMaskEdit::DoEnter();
  if (transparent_) Invalidate();
}

void TspSkinTransparentMaskEdit::DoExit() {
  TCustomMaskEdit::DoExit();
  if (transparent_) Invalidate();
}

void TspSkinTransparentMaskEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_CTLCOLOREDIT:
      if (!transparent_) break;
      ::SetBkMode(reinterpret_cast<HDC>(message.WParam), TRANSPARENT);
      ::SetTextColor(reinterpret_cast<HDC>(message.WParam), static_cast<COLORREF>(ColorToRGB(Font()->Color())));
      message.Result = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
      return;
    case WM_ERASEBKGND:
      // What lies behind shows instead of a fill; repainting the edit itself from here
      // would only ask for the next erase.
      if (!transparent_) break;
      InvalidateParentArea();
      message.Result = 1;
      return;
    default:
      break;
  }
  TCustomMaskEdit::Dispatch(message);
  switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SETTEXT:
    case WM_MOVE:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
      if (transparent_) Invalidate();
      break;
    case WM_LBUTTONDOWN:
      mouseDown_ = true;
      if (transparent_) Invalidate();
      break;
    case WM_MOUSEMOVE:
      if (mouseDown_ && transparent_) Invalidate();
      break;
    case WM_LBUTTONUP:
      mouseDown_ = false;
      break;
    default:
      break;
  }
}

// ---- the in-place editor ----

TspSkinInplaceEdit::TspSkinInplaceEdit(TComponent* owner) : TspSkinTransparentMaskEdit(owner) {
  SetCtl3D(false);
  SetTabStop(false);
  SetBorderStyle(bsNone);
}

TspSkinInplaceEdit::~TspSkinInplaceEdit() = default;

void TspSkinInplaceEdit::CreateParams(TCreateParams& params) {
  TspSkinTransparentMaskEdit::CreateParams(params);
  params.Style |= ES_MULTILINE;
}

void TspSkinInplaceEdit::UpdateContents() {
  SetText("");
  SetEditMask(grid_->GetEditMask(grid_->Col(), grid_->Row()));
  SetText(grid_->GetEditText(grid_->Col(), grid_->Row()));
  SetMaxLength(grid_->GetEditLimit());
}

void TspSkinInplaceEdit::BoundsChanged() {
  TspSkinTransparentMaskEdit::BoundsChanged();
  if (!HandleAllocated()) return;
  const RECT r{2, 2, Width() - 2, Height()};
  ::SendMessageA(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
  ::SendMessageA(Handle(), EM_SCROLLCARET, 0, 0);
}

void TspSkinInplaceEdit::InternalMove(const TRect& r, bool redraw) {
  if (r.IsEmpty()) {
    Hide();
    return;
  }
  HandleNeeded();
  redraw = redraw || !::IsWindowVisible(Handle());
  Invalidate();
  SetBounds(r.Left, r.Top, r.Width(), r.Height());
  ::SetWindowPos(Handle(), HWND_TOP, r.Left, r.Top, r.Width(), r.Height(), SWP_SHOWWINDOW | SWP_NOREDRAW);
  SetVisible(true);
  BoundsChanged();
  if (redraw) Invalidate();
  if (grid_->Focused()) ::SetFocus(Handle());
}

void TspSkinInplaceEdit::Hide() {
  if (!HandleAllocated() || !::IsWindowVisible(Handle())) return;
  Invalidate();
  ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOREDRAW);
  SetVisible(false);
  SetBounds(0, 0, 0, 0);
  if (Focused()) ::SetFocus(grid_->Handle());
}

bool TspSkinInplaceEdit::PosEqual(const TRect& r) {
  if (!HandleAllocated()) return false;
  RECT own{};
  ::GetWindowRect(Handle(), &own);
  ::MapWindowPoints(HWND_DESKTOP, grid_->Handle(), reinterpret_cast<POINT*>(&own), 2);
  return own.left == r.Left && own.top == r.Top && own.right == r.Right && own.bottom == r.Bottom;
}

void TspSkinInplaceEdit::SetFocus() {
  if (HandleAllocated() && ::IsWindowVisible(Handle())) ::SetFocus(Handle());
}

// An opaque editor repaints itself with erasing; the grid under it is repainted without.
void TspSkinInplaceEdit::Invalidate() {
  if (Transparent()) {
    TspSkinTransparentMaskEdit::Invalidate();
    return;
  }
  if (!HandleAllocated()) return;
  ::ValidateRect(Handle(), nullptr);
  ::InvalidateRect(Handle(), nullptr, TRUE);
  if (grid_ == nullptr || !grid_->HandleAllocated()) return;
  RECT r{};
  ::GetClientRect(Handle(), &r);
  ::MapWindowPoints(Handle(), grid_->Handle(), reinterpret_cast<POINT*>(&r), 2);
  ::ValidateRect(grid_->Handle(), &r);
  ::InvalidateRect(grid_->Handle(), &r, FALSE);
}

void TspSkinInplaceEdit::Deselect() {
  if (HandleAllocated()) ::SendMessageA(Handle(), EM_SETSEL, 0x7FFFFFFF, static_cast<LPARAM>(-1));
}

void TspSkinInplaceEdit::SelectionRange(int& start, int& end) {
  DWORD s = 0, e = 0;
  ::SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = static_cast<int>(s);
  end = static_cast<int>(e);
}

bool TspSkinInplaceEdit::AllSelected() {
  int start = 0, end = 0;
  SelectionRange(start, end);
  return start == 0 && end == Text().Length();
}

bool TspSkinInplaceEdit::EditCanModify() { return grid_->CanEditModify(); }

// Navigation keys belong to the grid; the edit keeps those that move inside its text.
void TspSkinInplaceEdit::KeyDown(WORD& key, TShiftState shift) {
  const auto toGrid = [&] {
    grid_->KeyDown(key, shift);
    key = 0;
  };
  const bool always = grid_->Options().Contains(goAlwaysShowEditor);
  int start = 0, end = 0;
  SelectionRange(start, end);
  const int length = Text().Length();
  switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_ESCAPE:
      toGrid();
      break;
    case VK_TAB:
      if (!shift.Contains(ssAlt)) toGrid();
      break;
    case VK_INSERT:
      if (shift.Empty()) {
        toGrid();
      } else if (shift == TShiftState{ssShift} && !grid_->CanEditModify()) {
        key = 0;
      }
      break;
    case VK_LEFT:
    case VK_HOME:
      if (always && (shift.Contains(ssCtrl) || (start == 0 && (end == 0 || end == length)))) toGrid();
      break;
    case VK_RIGHT:
    case VK_END:
      if (always && (shift.Contains(ssCtrl) || ((start == 0 || start == end) && end == length))) toGrid();
      break;
    case VK_F2:
      grid_->OnKeyDown(grid_, key, shift);
      if (key == VK_F2) {
        Deselect();
        return;
      }
      break;
    default:
      break;
  }
  if (key == VK_DELETE && !grid_->CanEditModify()) key = 0;
  if (key == 0) return;
  grid_->OnKeyDown(grid_, key, shift);
  if (key != 0) TspSkinTransparentMaskEdit::KeyDown(key, shift);
}

void TspSkinInplaceEdit::KeyPress(char& key) {
  grid_->KeyPress(key);
  const auto code = static_cast<unsigned char>(key);
  if (code >= 32 && !grid_->CanEditAcceptKey(key)) {
    key = 0;
    ::MessageBeep(0);
  }
  switch (key) {
    case VK_TAB:
    case VK_ESCAPE:
      key = 0;
      break;
    case VK_RETURN:
      if (AllSelected()) {
        Deselect();
      } else {
        SelectAll();
      }
      key = 0;
      break;
    case VK_BACK:
    case 0x16:  // Ctrl+V
    case 0x18:  // Ctrl+X
      if (!grid_->CanEditModify()) key = 0;
      break;
    default:
      if (static_cast<unsigned char>(key) >= 32 && !grid_->CanEditModify()) key = 0;
      break;
  }
  if (key != 0) TspSkinTransparentMaskEdit::KeyPress(key);
}

void TspSkinInplaceEdit::KeyUp(WORD& key, TShiftState shift) { grid_->KeyUp(key, shift); }

void TspSkinInplaceEdit::DblClick() { grid_->DblClick(); }

// ---- the edit menu ----

void TspSkinInplaceEdit::CreateSysPopupMenu() {
  popupMenu_.reset();
  TspSkinData* skin = grid_->SkinData();
  TspResourceStrData* strings = skin != nullptr ? skin->ResourceStrData() : nullptr;
  popupMenu_ = CreateEditMenu(this, ReadOnly(), strings, GetParentForm(this));
}

void TspSkinInplaceEdit::ShowContextMenu(TMessage& message) {
  CreateSysPopupMenu();
  const TPoint at = EditMenuPoint(this, message.LParam);
  popupMenu_->Popup2(this, at.X, at.Y);
  message.Result = 1;
}

// ---- messages ----

void TspSkinInplaceEdit::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_SETFOCUS:
      // The grid stays its form's active control while its editor holds the focus.
      if (TCustomForm* form = GetParentForm(this)) {
        if (form->ActiveControl() != grid_) form->FocusChanged(grid_);
        DefaultHandler(message);
        return;
      }
      break;
    case WM_LBUTTONDOWN:
      if (static_cast<DWORD>(::GetMessageTime()) - clickTime_ < ::GetDoubleClickTime()) message.Msg = WM_LBUTTONDBLCLK;
      clickTime_ = 0;
      break;
    default:
      break;
  }
  TspSkinTransparentMaskEdit::WndProc(message);
}

void TspSkinInplaceEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_CONTEXTMENU:
      if (PopupMenu() != nullptr) break;
      ShowContextMenu(message);
      return;
    case WM_AFTERDISPATCH:
      popupMenu_.reset();
      return;
    case WM_GETDLGCODE:
      TspSkinTransparentMaskEdit::Dispatch(message);
      if (grid_->Options().Contains(goTabs)) message.Result |= DLGC_WANTTAB;
      return;
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
      if (!EditCanModify()) return;
      break;
    case WM_ERASEBKGND:
      if (!Transparent()) {
        TCustomMaskEdit::Dispatch(message);
        return;
      }
      message.Result = 1;
      return;
    case CM_SHOWINGCHANGED:
      return;
    default:
      break;
  }
  TspSkinTransparentMaskEdit::Dispatch(message);
}

// ---- the grid's side ----

TspSkinInplaceEdit* TspSkinCustomGrid::CreateEditor() { return new TspSkinInplaceEdit(this); }

bool TspSkinCustomGrid::CanEditShow() {
  return options_.Contains(goEditing) && !options_.Contains(goRowSelect) && editorMode_ &&
         !ComponentState().Contains(csDesigning) && !ComponentState().Contains(csDestroying) && HandleAllocated() &&
         (options_.Contains(goAlwaysShowEditor) || IsActiveControl());
}

bool TspSkinCustomGrid::CanEditAcceptKey(char) { return true; }

void TspSkinCustomGrid::TopLeftChanged() {
  if (editorMode_ && inplaceEdit_ != nullptr) inplaceEdit_->UpdateLoc(CellRect(current_.X, current_.Y));
}
AnsiString TspSkinCustomGrid::GetEditText(int, int) { return ""; }
void TspSkinCustomGrid::SetEditText(int, int, const AnsiString&) {}
AnsiString TspSkinCustomGrid::GetEditMask(int, int) { return ""; }
int TspSkinCustomGrid::GetEditLimit() { return 0; }

void TspSkinCustomGrid::UpdateEdit() {
  if (!CanEditShow()) return;
  if (inplaceEdit_ == nullptr) {
    inplaceEdit_ = CreateEditor();
    inplaceEdit_->SetGrid(this);
    inplaceEdit_->SetParent(this);
    FillEditor();
  } else if (inplaceCol_ != current_.X || inplaceRow_ != current_.Y) {
    HideEdit();
    FillEditor();
  }
  if (CanEditShow()) inplaceEdit_->Move(CellRect(current_.X, current_.Y));
}

// The editor takes the look's colours and font and the current cell's text, all selected.
void TspSkinCustomGrid::FillEditor() {
  GetSkinData();
  const TspGridLook* look = Look();
  inplaceEdit_->SetTransparent((look != nullptr && look->BGPicture != nullptr) || transparent_);
  inplaceCol_ = current_.X;
  inplaceRow_ = current_.Y;
  if (look == nullptr) {
    inplaceEdit_->SetColor(clWindow);
    inplaceEdit_->Font()->Assign(Font());
  } else {
    inplaceEdit_->SetColor(look->Entry->BGColor);
    ApplyLookFont(inplaceEdit_->Font(), false, look->Entry->FontColor);
  }
  inplaceEdit_->UpdateContents();
  // The edit keeps no negative length: the grid's answer itself says "may not change".
  canEditModify_ = GetEditLimit() != -1;
  inplaceEdit_->SelectAll();
}

void TspSkinCustomGrid::HideEdit() {
  if (inplaceEdit_ == nullptr) return;
  struct THide {
    TspSkinCustomGrid& grid;
    ~THide() {
      grid.inplaceCol_ = grid.inplaceRow_ = -1;
      grid.inplaceEdit_->Hide();
    }
  } hide{*this};
  UpdateText();
}

void TspSkinCustomGrid::HideEditor() {
  editorMode_ = false;
  HideEdit();
}

void TspSkinCustomGrid::ShowEditor() {
  editorMode_ = true;
  UpdateEdit();
}

void TspSkinCustomGrid::ShowEditorChar(char ch) {
  ShowEditor();
  if (inplaceEdit_ != nullptr && inplaceEdit_->HandleAllocated()) {
    ::PostMessageA(inplaceEdit_->Handle(), WM_CHAR, static_cast<unsigned char>(ch), 0);
  }
}

void TspSkinCustomGrid::InvalidateEditor() {
  inplaceCol_ = inplaceRow_ = -1;
  UpdateEdit();
}

void TspSkinCustomGrid::UpdateText() {
  if (inplaceCol_ != -1 && inplaceRow_ != -1) SetEditText(inplaceCol_, inplaceRow_, inplaceEdit_->Text());
}

void TspSkinCustomGrid::SetEditorMode(bool value) {
  if (!value) {
    HideEditor();
    return;
  }
  ShowEditor();
  if (inplaceEdit_ != nullptr) inplaceEdit_->Deselect();
}
