// The folder and file dialogs placed by a form resource: the properties they publish alike
// and their own, with their own defaults where a form leaves them out.
#include <gtest/gtest.h>

#include <memory>

#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/windowing/Forms.h"
#include "skin/data/Skindata.h"
#include "skin/shell/Spskindialogs.h"

namespace {

class TDialogsForm : public TForm {
  CLASSLIB_CLASS(TDialogsForm, TForm)
 public:
  explicit TDialogsForm(TComponent* owner) : TForm(owner) { ReadFormResource(this, StaticClass()); }

  TspSkinData* Skin = nullptr;
  TspSkinSelectDirectoryDialog* Folders = nullptr;
  TspSkinSaveDialog* Saver = nullptr;
};

}  // namespace

TEST(DialogsForm, AFormSetsWhatTheDialogsPublishAndLeavesTheirOwnDefaults) {
  RegisterFormClass(TDialogsForm::StaticClass(), {},
                    {Field("Skin", &TDialogsForm::Skin), Field("Folders", &TDialogsForm::Folders),
                     Field("Saver", &TDialogsForm::Saver)});
  std::unique_ptr<TDialogsForm> form(NewForm<TDialogsForm>(nullptr));
  const TspSkinSelectDirectoryDialog& folders = *form->Folders;
  EXPECT_TRUE(folders.ToolButtonsTransparent());
  EXPECT_EQ(410, folders.DialogWidth());
  EXPECT_EQ(300, folders.DialogMinHeight());
  EXPECT_EQ(form->Skin, folders.SkinData());
  EXPECT_EQ(form->Skin, folders.CtrlSkinData());
  EXPECT_EQ(-16, folders.DefaultFont()->Height());
  EXPECT_EQ(AnsiString("Pick a folder"), folders.GetTitle());
  EXPECT_EQ(AnsiString("C:\\videos"), folders.Directory());
  EXPECT_TRUE(folders.AlphaBlend());
  EXPECT_EQ(200, folders.AlphaBlendValue());
  EXPECT_TRUE(folders.ShowToolBar());

  const TspSkinSaveDialog& saver = *form->Saver;
  EXPECT_FALSE(saver.ToolButtonsTransparent());
  EXPECT_EQ(380, saver.DialogHeight());
  EXPECT_EQ(500, saver.DialogMinWidth());
  EXPECT_EQ(form->Skin, saver.SkinData());
  EXPECT_EQ(nullptr, saver.CtrlSkinData());
  EXPECT_EQ(AnsiString("Save file"), saver.GetTitle());
  EXPECT_TRUE(saver.AlphaBlendAnimation());
  EXPECT_EQ(180, saver.AlphaBlendValue());
  EXPECT_EQ(150, saver.CtrlAlphaBlendValue());
  EXPECT_EQ(AnsiString("Videos|*.avi"), saver.Filter());
  EXPECT_TRUE(saver.SaveMode());

  // A skin freed before the dialogs is forgotten by both.
  delete form->Skin;
  EXPECT_EQ(nullptr, folders.SkinData());
  EXPECT_EQ(nullptr, folders.CtrlSkinData());
  EXPECT_EQ(nullptr, saver.SkinData());
}
