#include "ColorFixtures.h"

#include "skin/boxes/Skinboxes_ListBox.h"
#include "window_support.h"

namespace colortest {

TForm* ColorControlTest::form = nullptr;

std::unique_ptr<TBitmap> Face(TWinControl* control) {
  auto face = std::make_unique<TBitmap>();
  face->SetPixelFormat(pf24bit);
  face->SetSize(control->Width(), control->Height());
  control->PaintWindowInto(face->Canvas()->Handle());
  face->Canvas()->Refresh();
  return face;
}

void ColorControlTest::SetUpTestSuite() {
  InitializeSkinBoxes();
  form = testsupport::ShowTestForm(400, 300);
}

void ColorControlTest::TearDownTestSuite() {
  delete form;
  form = nullptr;
}

void ColorControlTest::TearDown() {
  while (form->ComponentCount() > 0) delete form->Components(0);
}

}  // namespace colortest
