#pragma once
// The password edit: a single-line field that draws everything itself. It keeps its text
// private, shows one mark per character (rounded square, square or triangle), draws the
// selection, moves a system caret and scrolls so that the caret stays visible. Pasting
// is offered; copying and cutting are not.
#include <string>
#include <string_view>

#include "classlib/stdctrls/Edit.h"
#include "skin/controls/Skinctrls_Bases.h"

enum TspPasswordKind { pkRoundRect, pkRect, pkTriangle };

// What the password edit copies from an "edit" look (its font itself is not used).
struct TspPasswordLook {
  int LOffset = 0, ROffset = 0;
  TRect ActiveSkinRect;
  AnsiString FontName;
  TFontStyles FontStyle;
  int FontHeight = 0;
  TColor FontColor = clBlack, DisabledFontColor = clGrayText, ActiveFontColor = clBlack;
};

class TspSkinPasswordEdit : public TspSkinCustomControl {
  CLASSLIB_CLASS(TspSkinPasswordEdit, TspSkinCustomControl)
 public:
  explicit TspSkinPasswordEdit(TComponent* owner);

  AnsiString Text() const { return text_; }
  // Stores the text in the case CharCase asks for; OnChange when it differs.
  void SetText(const AnsiString& value);
  // Upper or lower case converts the current text at once; ecNormal leaves it.
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase value);
  // Off: the selection is drawn also while the edit has no focus.
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool value);
  TspPasswordKind PasswordKind() const { return passwordKind_; }
  void SetPasswordKind(TspPasswordKind value);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value) { maxLength_ = value; }
  // Where the marks sit when they all fit.
  TAlignment TextAlignment() const { return textAlignment_; }
  void SetTextAlignment(TAlignment value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  TColor DefaultColor() const { return defaultColor_; }
  void SetDefaultColor(TColor value);

  int GetSelStart() const;
  int GetSelLength() const { return selLength_ < 0 ? -selLength_ : selLength_; }
  void SetSelStart(int value);
  void SetSelLength(int value);
  AnsiString GetSelText() const;
  int CaretPosition() const { return caret_; }
  int FirstVisibleChar() const { return firstVisible_; }
  void SetCaretPosition(int value);
  void SelectAll();
  // Selects the word around the caret (without the blanks after it).
  void SelectWord();
  void ClearSelection();
  void PasteFromClipboard();
  // Replaces the selection by `text` unless the result passes MaxLength (then only the
  // selection is dropped).
  void InsertText(const AnsiString& text);
  void InsertChar(char c) { InsertText(AnsiString(c)); }
  // Inserts `text` after `position` characters (kept within the text), cut to the room
  // MaxLength leaves; `select` selects what was inserted.
  void InsertAfter(int position, const AnsiString& text, bool select);
  // Deletes `count` characters from the 1-based `position` (kept within the text);
  // `select` puts the caret where they were.
  void DeleteFrom(int position, int count, bool select);
  void Clear() { SetText(AnsiString()); }
  // Client x of the cell before character `index` (0 = the first).
  int GetCharX(int index);
  int GetCoordinatePosition(int x);
  TRect GetEditRect();
  int GetPasswordCharWidth() { return GetEditRect().Height() / 2 + 3; }

  void GetSkinData() override;
  // With UseSkinFont off the height stays as set (the face is stretched to it).
  void CalcSize(int& W, int& H) override;
  void Dispatch(TMessage& message) override;

  TNotifyEvent OnChange;

 protected:
  void CreateControlDefaultImage(TBitmap* bitmap) override;
  void CreateControlSkinImage(TBitmap* bitmap) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  bool Skinned() const { return lookIndex_ != -1; }
  // How far right the marks move when they all fit (right or centred alignment).
  int AlignmentOffset();
  TRect GetSelRect();
  bool SelectionShown() const { return (Focused() || !hideSelection_) && GetSelLength() > 0; }
  void DrawMarks(TCanvas* canvas);
  void DrawPasswordChar(TCanvas* canvas, const TRect& cell, bool selected);
  TColor MarkColor(bool selected) const;
  void UpdateFirstVisibleChar();
  int PriorWordStart(int p) const;
  int NextWordStart(int p) const;
  void Changed();
  void MakeCaret();
  // The text with `count` characters from `from` removed and `insert` put there.
  std::string Edited(int from, int count, std::string_view insert) const;

  TColor defaultColor_ = clWindow;
  bool mouseIn_ = false;
  AnsiString text_;
  bool mouseSelecting_ = false;
  int caret_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
  int firstVisible_ = 1;
  bool autoSelect_ = true;
  TEditCharCase charCase_ = ecNormal;
  bool hideSelection_ = true;
  int maxLength_ = 0;
  bool readOnly_ = false;
  TspPasswordKind passwordKind_ = pkRoundRect;
  TAlignment textAlignment_ = taLeftJustify;
  TspPasswordLook look_;
};
