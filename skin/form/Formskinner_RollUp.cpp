// The roll-up: the form shrinks to a strip and back. In client mode the strip is the
// skin's roll-up picture, shaped by the roll-up mask and showing only the objects marked
// "rollup"; a stretchable picture (left point before right point) keeps its two ends and
// repeats its middle to the form's width. In non-client mode the form keeps its skinned
// frame and loses its client part.
#include <utility>

#include "skin/data/Sputils_Compose.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/form/Formskinner.h"

namespace {

// The object's place on a stretched strip: right of the middle it moves with the right
// end, across the whole middle it widens, elsewhere it stays.
TRect RollUpObjectRect(const TRect& s, int left, int right, int shift) {
  if (s.Left >= right) return Rect(s.Left + shift, s.Top, s.Right + shift, s.Bottom);
  if (s.Left <= left && s.Right >= right) return Rect(s.Left, s.Top, s.Right + shift, s.Bottom);
  return s;
}

}  // namespace

int TspFormSkinner::GetRealHeight() const { return RollUpState ? RollUpSavedHeight : NewFormHeight; }

bool TspFormSkinner::RollUpStretchable() const {
  return skinData_ != nullptr && skinData_->RollUpLeftPoint.X < skinData_->RollUpRightPoint.X;
}

void TspFormSkinner::SetRollUpState(bool value) {
  if (value == RollUpState) return;
  if ((!supportNCArea_ && !SkinUsable) || !BorderIcons.Contains(TspBorderIcon::biRollUp) ||
      (RollUpState && WindowState == spwsMaximized && !RolledUpWhileMaximized) || WindowState == spwsMinimized) {
    return;
  }
  if (WindowState == spwsMaximized) RolledUpWhileMaximized = value;
  RollUpState = value;
  if (supportNCArea_) {
    if (value) {
      RollUpSavedHeight = OwnerForm->Height();
      CreateRollUpForm2();
    } else if (ClientHeight != 0) {
      SetFormClientSize(OwnerForm->ClientWidth(), ClientHeight);
    } else {
      RestoreRollUpForm2();
    }
  } else if (skinData_->RollUpPicture->Empty()) {
    RollUpState = false;
  } else if (value) {
    RollUpSavedHeight = OwnerForm->Height();
    CreateRollUpForm();
  } else {
    RestoreRollUpForm();
  }
  OnChangeRollUpState(this);
}

void TspFormSkinner::CreateRollUpForm2() { OwnerForm->SetHeight(GetMinHeight()); }

void TspFormSkinner::RestoreRollUpForm2() { OwnerForm->SetHeight(RollUpSavedHeight); }

void TspFormSkinner::StopObjectTracking() {
  TestActive(-1, -1, true);
  MouseTimer->SetEnabled(false);
  MorphTimer->SetEnabled(false);
}

void TspFormSkinner::StartObjectTracking() {
  MouseTimer->SetEnabled(true);
  MorphTimer->SetEnabled(true);
}

// A picture that does not stretch shows its objects where the skin puts them.
void TspFormSkinner::PlaceRollUpObjects(int shift) {
  const int left = skinData_->RollUpLeftPoint.X;
  const int right = skinData_->RollUpRightPoint.X;
  for (const auto& object : ObjectList) {
    if (object->RollUp) object->ObjectRect = RollUpObjectRect(object->SkinRect, left, right, shift);
  }
}

void TspFormSkinner::CreateRollUpForm() {
  TBitmap* picture = skinData_->RollUpPicture.get();
  const bool stretch = RollUpStretchable();
  PlaceRollUpObjects(stretch ? OwnerForm->Width() - picture->Width() : 0);
  StopObjectTracking();
  // A rebuild after a skin change finds the controls hidden already.
  if (RollUpHiddenControls.empty()) {
    for (int i = 0; i < OwnerForm->ControlCount(); ++i) {
      TControl* child = OwnerForm->Controls(i);
      if (!child->Visible()) continue;
      RollUpHiddenControls.push_back(child);
      FreeNotification(child);
    }
    for (TControl* child : RollUpHiddenControls) child->SetVisible(false);
  }
  if (stretch) {
    OwnerForm->SetHeight(picture->Height());
  } else {
    OwnerForm->SetBounds(OwnerForm->Left(), OwnerForm->Top(), picture->Width(), picture->Height());
  }
  NewFormWidth = OwnerForm->Width();
  NewFormHeight = OwnerForm->Height();
  SetRollUpFormRegion();
  RepaintForm();
  StartObjectTracking();
}

void TspFormSkinner::RestoreRollUpForm() {
  StopObjectTracking();
  const std::vector<TControl*> hidden = std::exchange(RollUpHiddenControls, {});
  for (TControl* child : hidden) child->SetVisible(true);
  if (CanScale()) OwnerForm->SetHeight(RollUpSavedHeight);
  CheckSize();
  StartObjectTracking();
}

void TspFormSkinner::WidenRollUpImage(TBitmap* source, TBitmap* dest) const {
  if (!RollUpStretchable()) {
    dest->Assign(source);
    return;
  }
  const int width = OwnerForm->Width();
  dest->SetSize(width, source->Height());
  CreateHSkinImage(skinData_->RollUpLeftPoint.X, source->Width() - skinData_->RollUpRightPoint.X, dest, source,
                   Rect(0, 0, source->Width(), source->Height()), width, source->Height(), false);
}

void TspFormSkinner::SetRollUpFormRegion() {
  TBitmap* mask = skinData_->RollUpMaskPicture.get();
  if (mask->Empty()) {
    if (FormRegion != nullptr) RemoveRegion();
    return;
  }
  TBitmap wide;
  WidenRollUpImage(mask, &wide);
  TspRegion region = MaskRegion(&wide, 0, 0);
  if (region) SetRegion(region.Release());
}
