// Skinned combo boxes placed by a form resource: items, selection without events while
// loading, the edit style's editor, the image combo box's items mirrored once loaded, and
// the check combo box's list and blend.
#include <gtest/gtest.h>

#include "SkinControlsFixtures.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/graphics/ImageList.h"
#include "skin/boxes/Skinboxes_CheckComboBox.h"
#include "skin/boxes/Skinboxes_ComboBoxEx.h"

namespace {

class TComboBoxForm : public TForm {
  CLASSLIB_CLASS(TComboBoxForm, TForm)
 public:
  explicit TComboBoxForm(TComponent* owner) : TForm(owner) { ReadFormResource(this, StaticClass()); }

  TImageList* Icons = nullptr;
  TspSkinComboBox* Quality = nullptr;
  TspSkinComboBox* Folder = nullptr;
  TspSkinMRUComboBox* Recent = nullptr;
  TspSkinComboBoxEx* Profiles = nullptr;
  TspSkinCheckComboBox* Colours = nullptr;
  int changes = 0;
  int colourChanges = 0;
  void QualityChange(TObject*) { ++changes; }
  void ColoursChange(TObject*) { ++colourChanges; }
};

class ComboBoxForm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    skinbases::RegisterTestControls();
    InitializeSkinBoxes();
    RegisterFormClass(TComboBoxForm::StaticClass(),
                      {Handler("QualityChange", &TComboBoxForm::QualityChange),
                       Handler("ColoursChange", &TComboBoxForm::ColoursChange)},
                      {Field("Icons", &TComboBoxForm::Icons), Field("Quality", &TComboBoxForm::Quality),
                       Field("Folder", &TComboBoxForm::Folder), Field("Recent", &TComboBoxForm::Recent),
                       Field("Profiles", &TComboBoxForm::Profiles), Field("Colours", &TComboBoxForm::Colours)});
  }
};

}  // namespace

TEST_F(ComboBoxForm, AFormPlacesTheComboBoxesWithTheirItemsAndStyles) {
  std::unique_ptr<TComboBoxForm> form(NewForm<TComboBoxForm>(nullptr));
  TspSkinComboBox* quality = form->Quality;
  ASSERT_EQ(3, quality->Items()->Count());
  EXPECT_EQ(1, quality->ItemIndex());
  EXPECT_EQ(AnsiString("Normal"), quality->Text());
  EXPECT_EQ(0, form->changes);  // nothing is raised while loading
  EXPECT_EQ(12, quality->DropDownCount());
  EXPECT_EQ(400, quality->ListBoxWidth());
  EXPECT_TRUE(quality->ListBoxCaptionMode());
  EXPECT_EQ(AnsiString("Quality"), quality->ListBoxCaption());
  quality->SetItemIndex(2);
  EXPECT_EQ(2, form->changes);  // OnChange and OnClick

  TspSkinComboBox* folder = form->Folder;
  EXPECT_EQ(spcbEditStyle, folder->Style());
  ASSERT_NE(nullptr, folder->Editor());
  EXPECT_EQ(ecUpperCase, folder->Editor()->CharCase());
  EXPECT_EQ(AnsiString("C:\\Videos"), folder->Text());
  // Whether text set by the program is folded to upper case is the edit control's affair;
  // the combo box hands on the text and the case setting.
  EXPECT_STRCASEEQ("C:\\Videos", folder->Editor()->Text().c_str());
  EXPECT_FALSE(folder->AutoComplete());

  EXPECT_NE(nullptr, form->Recent);

  TspSkinComboBoxEx* profiles = form->Profiles;
  ASSERT_EQ(2, profiles->ItemsEx()->Count());
  ASSERT_EQ(2, profiles->Items()->Count());
  EXPECT_EQ(AnsiString("MP4"), profiles->Items()->Strings(1));
  EXPECT_EQ(2, profiles->ItemsEx()->GetItem(1)->Indent());
  EXPECT_EQ(2, profiles->ItemsEx()->GetItem(1)->SelectedImageIndex());
  EXPECT_EQ(form->Icons, profiles->Images());
  EXPECT_EQ(600, profiles->ListBoxWidth());
}

TEST_F(ComboBoxForm, AFormPlacesTheCheckComboBoxWithItsItemsBlendAndList) {
  std::unique_ptr<TComboBoxForm> form(NewForm<TComboBoxForm>(nullptr));
  TspSkinCheckComboBox* colours = form->Colours;
  ASSERT_NE(nullptr, colours);
  ASSERT_EQ(3, colours->Items()->Count());
  EXPECT_EQ(AnsiString("Blue"), colours->Items()->Strings(2));
  EXPECT_EQ(2, colours->DropDownCount());
  EXPECT_TRUE(colours->AlphaBlend());
  EXPECT_FALSE(colours->AlphaBlendAnimation());
  EXPECT_EQ(180, colours->AlphaBlendValue());
  EXPECT_TRUE(colours->ListBoxCaptionMode());
  EXPECT_EQ(AnsiString("Colours"), colours->ListBoxCaption());
  EXPECT_TRUE(colours->TabStop());
  colours->SetEnabled(false);
  EXPECT_EQ(1, form->colourChanges);
}
