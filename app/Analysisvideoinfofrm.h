#pragma once
#include <memory>
#include <vector>

#include "classlib/windowing/Forms.h"
#include "classlib/windowing/Timer.h"
#include "engine/Convertjob.h"
#include "framed/FrLabel.h"
#include "skin/boxes/Skinboxes_ListBox.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_CheckRadio.h"
#include "skin/controls/Skinctrls_Gauge.h"
#include "skin/form/Formskinner.h"

// The first step of adding jobs: probes each new job in turn once the dialog shows,
// lists the files that can be read, those that cannot and those that do not exist (a name
// typed into the file dialog), and deletes the jobs of all but the readable ones from the
// list it was given. Cancel stops after the file in hand and
// leaves the jobs not reached unprobed. When every file could be read and the auto-close
// box is ticked it closes by itself; else its Cancel button turns into "Close".
class TAnalysisVideoInfoForm : public TForm {
  CLASSLIB_CLASS(TAnalysisVideoInfoForm, TForm)
 public:
  using TJobs = std::vector<std::unique_ptr<TConvertJob>>;

  // `jobs` must outlive the dialog.
  TAnalysisVideoInfoForm(TComponent* owner, TJobs& jobs);

  void FormShow(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void TimerTimer(TObject* sender);
  void btnCancelClick(TObject* sender);
  void FormKeyPress(TObject* sender, char& key);

  bool Finished() const { return finished_; }
  // True when a file of a format the decoders do not read was left out.
  bool LeftOutUnsupported() const;

  TspFormSkinner* DSF = nullptr;
  TFrLabel* lblFileName = nullptr;
  TFrLabel* lblProgress = nullptr;
  TspSkinGauge* Gauge = nullptr;
  TspSkinListBox* lbSupported = nullptr;
  TFrLabel* lblSupportedNum = nullptr;
  TspSkinListBox* lbNotSupported = nullptr;
  TFrLabel* lblNotSupportedNum = nullptr;
  TspSkinListBox* lbMissing = nullptr;
  TFrLabel* lblMissingNum = nullptr;
  TFrURLLabel* lblDownloadCodecInfo = nullptr;
  TspSkinCheckRadioBox* chkAutoClose = nullptr;
  TspSkinButton* btnCancel = nullptr;
  TTimer* Timer = nullptr;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  void Analyse();
  // Probes the job at `index`; false when its file does not exist or could not be read,
  // and the job was deleted.
  bool ProbeJob(size_t index);
  // Lists the source of the job at `index` in the group of `list` and `count`, and
  // deletes the job.
  void LeaveOut(size_t index, TspSkinListBox* list, TFrLabel* count);
  void Finish();

  TJobs& jobs_;
  int startCount_;
  bool cancelled_ = false;
  bool finished_ = false;
};

// Registers the dialog's form class for its form resource.
void RegisterAnalysisVideoInfoForm();
