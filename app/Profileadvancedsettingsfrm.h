#pragma once
#include <vector>

#include "classlib/grids/ValueListEditor.h"
#include "classlib/runtime/Strings.h"
#include "classlib/windowing/Forms.h"
#include "framed/FrPanel.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/form/Formskinner.h"

// One line of "PropertyNameMap.dat": a parameter name as profiles store it and the name
// shown for it.
struct TPropertyNameMapItem {
  AnsiString PropertyName;
  AnsiString DisplayName;
};

// "More Settings": a profile's additional encoder parameters as rows of keys and values,
// the keys shown under the display names of the name map beside the program. OK writes
// the rows back into the two lists given to SetProperties, under their property names;
// rows with an empty key or value are left out.
class TProfileAdvancedSettingsForm : public TForm {
  CLASSLIB_CLASS(TProfileAdvancedSettingsForm, TForm)
 public:
  explicit TProfileAdvancedSettingsForm(TComponent* owner);

  // Fills the grid from `names` and `values` (equal counts) and keeps both lists, not
  // owned, for OK to rewrite.
  void SetProperties(TStrings* names, TStrings* values);
  // Reads the name map from "PropertyNameMap.dat" in the program's folder (empty when
  // the file or its section is missing).
  void LoadNameMap();
  const std::vector<TPropertyNameMapItem>& NameMap() const { return nameMap_; }

  void btnOkClick(TObject* sender);
  void DSFChangeSkinData(TObject* sender);
  void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);

  TspFormSkinner* DSF = nullptr;
  TFrPanel* FrPanel1 = nullptr;
  TValueListEditor* ValueListEditor = nullptr;
  TFrPanel* BtnPanel = nullptr;
  TspSkinButton* btnOk = nullptr;
  TspSkinButton* btnCancel = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  // The display name of the first entry for `property`, or `property` itself.
  AnsiString DisplayName(const AnsiString& property) const;
  // The property name of the first entry shown as `display`, or `display` itself.
  AnsiString PropertyName(const AnsiString& display) const;

  std::vector<TPropertyNameMapItem> nameMap_;
  TStrings* names_ = nullptr;
  TStrings* values_ = nullptr;
};

// Registers the dialog's form class for its form resource.
void RegisterProfileAdvancedSettingsForm();
