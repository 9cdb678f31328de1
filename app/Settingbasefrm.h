#pragma once
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/windowing/Forms.h"
#include "media/contracts/AudioEncoderPlugin.h"

// The base of the codec settings dialogs: a dialog captioned "Encoder Settings", centred on
// the desktop, whose GetParams hands the user's choices to the audio encoder plug-in as
// identifier/value pairs.
class TSettingBaseForm : public TForm {
  CLASSLIB_CLASS(TSettingBaseForm, TForm)
 public:
  static constexpr const char* kCaption = "Encoder Settings";

  // An empty dialog.
  explicit TSettingBaseForm(TComponent* owner);

  // Clears all pairs of `block` (never its count), writes the dialog's pairs from the
  // first slot on and answers their count (the caller stores it into the block). The
  // base writes none.
  virtual int GetParams(EncoderParamBlock& block);

 protected:
  // Reads the form resource of `formClass` (the derived dialog's, from its constructor's
  // body, so that its fields are set after their own initialisers), then makes the form a
  // centred dialog with the common caption whatever the resource says.
  void ReadDialogResource(TClass formClass);

  // The number in the chosen entry of `list`; `fallback` when none is chosen or the
  // entry is no number.
  static int ChosenNumber(TCustomComboBox* list, int fallback);
  // The chosen entry's index, or `fallback` when none is chosen.
  static int ChosenIndex(TCustomComboBox* list, int fallback);

 private:
  void BecomeDialog();
};

// Writes pairs into a block from the first slot on, after clearing all of them; the count
// field is left alone.
class TParamWriter {
 public:
  explicit TParamWriter(EncoderParamBlock& block);
  void Add(int id, int value);
  void AddFlag(int id, bool on) { Add(id, on ? 1 : 0); }
  int Count() const { return count_; }

 private:
  EncoderParamBlock& block_;
  int count_ = 0;
};
