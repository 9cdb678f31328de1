// A form resource placing a cool bar whose bands hold a tool bar (with a speed button and
// a menu speed button) and an edit, a control bar, a menu button with its popup menu, a
// gradient picker and a buttons bar with sections and items: values read back, and a
// second skin repaints each of them from its new look.
#include "ButtonFixture.h"
#include "TestSkin.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/stdctrls/Edit.h"
#include "ReskinRelay.h"
#include "skin/controls/Skinctrls_ButtonsBar.h"
#include "skin/controls/Skinctrls_ControlBar.h"
#include "skin/controls/Skinctrls_CoolBar.h"
#include "skin/controls/Skinctrls_GraphicButton.h"
#include "skin/controls/Skinctrls_MenuButton.h"
#include "skin/controls/Skinctrls_MenuSpeedButton.h"
#include "skin/controls/Skinctrls_ToolBar.h"
#include "skin/data/Skindata_Views.h"
#include "window_support.h"

using namespace skinbuttons;

namespace {

class TBarsForm : public TForm {
  CLASSLIB_CLASS(TBarsForm, TForm)
 public:
  explicit TBarsForm(TComponent* owner) : TForm(owner) { ReadFormResource(this, StaticClass()); }

  TspSkinData* Skin = nullptr;
  TspSkinPopupMenu* Popup = nullptr;
  TspSkinCoolBar* Cool = nullptr;
  TspSkinToolBar* Tools = nullptr;
  TspSkinSpeedButton* Open = nullptr;
  TspSkinMenuSpeedButton* Recent = nullptr;
  TEdit* Find = nullptr;
  TspSkinControlBar* Holder = nullptr;
  TEdit* Search = nullptr;
  TspSkinMenuButton* Actions = nullptr;
  TspSkinGradientStyleButton* Gradient = nullptr;
  TspSkinButtonsBar* Outline = nullptr;
};

class BarsFormTest : public ButtonTest {
 protected:
  static void SetUpTestSuite() {
    using F = TBarsForm;
    RegisterFormClass(F::StaticClass(), {},
                      {Field("Skin", &F::Skin), Field("Popup", &F::Popup), Field("Cool", &F::Cool),
                       Field("Tools", &F::Tools), Field("Open", &F::Open), Field("Recent", &F::Recent),
                       Field("Find", &F::Find), Field("Holder", &F::Holder), Field("Search", &F::Search),
                       Field("Actions", &F::Actions), Field("Gradient", &F::Gradient), Field("Outline", &F::Outline)});
  }
};

// The looks the form's controls use, all on active picture `picture`: "button" faces side
// by side from (0,0), "panel" and "controlbar" as 40 x 30 frames with margins of 3 (the
// control bar's band rectangle the same), grips of 4 pixels at (40,0).
std::map<std::string, std::string> BarLooks(int picture) {
  std::map<std::string, std::string> keys;
  const std::string index = std::to_string(picture);
  const TLookKeys frame = {{"pictureindex", index},        {"maskpictureindex", "-1"},
                           {"skinrect", "0,0,40,30"},      {"clientrect", "3,3,37,27"},
                           {"lefttoppoint", "3,3"},        {"righttoppoint", "37,3"},
                           {"leftbottompoint", "3,27"},    {"rightbottompoint", "37,27"},
                           {"leftstretch", "0"},           {"topstretch", "0"},
                           {"rightstretch", "0"},          {"bottomstretch", "0"},
                           {"stretcheffect", "0"},         {"bgpictureindex", "-1"}};
  for (const char* look : {"panel", "controlbar"})
    for (const auto& [key, value] : frame) keys[std::string(look) + "/" + key] = value;
  const TLookKeys bar = {{"itemrect", "0,0,40,30"}, {"itemoffset1", "3"},     {"itemoffset2", "3"},
                         {"itemstretcheffect", "0"}, {"itemtransparent", "0"}, {"hgriprect", "40,0,70,4"},
                         {"vgriprect", "40,0,44,30"}, {"gripoffset1", "2"},    {"gripoffset2", "2"},
                         {"griptransparent", "0"}};
  for (const auto& [key, value] : bar) keys["controlbar/" + key] = value;
  for (const auto& [key, value] : ButtonLookKeys({{"pictureindex", index}})) keys["button/" + key] = value;
  return keys;
}

std::string WriteBarsSkin(int picture) {
  return skintest::WriteTestSkin("barsform_skin" + std::to_string(picture), BarLooks(picture));
}

// The colour of picture pixel (x, y) of active picture `picture`.
TColor PictureAt(int picture, int x, int y) {
  return skintest::PictureColour(static_cast<skintest::TPictureId>(skintest::piActive0 + picture), x, y);
}

TColor Shown(TControl* control, int x, int y) {
  control->Repaint();
  testsupport::ServeApplication(10);
  return static_cast<TColor>(testsupport::ControlPixel(control, x, y));
}

// The blue of a shown pixel tells the active picture it came from.
int BlueAt(TControl* control, int x, int y) { return GetBValue(ColorToRGB(Shown(control, x, y))); }

// Each control shows its face from active picture `picture`: the buttons' faces, the
// tool bar's frame and the control bar's band frame.
void ExpectFacesFromPicture(TBarsForm& form, int picture) {
  const int blue = GetBValue(PictureAt(picture, 0, 0));
  ASSERT_FALSE(form.Outline->SectionButtons().empty());
  for (TControl* button : std::initializer_list<TControl*>{form.Open, form.Recent, form.Actions, form.Gradient,
                                                           form.Outline->SectionButtons().front()}) {
    SCOPED_TRACE(button->Name().c_str());
    EXPECT_EQ(PictureAt(picture, 0, 0), Shown(button, 0, 0));
  }
  EXPECT_EQ(blue, BlueAt(form.Tools, form.Tools->Width() - 1, form.Tools->Height() - 1));
  EXPECT_EQ(PictureAt(picture, 0, 0), Shown(form.Holder, form.Search->Left() - 11, form.Search->Top() - 2));
}

}  // namespace

