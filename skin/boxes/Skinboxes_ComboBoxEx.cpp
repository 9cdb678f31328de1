#include "skin/boxes/Skinboxes_ComboBoxEx.h"

// Items

TspComboExItem::TspComboExItem(TCollection* collection) : TCollectionItem(collection) {}

void TspComboExItem::Assign(TPersistent* source) {
  if (const auto* item = dynamic_cast<const TspComboExItem*>(source)) {
    selectedImageIndex_ = item->selectedImageIndex_;
    indent_ = item->indent_;
    imageIndex_ = item->imageIndex_;
    caption_ = item->caption_;
    return;
  }
  TCollectionItem::Assign(source);
}

void TspComboExItem::SetCaption(const AnsiString& value) {
  caption_ = value;
  if (auto* items = dynamic_cast<TspComboExItems*>(Collection())) items->SetComboBoxItem(Index());
}

void TspComboExItem::SetIndex(int index) {
  const int from = Index();
  TCollectionItem::SetIndex(index);
  if (auto* items = dynamic_cast<TspComboExItems*>(Collection())) items->MoveComboBoxItem(from, Index());
}

// The collection

TspComboExItems::TspComboExItems(TspSkinComboBoxEx* comboBox)
    : TCollection(TspComboExItem::StaticClass()), comboBox_(comboBox) {}

TPersistent* TspComboExItems::GetOwner() const { return comboBox_; }

TStrings* TspComboExItems::Strings() const { return comboBox_->Items(); }

void TspComboExItems::SetItem(int index, TspComboExItem* value) {
  SetItems(index, value);
  if (index < Strings()->Count()) Strings()->SetStrings(index, value->Caption());
}

TspComboExItem* TspComboExItems::Add() {
  auto* item = static_cast<TspComboExItem*>(TCollection::Add());
  Strings()->Add(item->Caption());
  return item;
}

TspComboExItem* TspComboExItems::Insert(int index) {
  auto* item = static_cast<TspComboExItem*>(TCollection::Insert(index));
  if (index < Strings()->Count()) Strings()->Insert(index, item->Caption());
  return item;
}

void TspComboExItems::Delete(int index) {
  TCollection::Delete(index);
  if (index < Strings()->Count()) Strings()->Delete(index);
}

void TspComboExItems::Clear() {
  TCollection::Clear();
  Strings()->Clear();
  comboBox_->Repaint();
}

void TspComboExItems::SetComboBoxItem(int index) {
  if (index >= 0 && index < Strings()->Count() && index < Count())
    Strings()->SetStrings(index, GetItem(index)->Caption());
}

void TspComboExItems::MoveComboBoxItem(int from, int to) {
  const int count = Strings()->Count();
  if (from != to && from >= 0 && from < count && to >= 0 && to < count) Strings()->Move(from, to);
  SetComboBoxItem(to);
}

// The image combo box

TspSkinComboBoxEx::TspSkinComboBoxEx(TComponent* owner)
    : TspSkinCustomComboBox(owner), itemsEx_(new TspComboExItems(this)) {
  SetListBoxDrawItem(TspDrawSkinItemEvent(this, &TspSkinComboBoxEx::DrawItem));
  OnComboBoxDrawItem = TspDrawSkinItemEvent(this, &TspSkinComboBoxEx::ComboDrawItem);
}

TspSkinComboBoxEx::~TspSkinComboBoxEx() { delete itemsEx_; }

void TspSkinComboBoxEx::Loaded() {
  TspSkinCustomComboBox::Loaded();
  LoadItems();
}

void TspSkinComboBoxEx::LoadItems() {
  Items()->Clear();
  for (int i = 0; i < itemsEx_->Count(); ++i) Items()->Add(itemsEx_->GetItem(i)->Caption());
}

TspComboExItem* TspSkinComboBoxEx::ItemAt(int index) const {
  return index >= 0 && index < itemsEx_->Count() ? itemsEx_->GetItem(index) : nullptr;
}

void TspSkinComboBoxEx::DrawImage(TCanvas* canvas, int image, TRect& textRect) {
  TCustomImageList* images = Images();
  if (images == nullptr || image == -1) return;
  images->Draw(canvas, textRect.Left, textRect.Top + (textRect.Height() - images->Height()) / 2, image, true);
  textRect.Left += images->Width() + 3;
}

void TspSkinComboBoxEx::DrawCaption(TCanvas* canvas, int index, const TRect& textRect) {
  const AnsiString text = Items()->Strings(index);
  canvas->Brush()->SetStyle(bsClear);
  canvas->TextOut(textRect.Left, textRect.Top + textRect.Height() / 2 - canvas->TextHeight("Wg") / 2, text);
}

void TspSkinComboBoxEx::DrawItem(TCanvas* canvas, int index, int, int, TRect textRect, TOwnerDrawState) {
  if (TspComboExItem* item = ItemAt(index)) {
    if (item->Indent() != -1)
      textRect.Left += Images() != nullptr ? item->Indent() * Images()->Width() / 2 : item->Indent() * 10;
    int image = item->ImageIndex();
    if (index == SavedIndex() && image != -1 && item->SelectedImageIndex() != -1) image = item->SelectedImageIndex();
    DrawImage(canvas, image, textRect);
  }
  DrawCaption(canvas, index, textRect);
}

void TspSkinComboBoxEx::ComboDrawItem(TCanvas* canvas, int index, int, int, TRect textRect, TOwnerDrawState) {
  textRect.Left += 2;
  if (TspComboExItem* item = ItemAt(index))
    DrawImage(canvas, item->SelectedImageIndex() != -1 ? item->SelectedImageIndex() : item->ImageIndex(), textRect);
  DrawCaption(canvas, index, textRect);
}
