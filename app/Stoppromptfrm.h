#pragma once
#include "classlib/stdctrls/Image.h"
#include "classlib/windowing/Forms.h"
#include "framed/FrLabel.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/form/Formskinner.h"

// The question whether the running conversion is to be stopped. "YES" answers mrYes,
// "NO" mrNo; Esc and the close button answer mrCancel, which stops nothing.
class TStopPromptForm : public TForm {
  CLASSLIB_CLASS(TStopPromptForm, TForm)
 public:
  explicit TStopPromptForm(TComponent* owner);

  void FormKeyPress(TObject* sender, char& key);

  TspFormSkinner* DSF = nullptr;
  TImage* imgQuestion = nullptr;
  TFrLabel* lblQuestion = nullptr;
  TspSkinButton* btnCancel = nullptr;
  TspSkinButton* btnResume = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;
};

// Shows the stop prompt modally; true when the conversion is to be stopped.
bool AskStopConversion();

// Registers the stop prompt's form class for its form resource.
void RegisterStopPromptForm();