TEST_F(BarsFormTest, BarsAndButtonsFromAFormResourceReadBackTheirValues) {
  std::unique_ptr<TBarsForm> loaded(NewForm<TBarsForm>(nullptr));
  TspSkinCoolBar* cool = loaded->Cool;
  ASSERT_NE(nullptr, cool);
  EXPECT_EQ(AnsiString("controlbar"), cool->SkinDataName());
  EXPECT_EQ(loaded->Skin, cool->SkinData());
  EXPECT_FALSE(cool->SkinBevel());
  ASSERT_EQ(2, cool->Bands()->Count());
  EXPECT_EQ(loaded->Tools, cool->Bands()->Items(0)->Control());
  EXPECT_EQ(AnsiString("Tools"), cool->Bands()->Items(0)->Text());
  EXPECT_EQ(loaded->Find, cool->Bands()->Items(1)->Control());
  EXPECT_FALSE(cool->Bands()->Items(1)->Break());
  EXPECT_TRUE(cool->Bands()->Items(1)->FixedSize());
  EXPECT_TRUE(loaded->Tools->CanScroll());
  EXPECT_EQ(AnsiString("controlbar"), loaded->Holder->SkinDataName());
  EXPECT_TRUE(loaded->Holder->SkinBevel());

  ASSERT_EQ(2, loaded->Popup->Items()->Count());
  EXPECT_EQ(AnsiString("Close"), loaded->Popup->Items()->Items(1)->Caption());

  TspSkinMenuSpeedButton* recent = loaded->Recent;
  EXPECT_EQ(loaded->Tools, recent->Parent());
  EXPECT_EQ(loaded->Popup, recent->SkinPopupMenu());
  EXPECT_TRUE(recent->TrackButtonMode());
  EXPECT_EQ(sptpBottom, recent->TrackPosition());
  EXPECT_EQ(AnsiString("button"), recent->SkinDataName());

  EXPECT_EQ(loaded->Popup, loaded->Actions->SkinPopupMenu());
  EXPECT_TRUE(loaded->Actions->TrackButtonMode());
  EXPECT_EQ(AnsiString("Actions"), loaded->Actions->Caption());

  EXPECT_EQ(4, loaded->Gradient->ItemIndex());
  EXPECT_FALSE(loaded->Gradient->UseSkinSize());
  // A buttons bar aligns itself left unless its entry says otherwise; this one stays put.
  EXPECT_EQ(alNone, loaded->Outline->Align());
  EXPECT_EQ(160, loaded->Outline->Left());
  EXPECT_EQ(170, loaded->Outline->Top());

  TspSkinButtonsBar* outline = loaded->Outline;
  EXPECT_EQ(1, outline->SectionIndex());
  EXPECT_EQ(50, outline->ItemHeight());
  ASSERT_EQ(3, outline->Sections()->Count());
  EXPECT_EQ(AnsiString("Tools"), outline->Sections()->Items(1)->Text());
  ASSERT_EQ(2, outline->Sections()->Items(0)->Items()->Count());
  EXPECT_EQ(AnsiString("Remove"), outline->Sections()->Items(0)->Items()->Items(1)->Text());
  EXPECT_EQ(2, outline->Sections()->Items(0)->Items()->Items(0)->ImageIndex());
  EXPECT_EQ(0, outline->Sections()->Items(2)->Items()->Count());
}

TEST_F(BarsFormTest, ASecondSkinRepaintsEachControlFromItsNewLook) {
  std::unique_ptr<TBarsForm> loaded(NewForm<TBarsForm>(nullptr));
  loaded->Show();
  TReskinRelay relay(loaded.get());
  loaded->Skin->LoadFromFile(WriteBarsSkin(0).c_str());
  testsupport::ServeApplication(50);
  {
    SCOPED_TRACE("first skin");
    ExpectFacesFromPicture(*loaded, 0);
  }

  // The skinned controls follow the skin data's change through the class list.
  loaded->Skin->LoadFromFile(WriteBarsSkin(1).c_str());
  testsupport::ServeApplication(50);
  {
    SCOPED_TRACE("second skin");
    ExpectFacesFromPicture(*loaded, 1);
  }

  // The cool bar reads its look from the skin data it is given.
  TspSkinCoolBar* cool = loaded->Cool;
  TspSkinData second(nullptr);
  second.LoadFromFile(WriteBarsSkin(2).c_str());
  cool->SetSkinData(&second);
  testsupport::ServeApplication(50);
  // Its look is now the new skin data's record.
  EXPECT_EQ(second.CtrlList[static_cast<size_t>(second.GetControlIndex("controlbar"))].get(),
            static_cast<const TspDataSkinControl*>(cool->Look()));
  cool->SetSkinData(nullptr);
}
