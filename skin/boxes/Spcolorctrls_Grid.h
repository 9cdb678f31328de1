#pragma once
// The colour grids: a skinned panel with a caption whose client part holds a centred grid
// of colour cells; a click picks a cell and a skin cursor (or the built-in one) frames the
// selected cell. The basic grid shows 48 fixed colours, the custom grid twelve slots the
// user fills with AddColor. Cells beyond the colours stay empty and cannot be picked.
#include <array>

#include "skin/controls/Skinctrls_Panel.h"

// The basic grid's colours, cell 1 first.
extern const std::array<TColor, 48> GridColors;

class TspColorGridPanel : public TspSkinPanel {
  CLASSLIB_CLASS(TspColorGridPanel, TspSkinPanel)
 public:
  TColor ColorValue() const { return colorValue_; }
  int ColCount() const { return colCount_; }
  // Values above 0 are stored and repainted; others are ignored.
  void SetColCount(int value);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int value);

  // Draws the cells, the selected one inside the cursor.
  void PaintGrid(TCanvas* canvas);
  // The cursor around `rect`: the skin's "resizebutton" down face (none when the skin
  // lacks the look), or the built-in frame without a look.
  void DrawCursor(TCanvas* canvas, const TRect& rect);
  // Cell `number` (1-based) in client coordinates: the part a click picks.
  TRect CellRect(int number);

  TNotifyEvent OnChange;

  void Dispatch(TMessage& message) override;

 protected:
  TspColorGridPanel(TComponent* owner, int cols, int rows);

  // The colour of cell `number`; false for a cell beyond the colours.
  virtual bool CellColor(int number, TColor& colour) const = 0;
  virtual bool CellSelected(int number) const = 0;
  // The user picked cell `number` (one with a colour).
  virtual void CellPicked(int number) = 0;

  void CreateControlDefaultImage(TBitmap* bitmap) override;
  void CreateControlSkinImage(TBitmap* bitmap) override;
  void PaintTransparent(TCanvas* canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

  TColor colorValue_ = clBlack;

 private:
  struct TLayout {
    int cw, ch, x0, y0;
  };
  TLayout Layout();
  TPoint CellOrigin(const TLayout& layout, int number) const;
  // The number of the cell whose part holds (x, y), 0 for none.
  int CellAt(int x, int y);

  int colCount_;
  int rowCount_;
};

class TspSkinColorGrid : public TspColorGridPanel {
  CLASSLIB_CLASS(TspSkinColorGrid, TspColorGridPanel)
 public:
  explicit TspSkinColorGrid(TComponent* owner);

  // Stores the colour; a colour of the table fires OnChange and repaints, another one is
  // kept silently and selects no cell.
  void SetColorValue(TColor value);
  static bool CheckColor(TColor value);

 protected:
  bool CellColor(int number, TColor& colour) const override;
  bool CellSelected(int number) const override;
  void CellPicked(int number) override;
};

class TspSkinCustomColorGrid : public TspColorGridPanel {
  CLASSLIB_CLASS(TspSkinCustomColorGrid, TspColorGridPanel)
 public:
  static constexpr int kSlots = 12;

  explicit TspSkinCustomColorGrid(TComponent* owner);

  // Slots 1..12.
  TColor CustomColor(int slot) const { return customColors_[static_cast<size_t>(slot - 1)]; }
  void SetCustomColor(int slot, TColor value);
  const std::array<TColor, kSlots>& CustomColors() const { return customColors_; }
  void SetCustomColors(const std::array<TColor, kSlots>& value);
  // 0 = none, else 1..12.
  int SelectedSlot() const { return selectedSlot_; }
  // The slot AddColor filled last (0..12).
  int NextSlot() const { return nextSlot_; }
  void SetNextSlot(int value);
  // Fills the next slot, after the twelfth the first again.
  void AddColor(TColor value);

 protected:
  bool CellColor(int number, TColor& colour) const override;
  bool CellSelected(int number) const override;
  void CellPicked(int number) override;

 private:
  std::array<TColor, kSlots> customColors_;
  int selectedSlot_ = 0;
  int nextSlot_ = 0;
};
