#include "skin/controls/Skinctrls_PasswordEdit.h"

#include <algorithm>
#include <string>

#include "classlib/windowing/ControlMessages.h"
#include "skin/controls/Skinctrls_EditLook.h"
#include "skin/data/Skindata_Lists.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Sputils_Compose.h"

namespace {

// The text in the case `charCase` asks for, by the system's rules for the code page.
AnsiString InCase(const AnsiString& text, TEditCharCase charCase) {
  if (charCase == ecNormal || text.IsEmpty()) return text;
  std::string s(text.view());
  const DWORD length = static_cast<DWORD>(s.size());
  if (charCase == ecUpperCase) CharUpperBuffA(s.data(), length);
  else CharLowerBuffA(s.data(), length);
  return AnsiString(s);
}

}  // namespace

TspSkinPasswordEdit::TspSkinPasswordEdit(TComponent* owner) : TspSkinCustomControl(owner) {
  skinDataName_ = "edit";
  // The password is never the component's name.
  TControlStyle style = ControlStyle();
  SetControlStyle(style.Exclude(csSetCaption));
  SetBounds(Left(), Top(), 121, 21);
  SetTabStop(true);
  SetColor(clWindow);
  SetCursor(crIBeam);
}

// ---- Skin and geometry ----------------------------------------------------------

void TspSkinPasswordEdit::GetSkinData() {
  TspSkinCustomControl::GetSkinData();
  if (!Skinned()) return;
  const auto* data = dynamic_cast<const TspDataSkinEditControl*>(skinData_->CtrlList[static_cast<size_t>(lookIndex_)].get());
  if (data == nullptr) return;
  CopyEditTextLook(look_, *data);
  look_.ActiveSkinRect = data->ActiveSkinRect.IsEmpty() ? data->SkinRect : data->ActiveSkinRect;
}

void TspSkinPasswordEdit::CalcSize(int& W, int& H) {
  const int height = H;
  TspSkinCustomControl::CalcSize(W, H);
  if (!UseSkinFont()) H = height;
}

TRect TspSkinPasswordEdit::GetEditRect() {
  if (!Skinned()) return TRect{2, 2, Width() - 2, Height() - 2};
  TRect r = NCR;
  r.Left += 2;
  if (!UseSkinFont()) r.Bottom += Height() - SR.Height();
  return r;
}

int TspSkinPasswordEdit::AlignmentOffset() {
  const int room = GetEditRect().Width() - text_.Length() * GetPasswordCharWidth();
  if (room <= 0) return 0;
  if (textAlignment_ == taRightJustify) return room;
  if (textAlignment_ == taCenter) return room / 2;
  return 0;
}

int TspSkinPasswordEdit::GetCharX(int index) {
  int x = GetEditRect().Left + AlignmentOffset();
  if (index > 0) x += GetPasswordCharWidth() * (std::min(index, text_.Length()) - firstVisible_ + 1);
  return x;
}

int TspSkinPasswordEdit::GetCoordinatePosition(int x) {
  if (text_.IsEmpty()) return firstVisible_ - 1;
  const TRect edit = GetEditRect();
  const int p = (firstVisible_ - 1) + (x - AlignmentOffset() - edit.Left) / GetPasswordCharWidth();
  return std::clamp(p, 0, text_.Length());
}

void TspSkinPasswordEdit::UpdateFirstVisibleChar() {
  const int avail = GetEditRect().Width();
  const int cw = GetPasswordCharWidth();
  if (firstVisible_ <= caret_) {
    while (avail < cw * (caret_ - firstVisible_ + 1) && firstVisible_ < text_.Length()) ++firstVisible_;
  } else {
    firstVisible_ = std::max(caret_, 1);
  }
  Invalidate();
}

void TspSkinPasswordEdit::SetCaretPosition(int value) {
  caret_ = std::clamp(value, 0, text_.Length());
  UpdateFirstVisibleChar();
  if (selLength_ == 0) selStart_ = value;
  if (Focused()) SetCaretPos(GetCharX(caret_), GetEditRect().Top);
}

TRect TspSkinPasswordEdit::GetSelRect() {
  const TRect edit = GetEditRect();
  TRect r = edit;
  r.Left = std::max<int>(GetCharX(GetSelStart()), edit.Left);
  r.Right = std::min<int>(GetCharX(GetSelStart() + GetSelLength()), edit.Right);
  return r;
}

// ---- Selection and text ---------------------------------------------------------

int TspSkinPasswordEdit::GetSelStart() const {
  if (selLength_ > 0) return selStart_;
  if (selLength_ < 0) return selStart_ + selLength_;
  return caret_;
}

