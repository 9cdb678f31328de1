#pragma once
// The image combo box: its items are a collection of TspComboExItem (caption, image for
// the normal and the selected state, indent, user data) whose captions are mirrored in
// the combo box's Items; the drop-down list and the face draw each item's image before
// its caption.
#include "classlib/runtime/Collections.h"
#include "skin/boxes/Skinboxes_ComboBox.h"

class TspSkinComboBoxEx;

class TspComboExItem : public TCollectionItem {
  CLASSLIB_CLASS(TspComboExItem, TCollectionItem)
 public:
  explicit TspComboExItem(TCollection* collection);

  // From another item: the captions and image settings, not Data, without mirroring.
  void Assign(TPersistent* source) override;
  // Moves the item within the collection; the combo box's strings follow the same move.
  void SetIndex(int index);

  int ImageIndex() const { return imageIndex_; }
  virtual void SetImageIndex(int value) { imageIndex_ = value; }
  int SelectedImageIndex() const { return selectedImageIndex_; }
  virtual void SetSelectedImageIndex(int value) { selectedImageIndex_ = value; }
  int Indent() const { return indent_; }
  void SetIndent(int value) { indent_ = value; }
  AnsiString Caption() const { return caption_; }
  virtual void SetCaption(const AnsiString& value);
  // The user's data; never freed by the item.
  void* Data() const { return data_; }
  virtual void SetData(void* value) { data_ = value; }

 private:
  int imageIndex_ = -1;
  int selectedImageIndex_ = -1;
  int indent_ = -1;
  AnsiString caption_;
  void* data_ = nullptr;
};

// Keeps item I and string I of the combo box's Items alike.
class TspComboExItems : public TCollection {
  CLASSLIB_CLASS(TspComboExItems, TCollection)
 public:
  explicit TspComboExItems(TspSkinComboBoxEx* comboBox);

  TPersistent* GetOwner() const override;
  TspComboExItem* GetItem(int index) const { return static_cast<TspComboExItem*>(Items(index)); }
  void SetItem(int index, TspComboExItem* value);
  TspComboExItem* Add();
  TspComboExItem* Insert(int index);
  void Delete(int index);
  void Clear();
  // String `index` of the combo box takes item `index`'s caption (when it exists).
  void SetComboBoxItem(int index);
  // The combo box's strings follow an item moved from `from` to `to`.
  void MoveComboBoxItem(int from, int to);

 private:
  TStrings* Strings() const;
  TspSkinComboBoxEx* comboBox_;
};

class TspSkinComboBoxEx : public TspSkinCustomComboBox {
  CLASSLIB_CLASS(TspSkinComboBoxEx, TspSkinCustomComboBox)
 public:
  explicit TspSkinComboBoxEx(TComponent* owner);
  ~TspSkinComboBoxEx() override;

  TspComboExItems* ItemsEx() const { return itemsEx_; }
  void SetItemsEx(TspComboExItems* value) { itemsEx_->Assign(value); }
  void ClearItemsEx() { itemsEx_->Clear(); }
  // The item painters of the list and of the face.
  void DrawItem(TCanvas* canvas, int index, int width, int height, TRect textRect, TOwnerDrawState state);
  void ComboDrawItem(TCanvas* canvas, int index, int width, int height, TRect textRect, TOwnerDrawState state);

 protected:
  void Loaded() override;

 private:
  // Rebuilds Items from the collection's captions.
  void LoadItems();
  // The collection item painted for string `index`, or null when Items was changed
  // directly and has no item there.
  TspComboExItem* ItemAt(int index) const;
  // Draws image `image` (none for -1) vertically centred at textRect's left, moving it.
  void DrawImage(TCanvas* canvas, int image, TRect& textRect);
  void DrawCaption(TCanvas* canvas, int index, const TRect& textRect);

  TspComboExItems* itemsEx_;
};
