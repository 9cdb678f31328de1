#include "app/Profileadvancedsettingsfrm.h"

#include <memory>

#include "app/Dropshadow.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/IniFiles.h"
#include "engine/Quorinvccommon.h"

namespace {
const char kNameMapFile[] = "PropertyNameMap.dat";
const char kNameMapSection[] = "NameMap";
}  // namespace

TProfileAdvancedSettingsForm::TProfileAdvancedSettingsForm(TComponent* owner) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  LoadNameMap();
}

void TProfileAdvancedSettingsForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

void TProfileAdvancedSettingsForm::LoadNameMap() {
  nameMap_.clear();
  TMemIniFile ini(ExecutableFolder() + kNameMapFile);
  TStringList keys;
  ini.ReadSection(kNameMapSection, &keys);
  for (int i = 0; i < keys.Count(); ++i) {
    nameMap_.push_back({keys.Strings(i), ini.ReadString(kNameMapSection, keys.Strings(i), "")});
  }
}

AnsiString TProfileAdvancedSettingsForm::DisplayName(const AnsiString& property) const {
  for (const TPropertyNameMapItem& item : nameMap_) {
    if (item.PropertyName == property) return item.DisplayName;
  }
  return property;
}

AnsiString TProfileAdvancedSettingsForm::PropertyName(const AnsiString& display) const {
  for (const TPropertyNameMapItem& item : nameMap_) {
    if (item.DisplayName == display) return item.PropertyName;
  }
  return display;
}

void TProfileAdvancedSettingsForm::SetProperties(TStrings* names, TStrings* values) {
  ValueListEditor->ClearRows();
  for (int i = 0; i < names->Count(); ++i) {
    ValueListEditor->InsertRow(DisplayName(names->Strings(i)), values->Strings(i), true);
  }
  ValueListEditor->SetCurrent(1, 1);
  names_ = names;
  values_ = values;
}

void TProfileAdvancedSettingsForm::btnOkClick(TObject*) {
  if (names_ == nullptr || values_ == nullptr) return;
  names_->Clear();
  values_->Clear();
  for (int row = 1; row < ValueListEditor->RowCount(); ++row) {
    const AnsiString key = PropertyName(ValueListEditor->Cells(0, row));
    const AnsiString value = ValueListEditor->Cells(1, row);
    if (key.IsEmpty() || value.IsEmpty()) continue;
    names_->Add(key);
    values_->Add(value);
  }
}

void TProfileAdvancedSettingsForm::DSFChangeSkinData(TObject*) {
  if (DSF == nullptr || DSF->SkinData() == nullptr || DSF->SkinData()->SkinColors == nullptr) return;
  const TColor window = DSF->SkinData()->SkinColors->Window;
  BtnPanel->SetColor(window);
  ValueListEditor->SetColor(window);
  ValueListEditor->SetFixedColor(window);
}


void TProfileAdvancedSettingsForm::FormKeyDown(TObject*, WORD& key, TShiftState) {
  if (key == VK_ESCAPE) SetModalResult(mrCancel);
}

void RegisterProfileAdvancedSettingsForm() {
  using F = TProfileAdvancedSettingsForm;
  RegisterFormClass(F::StaticClass(),
                    {Handler("btnOkClick", &F::btnOkClick), Handler("DSFChangeSkinData", &F::DSFChangeSkinData),
                     Handler("FormKeyDown", &F::FormKeyDown)},
                    {Field("DSF", &F::DSF), Field("FrPanel1", &F::FrPanel1),
                     Field("ValueListEditor", &F::ValueListEditor), Field("BtnPanel", &F::BtnPanel),
                     Field("btnOk", &F::btnOk), Field("btnCancel", &F::btnCancel)});
}
