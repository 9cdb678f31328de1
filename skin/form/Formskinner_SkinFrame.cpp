#include "skin/form/Formskinner_SkinFrame.h"

#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/stdctrls/Frame.h"
#include "skin/controls/Skinctrls_Bases.h"
#include "skin/controls/Skinctrls_Reskin.h"
#include "skin/data/Skindata_SkinData.h"

TspSkinFrame::TspSkinFrame(TComponent* owner) : TspSkinComponent(owner) {
  frame_ = dynamic_cast<TFrame*>(owner);
  if (frame_ == nullptr) return;
  frame_->SetAutoScroll(false);
  frame_->SetAutoSize(false);
  if (Designing()) return;
  savedWndProc_ = frame_->WindowProc;
  frame_->WindowProc = TWndMethod(this, &TspSkinFrame::NewWndProc);
}

TspSkinFrame::~TspSkinFrame() {
  if (frame_ != nullptr && !Designing()) frame_->WindowProc = savedWndProc_;
}

void TspSkinFrame::Notification(TComponent* component, TOperation operation) {
  TspSkinComponent::Notification(component, operation);
  if (operation == opRemove && component == ctrlsSkinData_) ctrlsSkinData_ = nullptr;
}

void TspSkinFrame::SetCtrlsSkinData(TspSkinData* value) {
  if (value == ctrlsSkinData_) return;
  if (ctrlsSkinData_ != nullptr) RemoveFreeNotification(ctrlsSkinData_);
  ctrlsSkinData_ = value;
  if (value != nullptr) FreeNotification(value);
  UpdateSkinCtrls(frame_);
}

void TspSkinFrame::UpdateSkinCtrls(TWinControl* owner) {
  if (owner == nullptr) return;
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    TComponent* component = owner->Components(i);
    auto* skinned = dynamic_cast<IspSkinControl*>(component);
    if (dynamic_cast<TControl*>(component) == nullptr || skinned == nullptr) continue;
    if (skinned->SkinData() != ctrlsSkinData_) skinned->SetSkinData(ctrlsSkinData_);
  }
}

void TspSkinFrame::ChangeSkinData() {
  TspSkinComponent::ChangeSkinData();
  if (!Designing() && frame_ != nullptr) frame_->Invalidate();
}

void TspSkinFrame::NewWndProc(TMessage& message) {
  if (message.Msg == WM_ERASEBKGND) {
    if (drawBackground_) PaintBG(reinterpret_cast<HDC>(message.WParam));
    return;
  }
  if (message.Msg == WM_SIZE) {
    WMSize(message);
    return;
  }
  savedWndProc_(message);
}

void TspSkinFrame::WMSize(TMessage& message) {
  savedWndProc_(message);
  TspSkinData* skin = SkinData();
  if (skin != nullptr && !skin->Empty && skin->StretchEffect) CheckControlsBackground();
}

void TspSkinFrame::CheckControlsBackground() {
  if (frame_ == nullptr) return;
  for (int i = 0; i < frame_->ControlCount(); ++i) {
    auto* windowed = dynamic_cast<TWinControl*>(frame_->Controls(i));
    if (windowed != nullptr && windowed->HandleAllocated()) SendMessageA(windowed->Handle(), WM_CHECKPARENTBG, 0, 0);
  }
}

bool TspSkinFrame::DrawSkinBackground(TCanvas* canvas, int CW, int CH) {
  TspSkinData* skin = SkinData();
  if (skin == nullptr || skin->Empty) return false;
  TBitmap* picture = nullptr;
  TRect piece;
  if (skin->BGPictureIndex == -1) {
    picture = skin->Picture.get();
    piece = skin->ClientRect;
  } else if (skin->BGPictureIndex >= 0 && skin->BGPictureIndex < static_cast<int>(skin->ActivePictures.size())) {
    picture = skin->ActivePictures[static_cast<size_t>(skin->BGPictureIndex)].get();
    if (picture != nullptr) piece = Rect(0, 0, picture->Width(), picture->Height());
  }
  // No picture, or one without area: nothing to tile.
  if (picture == nullptr || picture->Empty() || piece.Width() <= 0 || piece.Height() <= 0) return false;
  if (CW > 0 && CH > 0)
    DrawClientPiece(canvas, Rect(0, 0, CW, CH), picture, piece, skin->StretchEffect, skin->StretchType);
  return true;
}

void TspSkinFrame::PaintBG(HDC dc) {
  if (frame_ == nullptr || dc == nullptr) return;
  TCanvas canvas;
  canvas.SetHandle(dc);
  const int CW = frame_->ClientWidth(), CH = frame_->ClientHeight();
  if (!DrawSkinBackground(&canvas, CW, CH)) {
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(Rect(0, 0, CW, CH));
  }
  canvas.SetHandle(nullptr);
}

void RegisterSkinFrame() {
  using F = TspSkinFrame;
  RegisterClassProperties(F::StaticClass(),
                          {BoolProperty<F>("DrawBackground", &F::SetDrawBackground, true),
                           ReferenceProperty<F, TspSkinData>("CtrlsSkinData", &F::SetCtrlsSkinData)});
}
