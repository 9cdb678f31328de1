#pragma once
#include "classlib/windowing/Forms.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/form/Formskinner.h"

class TVideoInfoReader;

// Asks which video and which audio stream of a probed file to convert: one line per
// stream in each box, the first ones selected. The caller shows it modally and reads the
// boxes' item indexes (the stream indexes, -1 for a kind the file lacks) however it
// closed.
class TSelectStreamForm : public TForm {
  CLASSLIB_CLASS(TSelectStreamForm, TForm)
 public:
  TSelectStreamForm(TComponent* owner, const TVideoInfoReader* reader);

  void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);

  TspFormSkinner* DSF = nullptr;
  TspSkinStdLabel* lblFileName = nullptr;
  TspSkinComboBox* cbVideoStream = nullptr;
  TspSkinComboBox* cbAudioStream = nullptr;
  TspSkinButton* btnOK = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;
};

// Shows the dialog for `reader` over the application's main form and answers the chosen
// streams; the conversion job asks through it (SetStreamChooser).
bool ChooseStreamsInDialog(const TVideoInfoReader& reader, int& videoStream, int& audioStream);

// Registers the dialog's form class for its form resource.
void RegisterSelectStreamForm();
