#include "skin/boxes/Skinboxes_ColorBox.h"

#include <cstdint>

#include "classlib/graphics/Colors.h"
#include "classlib/runtime/UpdateScope.h"
#include "skin/boxes/Spcolorctrls_Dialog.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Skindata_Strings.h"
#include "skin/data/Spconst.h"
#include "skin/data/Sputils_Text.h"

namespace {

// The places of the groups in the colour table.
constexpr int kExtendedFirst = 16;
constexpr int kSystemFirst = 20;
constexpr int kExtendedCount = 4;
constexpr int kStandardCount = 16;

TObject* ColorObject(TColor color) { return reinterpret_cast<TObject*>(static_cast<intptr_t>(color)); }

void DeleteFirstOf(TStrings* items, TColor color) {
  for (int i = 0; i < items->Count(); ++i) {
    if (TspColorBoxList::ItemColor(items, i) == color) {
      items->Delete(i);
      return;
    }
  }
}

void DeleteRange(TStrings* items, int first, int count) {
  for (int i = 0; i < count && first < items->Count(); ++i) items->Delete(first);
}

constexpr int kComboInset = 1;
constexpr int kListInset = 2;

}  // namespace

// The shared list

bool TspColorBoxList::HasEntries() const {
  return ExStyle.Contains(spcbStandardColors) || ExStyle.Contains(spcbExtendedColors) ||
         ExStyle.Contains(spcbSystemColors) || ExStyle.Contains(spcbCustomColor);
}

TColor TspColorBoxList::ItemColor(TStrings* items, int index) {
  return static_cast<TColor>(reinterpret_cast<intptr_t>(items->Objects(index)));
}

void TspColorBoxList::SetItemColor(TStrings* items, int index, TColor color) {
  items->SetObjects(index, ColorObject(color));
}

AnsiString TspColorBoxList::PrettyName(const AnsiString& name) {
  std::string text = name.c_str();
  if (text.rfind("cl", 0) == 0) text.erase(0, 2);
  std::string pretty;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && text[i] >= 'A' && text[i] <= 'Z') pretty += ' ';
    pretty += text[i];
  }
  return AnsiString(pretty.c_str());
}

AnsiString TspColorBoxList::CustomText(TspSkinData* skin) {
  if (skin != nullptr && skin->ResourceStrData() != nullptr) {
    const AnsiString text = skin->ResourceStrData()->GetResStr("CUSTOMCOLOR");
    if (!text.IsEmpty()) return text;
  }
  return SP_CUSTOMCOLOR.Text();
}

void TspColorBoxList::Fill(TStrings* items, TspSkinData* skin) const {
  const bool custom = ExStyle.Contains(spcbCustomColor);
  const TColor kept = custom && items->Count() > 0 ? ItemColor(items, 0) : clBlack;
  items->Clear();
  const bool pretty = ExStyle.Contains(spcbPrettyNames);
  GetColorValues([&](const AnsiString& name) {
    items->AddObject(pretty ? PrettyName(name) : name, ColorObject(StringToColor(name)));
  });
  if (!ExStyle.Contains(spcbIncludeNone)) DeleteFirstOf(items, clNone);
  if (!ExStyle.Contains(spcbIncludeDefault)) DeleteFirstOf(items, clDefault);
  if (!ExStyle.Contains(spcbSystemColors)) DeleteRange(items, kSystemFirst, items->Count());
  if (!ExStyle.Contains(spcbExtendedColors)) DeleteRange(items, kExtendedFirst, kExtendedCount);
  if (!ExStyle.Contains(spcbStandardColors)) DeleteRange(items, 0, kStandardCount);
  if (custom) items->InsertObject(0, CustomText(skin), ColorObject(kept));
}

int TspColorBoxList::SelectIndex(TStrings* items, TColor color) const {
  for (int i = 0; i < items->Count(); ++i)
    if (ItemColor(items, i) == color) return i;
  if (!ExStyle.Contains(spcbCustomColor) || color == kNoColorSelected || items->Count() == 0) return -1;
  SetItemColor(items, 0, color);
  return 0;
}

void TspColorBoxList::DrawItem(TCanvas* canvas, TStrings* items, int index, const TRect& r, int inset,
                               bool clipped) const {
  if (index < 0 || index >= items->Count()) return;
  const int k = inset;
  const TRect swatch = ShowNames ? Rect(r.Left + k, r.Top + k, r.Left + r.Height() - k, r.Bottom - k)
                                 : Rect(r.Left + k, r.Top + k, r.Right - k, r.Bottom - k);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(ItemColor(items, index));
  canvas->FillRect(swatch);
  canvas->Brush()->SetStyle(bsClear);
  if (!ShowNames) return;
  const TRect textRect = Rect(r.Left + swatch.Width() + 5, r.Top, r.Right - 2, r.Bottom);
  if (clipped) SPDrawText2(canvas, items->Strings(index), textRect);
  else SPDrawText(canvas, items->Strings(index), textRect);
}

bool TspColorBoxList::PickCustom(TStrings* items, TspSkinData* skin) {
  TspSkinColorDialog dialog(nullptr);
  dialog.SetSkinData(skin);
  dialog.SetCtrlSkinData(skin);
  dialog.SetColor(ColorToRGB(ItemColor(items, 0)));
  if (!dialog.Execute()) return false;
  SetItemColor(items, 0, dialog.Color());
  return true;
}

// The colour combo box

TspSkinColorComboBox::TspSkinColorComboBox(TComponent* owner) : TspSkinCustomComboBox(owner) {
  SetStyle(spcbFixedStyle);
  const TspDrawSkinItemEvent painter(this, &TspSkinColorComboBox::DrawColorItem);
  SetListBoxDrawItem(painter);
  OnComboBoxDrawItem = painter;
  OnCloseUp = TNotifyEvent(this, &TspSkinColorComboBox::CustomCloseUp);
}

