#pragma once
// The font boxes: a combo box and a list box listing the installed font families of the
// screen, the printer or both (each family once, filtered by options), each name painted
// in its own face with a small T for TrueType; and a combo box listing the point sizes of
// one font. Each font item's object is its font type bits, plus 0x100 for a face that is
// not a symbol font.
#include "classlib/runtime/Sets.h"
#include "skin/boxes/Skinboxes_ComboBox.h"

enum TspFontDevice { fdScreen, fdPrinter, fdBoth };
enum TspFontListOption {
  foAnsiOnly,
  foTrueTypeOnly,
  foFixedPitchOnly,
  foNoOEMFonts,
  foOEMFontsOnly,
  foScalableOnly,
  foNoSymbolFonts
};
using TspFontListOptions = TSet<TspFontListOption>;

// The object bit of a face whose character set is not the symbol set.
constexpr int kNotSymbolFont = 0x100;

// What the font combo box and the font list box share: the settings, the enumeration and
// the item painting.
struct TspFontBoxList {
  TspFontDevice Device = fdScreen;
  TspFontListOptions Options;
  bool UseFonts = false;
  bool Resetting = false;

  // Fills `items` with the families of the device(s), once each; a printer that cannot
  // be reached adds nothing.
  void Fill(TStrings* items) const;
  // Whether the options let a face of that character set, pitch and type in.
  bool Accepts(BYTE charset, BYTE pitchAndFamily, DWORD fontType) const;
  // Draws item `index`: the TrueType mark, then the name in its own face right of it,
  // centred (or clipped with `clipped`).
  static void DrawItem(TCanvas* canvas, TStrings* items, int index, TRect textRect, bool clipped);
  // The TrueType mark: a letter T 8 pixels wide and 9 high from X, Y.
  static void DrawTT(TCanvas* canvas, int X, int Y, TColor color);
};

class TspSkinFontComboBox : public TspSkinCustomComboBox {
  CLASSLIB_CLASS(TspSkinFontComboBox, TspSkinCustomComboBox)
 public:
  explicit TspSkinFontComboBox(TComponent* owner);

  TspFontDevice Device() const { return list_.Device; }
  void SetDevice(TspFontDevice value);
  TspFontListOptions Options() const { return list_.Options; }
  void SetOptions(TspFontListOptions value);
  bool TrueTypeOnly() const { return list_.Options.Contains(foTrueTypeOnly); }
  void SetTrueTypeOnly(bool value);
  bool UseFonts() const { return list_.UseFonts; }
  void SetUseFonts(bool value);
  AnsiString FontName() const { return Text(); }
  void SetFontName(const AnsiString& value);

  void Reset();
  void PopulateList();
  void Dispatch(TMessage& message) override;

 protected:
  void CreateWnd() override;

 private:
  void DrawLBFontItem(TCanvas* canvas, int index, int W, int H, TRect textRect, TOwnerDrawState state);
  void DrawCBFontItem(TCanvas* canvas, int index, int W, int H, TRect textRect, TOwnerDrawState state);
  bool Quiet() const;

  TspFontBoxList list_;
};

class TspSkinFontListBox : public TspSkinListBox {
  CLASSLIB_CLASS(TspSkinFontListBox, TspSkinListBox)
 public:
  explicit TspSkinFontListBox(TComponent* owner);

  TspFontDevice Device() const { return list_.Device; }
  void SetDevice(TspFontDevice value);
  TspFontListOptions Options() const { return list_.Options; }
  void SetOptions(TspFontListOptions value);
  bool TrueTypeOnly() const { return list_.Options.Contains(foTrueTypeOnly); }
  void SetTrueTypeOnly(bool value);
  bool UseFonts() const { return list_.UseFonts; }
  void SetUseFonts(bool value);
  // The selected item's text; empty without a selection.
  AnsiString FontName();
  void SetFontName(const AnsiString& value);

  void Reset();
  void PopulateList();
  void Loaded() override;
  void ListBoxCreateWnd() override;

 private:
  void DrawLBFontItem(TCanvas* canvas, int index, int W, int H, TRect textRect, TOwnerDrawState state);
  bool Quiet() const;

  TspFontBoxList list_;
};

// The point sizes of one font: the sixteen standard sizes for a TrueType face, else the
// sizes of the family's raster fonts in order. In the edit style its editor takes numbers.
class TspSkinFontSizeComboBox : public TspSkinCustomComboBox {
  CLASSLIB_CLASS(TspSkinFontSizeComboBox, TspSkinCustomComboBox)
 public:
  explicit TspSkinFontSizeComboBox(TComponent* owner);

  AnsiString FontName() const { return fontName_; }
  // Stores the name and lists its sizes.
  void SetFontName(const AnsiString& value);
  // The size shown (edit style) or selected (fixed style); 0 when there is none.
  int SizeValue();
  int PixelsPerInch() const { return pixelsPerInch_; }

  // The enumeration step for one font of the family (lParam: the combo box): answers 0 to
  // stop after the standard sizes of a TrueType face.
  static int CALLBACK SizeCallBack(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD fontType, LPARAM data);

 private:
  void Build();
  void AddSize(int size);

  AnsiString fontName_;
  int pixelsPerInch_ = 96;
};
