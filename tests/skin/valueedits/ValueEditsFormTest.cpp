// The value edits and the calendar read from a form resource keep their stored values.
#include <gtest/gtest.h>

#include <memory>

#include "classlib/formres/ControlClasses.h"
#include "classlib/formres/FormError.h"
#include "classlib/formres/FormReader.h"
#include "classlib/formres/FormText.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "skin/controls/Skinctrls_Classes.h"
#include "skin/controls/Skinctrls_DateEdit.h"
#include "skin/controls/Skinctrls_NumericEdit.h"
#include "skin/controls/Skinctrls_TrackEdit.h"
#include "skin/controls/Skinctrls_URLEdit.h"
#include "window_support.h"

namespace {

class TValueEditsForm : public TForm {
  CLASSLIB_CLASS(TValueEditsForm, TForm)
 public:
  explicit TValueEditsForm(TComponent* owner) : TForm(owner) { ReadFormResource(this, StaticClass()); }

  TspSkinNumericEdit* Number = nullptr;
  TspSkinTrackEdit* Track = nullptr;
  TspSkinURLEdit* Link = nullptr;
  TspSkinDateEdit* When = nullptr;
  TspSkinMonthCalendar* Month = nullptr;
};

TEST(ValueEditsFormTest, AFormResourcePlacesTheEditsAndTheCalendarWithTheirValues) {
  InitializeControlClasses();
  InitializeSkinControls();
  RegisterFormClass(TValueEditsForm::StaticClass(), {},
                    {Field("Number", &TValueEditsForm::Number), Field("Track", &TValueEditsForm::Track),
                     Field("Link", &TValueEditsForm::Link), Field("When", &TValueEditsForm::When),
                     Field("Month", &TValueEditsForm::Month)});
  const char savedSeparator = FormatSettings().DecimalSeparator;
  FormatSettings().DecimalSeparator = '.';
  std::unique_ptr<TValueEditsForm> form(testsupport::ShowForm<TValueEditsForm>(nullptr));
  ASSERT_NE(nullptr, form->Number);
  EXPECT_EQ(vtFloat, form->Number->ValueType());
  EXPECT_EQ(2.5, form->Number->Value());
  EXPECT_EQ("2.500", form->Number->Text().str());
  ASSERT_NE(nullptr, form->Track);
  EXPECT_EQ(tbpLeft, form->Track->PopupKind());
  EXPECT_EQ(200, form->Track->TrackBarWidth());
  EXPECT_EQ(50, form->Track->Value());  // bounded by the bounds stored before it
  ASSERT_NE(nullptr, form->Link);
  EXPECT_EQ(spltMail, form->Link->LinkType());
  EXPECT_FALSE(form->Link->Execute());
  ASSERT_NE(nullptr, form->When);
  EXPECT_EQ(220, form->When->Calendar()->Width());
  EXPECT_TRUE(form->When->Calendar()->BoldDays());
  EXPECT_FALSE(form->When->Calendar()->UseSkinFont());
  ASSERT_NE(nullptr, form->Month);
  EXPECT_EQ(Mon, form->Month->FirstDayOfWeek());
  EXPECT_TRUE(form->Month->BoldDays());
  FormatSettings().DecimalSeparator = savedSeparator;
}

// The numeric and track edits withdraw the plain background colour and the translucency
// the skinned edit publishes; the other edit properties stay.
TEST(ValueEditsFormTest, TheNumberEditsRefuseTheBackgroundAndTranslucencyProperties) {
  InitializeControlClasses();
  InitializeSkinControls();
  struct TCase {
    const char* property;
    bool numberEditsTakeIt;
  };
  TspSkinEdit plain(nullptr);
  TspSkinNumericEdit number(nullptr);
  TspSkinTrackEdit track(nullptr);
  for (const TCase& c : {TCase{"DefaultColor = clRed", false}, TCase{"AlphaBlend = True", false},
                         TCase{"AlphaBlendValue = 100", false}, TCase{"UseSkinFont = False", true}}) {
    SCOPED_TRACE(c.property);
    TComponent root(nullptr);
    TFormReader reader(&root, nullptr, "Withdrawn.form");
    const TFormObject text = ParseFormText(AnsiString("object A: TA\n  ") + c.property + "\nend\n", "Withdrawn.form");
    EXPECT_NO_THROW(reader.ApplyProperties(&plain, text.properties));
    for (TspSkinCustomEdit* edit : {static_cast<TspSkinCustomEdit*>(&number), static_cast<TspSkinCustomEdit*>(&track)}) {
      if (c.numberEditsTakeIt) EXPECT_NO_THROW(reader.ApplyProperties(edit, text.properties)) << edit->ClassName().str();
      else EXPECT_THROW(reader.ApplyProperties(edit, text.properties), EFormError) << edit->ClassName().str();
    }
  }
  EXPECT_EQ(clRed, plain.DefaultColor());
  EXPECT_NE(clRed, number.DefaultColor());
  EXPECT_NE(clRed, track.DefaultColor());
}

}  // namespace
