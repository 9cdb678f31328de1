#include "ComboBoxFixtures.h"

#include <map>

#include "SkinControlsFixtures.h"
#include "classlib/graphics/Bitmap.h"
#include "window_support.h"

namespace combotest {
namespace {

void Fill(TBitmap& bitmap, const TRect& r, TColor colour) {
  bitmap.Canvas()->Brush()->SetColor(colour);
  bitmap.Canvas()->FillRect(r);
}

void WritePicture(const std::string& path) {
  TBitmap bitmap;
  bitmap.SetPixelFormat(pf24bit);
  bitmap.SetSize(100, 60);
  Fill(bitmap, Rect(0, 0, 100, 60), clWhite);
  Fill(bitmap, Rect(0, 0, 60, 20), kFace);
  Fill(bitmap, Rect(43, 2, 58, 18), kButton);
  Fill(bitmap, Rect(0, 20, 60, 40), kActiveFace);
  Fill(bitmap, Rect(60, 0, 75, 16), kDownButton);
  Fill(bitmap, Rect(60, 20, 75, 36), kActiveButton);
  Fill(bitmap, Rect(0, 40, 40, 56), kItem);
  Fill(bitmap, Rect(40, 40, 80, 56), kFocusItem);
  bitmap.SaveToFile(path.c_str());
}

std::unique_ptr<TspSkinData> LoadComboSkin() {
  std::map<std::string, std::string> values = {{"PICTURES/activepicturescount", "6"}, {"PICTURES/3", "mask.bmp"},
                                               {"PICTURES/4", "form.bmp"}, {"PICTURES/5", "combobox.bmp"}};
  const std::pair<const char*, const char*> keys[] = {
      {"pictureindex", "5"}, {"maskpictureindex", "-1"}, {"cursorindex", "-1"}, {"skinrect", "0,0,60,20"},
      {"lefttoppoint", "2,2"}, {"righttoppoint", "58,2"}, {"leftbottompoint", "2,18"}, {"rightbottompoint", "58,18"},
      {"clientrect", "2,2,42,18"}, {"leftstretch", "0"}, {"topstretch", "0"}, {"rightstretch", "0"},
      {"bottomstretch", "0"}, {"stretcheffect", "0"}, {"stretchtype", "stfull"}, {"activeskinrect", "0,20,60,40"},
      {"itemrect", "0,40,40,56"}, {"activeitemrect", "0,0,0,0"}, {"focusitemrect", "40,40,80,56"},
      {"itemleftoffset", "0"}, {"itemrightoffset", "0"}, {"itemtextrect", "2,0,38,16"}, {"fontname", "Arial"},
      {"fontheight", "14"}, {"fontstyle", ""}, {"fontcolor", "0"}, {"activefontcolor", "16777215"},
      {"focusfontcolor", "65535"}, {"buttonrect", "43,2,58,18"}, {"activebuttonrect", "60,20,75,36"},
      {"downbuttonrect", "60,0,75,16"}, {"unenabledbuttonrect", "0,0,0,0"}, {"listboxname", "nolistlook"},
      {"itemstretcheffect", "1"}, {"focusitemstretcheffect", "1"}, {"showfocus", "0"}};
  for (const auto& [key, value] : keys) values[std::string("combobox/") + key] = value;
  const std::string description = skinbases::WriteBasesSkin("combobox_shared", values);
  WritePicture(description.substr(0, description.find_last_of('\\') + 1) + "combobox.bmp");
  auto skin = std::make_unique<TspSkinData>(nullptr);
  skin->LoadFromFile(description.c_str());
  return skin;
}

}  // namespace

TspSkinData* SharedComboSkin() {
  static std::unique_ptr<TspSkinData> skin = LoadComboSkin();
  return skin.get();
}

TForm* ComboBoxTest::form = nullptr;

void ComboBoxTest::SetUpTestSuite() {
  InitializeSkinBoxes();
  form = testsupport::ShowTestForm(400, 300);
}

void ComboBoxTest::TearDownTestSuite() {
  delete form;
  form = nullptr;
}

void ComboBoxTest::SetUp() {
  SetCursorPos(0, 0);
  combo = std::make_unique<TLoggedComboBox>(nullptr);
  combo->SetParent(form);
  combo->SetBounds(10, 10, 120, 20);
  combo->SetFocus();
  testsupport::ServeApplication(20);
}

void ComboBoxTest::TearDown() {
  ReleaseCapture();
  combo.reset();
}

void ComboBoxTest::Fill(int count) {
  for (int i = 0; i < count; ++i) combo->Items()->Add(AnsiString(("item " + std::to_string(i)).c_str()));
}

void ComboBoxTest::FillFruit() {
  for (const char* fruit : {"Apple", "Banana", "Berry", "Cherry"}) combo->Items()->Add(fruit);
}

void ComboBoxTest::Wheel(int delta) {
  SendMessageA(combo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
}

void ComboBoxTest::PressButton() {
  testsupport::MoveMouse(combo.get(), 110, 10);
  testsupport::HoldMouse(combo.get(), 110, 10);
}

void ComboBoxTest::MoveToRow(int row) {
  TspListBox* inner = combo->ListBox()->ListBox();
  testsupport::MoveMouse(inner, 5, row * inner->ItemHeight() + inner->ItemHeight() / 2);
}

}  // namespace combotest
