#include "skin/controls/Skinctrls_NumericEdit.h"

#include "classlib/runtime/SystemActions.h"
#include "skin/controls/Skinctrls_NumberText.h"

TspSkinNumericEdit::TspSkinNumericEdit(TComponent* owner) : TspSkinCustomEdit(owner) {
  ShowGuardedText("0", setValueGuard_);
  SetWidth(120);
  SetHeight(20);
  skinDataName_ = "edit";
}

double TspSkinNumericEdit::CheckValue(double value) const { return BoundedValue(value, minValue_, maxValue_); }

bool TspSkinNumericEdit::IsNumText(const AnsiString& text) const { return ::IsNumText(text, IsFloat()); }

bool TspSkinNumericEdit::IsValidChar(char c) const { return IsValidNumberChar(c, Text(), IsFloat(), true); }

AnsiString TspSkinNumericEdit::FormattedValue() const { return FormatNumberText(value_, IsFloat(), decimal_); }

void TspSkinNumericEdit::SetValue(double value) {
  value_ = CheckValue(value);
  ShowGuardedText(FormattedValue(), setValueGuard_);
}

void TspSkinNumericEdit::Change() {
  if (reformatGuard_) return;
  if (!setValueGuard_) ReadTypedText();
  TspSkinCustomEdit::Change();
}

void TspSkinNumericEdit::ReadTypedText() {
  const AnsiString text = Text();
  if (!IsNumText(text)) return;
  // A number too long to convert is not a number yet: it is corrected on leaving.
  const std::optional<double> typed = ReadNumberText(text, IsFloat());
  if (!typed) return;
  const double bounded = CheckValue(*typed);
  value_ = bounded;
  if (BoundedAwayFromZero(*typed, bounded, minValue_, maxValue_))
    ShowGuardedText(FormatNumberText(bounded, IsFloat(), decimal_), reformatGuard_);
}

void TspSkinNumericEdit::KeyPress(char& key) {
  if (!IsValidChar(key)) {
    key = 0;
    SystemBeep(0);
  }
  TspSkinCustomEdit::KeyPress(key);
}

void TspSkinNumericEdit::KeyDown(WORD& key, TShiftState shift) {
  TspSkinCustomEdit::KeyDown(key, shift);
  if (!supportUpDownKeys_) return;
  if (key == VK_UP) SetValue(value_ + increment_);
  else if (key == VK_DOWN) SetValue(value_ - increment_);
}

void TspSkinNumericEdit::ShowValueOnExit() {
  // The reformatting itself is silent: OnChange follows only when Value is cut.
  ShowGuardedText(FormattedValue(), reformatGuard_);
  if (!IsFloat()) return;
  const std::optional<double> shown = ReadNumberText(Text(), true);
  if (!shown || *shown == value_) return;
  value_ = *shown;
  OnChange(this);
}

void TspSkinNumericEdit::Dispatch(TMessage& message) {
  TspSkinCustomEdit::Dispatch(message);
  if (message.Msg == WM_KILLFOCUS) ShowValueOnExit();
}
