#pragma once
// The open-skin dialog: the file dialog's window (no save mode) with the skin preview
// pane at the right and a fixed bottom layout. Selecting a file loads it into the
// preview's own skin data, as a compressed skin or as a skin description by the filter
// item, and shows the sample window when a skin came.
#include <memory>

#include "skin/shell/Spskindialogs_OpenDlg.h"

class TspSkinPreview;

class TspOpenSkinDlgForm : public TspOpenDlgForm {
  CLASSLIB_CLASS(TspOpenSkinDlgForm, TspOpenDlgForm)
 public:
  TspOpenSkinDlgForm(TComponent* owner, TspSkinData* ctrlSkinData, bool toolButtonsTransparent);
  ~TspOpenSkinDlgForm() override;

  // The edit takes the selected file's name (none for a folder) and the preview the file.
  void FLVChange(TObject* sender, TListItem* item, bool selected);
  // A double-clicked file is chosen at once.
  void FLVDBLClick(TObject* sender);
  // The typed name in the list's folder is chosen when that file exists.
  void OpenButtonClick(TObject* sender);
  // Previews `file` under the filter box's item.
  void PreviewFile(const AnsiString& file);

  TspSkinPreview* Preview() const { return preview_.get(); }

  int CompressedFilterIndex = 1;
  int UnCompressedFilterIndex = 2;

 private:
  std::unique_ptr<TspSkinPreview> preview_;
};

class TspOpenSkinDialog : public TspSkinOpenDialog {
  CLASSLIB_CLASS(TspOpenSkinDialog, TspSkinOpenDialog)
 public:
  explicit TspOpenSkinDialog(TComponent* owner);

  // The one-based filter items under which a file is read as a compressed skin and as a
  // skin description.
  int CompressedFilterIndex() const { return compressedFilterIndex_; }
  void SetCompressedFilterIndex(int value) { compressedFilterIndex_ = value; }
  int UnCompressedFilterIndex() const { return unCompressedFilterIndex_; }
  void SetUnCompressedFilterIndex(int value) { unCompressedFilterIndex_ = value; }

 protected:
  TspOpenDlgForm* NewWindow() override;
  void PrepareVariant(TspOpenDlgForm* window) override;
  int DefaultClientWidth() const override;

 private:
  int compressedFilterIndex_ = 1;
  int unCompressedFilterIndex_ = 2;
};
