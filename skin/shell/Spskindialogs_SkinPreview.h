#pragma once
// The preview pane of the open-skin dialog: a pane at the right of the dialog's window
// showing a small sample form, its frame drawn by its own form skinner (always as the
// active form's) with one skinned button, both from a private skin data into which the
// selected skin file is loaded: as a compressed skin or as a skin description file,
// chosen by the dialog's filter item.
#include "classlib/runtime/AnsiString.h"

class TForm;
class TspFormSkinner;
class TspSkinButton;
class TspSkinData;
class TspSkinPanel;

class TspSkinPreview {
 public:
  // Builds the pane on `window` (which owns every part); the sample form starts hidden.
  // The private skin data shares the string table of `ctrlSkinData` when it has one.
  TspSkinPreview(TForm* window, TspSkinData* ctrlSkinData);

  // Previews `fileName` (none: hides the sample): loaded as a compressed skin when
  // `filterItem` (one-based) is `compressedItem`, as a skin description when it is
  // `unCompressedItem`, not at all under another item; then the sample shows exactly when
  // the private skin data holds a skin. A file the skin data cannot read raises and
  // leaves the preview as it was.
  void Preview(const AnsiString& fileName, int filterItem, int compressedItem, int unCompressedItem);

  TspSkinPanel* Pane() const { return pane_; }
  TForm* PreviewForm() const { return form_; }
  TspFormSkinner* PreviewSkinner() const { return skinner_; }
  TspSkinData* PreviewSkinData() const { return skinData_; }
  TspSkinButton* PreviewButton() const { return button_; }

 private:
  TspSkinPanel* pane_;
  TForm* form_;
  TspSkinData* skinData_;
  TspSkinButton* button_;
  TspFormSkinner* skinner_;
};