void TspSkinPasswordEdit::SetSelLength(int value) {
  if (value == selLength_) return;
  selLength_ = value;
  Invalidate();
}

void TspSkinPasswordEdit::SetSelStart(int value) {
  if (value == selStart_) return;
  selLength_ = 0;
  selStart_ = value;
  SetCaretPosition(value);
  Invalidate();
}

AnsiString TspSkinPasswordEdit::GetSelText() const {
  return AnsiString(text_.view().substr(static_cast<size_t>(GetSelStart()), static_cast<size_t>(GetSelLength())));
}

void TspSkinPasswordEdit::SetText(const AnsiString& value) {
  const AnsiString before = text_;
  text_ = InCase(value, charCase_);
  Invalidate();
  if (text_ != before) Changed();
}

void TspSkinPasswordEdit::SetCharCase(TEditCharCase value) {
  if (value == charCase_) return;
  charCase_ = value;
  if (charCase_ != ecNormal && !text_.IsEmpty()) SetText(text_);
}

void TspSkinPasswordEdit::SetHideSelection(bool value) {
  if (value == hideSelection_) return;
  hideSelection_ = value;
  Invalidate();
}

std::string TspSkinPasswordEdit::Edited(int from, int count, std::string_view insert) const {
  std::string s(text_.view());
  const size_t at = static_cast<size_t>(std::clamp(from, 0, text_.Length()));
  s.erase(at, static_cast<size_t>(std::max(count, 0)));
  s.insert(at, insert);
  return s;
}

void TspSkinPasswordEdit::Changed() {
  if (Enabled() && HandleAllocated()) SetCaretPosition(caret_);
  OnChange(this);
}

void TspSkinPasswordEdit::SetPasswordKind(TspPasswordKind value) {
  if (value == passwordKind_) return;
  passwordKind_ = value;
  Invalidate();
}

void TspSkinPasswordEdit::SetTextAlignment(TAlignment value) {
  if (value == textAlignment_) return;
  textAlignment_ = value;
  Invalidate();
}

void TspSkinPasswordEdit::SetDefaultColor(TColor value) {
  defaultColor_ = value;
  if (!Skinned()) Invalidate();
}

void TspSkinPasswordEdit::SelectAll() {
  SetCaretPosition(text_.Length());
  SetSelStart(0);
  SetSelLength(text_.Length());
  Invalidate();
}

void TspSkinPasswordEdit::SelectWord() {
  SetSelStart(PriorWordStart(caret_));
  SetSelLength(NextWordStart(selStart_) - selStart_);
  SetCaretPosition(selStart_ + selLength_);
}

void TspSkinPasswordEdit::ClearSelection() {
  if (readOnly_) return;
  const int start = GetSelStart();
  const std::string s = Edited(start, GetSelLength(), {});
  selLength_ = 0;
  SetText(AnsiString(s));
  SetCaretPosition(start);
}

void TspSkinPasswordEdit::InsertText(const AnsiString& text) {
  if (readOnly_) return;
  const int start = GetSelStart();
  const std::string s = Edited(start, GetSelLength(), text.view());
  if (maxLength_ > 0 && static_cast<int>(s.size()) > maxLength_) {
    SetSelLength(0);
    return;
  }
  selLength_ = 0;
  SetText(AnsiString(s));
  SetCaretPosition(start + text.Length());
}

void TspSkinPasswordEdit::InsertAfter(int position, const AnsiString& text, bool select) {
  std::string_view insert = text.view();
  if (maxLength_ > 0) insert = insert.substr(0, static_cast<size_t>(std::max(maxLength_ - text_.Length(), 0)));
  position = std::clamp(position, 0, text_.Length());
  SetText(AnsiString(Edited(position, 0, insert)));
  if (!select) return;
  SetSelStart(position);
  SetSelLength(static_cast<int>(insert.size()));
  SetCaretPosition(position + static_cast<int>(insert.size()));
}

void TspSkinPasswordEdit::DeleteFrom(int position, int count, bool select) {
  position = std::clamp(position, 1, std::max(text_.Length(), 1));
  SetText(AnsiString(Edited(position - 1, count, {})));
  if (!select) return;
  SetSelLength(0);
  SetSelStart(position - 1);
}

void TspSkinPasswordEdit::PasteFromClipboard() {
  if (readOnly_ || !OpenClipboard(Handle())) return;
  std::string text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data)); wide != nullptr) {
      const int size = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
      if (size > 1) {
        text.resize(static_cast<size_t>(size - 1));
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text.data(), size, nullptr, nullptr);
      }
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  InsertText(AnsiString(text));
}

// ---- Words --------------------------------------------------------------------

