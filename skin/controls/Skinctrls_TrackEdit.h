#pragma once
// The track edit: a skinned edit holding an integer Value between MinValue and MaxValue
// (equal bounds: none) whose button drops down a skinned track bar in a popup window
// under the edit; moving the bar sets the value, and typed numbers are read and bounded
// as they are typed.
#include "skin/controls/Skinctrls_DropDown.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinctrls_TrackBar.h"

class TspSkinTrackEdit;

enum TspTrackBarPopupKind { tbpRight, tbpLeft };

// The drop-down bar.
class TspSkinPopupTrackBar : public TspDropDownPopup<TspSkinTrackBar> {
  CLASSLIB_CLASS(TspSkinPopupTrackBar, TspSkinTrackBar)
 public:
  explicit TspSkinPopupTrackBar(TspSkinTrackEdit* edit);
};

class TspSkinTrackEdit : public TspSkinCustomEdit {
  CLASSLIB_CLASS(TspSkinTrackEdit, TspSkinCustomEdit)
 public:
  explicit TspSkinTrackEdit(TComponent* owner);

  int Increment() const { return increment_; }
  void SetIncrement(int value) { increment_ = value; }
  // The Up and Down keys step Value (or the open bar).
  bool SupportUpDownKeys() const { return supportUpDownKeys_; }
  void SetSupportUpDownKeys(bool value) { supportUpDownKeys_ = value; }
  // tbpLeft: a bar of another width than the edit's ends at the edit's right side.
  TspTrackBarPopupKind PopupKind() const { return popupKind_; }
  void SetPopupKind(TspTrackBarPopupKind value) { popupKind_ = value; }
  // 0: the edit's width.
  int TrackBarWidth() const { return trackBarWidth_; }
  void SetTrackBarWidth(int value) { trackBarWidth_ = value; }
  void SetTrackBarSkinDataName(const AnsiString& value) { trackBarSkinDataName_ = value; }
  void SetJumpWhenClick(bool value) { bar_->SetJumpWhenClick(value); }
  void SetTrackBarAlphaBlend(bool value) { trackBarAlphaBlend_ = value; }
  void SetTrackBarAlphaBlendValue(BYTE value) { trackBarAlphaBlendValue_ = value; }
  void SetTrackBarAlphaBlendAnimation(bool value) { trackBarAlphaBlendAnimation_ = value; }
  int MinValue() const { return minValue_; }
  void SetMinValue(int value) { minValue_ = value; }
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int value) { maxValue_ = value; }
  int Value() const { return value_; }
  // Takes the value (bounded) and shows it; the text change reaches OnChange.
  void SetValue(int value);
  int CheckValue(int value) const;
  bool IsNumText(const AnsiString& text) const;
  bool IsValidChar(char c) const;
  TspSkinPopupTrackBar* TrackBar() const { return bar_; }
  bool DroppedDown() const { return bar_->Visible(); }

  void DropDown();
  void CloseUp();
  void ButtonClick(TObject* sender);
  void TrackBarChange(TObject* sender);
  void Dispatch(TMessage& message) override;

 protected:
  void Change() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char& key) override;

 private:
  // Up (positive) or down: the open bar's value, else Value.
  void Step(int delta);
  bool Translucent() const;

  int increment_ = 1;
  bool supportUpDownKeys_ = true;
  TspTrackBarPopupKind popupKind_ = tbpRight;
  int trackBarWidth_ = 0;
  AnsiString trackBarSkinDataName_ = "htrackbar";
  bool setValueGuard_ = false;
  bool reformatGuard_ = false;
  int minValue_ = 0;
  int maxValue_ = 100;
  int value_ = 0;
  TspSkinPopupTrackBar* bar_;
  bool trackBarAlphaBlend_ = false;
  BYTE trackBarAlphaBlendValue_ = 0;
  bool trackBarAlphaBlendAnimation_ = false;
  // Escape closed the bar: its character is not handed on to the form.
  bool escapeClosedBar_ = false;
};
