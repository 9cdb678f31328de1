#include "app/Settingbasefrm.h"

#include <algorithm>
#include <iterator>

#include "classlib/formres/FormResource.h"
#include "classlib/runtime/SysUtils.h"

TSettingBaseForm::TSettingBaseForm(TComponent* owner) : TForm(owner, CreateNew) { BecomeDialog(); }

void TSettingBaseForm::ReadDialogResource(TClass formClass) {
  ReadFormResource(this, formClass);
  BecomeDialog();
}

void TSettingBaseForm::BecomeDialog() {
  SetBorderStyle(bsDialog);
  SetCaption(kCaption);
  SetPosition(poDesktopCenter);
}

int TSettingBaseForm::GetParams(EncoderParamBlock& block) {
  const TParamWriter writer(block);
  return writer.Count();
}

int TSettingBaseForm::ChosenNumber(TCustomComboBox* list, int fallback) {
  const int index = list->ItemIndex();
  if (index < 0 || index >= list->Items()->Count()) return fallback;
  return StrToIntDef(list->Items()->Strings(index).Trim(), fallback);
}

int TSettingBaseForm::ChosenIndex(TCustomComboBox* list, int fallback) {
  const int index = list->ItemIndex();
  return index >= 0 && index < list->Items()->Count() ? index : fallback;
}

TParamWriter::TParamWriter(EncoderParamBlock& block) : block_(block) {
  std::fill(std::begin(block.pairs), std::end(block.pairs), EncoderParamPair{0, 0});
}

// Pairs past the block's room are dropped (no dialog writes that many).
void TParamWriter::Add(int id, int value) {
  if (count_ >= kMaxEncoderParams) return;
  block_.pairs[count_++] = EncoderParamPair{id, value};
}
