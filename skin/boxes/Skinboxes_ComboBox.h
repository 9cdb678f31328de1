#pragma once
// The skinned combo box: a face drawn from the "combobox" look (or the built-in look)
// that drops down a skinned list box shown as a pop-up window, which never takes the
// activation or the focus from the form. In the fixed style the face shows the selected
// item and typed letters search the list; in the edit style an inner editor shows and
// edits the text and completes it from the list. The combo box keeps no copy of the
// items or of the selection: both live in the drop-down list.
#include "skin/boxes/Skinboxes_DropDown.h"
#include "skin/controls/Skinctrls_Edit.h"

class TspDataSkinButtonControl;

enum TspSkinCustomComboBoxStyle { spcbEditStyle, spcbFixedStyle };

// The combo box's drop-down list: a skinned list box shown as a pop-up window.
class TspPopupListBox : public TspDropDownList<TspSkinListBox> {
  CLASSLIB_CLASS(TspPopupListBox, TspSkinListBox)
 public:
  using TspDropDownList::TspDropDownList;
};

class TspSkinCustomComboBox : public TspSkinDropDownControl {
  CLASSLIB_CLASS(TspSkinCustomComboBox, TspSkinDropDownControl)
 public:
  explicit TspSkinCustomComboBox(TComponent* owner);
  ~TspSkinCustomComboBox() override;

  // Runs after OnClick whenever a selection is taken, and after every text change made
  // through the editor.
  virtual void Change() {}

  TspSkinCustomComboBoxStyle Style() const { return style_; }
  void SetStyle(TspSkinCustomComboBoxStyle value);
  TspPopupListBox* ListBox() const { return listBox_; }
  TspCustomEdit* Editor() const { return editor_; }

