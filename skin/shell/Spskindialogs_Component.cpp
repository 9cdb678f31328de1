#include "skin/shell/Spskindialogs_Component.h"

#include "skin/controls/Skinctrls_Faces.h"
#include "skin/data/Skindata.h"

TspSkinDialogComponent::TspSkinDialogComponent(TComponent* owner, const AnsiString& title, BYTE alphaBlendValue)
    : TComponent(owner), defaultFont_(std::make_unique<TFont>()), title_(title), alphaBlendValue_(alphaBlendValue) {
  defaultFont_->SetName("Arial");
  defaultFont_->SetHeight(14);
  defaultFont_->SetStyle({});
}

TspSkinDialogComponent::~TspSkinDialogComponent() = default;

void TspSkinDialogComponent::SetSkinData(TspSkinData* value) { ReplaceReference(*this, skinData_, value); }

void TspSkinDialogComponent::SetCtrlSkinData(TspSkinData* value) { ReplaceReference(*this, ctrlSkinData_, value); }

void TspSkinDialogComponent::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == skinData_) skinData_ = nullptr;
  if (component == ctrlSkinData_) ctrlSkinData_ = nullptr;
}

TspDialogFrame TspSkinDialogComponent::Frame() const {
  return {skinData_, ctrlSkinData_, dialogMinWidth_, dialogMinHeight_, alphaBlend_, alphaBlendValue_,
          alphaBlendAnimation_};
}

void TspSkinDialogComponent::KeepClientSize(int width, int height) {
  dialogWidth_ = width;
  dialogHeight_ = height;
}