int TspSkinPasswordEdit::PriorWordStart(int p) const {
  const std::string_view s = text_.view();
  bool wordSeen = false;
  while (p > 0) {
    const char left = s[static_cast<size_t>(p - 1)];
    if (left == ' ' && wordSeen) break;
    if (left != ' ') wordSeen = true;
    --p;
  }
  return p;
}

int TspSkinPasswordEdit::NextWordStart(int p) const {
  const std::string_view s = text_.view();
  bool spaceSeen = false, wordSeen = false;
  while (static_cast<int>(s.size()) >= p + 2 && !(s[static_cast<size_t>(p + 1)] != ' ' && spaceSeen && wordSeen)) {
    if (s[static_cast<size_t>(p + 1)] == ' ') spaceSeen = true;
    else {
      wordSeen = true;
      spaceSeen = false;
    }
    ++p;
  }
  return spaceSeen ? p : p + 1;
}

// ---- Keyboard and mouse ---------------------------------------------------------

void TspSkinPasswordEdit::KeyDown(WORD& key, TShiftState shift) {
  TspSkinCustomControl::KeyDown(key, shift);
  const int p = caret_;
  const bool ctrl = shift.Contains(ssCtrl);
  const bool withShift = shift.Contains(ssShift);
  switch (key) {
    case VK_BACK:
    case VK_DELETE: {
      if (readOnly_) break;
      if (GetSelLength() > 0) {
        ClearSelection();
        break;
      }
      std::string s(text_.view());
      if (key == VK_DELETE && p < text_.Length()) s = Edited(p, 1, {});
      if (key == VK_BACK && p > 0) {
        s = Edited(p - 1, 1, {});
        caret_ = p - 1;
      }
      SetText(AnsiString(s));
      break;
    }
    case VK_END: caret_ = text_.Length(); break;
    case VK_HOME: caret_ = 0; break;
    case VK_LEFT: caret_ = ctrl ? PriorWordStart(p) : std::max(p - 1, 0); break;
    case VK_RIGHT: caret_ = ctrl ? NextWordStart(p) : std::min(p + 1, text_.Length()); break;
    case VK_INSERT:
      if (shift == TShiftState{ssShift}) PasteFromClipboard();
      break;
    case 'V':
      if (shift == TShiftState{ssCtrl}) PasteFromClipboard();
      break;
    default:
      break;
  }
  if (key == VK_END || key == VK_HOME || key == VK_LEFT || key == VK_RIGHT) {
    // The caret's old place stays the anchor: P + L is the selection's fixed end.
    if (withShift) {
      selLength_ += p - caret_;
      selStart_ = caret_;
    } else {
      selLength_ = 0;
    }
    Invalidate();
  }
  SetCaretPosition(caret_);
}

void TspSkinPasswordEdit::KeyPress(char& key) {
  TspSkinCustomControl::KeyPress(key);
  if (static_cast<unsigned char>(key) >= 32 && !readOnly_) InsertChar(key);
}

void TspSkinPasswordEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TspSkinCustomControl::MouseDown(button, shift, x, y);
  if (button == mbLeft) mouseSelecting_ = true;
  if (CanFocus()) SetFocus();
  if (button != mbLeft) return;
  selLength_ = 0;
  SetCaretPosition(GetCoordinatePosition(x));
}

void TspSkinPasswordEdit::MouseMove(TShiftState shift, int x, int y) {
  TspSkinCustomControl::MouseMove(shift, x, y);
  if (!mouseSelecting_) return;
  const int p = caret_;
  int to = GetCoordinatePosition(x);
  if (x > GetEditRect().Right) ++to;
  caret_ = std::clamp(to, 0, text_.Length());
  selLength_ += p - caret_;
  selStart_ = caret_;
  SetCaretPosition(caret_);
}

void TspSkinPasswordEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TspSkinCustomControl::MouseUp(button, shift, x, y);
  mouseSelecting_ = false;
}

void TspSkinPasswordEdit::MakeCaret() {
  CreateCaret(Handle(), nullptr, GetSystemMetrics(SM_CXBORDER), GetEditRect().Height());
  SetCaretPos(GetCharX(caret_), GetEditRect().Top);
  ::ShowCaret(Handle());
}

void TspSkinPasswordEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // A text box: its editing keys are its own, not the form's shortcuts.
      message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL;
      return;
    case WM_SETFOCUS:
      TspSkinCustomControl::Dispatch(message);
      MakeCaret();
      SetCaretPosition(0);
      if (autoSelect_) SelectAll();
      return;
    case WM_KILLFOCUS:
      TspSkinCustomControl::Dispatch(message);
      DestroyCaret();
      Invalidate();
      return;
    case WM_LBUTTONDBLCLK:
      TspSkinCustomControl::Dispatch(message);
      mouseSelecting_ = false;
      SelectWord();
      return;
    case CM_TEXTCHANGED:
      // The class library set the window text.
      text_ = GetText();
      selLength_ = 0;
      Invalidate();
      return;
    case CM_CURSORCHANGED:
      // The default cursor (a skin without one sets it) is the text cursor here.
      if (Cursor() == crDefault) SetCursor(crIBeam);
      else TspSkinCustomControl::Dispatch(message);
      return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      TspSkinCustomControl::Dispatch(message);
      mouseIn_ = message.Msg == CM_MOUSEENTER;
      if (!Focused()) Invalidate();
      return;
    default:
      TspSkinCustomControl::Dispatch(message);
  }
}

// ---- Painting -------------------------------------------------------------------

void TspSkinPasswordEdit::CreateControlDefaultImage(TBitmap* bitmap) {
  TCanvas* canvas = bitmap->Canvas();
  const TRect all{0, 0, Width(), Height()};
  canvas->Brush()->SetColor(defaultColor_);
  canvas->FillRect(all);
  canvas->Brush()->SetColor(clBtnShadow);
  canvas->FrameRect(all);
  canvas->Brush()->SetColor(clBtnFace);
  canvas->FrameRect(TRect{1, 1, all.Right - 1, all.Bottom - 1});
  DrawMarks(canvas);
}

void TspSkinPasswordEdit::CreateControlSkinImage(TBitmap* bitmap) {
  const bool active = mouseIn_ || Focused();
  if (Picture != nullptr) {
    // Composed at the look's height; a taller edit (UseSkinFont off) stretches it.
    TBitmap face;
    CreateHSkinImage(look_.LOffset, look_.ROffset, &face, Picture, active ? look_.ActiveSkinRect : SR, Width(),
                     SR.Height(), ClientStretch);
    bitmap->Canvas()->StretchDraw(TRect{0, 0, Width(), Height()}, &face);
  }
  DrawMarks(bitmap->Canvas());
}

TColor TspSkinPasswordEdit::MarkColor(bool selected) const {
  if (!Enabled()) return Skinned() ? look_.DisabledFontColor : clGrayText;
  if (selected) return clHighlightText;
  if (!Skinned()) return DefaultFont()->Color();
  return mouseIn_ || Focused() ? look_.ActiveFontColor : look_.FontColor;
}

void TspSkinPasswordEdit::DrawMarks(TCanvas* canvas) {
  const TRect edit = GetEditRect();
  const int cw = GetPasswordCharWidth();
  const bool showSelection = SelectionShown();
  if (showSelection) {
    canvas->Brush()->SetColor(clHighlight);
    canvas->FillRect(GetSelRect());
  }
  const int n = text_.Length();
  const int selFrom = GetSelStart();
  const int selTo = selFrom + GetSelLength();
  for (int i = firstVisible_; i <= n; ++i) {
    const int left = GetCharX(0) + (i - firstVisible_) * cw;
    const TRect cell{left, edit.Top, left + cw, edit.Bottom};
    if (cell.Right > edit.Right) break;
    const bool selected = showSelection && i - 1 >= selFrom && i - 1 < selTo;
    DrawPasswordChar(canvas, cell, selected);
  }
}

void TspSkinPasswordEdit::DrawPasswordChar(TCanvas* canvas, const TRect& cell, bool selected) {
  const TColor color = MarkColor(selected);
  const int inset = (cell.Width() - cell.Height()) / 2 - 2;
  const TRect mark{cell.Left + 2, cell.Top - inset, cell.Right - 2, cell.Bottom + inset};
  canvas->Pen()->SetColor(color);
  canvas->Brush()->SetColor(color);
  switch (passwordKind_) {
    case pkRoundRect:
      // The corner height is the font resolution, as tall as or taller than the mark.
      canvas->RoundRect(mark.Left, mark.Top, mark.Right, mark.Bottom, mark.Width() / 2, canvas->Font()->PixelsPerInch());
      break;
    case pkRect:
      canvas->FillRect(mark);
      break;
    case pkTriangle: {
      const int side = mark.Width() % 2 == 0 ? mark.Width() + 1 : mark.Width();
      const int left = cell.Left + cell.Width() / 2 - side / 2;
      const int top = cell.Top + cell.Height() / 2 - side / 2;
      const TPoint points[] = {TPoint{left + side / 2, top}, TPoint{left + side - 1, top + side - 1},
                               TPoint{left, top + side - 1}};
      canvas->Polygon(points);
      break;
    }
  }
}
