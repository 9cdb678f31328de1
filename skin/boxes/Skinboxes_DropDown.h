#pragma once
// What the skinned combo box and the check combo box share. The pop-up window their list
// drops down in: a skinned list in a WS_POPUP tool window that never takes the activation,
// optionally translucent and fading in on a window timer. The control that drops it down:
// the layout and painting of the "combobox" look (button, face, item area), the place of
// the opened list inside the work area, the tracking of a press into the list with the
// scroll timer above and below it, the hot state and the closing by CM_CANCELMODE.
#include <memory>

#include "skin/boxes/Skinboxes_ListBox.h"

class TspDataSkinComboBox;
class TspSkinDropDownControl;

// How the opened list is shown: translucent or not, fading in or not, at that opacity.
struct TspDropDownBlend {
  bool AlphaBlend = false;
  bool Animation = false;
  BYTE Value = 0;
};

// The drop-down list: `List` (a skinned list box or check list box) in a WS_POPUP tool
// window (its parent control is the drop-down control, its window owned by the form) that
// answers MA_NOACTIVATE. The fade runs on a window timer, so closing the list or freeing
// its owner while it runs simply ends it.
template <class List>
class TspDropDownList : public List {
 public:
  explicit TspDropDownList(TComponent* owner);

  // Shows the window at P (screen coordinates) without activating it, blended as the
  // owner asks.
  void Show(const TPoint& P);
  void Hide();

  // The opacity last set on the layered window by Show (0 while a fade runs), and
  // whether the window carries WS_EX_LAYERED by Show's decision.
  int AppliedOpacity() const { return appliedOpacity_; }
  bool LayeredFlag() const { return layered_; }
  bool Fading() const { return fadeTarget_ >= 0; }
  // One fade step: the opacity grows by 10 up to the target; the last step ends the fade.
  void FadeStep();
  // The opacity the fade reached so far.
  int FadeOpacity() const { return fadeOpacity_; }

  void ListBoxMouseMove(TShiftState shift, int x, int y) override;
  void ListBoxWProc(TMessage& message, bool& passOn) override;
  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  TspSkinDropDownControl* DropDownOwner() const;
  void StopFade();

  bool layered_ = false;
  int appliedOpacity_ = 0;
  int fadeOpacity_ = 0;
  int fadeTarget_ = -1;  // -1: no fade running
};

// The values of a "combobox" look the drop-down controls keep (picture coordinates).
struct TspComboBoxLook {
  TRect ActiveSkinRect, ItemRect, ActiveItemRect, FocusItemRect;
  int ItemLeftOffset = 0, ItemRightOffset = 0;
  TRect ItemTextRect;
  AnsiString FontName = "Arial";
  TFontStyles FontStyle;
  int FontHeight = 14;
  TColor FontColor = clBlack, ActiveFontColor = clBlack, FocusFontColor = clBlack;
  TRect ButtonRect, ActiveButtonRect, DownButtonRect, UnEnabledButtonRect;
  AnsiString ListBoxName;
  bool ItemStretchEffect = false, FocusItemStretchEffect = false, ShowFocus = false;

  void CopyFrom(const TspDataSkinComboBox& look);
};

// A 24-bit picture of W x H for an item drawn off screen.
std::unique_ptr<TBitmap> NewItemImage(int W, int H);

// Frames `rect` with one pixel of `frame` and fills its inside with `fill`.
void FrameAndFill(TCanvas* canvas, const TRect& rect, TColor frame, TColor fill);

class TspSkinDropDownControl : public TspSkinCustomControl {
  CLASSLIB_CLASS(TspSkinDropDownControl, TspSkinCustomControl)
 public:
  explicit TspSkinDropDownControl(TComponent* owner);

  virtual void DropDown() = 0;
  virtual void CloseUp(bool accept) = 0;
  // How the opened list is blended.
  virtual TspDropDownBlend ListBlend() const = 0;

  bool IsPopupVisible() const { return dropList_ != nullptr && dropList_->Visible(); }
  // The list is shown and the pointer is not over the control.
  bool CanCancelDropDown();
  int DropDownCount() const { return dropDownCount_; }
  // Values below 1 are ignored.
  void SetDropDownCount(int value) {
    if (value >= 1) dropDownCount_ = value;
  }
  int ListBoxWidth() const { return listBoxWidth_; }
  void SetListBoxWidth(int value) { listBoxWidth_ = value; }
  TColor DefaultColor() const { return defaultColor_; }

