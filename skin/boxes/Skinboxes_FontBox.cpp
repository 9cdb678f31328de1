#include "skin/boxes/Skinboxes_FontBox.h"

#include <cstdint>
#include <utility>

#include "classlib/runtime/FlagScope.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/UpdateScope.h"
#include "classlib/stdctrls/Printer.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Sputils_Text.h"

namespace {

constexpr int kMarkWidth = 15;
constexpr TColor kMarkShadow = static_cast<TColor>(0x808080);
constexpr const char* kTrueTypeSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                          "20", "22", "24", "26", "28", "36", "48", "72"};

// The screen's device context for a scope.
class TScreenDC {
 public:
  TScreenDC() : dc_(GetDC(nullptr)) {}
  ~TScreenDC() { ReleaseDC(nullptr, dc_); }
  TScreenDC(const TScreenDC&) = delete;
  TScreenDC& operator=(const TScreenDC&) = delete;
  HDC Handle() const { return dc_; }

 private:
  HDC dc_;
};

struct TFamilyTarget {
  TStrings* items;
  const TspFontBoxList* list;
};

// One family: added once when the options let it in; the enumeration always goes on.
int CALLBACK FamilyCallBack(const LOGFONTA* font, const TEXTMETRICA*, DWORD fontType, LPARAM data) {
  auto& target = *reinterpret_cast<TFamilyTarget*>(data);
  try {
    const AnsiString name(font->lfFaceName);
    if (target.items->IndexOf(name) >= 0 ||
        !target.list->Accepts(font->lfCharSet, font->lfPitchAndFamily, fontType))
      return 1;
    const int bits = static_cast<int>(fontType) | (font->lfCharSet != SYMBOL_CHARSET ? kNotSymbolFont : 0);
    target.items->AddObject(name, reinterpret_cast<TObject*>(static_cast<intptr_t>(bits)));
  } catch (const Exception&) {
    return 0;  // nothing crosses the system's enumeration
  }
  return 1;
}

int ItemBits(TStrings* items, int index) {
  return static_cast<int>(reinterpret_cast<intptr_t>(items->Objects(index)));
}

bool Reading(TComponent* component) { return component->ComponentState().Contains(csReading); }

}  // namespace

// The shared list

bool TspFontBoxList::Accepts(BYTE charset, BYTE pitchAndFamily, DWORD fontType) const {
  if (Options.Contains(foAnsiOnly) && charset != ANSI_CHARSET) return false;
  if (Options.Contains(foTrueTypeOnly) && (fontType & TRUETYPE_FONTTYPE) == 0) return false;
  if (Options.Contains(foFixedPitchOnly) && (pitchAndFamily & FIXED_PITCH) == 0) return false;
  if (Options.Contains(foOEMFontsOnly) && charset != OEM_CHARSET) return false;
  if (Options.Contains(foNoOEMFonts) && charset == OEM_CHARSET) return false;
  if (Options.Contains(foNoSymbolFonts) && charset == SYMBOL_CHARSET) return false;
  if (Options.Contains(foScalableOnly) && (fontType & RASTER_FONTTYPE) != 0) return false;
  return true;
}

void TspFontBoxList::Fill(TStrings* items) const {
  TFamilyTarget target{items, this};
  const TScreenDC screen;
  TUpdateScope<TStrings> update(items);
  items->Clear();
  const auto data = reinterpret_cast<LPARAM>(&target);
  if (Device != fdPrinter) EnumFontFamiliesA(screen.Handle(), nullptr, FamilyCallBack, data);
  if (Device == fdScreen) return;
  try {
    EnumFontFamiliesA(Printer()->Handle(), nullptr, FamilyCallBack, data);
  } catch (const Exception&) {
    // No printer (or none reachable): the screen's fonts stay.
  }
}

void TspFontBoxList::DrawTT(TCanvas* canvas, int X, int Y, TColor color) {
  canvas->Pen()->SetColor(color);
  canvas->MoveTo(X, Y);
  canvas->LineTo(X + 7, Y);
  canvas->LineTo(X + 7, Y + 3);
  const int segments[][4] = {{X, Y, X, Y + 3},         {X + 1, Y, X + 1, Y + 1}, {X + 6, Y, X + 6, Y + 1},
                             {X + 3, Y, X + 3, Y + 8}, {X + 4, Y, X + 4, Y + 8}, {X + 2, Y + 8, X + 6, Y + 8}};
  for (const auto& s : segments) {
    canvas->MoveTo(s[0], s[1]);
    canvas->LineTo(s[2], s[3]);
  }
}

