#pragma once
// The grid's in-place editor: a borderless mask edit laid over the current cell that
// hands navigation keys to the grid and offers the skinned edit menu, and its base, a
// mask edit that can let what lies behind it show through its text.
#include <memory>

#include "classlib/stdctrls/MaskEdit.h"
#include "skin/controls/Skinmenus_Popup.h"

class TspSkinCustomGrid;

class TspSkinTransparentMaskEdit : public TCustomMaskEdit {
  CLASSLIB_CLASS(TspSkinTransparentMaskEdit, TCustomMaskEdit)
 public:
  explicit TspSkinTransparentMaskEdit(TComponent* owner);

  bool Transparent() const { return transparent_; }
  // Recreates the window when it changes.
  void SetTransparent(bool value);
  void Invalidate() override;
  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void DoEnter() override;
  void DoExit() override;
  // Repaints the parent under the edit, then the edit over it.
  void InvalidateEdit();
  void InvalidateParentArea();

 private:
  bool transparent_ = false;
  bool mouseDown_ = false;
};

class TspSkinInplaceEdit : public TspSkinTransparentMaskEdit {
  CLASSLIB_CLASS(TspSkinInplaceEdit, TspSkinTransparentMaskEdit)
 public:
  explicit TspSkinInplaceEdit(TComponent* owner);
  ~TspSkinInplaceEdit() override;

  TspSkinCustomGrid* Grid() const { return grid_; }
  void SetGrid(TspSkinCustomGrid* value) { grid_ = value; }
  // Mask, text and maximum length from the grid's current cell.
  void UpdateContents();
  // Shown at `r` in the grid's client coordinates, repainted; an empty `r` hides it.
  void Move(const TRect& r) { InternalMove(r, true); }
  void UpdateLoc(const TRect& r) { InternalMove(r, false); }
  void Hide();
  // Whether the window sits exactly at `r` in the grid.
  bool PosEqual(const TRect& r);
  void SetFocus() override;
  void Invalidate() override;
  // Removes the selection.
  void Deselect();
  void SetClickTime(DWORD time) { clickTime_ = time; }
  // The edit menu of the last context request, until a command of it ran.
  TspSkinPopupMenu* SysPopupMenu() const { return popupMenu_.get(); }
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  bool EditCanModify() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void KeyUp(WORD& key, TShiftState shift) override;
  void DblClick() override;
  // The text area follows the window: 2 pixels in from the left, top and right.
  void BoundsChanged() override;

 private:
  void InternalMove(const TRect& r, bool redraw);
  void CreateSysPopupMenu();
  void ShowContextMenu(TMessage& message);
  void SelectionRange(int& start, int& end);
  bool AllSelected();

  std::unique_ptr<TspSkinPopupMenu> popupMenu_;
  TspSkinCustomGrid* grid_ = nullptr;
  DWORD clickTime_ = 0;
};
