#pragma once
#include "classlib/windowing/Forms.h"
#include "framed/FrLabel.h"
#include "framed/FrPanel.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/form/Formskinner.h"

// The about dialog: the application's name, version and build, the copyright and the
// web and support links, all from the environment. Esc or "Close" closes it.
class TAboutForm : public TForm {
  CLASSLIB_CLASS(TAboutForm, TForm)
 public:
  explicit TAboutForm(TComponent* owner);

  void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);

  TspFormSkinner* DSF = nullptr;
  TFrLabel* lblNameAndCopy = nullptr;
  TFrLabel* lblVersion = nullptr;
  TFrPanel* DVDPanel = nullptr;
  TFrLabel* lblCopyright = nullptr;
  TFrURLLabel* lblSiteURL = nullptr;
  TFrURLLabel* lblSupportMail = nullptr;
  TspSkinButton* btnClose = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;
};

// Registers the about dialog's form class for its form resource.
void RegisterAboutForm();
