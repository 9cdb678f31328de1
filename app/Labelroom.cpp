#include "app/Labelroom.h"

#include "classlib/graphics/Bitmap.h"
#include "skin/data/Sputils_Text.h"

void ShowCutToRoom(TCustomLabel* label, const AnsiString& text, int margin) {
  TBitmap measure;
  measure.SetSize(1, 1);
  measure.Canvas()->Font()->Assign(label->Font());
  AnsiString shown = text;
  if (!shown.IsEmpty()) CorrectTextbyWidth(measure.Canvas(), shown, label->Width() - margin);
  label->SetCaption(shown);
  label->SetHint(text);
}