  TStrings* GetItems() const { return Items(); }
  int ItemIndex() const { return listBox_->ItemIndex(); }
  int GetItemIndex() const { return ItemIndex(); }
  void SetItemIndex(int value);
  bool AutoComplete() const { return autoComplete_; }
  void SetAutoComplete(bool value) { autoComplete_ = value; }
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool value) { hideSelection_ = value; }
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase value);
  void SetDefaultColor(TColor value);
  bool UseSkinSize() const { return useSkinSize_; }
  void SetUseSkinSize(bool value);
  bool ToolButtonStyle() const { return toolButtonStyle_; }
  void SetToolButtonStyle(bool value);

  // The drop-down list's properties.
  bool HorizontalExtent() const { return listBox_->HorizontalExtent(); }
  void SetHorizontalExtent(bool value) { listBox_->SetHorizontalExtent(value); }
  TStrings* TabWidths() const { return listBox_->TabWidths(); }
  void SetTabWidths(TStrings* value) { listBox_->SetTabWidths(value); }
  bool ListBoxAlphaBlend() const { return listAlphaBlend_; }
  void SetListBoxAlphaBlend(bool value) { listAlphaBlend_ = value; }
  bool ListBoxAlphaBlendAnimation() const { return listAlphaAnimation_; }
  void SetListBoxAlphaBlendAnimation(bool value) { listAlphaAnimation_ = value; }
  int ListBoxAlphaBlendValue() const { return listAlphaValue_; }
  void SetListBoxAlphaBlendValue(int value) { listAlphaValue_ = static_cast<BYTE>(value); }

  void DropDown() override;
  void CloseUp(bool accept) override;
  TspDropDownBlend ListBlend() const override;
  // The list's caption check button takes the highlighted item.
  void CheckButtonClick(TObject* sender);
  int SelStart();
  void SetSelStart(int value);
  int SelLength();
  void SetSelLength(int value);

  // Layout (control coordinates), see CalcRects.
  void CalcRects();
  // The item the face shows: the index saved at opening while the list is shown.
  int FaceIndex() const { return IsPopupVisible() ? savedIndex_ : ItemIndex(); }
  int SavedIndex() const { return savedIndex_; }
  bool Dropped() const { return dropped_; }

  TspDrawSkinItemEvent OnComboBoxDrawItem;

  void ChangeSkinData() override;
  void DefaultFontChange() override;
  void CalcSize(int& W, int& H) override;
  void SetControlRegion() override;
  void Invalidate() override;
  void Dispatch(TMessage& message) override;

 protected:
  // The tick source of the type-ahead and completion limits.
  virtual DWORD TickCount() const { return GetTickCount(); }
  // Whether the editor's character set is a double-byte one (completion then follows
  // every key but Delete and Backspace).
  BYTE EditorCharset() const;
  // The numeric-editor flag: the editor made by ShowEditor is a numeric one.
  bool numEdit_ = false;

  bool FaceActive() override;
  void HotChanged(bool hot) override;
  void DrawItemContent(TCanvas* canvas, int W, int H, TRect textRect) override;
  bool ItemFocusRect() const override { return !OnComboBoxDrawItem && look_.ShowFocus; }
  void CreateControlDefaultImage(TBitmap* bitmap) override;
  void CreateControlSkinImage(TBitmap* bitmap) override;
  bool FocusOnPress() const override;
  bool PressHits(int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void Loaded() override;

 private:
  // Selection steps: `take` goes through SetItemIndex, otherwise only the highlight moves.
  void EditUp1(bool take);
  void EditDown1(bool take);
  void EditPageUp1(bool take);
  void EditPageDown1(bool take);
  void StepTo(int index, bool take);
  void EditUp(bool take);
  void EditDown(bool take);
  void EditStepTo(int index, bool take);
  int FindString(const AnsiString& text, bool fromCurrent);
  void FindLBItem(const AnsiString& text);
  void FindLBItemFromEdit();
  void Wheel(TMessage& message, bool editor);

  // The inner editor.
  void ShowEditor();
  void HideEditor();
  void EditWindowProcHook(TMessage& message);
  void EditKeyUp(TMessage& message);
  void EditChange(TObject* sender);
  void EditCancelMode(TControl* sender);
  void EditKeyDown(TObject* sender, WORD& key, TShiftState shift) { OnKeyDown(this, key, shift); }
  void EditKeyPress(TObject* sender, char& key) { OnKeyPress(this, key); }
  void EditKeyUpEvent(TObject* sender, WORD& key, TShiftState shift) { OnKeyUp(this, key, shift); }
  void SetEditorFontColor(TColor color);
  void FocusChanged(bool focused);
  void EnabledChanged();
  void TextChanged(TMessage& message);
  void EraseBackground(TMessage& message);

  // Painting.
  void DrawResizeButton(TCanvas* canvas);
  void DrawResizeSkinItem(TCanvas* canvas);
  void CreateControlToolDefaultImage(TBitmap* bitmap);
  void CreateControlToolSkinImage(TBitmap* bitmap);
  // The tool-button face's item and arrow area: the skin button look's drop-down marker
  // when it has one, otherwise the track arrow in `color`.
  void DrawToolItem(TCanvas* canvas, TColor color, const TspDataSkinButtonControl* look);

  TspPopupListBox* listBox_;
  TspCustomEdit* editor_ = nullptr;
  TWndMethod savedEditorProc_;
  // The editor's text when its last key went down: a key released with the text unchanged
  // typed nothing (Ctrl+A, an arrow), and completes nothing.
  AnsiString textAtKeyDown_;
  AnsiString searchBuffer_;
  DWORD lastSearchTick_ = 0;
  TspSkinCustomComboBoxStyle style_ = spcbFixedStyle;
  TEditCharCase charCase_ = ecNormal;
  int savedIndex_ = -1;
  BYTE listAlphaValue_ = 200;
  bool listAlphaBlend_ = false;
  bool listAlphaAnimation_ = false;
  bool autoComplete_ = true;
  bool hideSelection_ = true;
  bool useSkinSize_ = true;
  bool toolButtonStyle_ = false;
  bool dropped_ = false;
  bool editorChanging_ = false;
};

class TspSkinComboBox : public TspSkinCustomComboBox {
  CLASSLIB_CLASS(TspSkinComboBox, TspSkinCustomComboBox)
 public:
  using TspSkinCustomComboBox::TspSkinCustomComboBox;
};

// A combo box whose items are a most-recently-used list.
class TspSkinMRUComboBox : public TspSkinComboBox {
  CLASSLIB_CLASS(TspSkinMRUComboBox, TspSkinComboBox)
 public:
  using TspSkinComboBox::TspSkinComboBox;
  // Puts S at the top: inserted when absent, moved there when present; "" does nothing.
  void AddMRUItem(const AnsiString& S);
};
