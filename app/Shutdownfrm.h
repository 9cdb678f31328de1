#pragma once
#include "classlib/stdctrls/Image.h"
#include "classlib/windowing/Forms.h"
#include "classlib/windowing/Timer.h"
#include "framed/FrLabel.h"
#include "skin/controls/Skinctrls_Bevel.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/form/Formskinner.h"

// The countdown at the end of a batch: 15 seconds, one a tick of Timer, then the
// computer is asked to shut down. "Shutdown" asks at once; "Cancel", Esc and closing the
// dialog ask nothing.
class TShutDownForm : public TForm {
  CLASSLIB_CLASS(TShutDownForm, TForm)
 public:
  static constexpr int kCountdownSeconds = 15;

  explicit TShutDownForm(TComponent* owner);

  void FormShow(TObject* sender);
  void TimerTimer(TObject* sender);
  void btnOkClick(TObject* sender);
  void btnCancelClick(TObject* sender);
  void FormKeyPress(TObject* sender, char& key);
  // Closes the dialog and asks the system to shut down (twice, as a first request may be
  // refused while other programs end).
  void ShutDown();
  int SecondsLeft() const { return secondsLeft_; }

  TspFormSkinner* DSF = nullptr;
  TImage* imgWarning = nullptr;
  TFrLabel* lblInfo = nullptr;
  TspSkinBevel* Bevel = nullptr;
  TspSkinButton* btnOk = nullptr;
  TspSkinButton* btnCancel = nullptr;
  TTimer* Timer = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  int secondsLeft_ = kCountdownSeconds;
};

// Shows the countdown modally.
void ShowShutDownDialog();
// Asks the system to shut down (with the shutdown privilege taken first); true when the
// request was accepted.
bool ShutDownWindows();

// Registers the countdown's form class for its form resource.
void RegisterShutDownForm();
