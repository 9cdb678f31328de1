#include "app/Clipmark.h"

#include "classlib/formres/ClassProperties.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/windowing/ControlMessages.h"

TClipMark::TClipMark(TComponent* owner) : TCustomControl(owner), picture_(std::make_unique<TPicture>()) {
  SetBounds(Left(), Top(), 9, 9);
  SetParentColor(true);
  SetTabStop(true);
  picture_->OnChange = TNotifyEvent(this, &TClipMark::PictureChanged);
}

TClipMark::~TClipMark() = default;

void TClipMark::PictureChanged(TObject*) { Invalidate(); }

// The picture's shape: a focused mark draws each of its pixels that is not the
// transparent colour in the highlight colour.
void TClipMark::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(ClientRect());
  auto* bitmap = dynamic_cast<TBitmap*>(picture_->Graphic());
  if (bitmap == nullptr || bitmap->Empty()) return;
  const TColor transparent = bitmap->Canvas()->Pixels(0, bitmap->Height() - 1);
  const TColor focusColour = Focused() ? ColorToRGB(clHighlight) : clNone;
  for (int y = 0; y < bitmap->Height(); ++y) {
    for (int x = 0; x < bitmap->Width(); ++x) {
      const TColor pixel = bitmap->Canvas()->Pixels(x, y);
      if (pixel != transparent) canvas->SetPixels(x, y, focusColour != clNone ? focusColour : pixel);
    }
  }
}

void TClipMark::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && CanFocus() && !Focused()) SetFocus();
  TCustomControl::MouseDown(button, shift, x, y);
}

void TClipMark::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      message.Result = DLGC_WANTARROWS;
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TCustomControl::Dispatch(message);
      Invalidate();
      return;
    default:
      TCustomControl::Dispatch(message);
  }
}

void RegisterClipMark() {
  using C = TClipMark;
  RegisterClassProperties(C::StaticClass(), {ObjectProperty<C>("Picture", &C::Picture)});
}