void TspFontBoxList::DrawItem(TCanvas* canvas, TStrings* items, int index, TRect textRect, bool clipped) {
  if (index < 0 || index >= items->Count()) return;
  if ((ItemBits(items, index) & TRUETYPE_FONTTYPE) != 0) {
    const int y = textRect.Top + textRect.Height() / 2 - 7;
    DrawTT(canvas, textRect.Left, y, kMarkShadow);
    DrawTT(canvas, textRect.Left + 4, y + 4, clBlack);
  }
  textRect.Left += kMarkWidth;
  const AnsiString name = items->Strings(index);
  canvas->Font()->SetName(name);
  canvas->Font()->SetStyle({});
  canvas->Brush()->SetStyle(bsClear);
  if (clipped) SPDrawText2(canvas, name, textRect);
  else SPDrawText(canvas, name, textRect);
}

// The font combo box

TspSkinFontComboBox::TspSkinFontComboBox(TComponent* owner) : TspSkinCustomComboBox(owner) {
  SetListBoxDrawItem(TspDrawSkinItemEvent(this, &TspSkinFontComboBox::DrawLBFontItem));
  OnComboBoxDrawItem = TspDrawSkinItemEvent(this, &TspSkinFontComboBox::DrawCBFontItem);
  SetSorted(true);
}

bool TspSkinFontComboBox::Quiet() const { return list_.Resetting || ComponentState().Contains(csReading); }

void TspSkinFontComboBox::CreateWnd() {
  const AnsiString name = FontName();
  TspSkinCustomComboBox::CreateWnd();
  TFlagScope resetting(list_.Resetting);
  PopulateList();
  SetText(AnsiString());
  SetFontName(name);
}

void TspSkinFontComboBox::PopulateList() {
  if (!HandleAllocated()) return;
  const int index = ItemIndex();
  list_.Fill(Items());
  SetItemIndex(index);
}

void TspSkinFontComboBox::Reset() {
  if (!HandleAllocated()) return;
  const AnsiString name = FontName();
  {
    TFlagScope resetting(list_.Resetting);
    PopulateList();
    SetFontName(name);
  }
  if (FontName() != name && !Reading(this)) OnChange(this);
}

void TspSkinFontComboBox::SetFontName(const AnsiString& value) {
  if (Text() == value) return;
  if (ComponentState().Contains(csLoading)) {
    SetText(value);
  } else {
    HandleNeeded();
    for (int i = 0; i < Items()->Count(); ++i) {
      if (AnsiCompareText(Items()->Strings(i), value) != 0) continue;
      SetItemIndex(i);
      if (!Quiet()) OnChange(this);
      return;
    }
    if (Style() == spcbFixedStyle) SetItemIndex(-1);
    else SetText(value);
  }
  if (!Quiet()) OnChange(this);
}

void TspSkinFontComboBox::SetDevice(TspFontDevice value) {
  list_.Device = value;
  Reset();
}

void TspSkinFontComboBox::SetOptions(TspFontListOptions value) {
  list_.Options = value;
  Reset();
}

void TspSkinFontComboBox::SetTrueTypeOnly(bool value) {
  if (value) list_.Options.Include(foTrueTypeOnly);
  else list_.Options.Exclude(foTrueTypeOnly);
  Reset();
}

void TspSkinFontComboBox::SetUseFonts(bool value) {
  list_.UseFonts = value;
  Repaint();
}

void TspSkinFontComboBox::Dispatch(TMessage& message) {
  TspSkinCustomComboBox::Dispatch(message);
  if (message.Msg == WM_FONTCHANGE) Reset();
}

void TspSkinFontComboBox::DrawLBFontItem(TCanvas* canvas, int index, int, int, TRect textRect, TOwnerDrawState) {
  TspFontBoxList::DrawItem(canvas, Items(), index, textRect, false);
}

void TspSkinFontComboBox::DrawCBFontItem(TCanvas* canvas, int index, int, int, TRect textRect, TOwnerDrawState) {
  if (index < 0 || index >= Items()->Count()) return;
  textRect.Left += 2;
  textRect.Right += 2;
  SPDrawText(canvas, Items()->Strings(index), textRect);
}

// The font list box

TspSkinFontListBox::TspSkinFontListBox(TComponent* owner) : TspSkinListBox(owner) {
  OnDrawItem = TspDrawSkinItemEvent(this, &TspSkinFontListBox::DrawLBFontItem);
  SetSorted(true);
}

bool TspSkinFontListBox::Quiet() const { return list_.Resetting || ComponentState().Contains(csReading); }

void TspSkinFontListBox::Loaded() {
  TspSkinListBox::Loaded();
  TFlagScope resetting(list_.Resetting);
  PopulateList();
}

void TspSkinFontListBox::ListBoxCreateWnd() {
  TspSkinData* skin = SkinData();
  // A skinned list's new window keeps the fonts it has; one that has none yet fills, or it
  // would stay empty until its device or options change.
  const bool skinned = !ComponentState().Contains(csDesigning) && skin != nullptr && !skin->Empty;
  if (skinned && Items()->Count() > 0) return;
  TFlagScope resetting(list_.Resetting);
  PopulateList();
}

