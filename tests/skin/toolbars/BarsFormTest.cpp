// A form resource placing a cool bar whose bands hold a tool bar and an edit, and a
// control bar: values read back.
#include "ButtonFixture.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/stdctrls/Edit.h"
#include "skin/controls/Skinctrls_ControlBar.h"
#include "skin/controls/Skinctrls_CoolBar.h"
#include "skin/controls/Skinctrls_ToolBar.h"

using namespace skinbuttons;

namespace {

class TBarsForm : public TForm {
  CLASSLIB_CLASS(TBarsForm, TForm)
 public:
  explicit TBarsForm(TComponent* owner) : TForm(owner) { ReadFormResource(this, StaticClass()); }

  TspSkinCoolBar* Cool = nullptr;
  TspSkinToolBar* Tools = nullptr;
  TEdit* Find = nullptr;
  TspSkinControlBar* Holder = nullptr;
};

}  // namespace

TEST_F(ButtonTest, BarsFromAFormResourceReadBackTheirValuesAndBands) {
  RegisterFormClass(TBarsForm::StaticClass(), {},
                    {Field("Cool", &TBarsForm::Cool), Field("Tools", &TBarsForm::Tools),
                     Field("Find", &TBarsForm::Find), Field("Holder", &TBarsForm::Holder)});
  std::unique_ptr<TBarsForm> loaded(NewForm<TBarsForm>(nullptr));
  TspSkinCoolBar* cool = loaded->Cool;
  ASSERT_NE(nullptr, cool);
  EXPECT_EQ(AnsiString("controlbar"), cool->SkinDataName());
  EXPECT_FALSE(cool->SkinBevel());
  ASSERT_EQ(2, cool->Bands()->Count());
  EXPECT_EQ(loaded->Tools, cool->Bands()->Items(0)->Control());
  EXPECT_EQ(AnsiString("Tools"), cool->Bands()->Items(0)->Text());
  EXPECT_EQ(loaded->Find, cool->Bands()->Items(1)->Control());
  EXPECT_FALSE(cool->Bands()->Items(1)->Break());
  EXPECT_TRUE(cool->Bands()->Items(1)->FixedSize());
  EXPECT_TRUE(loaded->Tools->CanScroll());
  EXPECT_EQ(AnsiString("holderlook"), loaded->Holder->SkinDataName());
  EXPECT_TRUE(loaded->Holder->SkinBevel());
}