  // The drop-down list's items and properties, whichever kind of list it is.
  TStrings* Items() const { return dropList_->Items(); }
  void SetItems(TStrings* value) { dropList_->SetItems(value); }
  bool Sorted() const { return dropList_->Sorted(); }
  void SetSorted(bool value) { dropList_->SetSorted(value); }
  TCustomImageList* Images() const { return dropList_->Images(); }
  // The control asks to be told when the images are freed; the face repaints.
  void SetImages(TCustomImageList* value);
  int ImageIndex() const { return dropList_->ImageIndex(); }
  void SetImageIndex(int value);
  AnsiString ListBoxCaption() const { return dropList_->Caption(); }
  void SetListBoxCaption(const AnsiString& value) { dropList_->SetCaption(value); }
  bool ListBoxCaptionMode() const { return dropList_->CaptionMode(); }
  void SetListBoxCaptionMode(bool value) { dropList_->SetCaptionMode(value); }
  TAlignment ListBoxCaptionAlignment() const { return dropList_->Alignment(); }
  void SetListBoxCaptionAlignment(TAlignment value) { dropList_->SetAlignment(value); }
  bool ListBoxUseSkinFont() const { return dropList_->UseSkinFont(); }
  void SetListBoxUseSkinFont(bool value) { dropList_->SetUseSkinFont(value); }
  bool ListBoxUseSkinItemHeight() const { return dropList_->UseSkinItemHeight(); }
  void SetListBoxUseSkinItemHeight(bool value) { dropList_->SetUseSkinItemHeight(value); }
  TFont* ListBoxDefaultFont() const { return dropList_->DefaultFont(); }
  TFont* ListBoxDefaultCaptionFont() const { return dropList_->DefaultCaptionFont(); }
  int ListBoxDefaultItemHeight() const { return dropList_->DefaultItemHeight(); }
  void SetListBoxDefaultItemHeight(int value) { dropList_->SetDefaultItemHeight(value); }
  // Stores the handler and installs it as the list's item painter.
  void SetListBoxDrawItem(const TspDrawSkinItemEvent& value);
  const TspDrawSkinItemEvent& OnListBoxDrawItem() const { return onListBoxDrawItem_; }

  TNotifyEvent OnChange;
  TNotifyEvent OnCloseUp;
  TNotifyEvent OnDropDown;

  // Layout (control coordinates).
  TRect ButtonRect() const { return buttonRect_; }
  TRect ItemRect() const { return itemRect_; }
  const TspComboBoxLook& Look() const { return look_; }
  int ScrollMode() const { return scrollMode_; }

  // What the drop-down list hands on: the pointer over it and its inner window's
  // messages (a left press starts tracking; the other presses and releases stop here).
  void ListBoxMouseMove(int x, int y);
  virtual void ListBoxWindowProcHook(TMessage& message, bool& passOn);
  // One tick of the 25 ms scroll timer while tracking above or below the list.
  void ScrollTick();

  void GetSkinData() override;
  void Dispatch(TMessage& message) override;

 protected:
  // The list the control drops down, made by the derived constructor and handed over here:
  // a child of the control (not on a design surface) that Tab never reaches.
  void AdoptDropList(TspSkinListBoxBase* list);
  TspSkinListBoxBase* dropList_ = nullptr;
  // Forgets the list's images when they are freed.
  void Notification(TComponent* component, TOperation operation) override;
  // The face every drop-down box starts with: its control style, font and size. Called by
  // the derived constructor, so a size change reaches the derived box.
  void SetUpFace();

  // The button and item rectangles: the built-in layout, or the look's moved with the
  // width (and, `stretched`, with the height).
  void PlaceFace(bool builtIn, bool stretched);
  // Where a list of `width` x `height` opens: below the control, above it when the work
  // area has no room below, and shifted to stay inside the work area on every side.
  TPoint DropDownPoint(int width, int height);
  // A press takes the focus (when FocusOnPress), and a left press that hits
  // (PressHits) opens a hidden list and tracks; any other left press closes a shown list.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  virtual bool FocusOnPress() const { return true; }
  // The button (hot) or the item area.
  virtual bool PressHits(int x, int y);
  void MouseMove(TShiftState shift, int x, int y) override;
  // The pointer is over the list's inner window.
  bool ReleasedOverList();
  // The control, the list, its bars and its inner window.
  bool IsListPart(TControl* control) const;
  void ProcessListBox();
  // Enter or Escape while the list is shown closes it (taking the highlight or not) and
  // goes no further: neither the form's key preview nor its default or cancel button sees
  // the key, and the character it makes is dropped. True when `message` was used.
  bool CloseByKey(TMessage& message);
  void StartTimer();
  void StopTimer();
  virtual void HotChanged(bool hot);
  // The face shows the active look: hot or focused.
  virtual bool FaceActive();
  bool HasActiveSkin() const;
  TColor DisabledFontColor() const;
  void SetItemFont(TFont* font) const;

  // Painting: the button, the look's face at its own size, and the item area of the
  // built-in and the skin look, whose content DrawItemContent draws.
  void DrawButton(TCanvas* canvas);
  void DrawFixedSizeFace(TBitmap* bitmap);
  void DrawDefaultItem(TCanvas* canvas);
  void DrawSkinItem(TCanvas* canvas);
  virtual void DrawItemContent(TCanvas* canvas, int W, int H, TRect textRect) = 0;
  // The skin look draws a focus rectangle about a focused item.
  virtual bool ItemFocusRect() const { return false; }

  TspComboBoxLook look_;
  TspDrawSkinItemEvent onListBoxDrawItem_;
  TRect buttonRect_, itemRect_;
  TOwnerDrawState drawState_;
  TColor defaultColor_ = clWindow;
  int dropDownCount_ = 8;
  int listBoxWidth_ = 0;
  int scrollMode_ = 0;
  bool hot_ = false;
  bool buttonHot_ = false;
  bool buttonPressed_ = false;
  bool tracking_ = false;
  bool enteredList_ = false;
  // Enter or Escape that closed the list: its character is dropped.
  WORD closingKey_ = 0;
};