void TspSkinFontListBox::PopulateList() {
  if (!HandleAllocated()) return;
  const int index = ItemIndex();
  list_.Fill(Items());
  SetItemIndex(index);
}

void TspSkinFontListBox::Reset() {
  if (!HandleAllocated()) return;
  const AnsiString name = FontName();
  {
    TFlagScope resetting(list_.Resetting);
    PopulateList();
    SetFontName(name);
  }
  if (FontName() != name && !Reading(this)) OnListBoxClick(this);
}

AnsiString TspSkinFontListBox::FontName() {
  const int index = ItemIndex();
  return index < 0 ? AnsiString() : Items()->Strings(index);
}

void TspSkinFontListBox::SetFontName(const AnsiString& value) {
  if (FontName() == value || ComponentState().Contains(csLoading)) return;
  ListBox()->HandleNeeded();
  for (int i = 0; i < Items()->Count(); ++i) {
    if (AnsiCompareText(Items()->Strings(i), value) != 0) continue;
    SetItemIndex(i);
    break;
  }
  if (!Quiet()) OnListBoxClick(this);
}

void TspSkinFontListBox::SetDevice(TspFontDevice value) {
  list_.Device = value;
  Reset();
}

void TspSkinFontListBox::SetOptions(TspFontListOptions value) {
  list_.Options = value;
  Reset();
}

void TspSkinFontListBox::SetTrueTypeOnly(bool value) {
  if (value) list_.Options.Include(foTrueTypeOnly);
  else list_.Options.Exclude(foTrueTypeOnly);
  Reset();
}

void TspSkinFontListBox::SetUseFonts(bool value) {
  list_.UseFonts = value;
  ListBox()->Invalidate();
}

void TspSkinFontListBox::DrawLBFontItem(TCanvas* canvas, int index, int, int, TRect textRect, TOwnerDrawState) {
  TspFontBoxList::DrawItem(canvas, Items(), index, textRect, true);
}

// The font-size combo box

TspSkinFontSizeComboBox::TspSkinFontSizeComboBox(TComponent* owner) : TspSkinCustomComboBox(owner) {
  numEdit_ = true;
}

void TspSkinFontSizeComboBox::SetFontName(const AnsiString& value) {
  fontName_ = value;
  Build();
}

void TspSkinFontSizeComboBox::Build() {
  const TScreenDC screen;
  TUpdateScope<TStrings> update(Items());
  Items()->Clear();
  if (fontName_.IsEmpty()) return;
  pixelsPerInch_ = GetDeviceCaps(screen.Handle(), LOGPIXELSY);
  EnumFontFamiliesA(screen.Handle(), fontName_.c_str(), SizeCallBack, reinterpret_cast<LPARAM>(this));
  // One OnClick for the whole build, after the selection follows the text.
  TNotifyEvent click = std::exchange(OnClick, TNotifyEvent());
  try {
    SetItemIndex(Items()->IndexOf(Text()));
  } catch (...) {
    OnClick = click;
    throw;
  }
  OnClick = click;
  OnClick(this);
}

int CALLBACK TspSkinFontSizeComboBox::SizeCallBack(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD fontType,
                                                   LPARAM data) {
  auto* box = reinterpret_cast<TspSkinFontSizeComboBox*>(data);
  try {
    if ((fontType & TRUETYPE_FONTTYPE) != 0) {
      for (const char* size : kTrueTypeSizes) box->Items()->Add(size);
      return 0;
    }
    const double points = (font->lfHeight - metrics->tmInternalLeading) * 72.0 / box->pixelsPerInch_;
    box->AddSize(static_cast<int>(Round(points)));
  } catch (const Exception&) {
    return 0;  // nothing crosses the system's enumeration
  }
  return 1;
}

void TspSkinFontSizeComboBox::AddSize(int size) {
  TStrings* items = Items();
  for (int i = 0; i < items->Count(); ++i) {
    const int listed = StrToInt(items->Strings(i));
    if (listed == size) return;
    if (listed > size) {
      items->Insert(i, IntToStr(size));
      return;
    }
  }
  items->Add(IntToStr(size));
}

int TspSkinFontSizeComboBox::SizeValue() {
  if (Style() == spcbFixedStyle) {
    const int index = ItemIndex();
    if (index < 0 || Items()->Strings(index).IsEmpty()) return 0;
    return StrToInt(Items()->Strings(index));
  }
  const std::string text = Text().c_str();
  if (text.empty() || text == "-") return 0;
  if (text.find_first_not_of("01234567890-") != std::string::npos) return 0;
  if (text.find('-', 1) != std::string::npos) return 0;
  return StrToInt(Text());
}
