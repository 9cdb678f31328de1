#pragma once
#include "classlib/windowing/Forms.h"
#include "engine/Decodermodemap.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_CheckRadio.h"
#include "skin/controls/Skinctrls_ListView.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/form/Formskinner.h"

// The options: the decoder mode per file extension with the mode of every other file,
// and how files with several streams are probed. The dialog edits a copy of the global
// decoder-mode table; OK writes the copy to the run's table file (DecoderModeFile()), loads
// the global table again from that file and stores the stream choice in the settings.
class TOptionForm : public TForm {
  CLASSLIB_CLASS(TOptionForm, TForm)
 public:
  explicit TOptionForm(TComponent* owner);

  // The row count from the table copy, the list repainted, the edited entry in the editors.
  void ShowEntry();
  const TDecoderModeMap& Table() const { return table_; }

  void lvMapListData(TObject* sender, TListItem* item);
  void lvMapListDrawItem(TCustomListView* sender, TListItem* item, TRect rect, TOwnerDrawState state);
  void lvMapListSelectItem(TObject* sender, TListItem* item, bool selected);
  void btnAddClick(TObject* sender);
  // "Modify": the editors' entry into the table copy, in place of the selected row's.
  void btnSaveClick(TObject* sender);
  // "Remove": the selected row's entry out of the table copy.
  void btnDeleteClick(TObject* sender);
  void btnOKClick(TObject* sender);
  void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);

  TspFormSkinner* DSF = nullptr;
  TspSkinCheckRadioBox* cbFirstStream = nullptr;
  TspSkinCheckRadioBox* cbSelectByUser = nullptr;
  TspSkinListView* lvMapList = nullptr;
  TspSkinEdit* edtExt = nullptr;
  TspSkinEdit* edtNote = nullptr;
  TspSkinComboBox* cbDecoderMode = nullptr;
  TspSkinButton* btnAdd = nullptr;
  TspSkinButton* btnDelete = nullptr;
  TspSkinButton* btnSave = nullptr;
  TspSkinComboBox* cbDefaultDecoderMode = nullptr;
  TspSkinButton* btnOK = nullptr;
  TspSkinButton* btnCancel = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  void FitColumns();
  bool RowSelected();

  TDecoderModeMap table_;
  TDecoderModeMapItem edited_;
  bool newEntry_ = false;
};

// Registers the dialog's form class for its form resource.
void RegisterOptionForm();

// An extension as the table keys it: without surrounding blanks, in lower case, with
// one leading dot; empty when nothing but blanks (or a lone dot) was given.
AnsiString DecoderModeExtension(const AnsiString& typed);
