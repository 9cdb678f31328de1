#pragma once
// The colour boxes: a combo box and a list box listing colours of the class library's
// colour table in chosen groups, each entry a swatch and optionally its name, with an
// optional first entry for a custom colour picked through the skinned colour dialog.
// Each item's object is its colour.
#include "classlib/runtime/Sets.h"
#include "skin/boxes/Skinboxes_ComboBox.h"

enum TspColorBoxStyles {
  spcbStandardColors,
  spcbExtendedColors,
  spcbSystemColors,
  spcbIncludeNone,
  spcbIncludeDefault,
  spcbCustomColor,
  spcbPrettyNames
};
using TspColorBoxStyle = TSet<TspColorBoxStyles>;

// What Selected reads while nothing is selected.
constexpr TColor kNoColorSelected = static_cast<TColor>(0xFF000000);

// The list and the settings both colour boxes keep.
class TspColorBoxList {
 public:
  TspColorBoxStyle ExStyle{spcbStandardColors, spcbExtendedColors, spcbSystemColors};
  TColor StoredSelected = clBlack;
  TColor DefaultColorColor = clBlack;
  TColor NoneColorColor = clBlack;
  bool ShowNames = true;

  // Whether ExStyle asks for any entry at all.
  bool HasEntries() const;
  // Fills `items` from the colour table by ExStyle; a custom entry keeps the colour it had.
  void Fill(TStrings* items, TspSkinData* skin) const;
  // The custom entry's text: the skin's resource string, else the built-in one.
  static AnsiString CustomText(TspSkinData* skin);
  // "clMoneyGreen" reads "Money Green", "cl3DDkShadow" "3 D Dk Shadow".
  static AnsiString PrettyName(const AnsiString& name);
  static TColor ItemColor(TStrings* items, int index);
  static void SetItemColor(TStrings* items, int index, TColor color);
  // The index Selected := `color` selects (-1: none); with a custom entry an unlisted colour
  // is put into it.
  int SelectIndex(TStrings* items, TColor color) const;
  // The swatch of item `index` in `r` (inset by `inset`) and, with ShowNames, its name
  // beside it, left-aligned and centred (or clipped with `clipped`).
  void DrawItem(TCanvas* canvas, TStrings* items, int index, const TRect& r, int inset, bool clipped) const;
  // Runs the colour dialog on the custom entry's colour; after OK the entry takes the
  // chosen colour and the answer is true.
  static bool PickCustom(TStrings* items, TspSkinData* skin);
  bool CustomSelected(int itemIndex) const { return ExStyle.Contains(spcbCustomColor) && itemIndex == 0; }
};

class TspSkinColorComboBox : public TspSkinCustomComboBox {
  CLASSLIB_CLASS(TspSkinColorComboBox, TspSkinCustomComboBox)
 public:
  explicit TspSkinColorComboBox(TComponent* owner);

  TspColorBoxStyle ExStyle() const { return list_.ExStyle; }
  void SetExStyle(TspColorBoxStyle value);
  TColor Selected();
  void SetSelected(TColor value);
  bool ShowNames() const { return list_.ShowNames; }
  void SetShowNames(bool value);
  TColor DefaultColorColor() const { return list_.DefaultColorColor; }
  void SetDefaultColorColor(TColor value);
  TColor NoneColorColor() const { return list_.NoneColorColor; }
  void SetNoneColorColor(TColor value);
  TColor GetColor(int index) const { return TspColorBoxList::ItemColor(Items(), index); }
  AnsiString GetColorName(int index) const { return Items()->Strings(index); }

  void PopulateList();
  // The colour dialog for the custom entry; true when a colour was chosen.
  virtual bool PickCustomColor();
  void Loaded() override;

 protected:
  void CreateWnd() override;
  void KeyDown(WORD& key, TShiftState shift) override;

 private:
  void DrawColorItem(TCanvas* canvas, int index, int W, int H, TRect textRect, TOwnerDrawState state);
  void CustomCloseUp(TObject* sender);

  TspColorBoxList list_;
};

class TspSkinColorListBox : public TspSkinListBox {
  CLASSLIB_CLASS(TspSkinColorListBox, TspSkinListBox)
 public:
  explicit TspSkinColorListBox(TComponent* owner);

  TspColorBoxStyle ExStyle() const { return list_.ExStyle; }
  void SetExStyle(TspColorBoxStyle value);
  TColor Selected();
  void SetSelected(TColor value);
  bool ShowNames() const { return list_.ShowNames; }
  void SetShowNames(bool value);
  TColor DefaultColorColor() const { return list_.DefaultColorColor; }
  void SetDefaultColorColor(TColor value);
  TColor NoneColorColor() const { return list_.NoneColorColor; }
  void SetNoneColorColor(TColor value);
  TColor GetColor(int index) const { return TspColorBoxList::ItemColor(Items(), index); }
  AnsiString GetColorName(int index) const { return Items()->Strings(index); }

  void PopulateList();
  virtual bool PickCustomColor();
  void Loaded() override;
  void ListBoxDblClick() override;
  void ListBoxKeyDown(WORD& key, TShiftState shift) override;

 protected:
  void CreateWnd() override;

 private:
  void DrawColorItem(TCanvas* canvas, int index, int W, int H, TRect textRect, TOwnerDrawState state);

  TspColorBoxList list_;
};
