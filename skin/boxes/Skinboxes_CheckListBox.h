#pragma once
// The skinned check list box: a skinned list box whose rows carry a check box. The inner
// list keeps a state per item in a small record stored as the item's window data (the
// list's item data goes to the record's Data), carries the states across a re-created
// window, draws the box (or the skin's check pictures) and toggles an item when its check
// area is clicked or Space is pressed. The outer control shares the skinned list box's
// frame, bars and caption strip; its caption check button toggles the selected item.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "classlib/stdctrls/CheckBoxState.h"
#include "skin/boxes/Skinboxes_ListBox.h"

class TspSkinCheckListBox;

// What an item of a check list keeps: the user's data and its check state.
struct TspCheckListBoxDataWrapper {
  int32_t Data = 0;
  TCheckBoxState State = cbUnchecked;
};

class TspCheckListBox : public TspListBox {
  CLASSLIB_CLASS(TspCheckListBox, TspListBox)
 public:
  explicit TspCheckListBox(TComponent* owner);

  // The outer check list (none for a list on its own).
  TspSkinCheckListBox* CheckOuter = nullptr;
  // Fires after every toggle, whether or not the state changed.
  TNotifyEvent OnCheckToggled;

  // An index outside the items raises EStringListError "List index out of bounds (%d)".
  TCheckBoxState State(int index);
  void SetState(int index, TCheckBoxState value);
  bool Checked(int index) { return State(index) == cbChecked; }
  void SetChecked(int index, bool value);
  // Repaints the item's row at once.
  void InvalidateCheck(int index);
  // Checked and unchecked swap, grayed stays; an index outside the items does nothing.
  void ToggleClickCheck(int index);
  // The check area of a row of `itemWidth` x `itemHeight` in the skin look, relative to
  // the row; empty when the look has no check pictures.
  TRect SkinCheckArea(int itemWidth, int itemHeight) const;
  void Dispatch(TMessage& message) override;

 protected:
  LONG_PTR GetItemData(int index) override;
  void SetItemData(int index, LONG_PTR data) override;
  void DeleteString(int index) override;
  void ResetContent() override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyPress(char& key) override;
  int MarkColumnWidth() const override;
  void DrawItemMark(TCanvas* canvas, int index, int W, int H) override;

 private:
  // The item's record: none for an item that has never had data or a state.
  TspCheckListBoxDataWrapper* ExtractWrapper(int index);
  TspCheckListBoxDataWrapper* GetWrapper(int index);
  void FreeWrapper(int index);
  bool InCheckArea(int index, int x, int y);
  bool SkinLook() const;

  std::unordered_map<LONG_PTR, std::unique_ptr<TspCheckListBoxDataWrapper>> wrappers_;
  std::vector<TCheckBoxState> savedStates_;  // while the window is re-created
};

class TspSkinCheckListBox : public TspSkinListBoxBase {
  CLASSLIB_CLASS(TspSkinCheckListBox, TspSkinListBoxBase)
 public:
  explicit TspSkinCheckListBox(TComponent* owner);

  TspCheckListBox* CheckList() const { return static_cast<TspCheckListBox*>(ListBox()); }
  bool Checked(int index) { return CheckList()->Checked(index); }
  void SetChecked(int index, bool value) { CheckList()->SetChecked(index, value); }
  TCheckBoxState State(int index) { return CheckList()->State(index); }
  void SetState(int index, TCheckBoxState value) { CheckList()->SetState(index, value); }

  // The check pictures of the look (empty without a check list look).
  TRect CheckImageRect, UnCheckImageRect, ItemCheckRect;

  // Fires for every toggle: the caption's check button, a click in a check area, Space.
  TNotifyEvent OnClickCheck;
  void ListBoxOnClickCheck(TObject* sender);

  void GetSkinData() override;

 protected:
  void CaptionButtonReleased(int index, bool inside) override;
};
