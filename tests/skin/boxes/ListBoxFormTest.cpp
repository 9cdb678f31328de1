// Skinned lists placed by a form resource: their items, modes and events read back.
#include <gtest/gtest.h>

#include "SkinControlsFixtures.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/windowing/Menus.h"
#include "skin/boxes/Skinboxes_CheckListBox.h"
#include "skin/boxes/Skinboxes_ColorBox.h"
#include "skin/boxes/Skinboxes_FontBox.h"
#include "skin/boxes/Skinboxes_ListBox.h"

namespace {

class TListBoxForm : public TForm {
  CLASSLIB_CLASS(TListBoxForm, TForm)
 public:
  explicit TListBoxForm(TComponent* owner) : TForm(owner) { ReadFormResource(this, StaticClass()); }

  TImageList* Images = nullptr;
  TPopupMenu* FilesMenu = nullptr;
  TspSkinListBox* Files = nullptr;
  TspSkinListBox* Steps = nullptr;
  TspSkinCheckListBox* Tasks = nullptr;
  TspSkinColorListBox* Palette = nullptr;
  TspSkinFontComboBox* Faces = nullptr;
  int clicks = 0;
  void FilesClick(TObject*) { ++clicks; }
};

class ListBoxForm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    skinbases::RegisterTestControls();
    InitializeSkinBoxes();
    RegisterFormClass(TListBoxForm::StaticClass(), {Handler("FilesClick", &TListBoxForm::FilesClick)},
                      {Field("Images", &TListBoxForm::Images), Field("FilesMenu", &TListBoxForm::FilesMenu),
                       Field("Files", &TListBoxForm::Files),
                       Field("Steps", &TListBoxForm::Steps), Field("Tasks", &TListBoxForm::Tasks),
                       Field("Palette", &TListBoxForm::Palette), Field("Faces", &TListBoxForm::Faces)});
  }
};

}  // namespace

TEST_F(ListBoxForm, AFormPlacesTheListsWithTheirItemsAndModes) {
  std::unique_ptr<TListBoxForm> form(NewForm<TListBoxForm>(nullptr));
  TspSkinListBox* files = form->Files;
  ASSERT_EQ(3, files->Items()->Count());
  EXPECT_EQ(AnsiString("second.avi"), files->Items()->Strings(1));
  EXPECT_EQ(form->Images, files->Images());
  EXPECT_EQ(0, files->ImageIndex());
  EXPECT_TRUE(files->MultiSelect());
  EXPECT_TRUE(files->ExtandedSelect());
  EXPECT_TRUE(files->HorizontalExtent());
  EXPECT_EQ(18, files->ListBox()->ItemHeight());
  ASSERT_EQ(2, files->TabWidths()->Count());
  EXPECT_EQ(AnsiString("120"), files->TabWidths()->Strings(1));
  EXPECT_FALSE(files->ListBox()->TabStop());
  EXPECT_EQ(form->FilesMenu, files->ListBox()->PopupMenu());
  EXPECT_NE(nullptr, form->FilesMenu);
  files->ListBoxClick();
  EXPECT_EQ(1, form->clicks);

  TspSkinListBox* steps = form->Steps;
  EXPECT_TRUE(steps->CaptionMode());
  EXPECT_EQ(24, steps->DefaultCaptionHeight());
  EXPECT_EQ(taCenter, steps->Alignment());
  EXPECT_EQ(AnsiString("Steps"), steps->Caption());
  EXPECT_EQ(2, steps->Columns());
  EXPECT_EQ(3, steps->RowCount());
  EXPECT_EQ(steps->CalcHeight(3), steps->Height());
}

TEST_F(ListBoxForm, ACheckListFromAFormTakesItsItemsSearchAndCheckEvent) {
  std::unique_ptr<TListBoxForm> form(NewForm<TListBoxForm>(nullptr));
  TspSkinCheckListBox* tasks = form->Tasks;
  ASSERT_NE(nullptr, tasks);
  EXPECT_EQ(AnsiString("checklistbox"), tasks->SkinDataName());
  ASSERT_EQ(2, tasks->Items()->Count());
  EXPECT_EQ(AnsiString("video"), tasks->Items()->Strings(1));
  EXPECT_FALSE(tasks->AutoComplete());
  tasks->CheckList()->ToggleClickCheck(1);
  EXPECT_TRUE(tasks->Checked(1));
  EXPECT_EQ(1, form->clicks);
}

TEST_F(ListBoxForm, TheColourAndFontBoxesTakeTheirGroupsFiltersAndDevice) {
  std::unique_ptr<TListBoxForm> form(NewForm<TListBoxForm>(nullptr));
  TspSkinColorListBox* palette = form->Palette;
  EXPECT_EQ((TspColorBoxStyle{spcbStandardColors, spcbPrettyNames}), palette->ExStyle());
  EXPECT_FALSE(palette->ShowNames());
  palette->HandleNeeded();
  palette->PopulateList();
  ASSERT_EQ(16, palette->Items()->Count());
  EXPECT_EQ(AnsiString("Red"), palette->Items()->Strings(palette->ItemIndex()));
  EXPECT_EQ(clRed, palette->Selected());

  TspSkinFontComboBox* faces = form->Faces;
  EXPECT_EQ(fdBoth, faces->Device());
  EXPECT_EQ((TspFontListOptions{foTrueTypeOnly, foNoSymbolFonts}), faces->Options());
  EXPECT_TRUE(faces->TrueTypeOnly());
}
