#pragma once
// The check combo box: a drop-down control whose list is a skinned check list. The user
// ticks any number of items; the control's text is the ticked items joined with ",".
// There is no editor and no type-ahead: the face shows the text. A release over the open
// list, or Space, inverts the tick of the highlighted item and leaves the list open;
// Enter closes it accepting, Escape without (the ticks stay either way).
#include "skin/boxes/Skinboxes_CheckListBox.h"
#include "skin/boxes/Skinboxes_DropDown.h"

// The check combo box's drop-down list: a skinned check list shown as a pop-up window.
class TspPopupCheckListBox : public TspDropDownList<TspSkinCheckListBox> {
  CLASSLIB_CLASS(TspPopupCheckListBox, TspSkinCheckListBox)
 public:
  using TspDropDownList::TspDropDownList;
};

class TspSkinCustomCheckComboBox : public TspSkinDropDownControl {
  CLASSLIB_CLASS(TspSkinCustomCheckComboBox, TspSkinDropDownControl)
 public:
  explicit TspSkinCustomCheckComboBox(TComponent* owner);
  ~TspSkinCustomCheckComboBox() override;

  // Raises OnChange: every tick the user changes, every change of Enabled.
  virtual void Change() { OnChange(this); }
  // Opens the list (nothing while there are no items).
  void DropDown() override;
  // Hides the list; accepted: OnCloseUp, then OnClick. The ticks stay either way.
  void CloseUp(bool accept) override;
  TspDropDownBlend ListBlend() const override;

  TspPopupCheckListBox* ListBox() const { return listBox_; }
  bool GetChecked(int index) { return listBox_->Checked(index); }
  // The list's tick, then the text and the face.
  void SetChecked(int index, bool value);
  // Text := the ticked items in order, joined with "," (no blanks).
  void CheckText();

  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool value) { alphaBlend_ = value; }
  bool AlphaBlendAnimation() const { return alphaAnimation_; }
  void SetAlphaBlendAnimation(bool value) { alphaAnimation_ = value; }
  int AlphaBlendValue() const { return alphaValue_; }
  void SetAlphaBlendValue(int value) { alphaValue_ = static_cast<BYTE>(value); }
  // Repaints when no look is in use.
  void SetDefaultColor(TColor value);

  void CalcRects();

  // A double click in the list is no press either: every tick comes from a release.
  void ListBoxWindowProcHook(TMessage& message, bool& passOn) override;
  void ChangeSkinData() override;
  void DefaultFontChange() override;
  void Dispatch(TMessage& message) override;

 protected:
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void CreateControlDefaultImage(TBitmap* bitmap) override;
  void CreateControlSkinImage(TBitmap* bitmap) override;
  void DrawItemContent(TCanvas* canvas, int W, int H, TRect textRect) override;

 private:
  // Inverts the tick of the highlighted item, then Change and OnClick; nothing without
  // a highlighted item.
  void ToggleCurrent();
  // A tick of the list changed: the text and the face follow, then Change and OnClick.
  void TickChanged(TObject* sender);
  // Moves the list's highlight only (no text, no event).
  void Highlight(int index);
  void Wheel(const TMessage& message);
  void EraseBackground(TMessage& message);

  TspPopupCheckListBox* listBox_;
  BYTE alphaValue_ = 0;
  bool alphaBlend_ = false;
  bool alphaAnimation_ = false;
};

class TspSkinCheckComboBox : public TspSkinCustomCheckComboBox {
  CLASSLIB_CLASS(TspSkinCheckComboBox, TspSkinCustomCheckComboBox)
 public:
  using TspSkinCustomCheckComboBox::TspSkinCustomCheckComboBox;
};
