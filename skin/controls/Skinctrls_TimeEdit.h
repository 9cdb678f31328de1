#pragma once
// The time edit: a masked skinned edit for a time of day as hours and minutes, with
// seconds, or with seconds and milliseconds. Keys that would make the time invalid are
// refused; the time converts to and from its text, its parts and a count of milliseconds.
#include "skin/controls/Skinctrls_SkinEdit.h"

class TspSkinTimeEdit : public TspSkinMaskEdit {
  CLASSLIB_CLASS(TspSkinTimeEdit, TspSkinMaskEdit)
 public:
  explicit TspSkinTimeEdit(TComponent* owner);

  bool ShowSeconds() const { return showSeconds_; }
  void SetShowSeconds(bool value);
  bool ShowMilliseconds() const { return showMilliseconds_; }
  void SetShowMilliseconds(bool value);
  // The text; setting reads the shown parts from `text` and writes them back in the edit's
  // format (the zero time when a part is no number).
  AnsiString Time() const { return Text(); }
  void SetTime(const AnsiString& text);
  // 0 when the text lacks a part (seconds or milliseconds not shown) or one is no number.
  int Milliseconds() const;
  void SetMilliseconds(int value);
  // Writes a valid time in the edit's format; an invalid one changes nothing.
  void EncodeTime(WORD hour, WORD minute, WORD second, WORD millisecond);
  // The shown parts (hidden ones 0), each limited to its range.
  void DecodeTime(WORD& hour, WORD& minute, WORD& second, WORD& millisecond) const;
  // Below 24:00:00.000 part by part, or exactly 24:00:00.000.
  static bool IsValidTime(WORD hour, WORD minute, WORD second, WORD millisecond);
  static void SetValidTime(WORD& hour, WORD& minute, WORD& second, WORD& millisecond);
  static bool IsValidChar(char c) { return c >= '0' && c <= '9'; }
  // Blanks of a part become '0'.
  static void CheckSpace(AnsiString& text);
  // A part of `length` characters with a non-digit becomes "00"; one of another length
  // becomes `length` zeros.
  static AnsiString ValidateParameter(const AnsiString& text, int length);
  // The key check: a digit passes when the text it makes is a valid time.
  void HandleOnKeyPress(TObject* sender, char& key);

  // An incomplete time is no error when the focus leaves.
  void ValidateEdit() override {}

 private:
  // The text of the given parts in the edit's format.
  AnsiString FormatTime(int hour, int minute, int second, int millisecond) const;
  void ApplyFormat(bool seconds, bool milliseconds);

  bool showMilliseconds_ = false;
  bool showSeconds_ = true;
};
