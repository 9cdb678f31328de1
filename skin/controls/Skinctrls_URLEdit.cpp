#include "skin/controls/Skinctrls_URLEdit.h"

#include "classlib/runtime/SystemActions.h"
#include "classlib/windowing/ControlMessages.h"
#include "classlib/windowing/Forms.h"

TspSkinURLEdit::TspSkinURLEdit(TComponent* owner) : TspSkinEdit(owner), measure_(std::make_unique<TLabel>(nullptr)) {
  measure_->SetAutoSize(true);
}

TspSkinURLEdit::~TspSkinURLEdit() = default;

bool TspSkinURLEdit::InText(int x) const { return x < measure_->Width(); }

void TspSkinURLEdit::SetHot(bool hot) {
  if (hot == linkHot_) return;
  linkHot_ = hot;
  TFontStyles style = Font()->Style();
  if (hot) style.Include(fsUnderline);
  else style.Exclude(fsUnderline);
  Font()->SetStyle(style);
  SetCursor(hot ? crHandPoint : crDefault);
  Invalidate();
}

void TspSkinURLEdit::MouseMove(TShiftState shift, int x, int y) {
  TspSkinEdit::MouseMove(shift, x, y);
  if (!execute_) return;
  if (InText(x)) {
    if (!linkHot_ && !leftButtonDown_) SetHot(true);
  } else {
    SetHot(false);
  }
}

void TspSkinURLEdit::OpenLink() {
  AnsiString link = Text();
  if (linkType_ == spltMail) {
    if (link.view().find('@') == std::string_view::npos) return;
    link = "mailto:" + link;
  }
  TShellOpenRequest request;
  TCustomForm* form = GetParentForm(this);
  request.Owner = form != nullptr ? form->Handle() : nullptr;
  request.Verb = "Open";
  request.File = link;
  request.Show = SW_SHOWNORMAL;
  ShellOpen(request);  // what the shell makes of the text is its own affair
}

void TspSkinURLEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TspSkinEdit::MouseDown(button, shift, x, y);
  if (button == mbLeft) leftButtonDown_ = true;
  if (execute_ && linkHot_) OpenLink();
}

void TspSkinURLEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TspSkinEdit::MouseUp(button, shift, x, y);
  leftButtonDown_ = false;
}

void TspSkinURLEdit::Dispatch(TMessage& message) {
  TspSkinEdit::Dispatch(message);
  if (message.Msg == CM_MOUSEENTER && execute_) {
    measure_->Font()->Assign(Font());
    measure_->SetCaption(Text());
  } else if (message.Msg == CM_MOUSELEAVE) {
    SetHot(false);
  }
}
