#pragma once
// The numeric edit: a skinned edit without step buttons that keeps an integer or float
// Value behind its text. It takes only the characters of a number, reads what is typed
// as soon as it is a number (bounded by MinValue..MaxValue; equal bounds: none), and
// shows the value formatted when the focus leaves.
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinctrls_SpinEdit.h"

class TspSkinNumericEdit : public TspSkinCustomEdit {
  CLASSLIB_CLASS(TspSkinNumericEdit, TspSkinCustomEdit)
 public:
  explicit TspSkinNumericEdit(TComponent* owner);

  double Increment() const { return increment_; }
  void SetIncrement(double value) { increment_ = value; }
  // The Up and Down keys step Value by Increment.
  bool SupportUpDownKeys() const { return supportUpDownKeys_; }
  void SetSupportUpDownKeys(bool value) { supportUpDownKeys_ = value; }
  BYTE Decimal() const { return decimal_; }
  void SetDecimal(BYTE value) { decimal_ = value; }
  TspValueType ValueType() const { return valueType_; }
  void SetValueType(TspValueType value) { valueType_ = value; }
  // Changing a bound leaves Value as it is until the next change.
  double MinValue() const { return minValue_; }
  void SetMinValue(double value) { minValue_ = value; }
  double MaxValue() const { return maxValue_; }
  void SetMaxValue(double value) { maxValue_ = value; }
  double Value() const { return value_; }
  // Takes the value (bounded) and shows it formatted; the text change reaches OnChange.
  void SetValue(double value);
  double CheckValue(double value) const;
  bool IsNumText(const AnsiString& text) const;
  bool IsValidChar(char c) const;

  void Dispatch(TMessage& message) override;

 protected:
  void Change() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char& key) override;

 private:
  bool IsFloat() const { return valueType_ == vtFloat; }
  AnsiString FormattedValue() const;
  void ReadTypedText();
  // The focus left: the text shows Value formatted, and a float Value is cut to what
  // the text shows.
  void ShowValueOnExit();

  bool setValueGuard_ = false;
  bool reformatGuard_ = false;
  double minValue_ = 0;
  double maxValue_ = 0;
  double value_ = 0;
  BYTE decimal_ = 2;
  TspValueType valueType_ = vtInteger;
  double increment_ = 1;
  bool supportUpDownKeys_ = false;
};
