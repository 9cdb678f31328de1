#include "app/Apesettingfrm.h"

#include "classlib/formres/PropertyBinders.h"

namespace {

// The plug-in's level of "Fast", "Normal", "High" and "Extra High" is 1000 times the
// entry's number counted from 1.
constexpr int kLevelStep = 1000;

}  // namespace

TAPESettingForm::TAPESettingForm(TComponent* owner) : TSettingBaseForm(owner) {
  ReadDialogResource(StaticClass());
}

int TAPESettingForm::GetParams(EncoderParamBlock& block) {
  TParamWriter writer(block);
  writer.AddFlag(0, !rbAPETag->GetChecked());
  const int level = ChosenIndex(cbCompressionLevel, -1);
  if (level >= 0) writer.Add(1, (level + 1) * kLevelStep);
  return writer.Count();
}

void RegisterAPESettingForm() {
  using A = TAPESettingForm;
  RegisterFormClass(A::StaticClass(), {},
                    {Field("TopPanel", &A::TopPanel), Field("lblTitle", &A::lblTitle),
                     Field("gbTagFormat", &A::gbTagFormat), Field("rbAPETag", &A::rbAPETag),
                     Field("rbId3Tag", &A::rbId3Tag), Field("cbCompressionLevel", &A::cbCompressionLevel),
                     Field("BottomPanel", &A::BottomPanel), Field("btnOK", &A::btnOK), Field("btnCancel", &A::btnCancel)});
}
