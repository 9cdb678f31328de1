#include "skin/boxes/Spcolorctrls_Viewer.h"

#include "classlib/graphics/Bitmap.h"

TspColorViewer::TspColorViewer(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
}

void TspColorViewer::SetColorValue(TColor value) {
  if (value == colorValue_) return;
  colorValue_ = value;
  Repaint();
}

void TspColorViewer::Paint() {
  TBitmap face;
  face.SetSize(Width(), Height());
  TCanvas* canvas = face.Canvas();
  canvas->Pen()->SetColor(clBlack);
  canvas->Brush()->SetColor(colorValue_);
  canvas->Rectangle(0, 0, Width(), Height());
  Canvas()->Draw(0, 0, &face);
}

void TspEmptyControl::Dispatch(TMessage& message) {
  if (message.Msg == WM_ERASEBKGND) {
    message.Result = 1;
    return;
  }
  TCustomControl::Dispatch(message);
}
