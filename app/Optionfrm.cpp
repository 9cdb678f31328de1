#include "app/Optionfrm.h"

#include <algorithm>

#include <vector>

#include "app/Dropshadow.h"
#include "app/Lastsettings.h"
#include "app/Listrows.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/SysUtils.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"

namespace {

const char* const kModeTexts[] = {"Built-in Decoder -> DirectShow Decoder", "DirectShow Decoder -> Built-in Decoder",
                                  "Built-in Decoder Only", "DirectShow Decoder Only"};

AnsiString ModeText(int mode) { return mode >= 0 && mode < 4 ? AnsiString(kModeTexts[mode]) : AnsiString(); }

std::vector<AnsiString> RowTexts(const TDecoderModeMapItem& item) {
  return {item.Extension, ModeText(item.DecoderMode), item.Note};
}

}  // namespace

AnsiString DecoderModeExtension(const AnsiString& typed) {
  AnsiString extension = LowerCase(Trim(typed));
  if (!extension.IsEmpty() && extension[1] == '.') extension = extension.SubString(2, extension.Length() - 1);
  return extension.IsEmpty() ? AnsiString() : "." + extension;
}

TOptionForm::TOptionForm(TComponent* owner) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  SetCaption(EnvLoader.ApplicationName + " - Option");
  newEntry_ = false;
  table_ = DecoderModeMap;
  cbDefaultDecoderMode->SetItemIndex(table_.GetDefaultMode());
  lvMapList->Items()->SetCount(table_.GetCount());
  if (table_.GetCount() > 0) lvMapList->SetItemIndex(0);
  const bool byUser = ReadSetting(lastsettings::MultiStreamsMethod) != 0;
  cbSelectByUser->SetChecked(byUser);
  cbFirstStream->SetChecked(!byUser);
}

void TOptionForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

bool TOptionForm::RowSelected() { return lvMapList->ItemIndex() >= 0; }

// The extension and decoder mode columns fit their widest texts; the note takes the rest.
void TOptionForm::FitColumns() {
  std::vector<std::vector<AnsiString>> rows;
  TDecoderModeMapItem entry;
  for (int i = 0; table_.GetItem(i, entry); ++i) rows.push_back(RowTexts(entry));
  const int used = FitColumnsToTexts(lvMapList, rows, {0, 1, 2});
  TListColumn* note = lvMapList->Columns()->Items(2);
  note->SetWidth(std::max(note->Width(), lvMapList->ClientWidth() - (used - note->Width())));
}

void TOptionForm::ShowEntry() {
  FitColumns();
  lvMapList->Items()->SetCount(table_.GetCount());
  lvMapList->Invalidate();
  edtExt->SetText(edited_.Extension);
  edtNote->SetText(edited_.Note);
  cbDecoderMode->SetItemIndex(edited_.DecoderMode);
}

void TOptionForm::lvMapListData(TObject*, TListItem* item) {
  TDecoderModeMapItem entry;
  if (!table_.GetItem(item->Index(), entry)) return;
  const std::vector<AnsiString> texts = RowTexts(entry);
  item->SetCaption(texts[0]);
  item->SubItems()->Add(texts[1]);
  item->SubItems()->Add(texts[2]);
}

void TOptionForm::lvMapListDrawItem(TCustomListView*, TListItem* item, TRect rect, TOwnerDrawState state) {
  TDecoderModeMapItem entry;
  if (!table_.GetItem(item->Index(), entry)) return;
  const bool marked = state.Contains(odSelected) || state.Contains(odFocused);
  DrawListRow(lvMapList, lvMapList->SmallImages(), rect, marked, RowTexts(entry));
}

void TOptionForm::lvMapListSelectItem(TObject*, TListItem* item, bool selected) {
  if (!selected || item == nullptr || !table_.GetItem(item->Index(), edited_)) return;
  newEntry_ = false;
  ShowEntry();
}

void TOptionForm::btnAddClick(TObject*) {
  edited_ = TDecoderModeMapItem{".Ext", "", dmBuiltInFirst};
  newEntry_ = true;
  ShowEntry();
}

void TOptionForm::btnSaveClick(TObject*) {
  const AnsiString extension = DecoderModeExtension(edtExt->Text());
  if (extension.IsEmpty()) return;
  if (!newEntry_ && RowSelected()) table_.RemoveItem(edited_.Extension);
  edited_.DecoderMode = static_cast<signed char>(cbDecoderMode->ItemIndex());
  edited_.Extension = extension;
  edited_.Note = edtNote->Text();
  table_.SetItem(edited_);
  ShowEntry();
  newEntry_ = false;
}

void TOptionForm::btnDeleteClick(TObject*) {
  if (!newEntry_ && RowSelected()) table_.RemoveItem(edited_.Extension);
  newEntry_ = false;
  ShowEntry();
}

void TOptionForm::btnOKClick(TObject*) {
  table_.SetDefaultMode(cbDefaultDecoderMode->ItemIndex());
  table_.SaveToFile(DecoderModeFile());
  DecoderModeMap.LoadFromFile(DecoderModeFile());
  WriteSetting(lastsettings::MultiStreamsMethod, cbFirstStream->Checked() ? 0 : 1);
}

void TOptionForm::FormKeyDown(TObject*, WORD& key, TShiftState) {
  if (key == VK_ESCAPE) SetModalResult(mrCancel);
}

void RegisterOptionForm() {
  using O = TOptionForm;
  RegisterFormClass(
      O::StaticClass(),
      {Handler("lvMapListData", &O::lvMapListData), Handler("lvMapListDrawItem", &O::lvMapListDrawItem),
       Handler("lvMapListSelectItem", &O::lvMapListSelectItem), Handler("btnAddClick", &O::btnAddClick),
       Handler("btnSaveClick", &O::btnSaveClick), Handler("btnDeleteClick", &O::btnDeleteClick),
       Handler("btnOKClick", &O::btnOKClick), Handler("FormKeyDown", &O::FormKeyDown)},
      {Field("DSF", &O::DSF), Field("cbFirstStream", &O::cbFirstStream), Field("cbSelectByUser", &O::cbSelectByUser),
       Field("lvMapList", &O::lvMapList), Field("edtExt", &O::edtExt), Field("edtNote", &O::edtNote),
       Field("cbDecoderMode", &O::cbDecoderMode), Field("btnAdd", &O::btnAdd), Field("btnDelete", &O::btnDelete),
       Field("btnSave", &O::btnSave), Field("cbDefaultDecoderMode", &O::cbDefaultDecoderMode),
       Field("btnOK", &O::btnOK), Field("btnCancel", &O::btnCancel)});
}