void TspSkinColorComboBox::CreateWnd() {
  TspSkinCustomComboBox::CreateWnd();
  PopulateList();
}

void TspSkinColorComboBox::Loaded() {
  TspSkinCustomComboBox::Loaded();
  if (list_.ExStyle.Contains(spcbCustomColor) && Items()->Count() > 0)
    Items()->SetStrings(0, TspColorBoxList::CustomText(SkinData()));
}

void TspSkinColorComboBox::PopulateList() {
  if (!HandleAllocated()) return;
  TUpdateScope<TStrings> update(Items());
  const TColor selected = list_.StoredSelected;
  list_.Fill(Items(), SkinData());
  SetSelected(selected);
}

TColor TspSkinColorComboBox::Selected() {
  if (!HandleAllocated()) return list_.StoredSelected;
  const int index = ItemIndex();
  return index < 0 ? kNoColorSelected : GetColor(index);
}

void TspSkinColorComboBox::SetSelected(TColor value) {
  if (HandleAllocated()) SetItemIndex(list_.SelectIndex(Items(), value));
  list_.StoredSelected = value;
}

void TspSkinColorComboBox::SetExStyle(TspColorBoxStyle value) {
  list_.ExStyle = value;
  SetEnabled(list_.HasEntries());
  PopulateList();
  if (Items()->Count() > 0 && ItemIndex() == -1) SetItemIndex(0);
}

void TspSkinColorComboBox::SetShowNames(bool value) {
  list_.ShowNames = value;
  Repaint();
}

void TspSkinColorComboBox::SetDefaultColorColor(TColor value) {
  list_.DefaultColorColor = value;
  Repaint();
}

void TspSkinColorComboBox::SetNoneColorColor(TColor value) {
  list_.NoneColorColor = value;
  Repaint();
}

bool TspSkinColorComboBox::PickCustomColor() {
  if (!TspColorBoxList::PickCustom(Items(), SkinData())) return false;
  Invalidate();
  OnClick(this);
  OnChange(this);
  return true;
}

void TspSkinColorComboBox::CustomCloseUp(TObject*) {
  if (list_.CustomSelected(ItemIndex())) PickCustomColor();
}

void TspSkinColorComboBox::KeyDown(WORD& key, TShiftState shift) {
  if (key == VK_RETURN && list_.CustomSelected(ItemIndex())) {
    key = 0;  // the dialog answers Enter; the list neither opens nor closes
    PickCustomColor();
  }
  TspSkinCustomComboBox::KeyDown(key, shift);
}

void TspSkinColorComboBox::DrawColorItem(TCanvas* canvas, int index, int, int, TRect textRect, TOwnerDrawState) {
  list_.DrawItem(canvas, Items(), index, textRect, kComboInset, false);
}

// The colour list box

TspSkinColorListBox::TspSkinColorListBox(TComponent* owner) : TspSkinListBox(owner) {
  OnDrawItem = TspDrawSkinItemEvent(this, &TspSkinColorListBox::DrawColorItem);
}

void TspSkinColorListBox::CreateWnd() {
  TspSkinListBox::CreateWnd();
  PopulateList();
}

void TspSkinColorListBox::Loaded() {
  TspSkinListBox::Loaded();
  PopulateList();
}

void TspSkinColorListBox::PopulateList() {
  if (!HandleAllocated()) return;
  TUpdateScope<TStrings> update(Items());
  const TColor selected = list_.StoredSelected;
  list_.Fill(Items(), SkinData());
  SetSelected(selected);
}

TColor TspSkinColorListBox::Selected() {
  if (!HandleAllocated()) return list_.StoredSelected;
  const int index = ItemIndex();
  return index < 0 ? kNoColorSelected : GetColor(index);
}

void TspSkinColorListBox::SetSelected(TColor value) {
  if (HandleAllocated()) SetItemIndex(list_.SelectIndex(Items(), value));
  list_.StoredSelected = value;
}

void TspSkinColorListBox::SetExStyle(TspColorBoxStyle value) {
  list_.ExStyle = value;
  SetEnabled(list_.HasEntries());
  PopulateList();
  if (Items()->Count() > 0 && ItemIndex() == -1) SetItemIndex(0);
}

void TspSkinColorListBox::SetShowNames(bool value) {
  list_.ShowNames = value;
  ListBox()->Invalidate();
}

void TspSkinColorListBox::SetDefaultColorColor(TColor value) {
  list_.DefaultColorColor = value;
  ListBox()->Invalidate();
}

void TspSkinColorListBox::SetNoneColorColor(TColor value) {
  list_.NoneColorColor = value;
  ListBox()->Invalidate();
}

bool TspSkinColorListBox::PickCustomColor() {
  if (!TspColorBoxList::PickCustom(Items(), SkinData())) return false;
  ListBox()->Invalidate();
  OnListBoxClick(this);
  return true;
}

void TspSkinColorListBox::ListBoxDblClick() {
  TspSkinListBox::ListBoxDblClick();
  if (list_.CustomSelected(ItemIndex())) PickCustomColor();
}

void TspSkinColorListBox::ListBoxKeyDown(WORD& key, TShiftState shift) {
  if (key == VK_RETURN && list_.CustomSelected(ItemIndex())) {
    key = 0;
    PickCustomColor();
  }
  TspSkinListBox::ListBoxKeyDown(key, shift);
}

void TspSkinColorListBox::DrawColorItem(TCanvas* canvas, int index, int, int, TRect textRect, TOwnerDrawState) {
  list_.DrawItem(canvas, Items(), index, textRect, kListInset, true);
}
